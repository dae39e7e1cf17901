Korvanes Ziehwerk  6 z 49  La Primitiva Hiszpania

Zakłady


Pokaż poprzednie losowanie

Pokaż następne losowanie



QS = suma wszystkich wylosowanych liczb
Losowania sobotnie
Używaj danych z losowań sobotnich
Losowania czwartkowe
Używaj danych z losowań czwartkowych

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

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Kategorie i wygrana tego zakładu w pokazanym losowaniu, jeśli jego tabela wygranych jest zapisana

Usuń wszystkie zakłady

Zapisz zakłady

Wczytaj zakłady z pliku
Zakłady
Zestaw zakłady jako tekst i wyświetl je
Drukuj kupon
Jeśli masz już kupon, możesz tutaj wydrukować zakłady bezpośrednio na nim lub złożyć je online
Rozkład liczb
Ile razy każda liczba występuje na kuponie
Szukaj w bazie
Tutaj możesz sprawdzić, czy ten zakład był już kiedyś wylosowany
&Oblicz zakłady
Oblicza ustawioną liczbę zakładów z wybranymi parametrami

Liczba zakładów do obliczenia
Ustaw szczęśliwą liczbę
Tutaj możesz trochę pomóc losowi i wygenerować naprawdę swój zakład
Bilans
Ile zakłady kosztowałyby i wygrałyby w danym okresie
System
Oblicz system z udowodnioną gwarancją dla więcej niż sześciu Twoich liczb
Obliczenia

Statystyka

Preferuj liczby na podstawie statystyki

W zakładce „Ogólne” możesz ustalić, że do obliczania zakładów będą używane tylko te liczby

Do obliczania zakładów używa się każdorazowo pierwszych x% (np. do 30% maksimum)


Rozkład wylosowanych liczb

Jak długo liczby są zaległe

Pary kolejnych liczb

Trójki kolejnych liczb

Czwórki kolejnych liczb
Preferuj liczby losowane szczególnie często
Preferuj pierwsze X% najczęściej losowanych liczb

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Liczby zaległe najdłużej
Preferuj pierwsze X% najdłużej zaległych liczb

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Preferuj liczby losowane szczególnie rzadko
Preferuj pierwsze X% najrzadziej losowanych liczb

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Preferuj liczby, które często tworzą pary

najrzadsze

Preferuj liczby, które często tworzą trójki

najrzadsze

Preferuj liczby, które często tworzą czwórki

najrzadsze

Preferuj sąsiadów liczb ostatniego losowania

Dla wyższych wygranych niektóre liczby można „osłabić”

Unikaj liczb 1-12 (miesiące, częste w zakładach z datami) 

Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej w zakładzie

Optymalizacja kuponu

Optymalizacja zakładów na kuponie względem siebie 

Maksimum wspólnych liczb z innymi zakładami



Minimum wspólnych liczb z innymi zakładami



Maks. wystąpień liczby we wszystkich zakładach



Stosuj min./maks. między każdym zakładem a każdym innym

Optymalizacja każdego zakładu względem poprzednich losowań

Maks. dozwolona liczba numerów z ostatniego losowania 
Zgodność z liczbami poprzedniego losowania


Maks. dozwolona liczba numerów z przedostatniego losowania 
Zgodność z liczbami poprzedniego losowania


Maks. dozwolona liczba numerów z trzeciego od końca losowania 
Zgodność z liczbami poprzedniego losowania


Zakład nie miał w żadnym losowaniu z bazy 
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, licząc od daty na stronie Wykres

Ustaw wartość 5 lub 6, jeśli używasz całej bazy danych
trafień

Zakład nie ma
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, licząc od daty na stronie Wykres

Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
trafień w ostatnich


Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 i więcej trafień w ostatnich losowaniach
losowaniach

Zakład nie ma 
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, licząc od daty na stronie Wykres

Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
trafień w ostatnich


Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 i więcej trafień w ostatnich losowaniach
losowaniach

Uwzględniaj liczbę dodatkową przy liczeniu trafień 

Matematyka

Te warunki obowiązują w każdym zakładzie

