Częstość wylosowanych liczb
Losowań
Średnia suma
Częstość cyfr reintegro
Wyszukiwanie w losowaniach
Od ilu trafień zgłaszać wynik?
Trafienie w losowaniu z dnia 
Szukać dalej?
Znaleziono trafienie
Par
łącznie
Trójek
Numer kuponu
Rozkład sum
Średnia suma
Czwórek
&Zatrzymaj
Pula liczb:
Pary
Trójki
Czwórki
Zaległe liczby
Sąsiedzi liczb ostatniego losowania
Trwa obliczanie zakładów ...
Zakład
Nie udało się obliczyć wszystkich zakładów. Zwiększ liczbę prób obliczeń lub złagodź warunki.
Obliczanie zakończone.
Pula liczb zawiera mniej niż sześć różnych liczb, nie można utworzyć zakładu. Zmień ustawienia na stronach „Statystyka” i „Ogólne”.
Zaległe liczby: losowania od ostatniego wystąpienia
Rozkład liczb na kuponie
Szczęśliwa liczba
Szczęśliwa liczba dla generatora losowego:
Ustawiono szczęśliwą liczbę:
Analiza parametrów (trafienia => weekend => dzień powszedni)
Analiza została przerwana: nieprawidłowa szczęśliwa liczba lub błąd podczas obliczeń.
(zarezerwowane)
Które liczby do obliczeń
(zarezerwowane)
Zaległe cyfry reintegro: losowania od ostatniego wystąpienia
Od ilu trafień zadawać pytanie? (7 = nigdy)
Porównanie z wcześniejszymi losowaniami (trafienia => liczba)
Porównanie z następnym losowaniem
Porównanie z drugim następnym losowaniem
Porównanie z trzecim następnym losowaniem
Liczby pierwsze w losowaniu:
wylosowanych liczb to liczby pierwsze
Liczby nieparzyste w losowaniu:
wylosowanych liczb to liczby nieparzyste
Liczby parzyste w losowaniu:
wylosowanych liczb to liczby parzyste
Usunąć wszystkie niezablokowane zakłady?
Usuń zakłady
(zarezerwowane)
(zarezerwowane)
Wprowadź numer kuponu
(zarezerwowane)
Nowe losowania:
już zapisane:
Plik wyników
Nie podano adresu serwera danych losowań (strona Opcje internetowe).
Dotychczasowe dane losowań zostaną zachowane jako «backup».
Nie podano adresu serwera wysyłki (strona Opcje internetowe).
Dane losowań są właśnie zmieniane przez inną operację. Spróbuj ponownie później.
uszkodzonych rekordów w primitiva.dat zostaje pominiętych, pozycje:
Dane losowań w primitiva.dat pozostały niezmienione.
dalszych wierszy odpowiedzi nie zapisano:
Serwer nie odpowiedział na żadne żądanie.
Dotychczasowe dane losowań zachowano jako
Serwis wyników odrzucił żądanie. Zamiast tego można wczytać pliki wyników (CSV) przyciskiem „Importuj” na stronie „Baza danych” albo podać w polu „Plik wyników:” na stronie „Opcje internetowe”.
Losowanie w serwisie wyników różni się od zapisanego; jego tabela wygranych nie została zapisana:
Nie podano ani serwera danych losowań, ani serwisu wyników (strona „Opcje internetowe”).
Brak zapisanej tabeli wygranych dla losowania z dnia
Zapisane tabele wygranych:
Wygrane bez zapisanej tabeli wygranych (nieuwzględnione w kwocie wygranej):
Stawka za zakład (strona „Opcje internetowe”) nie jest kwotą w rodzaju 1,00:
Usunąć to losowanie?
Żaden zakład nie osiąga minimalnej liczby trafień w przeszukanych losowaniach:
Analiza zatrzymana; nie zapisano raportu. Ocenione kroki:
Żaden program nie otworzył pliku:
Znajduje się w folderze:
Liczba
Losowania od ostatniego razu
Nie można połączyć się z %1: połączenie zostało odrzucone
Nie można połączyć się z %1: nie znaleziono nazwy hosta "%2"
Połączenie z %1 zostało zamknięte, zanim odpowiedź była kompletna
Brak odpowiedzi od %1 w ciągu %2
Brak bezpiecznego połączenia z %1: %2
Proxy %1 wymaga nazwy użytkownika i hasła
Brak prawidłowej odpowiedzi HTTP od %1 (%2)
Żądanie do %1 nie powiodło się: %2
proxy %1
Brak pełnej odpowiedzi od %1 w ciągu %2
Odpowiedź od %1 jest większa niż %2 bajtów
Żądanie zostało przerwane
Serwer proxy %1 nie jest nazwą hosta ani adresem
Port proxy %1 nie jest numerem portu (od 1 do 65535)
Nie podano adresu: %1 (ustawienie %2)
Adres %1 (%2, ustawienie %3) jest nieprawidłowy: %4
nie jest adresem http:// ani https://
nie zawiera nazwy hosta
nie może zawierać nazwy użytkownika ani hasła
nie może zawierać zapytania ("?...")
nie może zawierać fragmentu ("#...")
serwer danych losowań
serwer wysyłki
serwis wyników
Serwis wyników nie odpowiedział w formacie JSON (%1)
Serwis wyników nie odpowiedział listą losowań
Lista serwisu wyników zawiera coś, co nie jest losowaniem
Losowanie z serwisu wyników nie ma daty lub kombinacji
Losowanie z serwisu wyników ma tabelę wygranych, która nie jest listą
Serwis wyników odrzucił żądanie (HTTP %1 %2)
Serwis wyników odpowiedział stroną internetową zamiast wyników
kombinacja %1: %2
nie ma postaci n - n - n - n - n - n C(n) R(n)
zawiera wartość, która nie jest liczbą
nie zaczyna się od sześciu liczb
zawiera liczbę %1 spoza zakresu od 1 do 49
zawiera dwukrotnie liczbę %1
po sześciu liczbach brakuje liczby dodatkowej C(n)
nie zawiera liczby dodatkowej od 1 do 49, która nie należy do sześciu liczb
jej reintegro nie jest cyfrą
po reintegro następuje jeszcze coś
Serwis wyników podał datę %1, która nie jest datą
Losowanie z dnia %1 w serwisie wyników
%1 leży poza zakresem żądanych dni (%2)
%1 występuje dwukrotnie
wygrana %1 lub liczba zwycięzców %2 w kategorii %3 nie jest liczbą
kategoria wygranej %1 występuje dwukrotnie
data %1 nie jest datą losowania od %2 do dziś (%3)
liczba %1 nie jest z zakresu od 1 do 49
liczba dodatkowa %1 nie jest z zakresu od 1 do 49
reintegro %1 nie jest z zakresu od 0 do 9
Odpowiedź dla dnia %1 nie jest losowaniem, które można zapisać: %2
%1 musi mieścić się w zakresie od %2 do %3, a nie %4.
Plik losowań nie zawiera żadnego losowania.
Data losowania nie jest prawidłową datą.
Liczba nr %1
Liczba dodatkowa
Reintegro
Cyfra gry dodatkowej
%1 nie jest prawidłową liczbą całkowitą.
Nie można zapisać losowania: %1.
Nie można otworzyć "%1": %2
Nie można odczytać "%1": %2
Nie można zapisać "%1": %2
Nie można utworzyć "%1": %2
Nie można zamknąć "%1": %2
Nie można zastąpić "%1": %2
Nie można zachować kopii zapasowej pliku losowań jako "%1": %2
Nie można zachować kopii zapasowej pliku losowań: zbyt wiele kopii o nazwach podobnych do "%1"
"%1" nie jest zwykłym plikiem i nie można go odczytać jako %2
"%1" jest za duży: %2 może mieć najwyżej %3 KiB
"%1" nie jest zwykłym plikiem i nie może być plikiem losowań
"%1" jest za duży jak na plik losowań (ponad %2 MiB)
Poprzedni plik losowań zachowano jako "%1".
plik wyników
plik tabel wygranych
lista wag
plik zakładów
wiersz %1: %2
oczekiwano: data, sześć liczb, liczba dodatkowa i reintegro
liczba %1 występuje dwukrotnie
liczba dodatkowa %1 jest jedną z sześciu liczb
data %1 występuje już w wierszu %2
nieprawidłowa data %1
oczekiwano: data,kategoria,zwycięzcy,kwota, a nie %1
liczba zwycięzców i kwota w centach muszą być liczbami całkowitymi od 0 wzwyż
kategoria %1 z dnia %2 występuje dwukrotnie
Waga %1 liczby %2 nie jest liczbą całkowitą
Waga liczby %1 zawiera podział wiersza
Lista wag ma 49 wierszy, po jednym na liczbę; ta ma %1
Wiersz %1 listy wag zawiera %2, co nie jest wagą (liczbą całkowitą od 0 wzwyż)
Wagi wymagają %1 pozycji w puli liczb, a mieści ona najwyżej %2. Zmniejsz wagi.
Zakład %1 jest zablokowany, ale jego pole %2 zawiera "%3", a nie liczbę od 1 do 49. Uzupełnij zakład lub go odblokuj.
Zakład %1, pole %2 zawiera %3, czego plik zakładów nie może przechować
%1 w zakładzie %2 nie jest liczbą całkowitą
Położenie wydruku na kuponie, "%1" (%2): "%3" nie jest liczbą całkowitą
Położenie wydruku na kuponie, "%1" (%2): %3 wykracza poza %4
Pole zakładu Edit%1: "%2" nie jest liczbą od 1 do 49
Serwer wysyłki nie odpowiedział adresem internetowym: %1
Adres portalu jest dłuższy niż %1 znaków (%2)
Nie można zapisać pliku ustawień "%1"
Nie można odczytać "%1"
%1: to nie jest plik ustawień
Nie można utworzyć folderu "%1"
tabele wygranych pochodzą z serwisu wyników (ustawienie ResultsFeed); serwer danych losowań (ustawienie DrawServer) ich nie ma
D: nie podano pliku zakładów
%1 %2 nie jest liczbą od %3 do %4
liczba
liczba dodatkowa
reintegro
%1 nie jest datą (RRRR-MM-DD lub D/M/RRRR)
%1 nie jest datą RRRR-MM-DD
%1 nie jest kategorią wygranej (E, od 1 do 5, R)
Nie można zapisać "%1"
Dane losowań są aktualne.
Serwis wyników odpowiedział tekstem zamiast losowań: %1
Losowanie z dnia %1 nie ma liczby dodatkowej i zostało pominięte
Serwis wyników ogranicza liczbę żądań (HTTP 406); spróbuj ponownie później
Plik losowań %1 nie zawiera żadnego losowania. Wczytaj losowania przyciskiem „Importuj” lub pobierz je przyciskiem „Utwórz bazę od nowa” (strona „Baza danych”).
Plik wyników nie zawiera żadnego losowania
plik wyników
Losowania przejęte z pliku wyników: %1
Losowania przejęte z serwisu wyników: %1
Serwis wyników nie dał użytecznej odpowiedzi (%1); wczytywanie pliku wyników
Tabele wygranych w primitiva-prizes.csv pozostały niezmienione.
Pobrane tabele wygranych zapisano w primitiva-prizes.csv.
primitiva.dat zawiera nowo utworzone dane losowań.
Nie można zapisywać w folderze danych %1.
Nie można utworzyć pliku blokady %1 (czy dysk jest pełny?).
Plik blokady %1 został utworzony na komputerze "%2". Jeśli ani tam, ani tutaj nie działa inna kopia programu, można go usunąć.
Plik blokady %1 jest pusty lub nieczytelny. Jeśli nie działa inna kopia programu, można go usunąć.
Stawka za zakład (strona „Opcje internetowe”) jest wyższa niż 1 000,00:
Sumy bilansu są zbyt duże, aby obliczyć je dokładnie
Plik wyników nie został dostarczony (HTTP %1 %2)
Częstości pasują do uczciwego losowania (χ² = %1; stopnie swobody: %2; p = %3).
Częstości odbiegają od uczciwego losowania bardziej, niż zwykle tłumaczy to przypadek (χ² = %1; stopnie swobody: %2; p = %3).
Najdłuższa nieobecność pasuje do uczciwego losowania (p = %1).
Najdłuższa nieobecność jest dłuższa, niż zwykle tłumaczy to przypadek przy uczciwym losowaniu (p = %1).
Za mało losowań do oceny: %1, potrzeba co najmniej %2.
Linia: wartość oczekiwana uczciwego losowania; jasny pas: jej zakres 95%. Przeszłe losowania nie przewidują przyszłych.
1 do %1
niemożliwe
Szansa kuponu na wygraną w losowaniu: 1 do %1
Brak ważnego zakładu na kuponie: brak szansy na wygraną
Oczekiwana wypłata na postawione euro: %1 € (tabele wygranych od %2 do %3).
Każdy kupon z ważnych zakładów ma tę samą oczekiwaną wypłatę: żaden wybór liczb jej nie zmienia.
Bez zwycięzców w tym okresie, liczone jako 0: %1
Bez zapisanych tabel wygranych brak oczekiwanej wypłaty.
System wymaga od 7 do 30 różnych liczb; wybrano %1.
%1 nie jest liczbą od 1 do 49.
Liczba %1 jest wybrana dwukrotnie.
Niemożliwa gwarancja: %1 trafień, gdy wylosowanych zostanie %2 (2 ≤ trafienia ≤ wylosowane ≤ 6).
Liczba zakładów musi wynosić od 1 do %2, a nie %1.
Wszystkie zakłady kuponu są zablokowane: żaden zakład nie jest wolny dla systemu.
gwarancja udowodniona (sprawdzono przypadków: %1)
nieosiągnięta: obejmuje %1 % przypadków
Dolna granica: żaden taki system nie ma mniej niż %1 zakładów
gdy wylosowanych zostanie %1 z Twoich liczb: %2 trafień w %3 % przypadków
szukanie: próba z liczbą zakładów %1
najmniejszy system do tej pory: zakładów: %1
System z liczbą zakładów %1
Szukanie zakończono przedwcześnie; pokazano najlepszy znaleziony system.
wylosowano %1
trafień: %1
najmniejszy możliwy: osiągnięto dolną granicę
Dla tego dnia jest już zapisane losowanie: %1. Zastąpić je wprowadzonym: %2?
Losowanie zapisane: %1
Liczby pierwsze
Liczba %1 wchodzi do obliczeń z wagą %2
%1 Stop
Wydruk kuponu
Zapisz jako PDF
Drukuj
Kupon
Plik typów (*.kzt)
Lista wag (*.kzw)
Czcionka
Kolor...
Kolor
Typ na
Wybierz liczby typu %1
to nie adres WWW (http://… lub https://…)
port od 1 do 65535
to nie kwota, np. 1,00
to nie nazwa komputera (bez http:// i portu)
Suma
