Korvanes Ziehwerk  6 z 49  La Primitiva Hiszpania

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie



QS = suma wszystkich wylosowanych liczb
Losowania sobotnie

Losowania czwartkowe


Kliknij tutaj, aby wprowadzić numer kuponu 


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





