Korvanes Ziehwerk  6 z 49  La Primitiva Hiszpania

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie



QS = suma wszystkich wylosowanych liczb
Losowania sobotnie

Losowania czwartkowe


Kliknij tutaj, aby wprowadzić numer kuponu 


1. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 1 w formularzu zakładu lub wygenerować go losowo
2. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 2 w formularzu zakładu lub wygenerować go losowo
3. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 3 w formularzu zakładu lub wygenerować go losowo
4. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 4 w formularzu zakładu lub wygenerować go losowo
5. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 5 w formularzu zakładu lub wygenerować go losowo
6. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 6 w formularzu zakładu lub wygenerować go losowo
7. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 7 w formularzu zakładu lub wygenerować go losowo
8. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 8 w formularzu zakładu lub wygenerować go losowo
9. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 9 w formularzu zakładu lub wygenerować go losowo
10. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 10 w formularzu zakładu lub wygenerować go losowo
11. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 11 w formularzu zakładu lub wygenerować go losowo
12. Zakład
Jeśli „Zakład” jest czerwony, ten zakład nie jest ponownie obliczany!

















Kliknij tutaj, aby zmienić zakład 12 w formularzu zakładu lub wygenerować go losowo

Usuń wszystkie zakłady

Zapisz zakłady

Wczytaj zakłady z pliku
Zakłady
Zestaw zakłady jako tekst i wyświetl je
Obliczenia

Statystyka

Optymalizacja kuponu

Matematyka

Ogólne

Wykres

Statystyka od:

Baza danych

Losowanie

Data:

Pokaż losowanie
Pokaż losowanie z wybranej daty i sprawdź według niego zakłady


Opcje internetowe

Połączenie


Nazwa lub adres serwera proxy; puste bez proxy

Port serwera proxy
Serwer proxy:

Port proxy:

Opłaty manipulacyjne


Opłata przy grze w jeden dzień losowania

Opłata przy grze w oba dni losowania
Jeden dzień losowania:

Oba dni losowania:

Gram tylko w soboty (sobota domyślna przy składaniu zakładu)

Linki

https://www.loteriasyapuestas.es/es/resultados/primitiva
Otwórz stronę w przeglądarce
https://www.loteriasyapuestas.es/es/la-primitiva
Otwórz stronę w przeglądarce
https://www.loteriasyapuestas.es/es/la-primitiva/sorteos
Otwórz stronę w przeglądarce
https://es.wikipedia.org/wiki/La_Primitiva
Otwórz stronę w przeglądarce
https://www.loteriasyapuestas.es/es/juego-responsable
Otwórz stronę w przeglądarce
https://www.jugarbien.es/
Otwórz stronę w przeglądarce
https://www.ordenacionjuego.es/
Otwórz stronę w przeglądarce
https://www.loteriasyapuestas.es/
Otwórz stronę w przeglądarce
<b>Korvanes Lotto</b>
Otwórz stronę produktu w przeglądarce
Ziehwerk 6 z 49 · La Primitiva
Otwórz stronę produktu w przeglądarce
&Aktualizuj

&Oblicz

Język/Language

Niemiecki

Angielski

Francuski

Hiszpański

Turecki

Rosyjski

Niderlandzki

Czeski

Polski

&Kataloński

Pomoc

Pokaż dokumentację

&Zamknij





Które liczby do obliczeń

OK

Anuluj

&Oblicz

&Losowo


Zapisz listę wag

Wczytaj listę wag


