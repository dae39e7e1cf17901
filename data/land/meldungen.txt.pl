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
Serwis wyników odrzucił żądanie. Zamiast tego można wczytać pliki wyników (CSV) przyciskiem „Importuj” na stronie „Baza danych”.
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