Ograniczając sumę, możesz uniknąć zakładów takich jak 1-2-3-4-5-6 lub 39-41-43-46-47-49

Jeśli chcesz grać o wyższe wygrane, wybieraj sumy powyżej 130 (gracze typujący daty wybierają małe liczby).

Dopuszczaj sumy od



do



w zakładzie


Rozkład sum
Rozkład sum poprzednich losowań zobaczysz na wykresie pod QS  


Wykres liczb pierwszych w losowaniu

Wykres liczb parzystych w losowaniu

Wykres liczb nieparzystych w losowaniu
Minimum liczb pierwszych w każdym zakładzie



Minimum liczb parzystych w każdym zakładzie



Minimum liczb nieparzystych w każdym zakładzie




Pary kolejnych liczb

Trójki kolejnych liczb

Czwórki kolejnych liczb
Zobacz pary (np. 7-8) na wykresie

Zobacz trójki (np. 3-4-5) na wykresie

Czwórki ... (3-4-5 lub 28-29-30-31) zdarzają się dość rzadko, tutaj można je całkiem wykluczyć

Wymuś jedną parę w każdym zakładzie

Bez trójek, czwórek ...

Ogólne

Maks. prób obliczeń



tys.

Jeśli przy twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę prób obliczeń. 

Pokaż / edytuj listę do generowania zakładów

Używaj w zakładzie tylko preferowanych liczb!

Wykres

Liczby
Rozkład wylosowanych liczb
Zaległe
Jak długo poszczególne liczby nie były losowane
Reintegro
Rozkład cyfr reintegro
Zaległe reintegro
Jak długo poszczególne cyfry reintegro są zaległe
Pary
Pary kolejnych liczb
Trójki
Trójki kolejnych liczb
Czwórki
Czwórki kolejnych liczb
Suma
Rozkład sum
Statystyka od:


Ta data jest datą początkową obliczeń; wcześniejsze losowania nie są uwzględniane
Baza danych

Data:


Ta data jest datą końcową obliczeń; późniejsze losowania nie są uwzględniane
Pokaż losowanie
Pokaż losowanie z wybranej daty i sprawdź według niego zakłady


Aktualizuj &bazę danych
Pobierz nowe losowania z serwera danych losowań
Zatrzymaj
Zatrzymuje wczytywanie losowań
Utwórz bazę od nowa
Pobierz ponownie z serwera wszystkie losowania od wybranej daty
Wprowadź
Ręczne wprowadzanie danych losowania
Usuń
Usuń aktualnie wyświetlane losowanie
Importuj
Przejmij losowania z pliku wyników (CSV)
Pobierz wygrane
Pobierz z serwisu wyników tabele wygranych zapisanych losowań od wybranej daty
Zaległe
Jak długo poszczególne liczby nie były losowane
Zaległe reintegro
Jak długo cyfry reintegro nie były losowane
Szukaj par
Utwórz wykres par kolejnych liczb
Szukaj trójek
Utwórz wykres trójek kolejnych liczb
Szukaj czwórek
Utwórz wykres czwórek kolejnych liczb
Pierwsze w losowaniu
Wykres liczb pierwszych w losowaniu
Nieparzyste w losowaniu
Wykres liczb nieparzystych w losowaniu
Parzyste w losowaniu
Wykres liczb parzystych w losowaniu
Analiza graficzna od daty podanej powyżej

Analiza historyczna parametrów od daty wybranej powyżej
Analizuje losowania od daty wybranej powyżej i pokazuje wyniki
Przeliczaj tylko po wygranej z 3 trafieniami

Na podstawie ustawionych parametrów obliczane i oceniane są zakłady

Analiza historyczna od daty wybranej powyżej
Analizuje losowania od daty wybranej powyżej i pokazuje wyniki
Czy jakieś losowanie miało już 5 lub 6 liczb wspólnych z innym?

Zatrzymaj
Zatrzymuje trwającą analizę
Opcje internetowe

Połączenie


Nazwa lub adres serwera proxy; puste bez proxy

Port serwera proxy
Serwer proxy:

Port proxy:


Adres serwera danych losowań, np. http://server.example/

Adres serwera do składania zakładów online
Dane losowań:

Składanie zakładów:


Adres serwisu wyników operatora loterii; puste pole go wyłącza
Wyniki:


Adres (http:// lub https://) pliku wyników (CSV), który aktualizacja przejmuje, gdy serwis wyników nie odpowiada w użyteczny sposób; puste: brak
Plik wyników:

Opłaty manipulacyjne


Opłata przy grze w jeden dzień losowania

Opłata przy grze w oba dni losowania
Jeden dzień losowania:

Oba dni losowania:


Cena jednego zakładu na losowanie, do bilansu
Stawka za zakład:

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

&Bilans

S&ystem





Ustawienia drukowania kuponu

Wybór loterii regionalnej 





Dostosuj

Czcionka

Pokaż też kupon do testu

Sobota

Środa

Spiel 77

Super 6

Glücksspirale

Numer kuponu:
















Wygeneruj nowy numer kuponu, który nigdy nie został wylosowany

Sprawdź, czy ten numer kuponu był już wylosowany
Koszt:



Złóż kupon w...

Drukuj

Anuluj

Od góry:

Od lewej

Format papieru:

Wprowadź liczby losowania



Data:

















C:

R:

Liczby:

Anuluj

OK

Wydruk kuponu

Które liczby do obliczeń

OK

Anuluj

&Oblicz

&Losowo


Zapisz listę wag

Wczytaj listę wag


Położenie wydruku na kuponie

Układ podstawowy 6x2 lub 1x12















































Wysokość pola:

Szerokość pola:

Korekta z lewej:

Korekta 2. rzędu:

Od góry

Od lewej

Spiel 77 Tak:

Spiel 77 Nie:

Super 6 Tak:

Super 6 Nie:

Glücksspirale Tak:

Glücksspirale Nie:

Środa:

Sobota:

Sob./Śr.:

Plik obrazu kuponu (jpg)

OK

Bilans

Od:


Pierwszy dzień okresu
do:


Ostatni dzień okresu
&Oblicz
Oblicz bilans zakładów z kuponu dla każdego losowania w okresie (dni tygodnia jak w statystyce)
Losowania:



Grane zakłady:


Zakłady z sześciu różnych liczb od 1 do 49
Postawiono:


Zakłady × losowania × stawka za zakład
Kategoria

Wygrane

Kwota





























Wygrano:



Wynik:


Wygrana minus stawki. Loterie wypłacają mniej, niż pobierają: na dłuższą metę zostaje strata.


Przebieg wyniku (wygrana minus stawki, euro)

Szansa na losowanie
Dokładne prawdopodobieństwo, że co najmniej jeden zakład kuponu wygra kategorię w losowaniu
Dowolna wygrana

System

Twoje liczby (od 7 do 30):
Zaznacz liczby, które system ma rozdzielić na zakłady
Liczby zakładów
Zaznacza każdą liczbę wypełnionych zakładów kuponu
Żadna
Usuwa wszystkie zaznaczenia
Wybrano:



Gwarancja:
Gdy wylosowanych zostanie tyle Twoich liczb, jeden zakład ma co najmniej tyle trafień

Trafienia w jednym zakładzie
trafień, gdy wylosowanych zostanie


Tyle Twoich liczb zostanie wylosowanych
z Twoich liczb

Najwyżej zakładów:


System zajmie najwyżej tyle niezablokowanych zakładów
&Oblicz
Szuka możliwie najmniejszego systemu i sprawdza jego gwarancję w każdym możliwym przypadku
&Zatrzymaj
Kończy szukanie z najlepszym dotąd znalezionym systemem





Sprawdzone dla każdego możliwego wyboru wylosowanych liczb, niezależnie od szukania

Żaden system z tą gwarancją nie obejdzie się mniejszą liczbą zakładów
Co zakłady obejmują ponadto:
Udział przypadków, w których zakład ma tyle trafień, gdy wylosowanych zostanie tyle Twoich liczb
&Przejmij
Wpisuje zakłady systemu od góry do niezablokowanych zakładów i opróżnia pozostałe niezablokowane
&Zamknij

