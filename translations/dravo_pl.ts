<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="cs_CZ">
<context>
    <name>Counted</name>
    <message>
        <source>rámec/s</source>
        <translation>ramka/s</translation>
    </message>
    <message>
        <source>rámce/s</source>
        <translation>ramki/s</translation>
    </message>
    <message>
        <source>rámců/s</source>
        <translation>ramek/s</translation>
    </message>
    <message>
        <source>rámec</source>
        <translation>ramka</translation>
    </message>
    <message>
        <source>rámce</source>
        <translation>ramki</translation>
    </message>
    <message>
        <source>rámců</source>
        <translation>ramek</translation>
    </message>
    <message>
        <source>záznam</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>záznamy</source>
        <translation>rekordy</translation>
    </message>
    <message>
        <source>záznamů</source>
        <translation>rekordów</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>rejestr</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>rejestry</translation>
    </message>
    <message>
        <source>registrů</source>
        <translation>rejestrów</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>kroky</source>
        <translation>kroki</translation>
    </message>
    <message>
        <source>kroků</source>
        <translation>kroków</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).</source>
        <translation>Sprawdzono: sterownik ma wszystkie wysłane wartości (%1).</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty:

%1
Na obrazovce jsou nyní hodnoty, které ŘJ drží.</source>
        <translation>Sterownik nie ma wszystkich wysłanych wartości:

%1
Na ekranie są teraz wartości, które ma sterownik.</translation>
    </message>
    <message>
        <source>%1: odesláno %2, v ŘJ %3
</source>
        <translation>%1: wysłano %2, w sterowniku %3
</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.</source>
        <translation>Sterownik nie odpowiedział na odczyt rejestrów. Dane na ekranie się nie zmieniły.</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.</source>
        <translation>Sterownik nie odpowiedział na odczyt diagnostyki. Dane na ekranie się nie zmieniły.</translation>
    </message>
    <message>
        <source>Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>Rejestry odczytane ze sterownika trzy razy się nie zgadzały (zakłócenia na linii?). Dane na ekranie się nie zmieniły.</translation>
    </message>
    <message>
        <source>Diagnostika přečtená z ŘJ se třikrát neshodla (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>Diagnostyka odczytana ze sterownika trzy razy się nie zgadzała (zakłócenia na linii?). Dane na ekranie się nie zmieniły.</translation>
    </message>
    <message>
        <source>zápis na port selhal</source>
        <translation>zapis do portu nie powiódł się</translation>
    </message>
    <message>
        <source>chyba sériového portu</source>
        <translation>błąd portu szeregowego</translation>
    </message>
    <message>
        <source>Sériový port %1 nelze otevřít: %2</source>
        <translation>Nie można otworzyć portu szeregowego %1: %2</translation>
    </message>
    <message>
        <source>Složku %1 nelze vytvořit: %2</source>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>stojí tu soubor stejného jména</source>
        <translation>jest tu plik o tej samej nazwie</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>zařízení neexistuje (je převodník připojen?)</source>
        <translation>urządzenie nie istnieje (czy przejściówka jest podłączona?)</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>port používá jiný program</source>
        <translation>port jest używany przez inny program</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message>
        <source>%1: připojeno, %2</source>
        <translation>%1: połączono, %2</translation>
    </message>
    <message>
        <source>%1: připojeno, dotazování vypnuto</source>
        <translation>%1: połączono, odpytywanie wyłączone</translation>
    </message>
    <message>
        <source>%1: ŘJ neodpovídá</source>
        <translation>%1: sterownik nie odpowiada</translation>
    </message>
    <message>
        <source>%1: port ztracen, obnovuji spojení…</source>
        <translation>%1: utracono port, ponowne łączenie…</translation>
    </message>
    <message>
        <source>%1: port nelze otevřít (%2)</source>
        <translation>%1: nie można otworzyć portu (%2)</translation>
    </message>
    <message>
        <source>Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.</source>
        <translation>Utracono port %1: %2. Połączenie jest wznawiane co sekundę.</translation>
    </message>
    <message>
        <source>Spojení na %1 obnoveno.</source>
        <translation>Połączenie na %1 przywrócone.</translation>
    </message>
    <message>
        <source>Sériový port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>Zařízení</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Sériové číslo</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Port (COMn, ttyUSB0 nebo cesta):</source>
        <translation>Port (COMn, ttyUSB0 lub ścieżka):</translation>
    </message>
    <message>
        <source>Najít jednotku</source>
        <translation>Znajdź sterownik</translation>
    </message>
    <message>
        <source>Zkouším %1…</source>
        <translation>Próbuję %1…</translation>
    </message>
    <message>
        <source>ŘJ odpověděla na %1.</source>
        <translation>Sterownik odpowiedział na %1.</translation>
    </message>
    <message>
        <source>Na žádném jiném portu ŘJ neodpověděla; zůstává %1.</source>
        <translation>Na żadnym innym porcie sterownik nie odpowiedział; pozostaje %1.</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.</source>
        <translation>Uruchamia symulowany sterownik na pseudoterminalu i łączy się z nim.</translation>
    </message>
    <message>
        <source>Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).</source>
        <translation>Port szeregowy zamiast portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).</translation>
    </message>
    <message>
        <source>Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.</source>
        <translation>Narzędzie serwisowe regulatora lambda LPG. Czyta MORVIN.INI z folderu roboczego.</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení; přepsat jej nelze</source>
        <translation>plik jest tylko do odczytu; nie można go nadpisać</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Neodeslané změny: %1</source>
        <translation>Niewysłane zmiany: %1</translation>
    </message>
    <message>
        <source>Změny v RAM ŘJ nejsou v EEPROM</source>
        <translation>Zmian w RAM sterownika nie ma w EEPROM</translation>
    </message>
    <message>
        <source>Neodeslané změny (%1) se ztratí. Přesto ukončit?</source>
        <translation>Niewysłane zmiany (%1) zostaną utracone. Mimo to zakończyć?</translation>
    </message>
    <message>
        <source>Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí zapalování se ztratí. Přesto ukončit?</source>
        <translation>Zmiany wysłane do RAM sterownika nie są zapisane w EEPROM; po wyłączeniu zapłonu zostaną utracone. Mimo to zakończyć?</translation>
    </message>
    <message>
        <source>Ukončit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?</source>
        <translation>Obraz ma niewysłane zmiany (%1). Wysłać je do sterownika, a potem zapisać RAM do EEPROM?</translation>
    </message>
    <message>
        <source>Odeslat a uložit</source>
        <translation>Wyślij i zapisz</translation>
    </message>
    <message>
        <source>Uložit bez nich</source>
        <translation>Zapisz bez nich</translation>
    </message>
    <message>
        <source>Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.</source>
        <translation>Obraz rejestrów nie został odczytany ze sterownika ani z pliku. Najpierw odczytaj sterownik lub otwórz plik.</translation>
    </message>
    <message>
        <source>Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.</source>
        <translation>Stan licznika nie jest znany. Odczytaj diagnostykę ze sterownika lub wpisz stan licznika.</translation>
    </message>
    <message>
        <source>Pozor</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Neočekávaná chyba: %1
Program pracuje dál.</source>
        <translation>Nieoczekiwany błąd: %1
Program działa dalej.</translation>
    </message>
    <message>
        <source>neznámá výjimka</source>
        <translation>nieznany wyjątek</translation>
    </message>
    <message>
        <source>pro simulovanou jednotku nelze otevřít pseudoterminál: %1</source>
        <translation>nie można otworzyć pseudoterminala dla symulowanego sterownika: %1</translation>
    </message>
    <message>
        <source>Záznam do %1 běží.</source>
        <translation>Nagrywanie do %1 trwa.</translation>
    </message>
    <message>
        <source>Záznam uložen do %1.</source>
        <translation>Nagranie zapisano do %1.</translation>
    </message>
    <message>
        <source>Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.</source>
        <translation>Nie można pisać do nagrania %1: %2. Nagrywanie zatrzymane; co zapisano, pozostaje.</translation>
    </message>
    <message>
        <source>● Záznam %1</source>
        <translation>● Nagrywanie %1</translation>
    </message>
    <message>
        <source>Značka %1</source>
        <translation>Znacznik %1</translation>
    </message>
    <message>
        <source>Zaznamenává živé hodnoty od startu do souboru CSV.</source>
        <translation>Nagrywa wartości na żywo od startu do pliku CSV.</translation>
    </message>
    <message>
        <source>Otevře po startu okno grafu.</source>
        <translation>Po starcie otwiera okno wykresu.</translation>
    </message>
    <message>
        <source>Po startu přehraje záznam jízdy (CSV) v okně grafu.</source>
        <translation>Po starcie odtwarza nagranie jazdy (CSV) w oknie wykresu.</translation>
    </message>
    <message>
        <source>Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE (heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v okně.</source>
        <translation>Historia pojazdów: plik SQLite albo serwer postgresql://UŻYTKOWNIK@KOMPUTER:PORT/BAZA (hasło z PGPASSWORD lub ~/.pgpass). Bez opcji: data/historie.sqlite albo baza wybrana w oknie.</translation>
    </message>
    <message>
        <source>Dravo – graf živých hodnot</source>
        <translation>Dravo – wykres wartości na żywo</translation>
    </message>
    <message>
        <source>Graf (Ctrl+G)</source>
        <translation>Wykres (Ctrl+G)</translation>
    </message>
    <message>
        <source>Okno grafu nelze otevřít: %1</source>
        <translation>Nie można otworzyć okna wykresu: %1</translation>
    </message>
    <message>
        <source>lambda [V]</source>
        <translation>lambda [V]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>poloha krokového motoru</source>
        <translation>pozycja silnika krokowego</translation>
    </message>
    <message>
        <source>čas [s]</source>
        <translation>czas [s]</translation>
    </message>
    <message>
        <source>práh</source>
        <translation>próg</translation>
    </message>
    <message>
        <source>Rozsah:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Pozastavit graf</source>
        <translation>Wstrzymaj wykres</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>● Nahrávat</source>
        <translation>● Nagrywaj</translation>
    </message>
    <message>
        <source>■ Zastavit záznam</source>
        <translation>■ Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Značka (Ctrl+M)</source>
        <translation>Znacznik (Ctrl+M)</translation>
    </message>
    <message>
        <source>Přehrát záznam…</source>
        <translation>Odtwórz nagranie…</translation>
    </message>
    <message>
        <source>▶ Přehrát</source>
        <translation>▶ Odtwórz</translation>
    </message>
    <message>
        <source>❚❚ Pozastavit</source>
        <translation>❚❚ Wstrzymaj</translation>
    </message>
    <message>
        <source>Zpět na živá data</source>
        <translation>Wróć do danych na żywo</translation>
    </message>
    <message>
        <source>%1 s:  lambda %2,  TPS %3,  poloha %4,  %5</source>
        <translation>%1 s:  lambda %2,  TPS %3,  pozycja %4,  %5</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Záznamy jízdy (*.csv);;Všechny soubory (*)</source>
        <translation>Nagrania jazdy (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Záznam %1 nelze přečíst: %2</source>
        <translation>Nie można odczytać nagrania %1: %2</translation>
    </message>
    <message>
        <source>Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.</source>
        <translation>Nagranie %1 jest uszkodzone w wierszu %2 (%3). Zostanie odtworzone to, co jest przed nim.</translation>
    </message>
    <message>
        <source>Záznam %1 neobsahuje žádné živé hodnoty.</source>
        <translation>Nagranie %1 nie zawiera wartości na żywo.</translation>
    </message>
    <message>
        <source>Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí</source>
        <translation>Odtwarzanie nagrania %1 (%2×, %3 / %4, %5); odpytywanie sterownika wstrzymane</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>pozastaveno</source>
        <translation>wstrzymane</translation>
    </message>
    <message>
        <source>čas v ms chybí nebo jde zpět</source>
        <translation>brak czasu w ms lub czas się cofa</translation>
    </message>
    <message>
        <source>čas není podle ISO 8601</source>
        <translation>czas nie jest w formacie ISO 8601</translation>
    </message>
    <message>
        <source>hodnota mimo 0..255</source>
        <translation>wartość poza 0..255</translation>
    </message>
    <message>
        <source>napětí neodpovídá hodnotě</source>
        <translation>napięcie nie odpowiada wartości</translation>
    </message>
    <message>
        <source>neznámá oblast zatížení</source>
        <translation>nieznany zakres obciążenia</translation>
    </message>
    <message>
        <source>kód emulace mimo 0..127</source>
        <translation>kod emulacji poza 0..127</translation>
    </message>
    <message>
        <source>značku nelze přečíst</source>
        <translation>nie można odczytać znacznika</translation>
    </message>
    <message>
        <source>obraz registrů nelze přečíst</source>
        <translation>nie można odczytać obrazu rejestrów</translation>
    </message>
    <message>
        <source>chybí řádek se jmény sloupců</source>
        <translation>brak wiersza z nazwami kolumn</translation>
    </message>
    <message>
        <source># Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)</source>
        <translation># Dravo: obraz rejestrów (numer, nazwa, wartość jak w oknie, bajt)</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>początek</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem</source>
        <translation>wiersz ma zawierać numer, nazwę, wartość i bajt oddzielone tabulatorem</translation>
    </message>
    <message>
        <source>neznámý registr %1</source>
        <translation>nieznany rejestr %1</translation>
    </message>
    <message>
        <source>registr %1 se jmenuje „%2“, ne „%3“</source>
        <translation>rejestr %1 nazywa się „%2”, nie „%3”</translation>
    </message>
    <message>
        <source>registr %1 je uveden dvakrát</source>
        <translation>rejestr %1 podano dwa razy</translation>
    </message>
    <message>
        <source>bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)</source>
        <translation>nie można odczytać bajtu „%1” (ma być 0x00 do 0xFF)</translation>
    </message>
    <message>
        <source>značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)</source>
        <translation>znacznik bloku %1 ma wartość „-” i bajt 0x01 (wiersz 0) lub 0x03 (wiersz 33)</translation>
    </message>
    <message>
        <source>hodnota „%1“ není osm bitů 0 a 1</source>
        <translation>wartość „%1” nie jest ośmioma bitami 0 i 1</translation>
    </message>
    <message>
        <source>hodnota „%1“ není celé číslo 0 až 255</source>
        <translation>wartość „%1” nie jest liczbą całkowitą 0 do 255</translation>
    </message>
    <message>
        <source>text neobsahuje žádný registr</source>
        <translation>tekst nie zawiera żadnego rejestru</translation>
    </message>
    <message>
        <source>Zálohu registrů do %1 nelze zapsat: %2</source>
        <translation>Nie można zapisać kopii rejestrów do %1: %2</translation>
    </message>
    <message>
        <source>Porovnání obrazů registrů</source>
        <translation>Porównanie obrazów rejestrów</translation>
    </message>
    <message>
        <source>obraz na obrazovce</source>
        <translation>obraz na ekranie</translation>
    </message>
    <message>
        <source>poslední čtení z ŘJ</source>
        <translation>ostatni odczyt ze sterownika</translation>
    </message>
    <message>
        <source>soubor…</source>
        <translation>plik…</translation>
    </message>
    <message>
        <source>Z ŘJ zatím nebyl načten žádný blok registrů.</source>
        <translation>Ze sterownika nie odczytano jeszcze bloku rejestrów.</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>nr</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>rejestr</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>lewy</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>prawy</translation>
    </message>
    <message>
        <source>Liší se %1</source>
        <translation>Różni się: %1</translation>
    </message>
    <message>
        <source>jen rozdíly</source>
        <translation>tylko różnice</translation>
    </message>
    <message>
        <source>Převzít zaškrtnuté zleva do obrazu na obrazovce</source>
        <translation>Przejmij zaznaczone z lewej do obrazu na ekranie</translation>
    </message>
    <message>
        <source>Převzato registrů: %1 (zatím neodeslané)</source>
        <translation>Przejęto rejestrów: %1 (jeszcze niewysłane)</translation>
    </message>
    <message>
        <source>Uložit levý obraz jako text…</source>
        <translation>Zapisz lewy obraz jako tekst…</translation>
    </message>
    <message>
        <source>Načíst text do obrazu na obrazovce…</source>
        <translation>Wczytaj tekst do obrazu na ekranie…</translation>
    </message>
    <message>
        <source>Konfigurační soubory (*.cfg);;Všechny soubory (*)</source>
        <translation>Pliki konfiguracji (*.cfg);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Obraz registrů jako text (*.txt);;Všechny soubory (*)</source>
        <translation>Obraz rejestrów jako tekst (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Do %1 nelze zapsat: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>%1 nelze přečíst: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1, řádek %2: %3. Obraz registrů zůstal beze změny.</source>
        <translation>%1, wiersz %2: %3. Obraz rejestrów pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).</source>
        <translation>Obraz rejestrów przejęty z %1: zmieniono rejestrów %2 (jeszcze niewysłane).</translation>
    </message>
    <message>
        <source>servisní zpráva (PDF)</source>
        <translation>raport serwisowy (PDF)</translation>
    </message>
    <message>
        <source>Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie).</source>
        <translation>Do raportu serwisowego najpierw odczytaj diagnostykę ze sterownika (odczytanie).</translation>
    </message>
    <message>
        <source>Servisní zpráva – řídicí jednotka LPG</source>
        <translation>Raport serwisowy – sterownik LPG</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Diagnostika jednotky</source>
        <translation>Diagnostyka sterownika</translation>
    </message>
    <message>
        <source>Počty chyb podle oblasti zatížení</source>
        <translation>Liczby błędów według zakresu obciążenia</translation>
    </message>
    <message>
        <source>Nastavení jednotky (obraz registrů)</source>
        <translation>Ustawienia sterownika (obraz rejestrów)</translation>
    </message>
    <message>
        <source>Servisní zpráva uložena do %1.</source>
        <translation>Raport serwisowy zapisano do %1.</translation>
    </message>
    <message>
        <source>Servisní zprávu %1 nelze uložit.</source>
        <translation>Nie można zapisać raportu serwisowego %1.</translation>
    </message>
    <message>
        <source>Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; zopakujte ho, až bude spojení obnoveno.</source>
        <translation>Polecenie nie zostało wysłane: port %1 nie jest otwarty, sterownik nie jest podłączony. W sterowniku nic się nie zmieniło; powtórz je po przywróceniu połączenia.</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). EEPROM -&gt; RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?</source>
        <translation>Obraz ma niewysłane zmiany (%1). EEPROM -&gt; RAM przywróci do RAM sterownika wartości z EEPROM i pokaże je. Odrzucić zmiany, czy zachować je jako niewysłane nad wartościami z EEPROM?</translation>
    </message>
    <message>
        <source>Zahodit změny</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Ponechat jako neodeslané</source>
        <translation>Zachowaj jako niewysłane</translation>
    </message>
    <message>
        <source>Jiná řídicí jednotka</source>
        <translation>Inny sterownik</translation>
    </message>
    <message>
        <source>ŘJ drží jiné nastavení než obraz na obrazovce</source>
        <translation>Sterownik ma inne ustawienia niż obraz na ekranie</translation>
    </message>
    <message>
        <source>Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.

%2
Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané změny)?</source>
        <translation>Obraz na ekranie (plik lub tekst) różni się od ustawień sterownika w rejestrach: %1.

%2
Przejąć ustawienia sterownika, czy zachować obraz na ekranie (jego różnice jako niewysłane zmiany)?</translation>
    </message>
    <message>
        <source>Převzít nastavení ŘJ</source>
        <translation>Przejmij ustawienia sterownika</translation>
    </message>
    <message>
        <source>Ponechat obraz (neodeslané změny)</source>
        <translation>Zachowaj obraz (niewysłane zmiany)</translation>
    </message>
    <message>
        <source>%1: obrazovka %2, ŘJ %3
</source>
        <translation>%1: ekran %2, sterownik %3
</translation>
    </message>
    <message>
        <source>před přerušením</source>
        <translation>przed przerwaniem</translation>
    </message>
    <message>
        <source>Žádný obraz před přerušením spojení.</source>
        <translation>Brak obrazu sprzed przerwania połączenia.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.
Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.</source>
        <translation>Ustawień sterownika nie udało się przed %1 zapisać jako kopii zapasowej do data/zaloha.
Kontynuować bez kopii? Dotychczasowych ustawień sterownika nie będzie można przywrócić.</translation>
    </message>
    <message>
        <source>odesláním obrazu</source>
        <translation>wysłaniem obrazu</translation>
    </message>
    <message>
        <source>továrním resetem</source>
        <translation>resetem fabrycznym</translation>
    </message>
    <message>
        <source>kopií EEPROM -&gt; RAM</source>
        <translation>kopią EEPROM -&gt; RAM</translation>
    </message>
    <message>
        <source>uložením RAM do EEPROM</source>
        <translation>zapisem RAM do EEPROM</translation>
    </message>
    <message>
        <source>co drží ŘJ, není známo</source>
        <translation>nie wiadomo, co ma sterownik</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.</source>
        <translation>Sterownik nie odpowiedział na odczyt kontrolny po ostatnim poleceniu (wysłanie, kopia lub reset): nie wiadomo, co teraz ma. Odczyt jest powtarzany co sekundę; do tego czasu nie można wysłać całego obrazu.</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>Nie wiadomo, co ma sterownik: po ostatnim poleceniu nie odpowiedział na odczyt kontrolny. Cały obraz można wysłać, gdy sterownik znów odpowie i jego ustawienia zostaną odczytane.</translation>
    </message>
    <message>
        <source>Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?</source>
        <translation>Nie wiadomo, co ma RAM sterownika: po ostatnim poleceniu nie odpowiedział na odczyt kontrolny. Do EEPROM trafiłyby wartości, których ekran nie pokazuje. Mimo to zapisać RAM do EEPROM?</translation>
    </message>
    <message>
        <source>Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.</source>
        <translation>Obraz na ekranie ma niewysłane zmiany (%1). Raport podaje ustawienia, które ma sterownik.</translation>
    </message>
    <message>
        <source>Odeslat je, pak zprávu</source>
        <translation>Wyślij je, potem raport</translation>
    </message>
    <message>
        <source>Zpráva bez nich</source>
        <translation>Raport bez nich</translation>
    </message>
    <message>
        <source>načteno z ŘJ %1</source>
        <translation>odczytano ze sterownika %1</translation>
    </message>
    <message>
        <source>Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).</source>
        <translation>Obraz na ekranie różnił się od tych ustawień (niewysłane zmiany: %1).</translation>
    </message>
    <message>
        <source>Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.</source>
        <translation>Ustawień nie odczytano ze sterownika: podano obraz na ekranie.</translation>
    </message>
    <message>
        <source>dravo-cli: řídicí jednotka LPG bez okna.

Použití: dravo-cli PŘÍKAZ [VOLBY]   (dravo-cli PŘÍKAZ --help: volby příkazu)

Příkazy:
%1
Port: --port, jinak MORVIN.INI v pracovní složce, jinak COM2 (/dev/ttyS1).
Návratový kód: 0 hotovo, 1 ŘJ neodpověděla nebo kontrola selhala (diff: obrazy se liší),
2 chybné použití nebo soubor, 3 port nelze otevřít.
</source>
        <translation>dravo-cli: sterownik LPG bez okna.

Użycie: dravo-cli POLECENIE [OPCJE]   (dravo-cli POLECENIE --help: opcje polecenia)

Polecenia:
%1
Port: --port, inaczej MORVIN.INI w folderze roboczym, inaczej COM2 (/dev/ttyS1).
Kod wyjścia: 0 gotowe, 1 sterownik nie odpowiedział lub kontrola nie powiodła się (diff: obrazy się różnią),
2 błędne użycie lub plik, 3 nie można otworzyć portu.
</translation>
    </message>
    <message>
        <source>sériové porty počítače s popisem a USB identifikací</source>
        <translation>porty szeregowe komputera z opisem i identyfikacją USB</translation>
    </message>
    <message>
        <source>načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text</source>
        <translation>odczytuje blok rejestrów (dwa zgodne odczyty) do *.cfg, bez -o jako tekst</translation>
    </message>
    <message>
        <source>odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ
      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>wysyła obraz z *.cfg i sprawdza go odczytem; --eeprom potem RAM do EEPROM; ustawienia sterownika
      są najpierw zapisywane do data/zaloha (jeśli się nie da: kod 1, z --no-backup bez kopii)</translation>
    </message>
    <message>
        <source>diagnostický blok jako na stránce diagnostiky; --json pro stroje</source>
        <translation>blok diagnostyczny jak na stronie diagnostyki; --json dla maszyn</translation>
    </message>
    <message>
        <source>živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy</source>
        <translation>wartości na żywo, wiersz na ramkę; --csv w kolumnach nagrania jazdy</translation>
    </message>
    <message>
        <source>obraz registrů ze *.cfg jako text</source>
        <translation>obraz rejestrów z *.cfg jako tekst</translation>
    </message>
    <message>
        <source>porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0</source>
        <translation>porównuje dwa *.cfg i wypisuje różniące się rejestry; kod 1, jeśli się różnią, inaczej 0</translation>
    </message>
    <message>
        <source>tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha
      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>fabryczny RESET sterownika; bez --yes odrzucony; ustawienia sterownika są najpierw zapisywane do data/zaloha
      (jeśli się nie da: kod 1, z --no-backup bez kopii)</translation>
    </message>
    <message>
        <source>smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky</source>
        <translation>kasuje liczby błędów w sterowniku i sprawdza je odczytem diagnostyki</translation>
    </message>
    <message>
        <source>vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, forget smaže jméno a telefon zákazníka (technická historie zůstane)</source>
        <translation>pojazdy w historii: add zakłada pojazd i wypisuje jego numer, list je wypisuje, show pokazuje jeden, forget usuwa imię i telefon klienta (historia techniczna pozostaje)</translation>
    </message>
    <message>
        <source>události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)</source>
        <translation>zdarzenia pojazdu w kolejności czasowej (odczyty, wysłania, kopie do EEPROM, reset, diagnostyka…)</translation>
    </message>
    <message>
        <source>neznámá akce „%1“: add, list, show nebo forget</source>
        <translation>nieznana akcja „%1”: add, list, show lub forget</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 v historii není</source>
        <translation>pojazdu o numerze rejestracyjnym %1 nie ma w historii</translation>
    </message>
    <message>
        <source>rok výroby „%1“ není rok (1900 až 2100)</source>
        <translation>rok produkcji „%1” nie jest rokiem (1900 do 2100)</translation>
    </message>
    <message>
        <source>Použití: dravo-cli %1</source>
        <translation>Użycie: dravo-cli %1</translation>
    </message>
    <message>
        <source>neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)</source>
        <translation>nieznane polecenie „%1” (dravo-cli --help wypisuje polecenia)</translation>
    </message>
    <message>
        <source>%1: neznámá volba „%2“</source>
        <translation>%1: nieznana opcja „%2”</translation>
    </message>
    <message>
        <source>volba %1 potřebuje hodnotu</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 potřebuje souborů: %2</source>
        <translation>%1 wymaga plików: %2</translation>
    </message>
    <message>
        <source>--seconds „%1“ není celé číslo 1 až 86400</source>
        <translation>--seconds „%1” nie jest liczbą całkowitą 1 do 86400</translation>
    </message>
    <message>
        <source>čtení registrů</source>
        <translation>odczyt rejestrów</translation>
    </message>
    <message>
        <source>čtení diagnostiky</source>
        <translation>odczyt diagnostyki</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na %1</source>
        <translation>sterownik nie odpowiedział na %1</translation>
    </message>
    <message>
        <source>dvě čtení se neshodla (%1): spojení je rušené</source>
        <translation>dwa odczyty się nie zgadzały (%1): połączenie jest zakłócone</translation>
    </message>
    <message>
        <source>ŘJ nedokončila výměnu včas</source>
        <translation>sterownik nie zakończył wymiany na czas</translation>
    </message>
    <message>
        <source>%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)</source>
        <translation>%1: uszkodzony plik konfiguracji (ma 34 bajty, pierwszy 0x01, ostatni 0x03)</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty (%1)</source>
        <translation>sterownik nie ma wszystkich wysłanych wartości (%1)</translation>
    </message>
    <message>
        <source>tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes</source>
        <translation>fabryczny RESET nadpisuje ustawienia sterownika; potwierdź go opcją --yes</translation>
    </message>
    <message>
        <source>ŘJ neposlala žádné živé hodnoty</source>
        <translation>sterownik nie wysłał żadnych wartości na żywo</translation>
    </message>
    <message>
        <source>počty chyb po smazání nejsou nulové</source>
        <translation>liczby błędów po skasowaniu nie są zerowe</translation>
    </message>
    <message>
        <source>počítač nemá žádný sériový port</source>
        <translation>komputer nie ma portu szeregowego</translation>
    </message>
    <message>
        <source>%1: nadbytečný argument „%2“</source>
        <translation>%1: zbędny argument „%2”</translation>
    </message>
    <message>
        <source>ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms</source>
        <translation>sterownik przestał odpowiadać: brak wartości na żywo przez %1 ms</translation>
    </message>
    <message>
        <source>databáze %1 nelze použít: %2</source>
        <translation>nie można użyć bazy %1: %2</translation>
    </message>
    <message>
        <source>heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass</source>
        <translation>hasło nie należy do adresu: program nigdzie go nie zapisuje; umieść je w PGPASSWORD lub ~/.pgpass</translation>
    </message>
    <message>
        <source>adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>adres serwera ma postać postgresql://UŻYTKOWNIK@KOMPUTER:PORT/BAZA</translation>
    </message>
    <message>
        <source>historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.</source>
        <translation>nie można otworzyć historii pojazdów (%1): %2. Praca ze sterownikiem trwa dalej bez historii.</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie</source>
        <translation>plik historii %1 jest uszkodzony: przeniesiono go do %2 i zaczyna się nowa historia</translation>
    </message>
    <message>
        <source>historii zapsala novější verze programu (schéma %1, tento program zná %2)</source>
        <translation>historię zapisała nowsza wersja programu (schemat %1, ten program zna %2)</translation>
    </message>
    <message>
        <source>do historie nelze zapsat: %1</source>
        <translation>nie można zapisać do historii: %1</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 už v historii je</source>
        <translation>pojazd o numerze rejestracyjnym %1 już jest w historii</translation>
    </message>
    <message>
        <source>SPZ vozidla chybí</source>
        <translation>brak numeru rejestracyjnego pojazdu</translation>
    </message>
    <message>
        <source>neznámé vozidlo</source>
        <translation>nieznany pojazd</translation>
    </message>
    <message>
        <source>Vozidlo poznáno podle nastavení ŘJ: %1</source>
        <translation>Pojazd rozpoznany po ustawieniach sterownika: %1</translation>
    </message>
    <message>
        <source>Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.</source>
        <translation>Ustawienia sterownika pasują do kilku pojazdów (%1): wybierz właściwy.</translation>
    </message>
    <message>
        <source>Vozidlo %1: tato návštěva se zapisuje do jeho historie.</source>
        <translation>Pojazd %1: ta wizyta jest zapisywana do jego historii.</translation>
    </message>
    <message>
        <source>%1, %2 km</source>
        <translation>%1, %2 km</translation>
    </message>
    <message>
        <source>Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.</source>
        <translation>Usunąć imię i telefon klienta pojazdu %1? Historia techniczna pozostanie.</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Pojazdy</translation>
    </message>
    <message>
        <source>hledat SPZ, VIN nebo zákazníka</source>
        <translation>szukaj nr rej., VIN lub klienta</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy</source>
        <translation>Nr rej.|VIN|Pojazd|Klient|Telefon|Ostatnio</translation>
    </message>
    <message>
        <source>SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG</source>
        <translation>Nr rej.|VIN|Marka|Model|Silnik|Rok produkcji|Klient|Telefon|Montaż LPG</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Zapomenout zákazníka</source>
        <translation>Zapomnij klienta</translation>
    </message>
    <message>
        <source>Historie…</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>Dílna…</source>
        <translation>Warsztat…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.</source>
        <translation>Historia pojazdów nie jest teraz dostępna; przyczynę podał komunikat przy jej otwieraniu.</translation>
    </message>
    <message>
        <source>Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k dispozici.</source>
        <translation>Nie można zapisać historii pojazdów: %1. Praca ze sterownikiem trwa dalej; to, co czeka, zostanie zapisane, gdy historia znów będzie dostępna.</translation>
    </message>
    <message>
        <source>Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.</source>
        <translation>Historia pojazdów jest znów dostępna; wszystko, co czekało, zostało zapisane.</translation>
    </message>
    <message>
        <source>Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.</source>
        <translation>Do historii pojazdów nie udało się zapisać: %1; po zamknięciu programu zostaną utracone.</translation>
    </message>
    <message>
        <source>Historie vozidla %1</source>
        <translation>Historia pojazdu %1</translation>
    </message>
    <message>
        <source>Čas|Událost|Podrobnosti</source>
        <translation>Czas|Zdarzenie|Szczegóły</translation>
    </message>
    <message>
        <source>Čítače chyb (bohatá / chudá) při návštěvách</source>
        <translation>Liczniki błędów (bogata / uboga) podczas wizyt</translation>
    </message>
    <message>
        <source>Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum</source>
        <translation>Data|Bieg jałowy|Małe obciążenie|Duże obciążenie|Maksimum</translation>
    </message>
    <message>
        <source>Obnovit tento stav</source>
        <translation>Przywróć ten stan</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Přidat poznámku</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Stav z %1 je na obrazovce jako neodeslané změny.</source>
        <translation>Stan z %1 jest na ekranie jako niewysłane zmiany.</translation>
    </message>
    <message>
        <source>beze změny</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>změněno registrů: %1</source>
        <translation>zmieniono rejestrów: %1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Nejprve vyberte vozidlo (Ctrl+U).</source>
        <translation>Najpierw wybierz pojazd (Ctrl+U).</translation>
    </message>
    <message>
        <source>čtení z ŘJ</source>
        <translation>odczyt ze sterownika</translation>
    </message>
    <message>
        <source>odeslání do ŘJ</source>
        <translation>wysłanie do sterownika</translation>
    </message>
    <message>
        <source>RAM -&gt; EEPROM</source>
        <translation>RAM -&gt; EEPROM</translation>
    </message>
    <message>
        <source>EEPROM -&gt; RAM</source>
        <translation>EEPROM -&gt; RAM</translation>
    </message>
    <message>
        <source>tovární nastavení</source>
        <translation>ustawienia fabryczne</translation>
    </message>
    <message>
        <source>diagnostika</source>
        <translation>diagnostyka</translation>
    </message>
    <message>
        <source>smazání chyb</source>
        <translation>skasowanie błędów</translation>
    </message>
    <message>
        <source>servisní záznam</source>
        <translation>wpis serwisowy</translation>
    </message>
    <message>
        <source>servisní zpráva</source>
        <translation>raport serwisowy</translation>
    </message>
    <message>
        <source>záznam jízdy</source>
        <translation>nagranie jazdy</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>notatka</translation>
    </message>
    <message>
        <source>Dílna a technik</source>
        <translation>Warsztat i technik</translation>
    </message>
    <message>
        <source>Název dílny|Adresa|Telefon|Technik|Databáze historie</source>
        <translation>Nazwa warsztatu|Adres|Telefon|Technik|Baza historii</translation>
    </message>
    <message>
        <source>prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>puste: data/historie.sqlite; serwer: postgresql://UŻYTKOWNIK@KOMPUTER:PORT/BAZA</translation>
    </message>
    <message>
        <source>Jiná databáze historie platí od příštího spuštění programu.</source>
        <translation>Inna baza historii obowiązuje od następnego uruchomienia programu.</translation>
    </message>
    <message>
        <source>Dílna</source>
        <translation>Warsztat</translation>
    </message>
    <message>
        <source>Vozidlo a zákazník</source>
        <translation>Pojazd i klient</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon</source>
        <translation>Nr rej.|VIN|Pojazd|Klient|Telefon</translation>
    </message>
    <message>
        <source>Změny nastavení při této návštěvě</source>
        <translation>Zmiany ustawień podczas tej wizyty</translation>
    </message>
    <message>
        <source>Nastavení se při této návštěvě neměnilo.</source>
        <translation>Ustawienia podczas tej wizyty się nie zmieniły.</translation>
    </message>
    <message>
        <source>Technik: %1</source>
        <translation>Technik: %1</translation>
    </message>
    <message>
        <source>Podpis technika: ________________________</source>
        <translation>Podpis technika: ________________________</translation>
    </message>
    <message>
        <source>z historie…</source>
        <translation>z historii…</translation>
    </message>
    <message>
        <source>Historie vybraného vozidla nemá žádné nastavení ŘJ.</source>
        <translation>Historia wybranego pojazdu nie zawiera ustawień sterownika.</translation>
    </message>
    <message>
        <source>%1: nelze zapsat (%2)</source>
        <translation>%1: nie można zapisać (%2)</translation>
    </message>
    <message>
        <source>dravo-cli live: %1 za %2 s</source>
        <translation>dravo-cli live: %1 w %2 s</translation>
    </message>
    <message>
        <source>Zprávy programu</source>
        <translation>Komunikaty programu</translation>
    </message>
    <message>
        <source>simulovaná ŘJ</source>
        <translation>symulowany sterownik</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>błendy %1: bogata %2, uboga %3</source>
        <translation>błędy %1: bogata %2, uboga %3</translation>
    </message>
    <message>
        <source>Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.</source>
        <translation>Język programu: source (teksty sterownika), cs, pl lub en; inaczej język wybrany w oknie.</translation>
    </message>
    <message>
        <source>Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.</source>
        <translation>Nieznany język „%1”: podaj source, cs, pl lub en.</translation>
    </message>
    <message>
        <source>Jiný jazyk platí od příštího spuštění programu.</source>
        <translation>Inny język obowiązuje od następnego uruchomienia programu.</translation>
    </message>
    <message>
        <source>Jazyk programu</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>původní texty jednotky</source>
        <translation>oryginalne teksty sterownika</translation>
    </message>
    <message>
        <source>history export SPZ --csv SOUBOR</source>
        <translation>history export NR_REJ --csv PLIK</translation>
    </message>
    <message>
        <source>nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní</source>
        <translation>nie można zapisać ustawień sterownika jako kopii przed zmianą (%1); --no-backup kontynuuje bez niej</translation>
    </message>
    <message>
        <source>Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, pak se znovu přihlásit.</source>
        <translation>Użytkownik musi należeć do grupy dialout: sudo adduser $USER dialout, potem zalogować się ponownie.</translation>
    </message>
    <message>
        <source>Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI (tak program spouští nabídka plochy).</source>
        <translation>Pracuje w folderze ~/Dravo, a przy pierwszym uruchomieniu zakłada go z przykładowym MORVIN.INI (tak program uruchamia menu pulpitu).</translation>
    </message>
    <message>
        <source>%1 (používá se)</source>
        <translation>%1 (w użyciu)</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MAX (%3) a směs byla %4 % času chudá; ŘJ ji nemohla obohatit.</source>
        <translation>%1: silnik krokowy stał %2 % czasu na MAX (%3), a mieszanka była %4 % czasu uboga; sterownik nie mógł jej wzbogacić.</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MIN (%3) a směs byla %4 % času bohatá; ŘJ ji nemohla ochudit.</source>
        <translation>%1: silnik krokowy stał %2 % czasu na MIN (%3), a mieszanka była %4 % czasu bogata; sterownik nie mógł jej zubożyć.</translation>
    </message>
    <message>
        <source>Sonda %1 s nepřekročila práh, ač se krokový motor pohnul o %2 v %3 oblastech: zkontrolujte sondu, její zapojení a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>Sonda przez %1 s nie przekroczyła progu, choć silnik krokowy przesunął się o %2 w %3 zakresach: sprawdź sondę, jej podłączenie i ustawienie typu sondy. Żaden rejestr nie jest proponowany.</translation>
    </message>
    <message>
        <source>málo dat</source>
        <translation>za mało danych</translation>
    </message>
    <message>
        <source>v pořádku</source>
        <translation>w porządku</translation>
    </message>
    <message>
        <source>drží na MAX</source>
        <translation>trzyma na MAX</translation>
    </message>
    <message>
        <source>drží na MIN</source>
        <translation>trzyma na MIN</translation>
    </message>
    <message>
        <source>Návrh: %1 (%2) %3 → %4. %5</source>
        <translation>Propozycja: %1 (%2) %3 → %4. %5</translation>
    </message>
    <message>
        <source>%1: záznam nelze přečíst (%2)</source>
        <translation>%1: nie można odczytać nagrania (%2)</translation>
    </message>
    <message>
        <source>%1 není záznam jízdy (chybí hlavička s obrazem registrů nebo živé hodnoty)</source>
        <translation>%1 nie jest nagraniem jazdy (brak nagłówka z obrazem rejestrów lub wartości na żywo)</translation>
    </message>
    <message>
        <source>vyhodnotí záznam jízdy po oblastech zatížení a navrhne, který limit změnit; --json pro stroje</source>
        <translation>ocenia nagranie jazdy według zakresów obciążenia i proponuje, który limit zmienić; --json dla maszyn</translation>
    </message>
    <message>
        <source>Vyhodnocení jízdy</source>
        <translation>Ocena jazdy</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Test emulace během jízdy: %1.</source>
        <translation>Test emulacji podczas jazdy: %1.</translation>
    </message>
    <message>
        <source>nastavení ŘJ se před změnou neuložilo jako záloha (%1); pokračuje se bez ní (--no-backup)</source>
        <translation>ustawienia sterownika nie zostały zapisane jako kopia przed zmianą (%1); kontynuacja bez niej (--no-backup)</translation>
    </message>
    <message>
        <source>odpověděla jiná ŘJ, než se kterou příkaz začal; nic dalšího se neodeslalo</source>
        <translation>odpowiedział inny sterownik niż ten, z którym polecenie się zaczęło; nic więcej nie wysłano</translation>
    </message>
    <message>
        <source>je to odkaz, který nikam nevede</source>
        <translation>to dowiązanie, które nigdzie nie prowadzi</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo. Čtení se každou sekundu opakuje.</source>
        <translation>Nie udało się odczytać ustawień sterownika: co przechowuje, nie wiadomo. Odczyt jest powtarzany co sekundę.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo, a požadavky, které na čtení čekaly, se neodeslaly. Čtení se každou sekundu opakuje.</source>
        <translation>Nie udało się odczytać ustawień sterownika: co przechowuje, nie wiadomo, a żądania czekające na odczyt nie zostały wysłane. Odczyt jest powtarzany co sekundę.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ je znovu načteno.</source>
        <translation>Ustawienia sterownika są ponownie odczytane.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ: požadavky, které čekaly na odeslání do předchozí, se neodeslaly.</source>
        <translation>Za kablem jest inny sterownik: żądania czekające na wysłanie do poprzedniego nie zostały wysłane.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ změnil jiný program</source>
        <translation>Ustawienia sterownika zmienił inny program</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: její nastavení se nepodařilo přečíst. Registr se neodešle; zapsat ho lze, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>Co przechowuje sterownik, nie wiadomo: nie udało się odczytać jego ustawień. Rejestr nie zostanie wysłany; można go zapisać, gdy sterownik znów odpowie i jego ustawienia zostaną odczytane.</translation>
    </message>
    <message>
        <source>Totéž nastavení drží ŘJ %1 vozidel: po přerušení spojení nelze poznat, která je za kabelem. Vyberte vozidlo (nebo načtěte diagnostiku, podle níž se ŘJ příště rozliší).</source>
        <translation>Te same ustawienia mają sterowniki %1 pojazdów: po przerwaniu połączenia nie da się poznać, który jest za kablem. Wybierz pojazd (lub odczytaj diagnostykę, według której sterowniki zostaną następnym razem rozróżnione).</translation>
    </message>
    <message>
        <source>, ztráty na lince %1 %</source>
        <translation>, straty na linii %1 %</translation>
    </message>
    <message>
        <source>sloupec shown není 0 ani 1</source>
        <translation>kolumna shown nie jest 0 ani 1</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený a nelze ho přesunout stranou (%2): zůstává, jak je</source>
        <translation>plik historii %1 jest uszkodzony i nie można go odłożyć na bok (%2): zostaje bez zmian</translation>
    </message>
    <message>
        <source>historii právě drží jiný program</source>
        <translation>historię trzyma teraz inny program</translation>
    </message>
    <message>
        <source>do souboru historie ani jeho složky nelze zapisovat</source>
        <translation>do pliku historii ani jego folderu nie można zapisywać</translation>
    </message>
    <message>
        <source>disk hlásí chybu čtení nebo zápisu</source>
        <translation>dysk zgłasza błąd odczytu lub zapisu</translation>
    </message>
    <message>
        <source>disk je plný</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>Do historie vozidel se zatím nepodařilo zapsat %1. Zůstávají uloženy ve složce data a zapíší se při příštím spuštění programu.</source>
        <translation>Do historii pojazdów nie udało się jeszcze zapisać %1. Zostają zachowane w folderze data i zostaną zapisane przy następnym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>záznam %1 je poškozený na řádku %2 (%3)</source>
        <translation>zapis %1 jest uszkodzony w wierszu %2 (%3)</translation>
    </message>
    <message>
        <source>Databáze historie odmítla jeden záznam (%1). Je odložen v souboru %2; ostatní se zapisují dál.</source>
        <translation>Baza historii odrzuciła jeden zapis (%1). Jest odłożony w pliku %2; pozostałe zapisują się dalej.</translation>
    </message>
    <message>
        <source>načítá se…</source>
        <translation>wczytywanie…</translation>
    </message>
    <message>
        <source>Databáze historie neodpovídá už %1 s. Práce s ŘJ jde dál bez ní; co čeká, se zapíše, až odpoví.</source>
        <translation>Baza historii nie odpowiada od %1 s. Praca ze sterownikiem trwa bez niej; to, co czeka, zostanie zapisane, gdy odpowie.</translation>
    </message>
    <message>
        <source>%1: MIN (%2) je nad MAX (%3), meze jsou obráceně. Pro tuto oblast se nic nenavrhuje; opravte nejprve meze.</source>
        <translation>%1: MIN (%2) jest powyżej MAX (%3), granice są odwrócone. Dla tego obszaru nic nie jest proponowane; najpierw popraw granice.</translation>
    </message>
    <message>
        <source>meze obráceně</source>
        <translation>granice odwrócone</translation>
    </message>
    <message>
        <source>Vozidlo %1 se do historie neuložilo: databáze neodpověděla včas. Zadejte ho prosím při příštím spuštění znovu.</source>
        <translation>Pojazd %1 nie został zapisany w historii: baza danych nie odpowiedziała na czas. Wprowadź go ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>řádek je delší než %1 znaků</source>
        <translation>wiersz jest dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>oblast|s|z toho čistých s|návštěv|bohatá %|chudá %|přechodů/s|nejdéle bez přechodu s|poloha min/med/max|na MAX %|na MIN %|závěr</source>
        <translation>zakres|s|w tym czystych s|wizyt|bogata %|uboga %|przejść/s|najdłużej bez przejścia s|pozycja min/med/max|na MAX %|na MIN %|wniosek</translation>
    </message>
    <message>
        <source>Sonda nikde nepřekračuje práh a krokový motor stojí na mezi v %1 oblastech: zkontrolujte zapojení sondy a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>Sonda nigdzie nie przekracza progu, a silnik krokowy stoi na granicy w %1 zakresach: sprawdź podłączenie sondy i ustawienie typu sondy. Żaden rejestr nie jest proponowany.</translation>
    </message>
    <message>
        <source>držte volnoběh ještě %1 s</source>
        <translation>utrzymuj bieg jałowy jeszcze %1 s</translation>
    </message>
    <message>
        <source>jeďte s malým zatížením ještě %1 s</source>
        <translation>jedź z małym obciążeniem jeszcze %1 s</translation>
    </message>
    <message>
        <source>zrychlete do velkého zatížení a držte ho ještě %1 s</source>
        <translation>przyspiesz do dużego obciążenia i utrzymaj je jeszcze %1 s</translation>
    </message>
    <message>
        <source>plný plyn ještě %1 s, kde je to bezpečné</source>
        <translation>pełny gaz jeszcze %1 s, gdzie to bezpieczne</translation>
    </message>
    <message>
        <source>vyhodnoceno</source>
        <translation>oceniono</translation>
    </message>
    <message>
        <source>Vyhodnocené oblasti: %1.</source>
        <translation>Ocenione zakresy: %1.</translation>
    </message>
    <message>
        <source>Žádná oblast nebyla projeta dost dlouho, aby byla vyhodnocena.</source>
        <translation>Żaden zakres nie był jechany wystarczająco długo, aby go ocenić.</translation>
    </message>
    <message>
        <source>%1: jen %2 čistých snímků, k závěru je potřeba aspoň %3 (snímky jdou příliš řídce).</source>
        <translation>%1: tylko %2 czystych ramek, do wniosku potrzeba co najmniej %3 (ramki przychodzą zbyt rzadko).</translation>
    </message>
    <message>
        <source>%1: čistá jízda tu trvala jen %2 s, k závěru je potřeba aspoň %3 s (bez zahřívání, brzdění motorem, obohacení po sešlápnutí plynu, testu emulace a mezer mezi snímky).</source>
        <translation>%1: czysta jazda trwała tu tylko %2 s, do wniosku potrzeba co najmniej %3 s (bez rozgrzewania, hamowania silnikiem, wzbogacenia po wciśnięciu gazu, testu emulacji i przerw między ramkami).</translation>
    </message>
    <message>
        <source>%1: %2 je už na %3 a dál nejde; příčina není v mezi (zkontrolujte tlak plynu, vstřikovače a sondu).</source>
        <translation>%1: %2 jest już na %3 i dalej nie da się; przyczyna nie leży w granicy (sprawdź ciśnienie gazu, wtryskiwacze i sondę).</translation>
    </message>
    <message>
        <source>nejprve opravte obrácené meze</source>
        <translation>najpierw popraw odwrócone granice</translation>
    </message>
    <message>
        <source>nejprve zkontrolujte sondu</source>
        <translation>najpierw sprawdź sondę</translation>
    </message>
    <message>
        <source>řádek nemá %1 sloupců</source>
        <translation>wiersz nie ma %1 kolumn</translation>
    </message>
    <message>
        <source>Před poslední změnou mezí a po ní:</source>
        <translation>Przed ostatnią zmianą granic i po niej:</translation>
    </message>
    <message>
        <source>%1: bohatá %2 → %3 %, chudá %4 → %5 %, přechodů/s %6 → %7, na mezi %8 → %9 %</source>
        <translation>%1: bogata %2 → %3 %, uboga %4 → %5 %, przejść/s %6 → %7, na granicy %8 → %9 %</translation>
    </message>
    <message>
        <source>vyhodnocení jízdy</source>
        <translation>ocena jazdy</translation>
    </message>
    <message>
        <source>%1 %2 s: %3, bohatá %4 %, chudá %5 %, přechodů/s %6, na mezi %7 %</source>
        <translation>%1 %2 s: %3, bogata %4 %, uboga %5 %, przejść/s %6, na granicy %7 %</translation>
    </message>
    <message>
        <source>v historii zatím není žádné vozidlo; přidáte ho příkazem dravo-cli vehicle add --plate SPZ [--customer JMÉNO] [--phone TELEFON]</source>
        <translation>w historii nie ma jeszcze żadnego pojazdu; dodaje się go poleceniem dravo-cli vehicle add --plate NR_REJ [--customer NAZWISKO] [--phone TELEFON]</translation>
    </message>
    <message>
        <source>Nastavení a data: %1</source>
        <translation>Ustawienia i dane: %1</translation>
    </message>
    <message>
        <source>zápisem registru</source>
        <translation>zapisem rejestru</translation>
    </message>
    <message>
        <source>Zatímco otázka čekala na odpověď, za kabelem odpověděla jiná ŘJ (nebo se změnilo její nastavení či stav tachometru). Odpověď platila pro předchozí stav, a proto se nic neprovedlo; otázka se nyní položí znovu.</source>
        <translation>Podczas gdy pytanie czekało na odpowiedź, za kablem odpowiedziała inna ŘJ (albo zmieniło się jej ustawienie lub stan licznika). Odpowiedź dotyczyła poprzedniego stanu, więc nic nie wykonano; pytanie zostanie zadane ponownie.</translation>
    </message>
    <message>
        <source>ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo ho změnil jiný program). Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení této ŘJ.</source>
        <translation>Sterownik na porcie ma inne ustawienia, niż program ostatnio o nim wiedział (inny samochód albo zmienił je inny program). Różni się rejestrów: %1.

%2
Na ekranie są teraz ustawienia tego sterownika.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ (podle diagnostiky), se stejným nastavením, jako měla předchozí. Její diagnostika se nyní musí načíst znovu.</source>
        <translation>Za kablem jest inny sterownik (według diagnostyki), z takimi samymi ustawieniami jak poprzedni. Jego diagnostykę trzeba teraz odczytać ponownie.</translation>
    </message>
    <message>
        <source>Načtené nastavení patří jiné ŘJ, než o jaké program dosud věděl.</source>
        <translation>Odczytane ustawienia należą do innego sterownika niż ten, o którym program wiedział.</translation>
    </message>
    <message>
        <source>Tatáž ŘJ (podle diagnostiky) drží jiné nastavení, než jaké o ní program naposledy věděl: změnil ho jiný program. Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení ŘJ.</source>
        <translation>Ten sam sterownik (według diagnostyki) ma inne ustawienia, niż program ostatnio wiedział: zmienił je inny program. Różnych rejestrów: %1.

%2
Na ekranie są teraz ustawienia sterownika.</translation>
    </message>
    <message>
        <source>Předchozí obraz i s neodeslanými změnami je v porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho nepřevezmete.</source>
        <translation>Poprzedni obraz wraz z niewysłanymi zmianami jest w porównaniu (Ctrl+D) jako „przed przerwaniem”; nic z niego nie zostanie wysłane do sterownika, dopóki go nie przejmiesz.</translation>
    </message>
    <message>
        <source>Neodeslané změny této ŘJ</source>
        <translation>Niewysłane zmiany tego sterownika</translation>
    </message>
    <message>
        <source>Podle nastavení je to ŘJ, která už byla za kabelem: když ji vystřídala jiná, program uchoval její neodeslané změny (registrů: %1).

%2
Vrátit je na obrazovku jako neodeslané změny? Jinak zůstanou v porovnání (Ctrl+D) jako „před přerušením“.</source>
        <translation>Według ustawień to sterownik, który był już za kablem: gdy zastąpił go inny, program zachował jego niewysłane zmiany (rejestrów: %1).

%2
Przywrócić je na ekran jako niewysłane zmiany? W przeciwnym razie pozostaną w porównaniu (Ctrl+D) jako „przed przerwaniem”.</translation>
    </message>
    <message>
        <source>Vrátit změny na obrazovku</source>
        <translation>Przywróć zmiany na ekran</translation>
    </message>
    <message>
        <source>Ponechat v porovnání</source>
        <translation>Zostaw w porównaniu</translation>
    </message>
    <message>
        <source>neodeslané změny ŘJ za kabelem</source>
        <translation>niewysłane zmiany sterownika za kablem</translation>
    </message>
    <message>
        <source>neodeslané změny jiné ŘJ (uchované naposledy)</source>
        <translation>niewysłane zmiany innego sterownika (zachowane ostatnio)</translation>
    </message>
    <message>
        <source>nastavení ŘJ po změně se neuložilo jako záloha (%1); změna v ŘJ je provedena</source>
        <translation>ustawienie ŘJ po zmianie nie zostało zapisane jako kopia zapasowa (%1); zmiana w ŘJ jest wykonana</translation>
    </message>
    <message>
        <source>obraz je odeslán do RAM ŘJ a ověřen, do EEPROM se ale neuložil (%1); po vypnutí zapalování se ztratí</source>
        <translation>obraz jest wysłany do RAM ŘJ i sprawdzony, ale nie został zapisany do EEPROM (%1); po wyłączeniu zapłonu zostanie utracony</translation>
    </message>
    <message>
        <source>ŘJ se načetla; registry zadané před tím (%1) zůstávají na obrazovce jako neodeslané změny.</source>
        <translation>ŘJ została odczytana; rejestry wpisane wcześniej (%1) pozostają na ekranie jako niewysłane zmiany.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>soubor nebo složka neexistuje</source>
        <translation>plik lub folder nie istnieje</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>operace není povolena</source>
        <translation>operacja niedozwolona</translation>
    </message>
    <message>
        <source>zařízení používá jiný program</source>
        <translation>urządzenie jest używane przez inny program</translation>
    </message>
    <message>
        <source>na disku není místo</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>překročena kvóta disku</source>
        <translation>przekroczony limit dyskowy</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>zařízení neexistuje (odpojeno?)</source>
        <translation>urządzenie nie istnieje (odłączone?)</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>už existuje</source>
        <translation>już istnieje</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu zařízení</source>
        <translation>błąd odczytu lub zapisu urządzenia</translation>
    </message>
    <message>
        <source>program má otevřeno příliš mnoho souborů</source>
        <translation>program ma otwartych zbyt wiele plików</translation>
    </message>
    <message>
        <source>systém má otevřeno příliš mnoho souborů</source>
        <translation>system ma otwartych zbyt wiele plików</translation>
    </message>
    <message>
        <source>cesta obsahuje smyčku odkazů</source>
        <translation>ścieżka zawiera pętlę dowiązań</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>zařízení je dočasně nedostupné</source>
        <translation>urządzenie jest chwilowo niedostępne</translation>
    </message>
    <message>
        <source>vypršel časový limit</source>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message>
        <source>neplatný parametr</source>
        <translation>nieprawidłowy parametr</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Porovnat</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Pojazdy</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Zprávy</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Poškozený konfigurační soubor!</source>
        <translation>Uszkodzony plik konfiguracji!</translation>
    </message>
    <message>
        <source>Pozor v pracovním adresáři není morvin.ini<byte value="xd"/>
Použijí se defaultní hodnoty</source>
        <translation>Uwaga: w folderze roboczym nie ma morvin.ini<byte value="xd"/>
Użyte zostaną wartości domyślne</translation>
    </message>
    <message>
        <source>Pozor !!!</source>
        <translation>Uwaga !!!</translation>
    </message>
    <message>
        <source>Opravdu provést tovární RESET ?</source>
        <translation>Naprawdę wykonać fabryczny RESET ?</translation>
    </message>
    <message>
        <source>Přeruš emulace</source>
        <translation>Przerwij emulację</translation>
    </message>
    <message>
        <source>Spusť emulace volnoběh</source>
        <translation>Uruchom emulację bieg jałowy</translation>
    </message>
    <message>
        <source>Spusť emulace zvyšené</source>
        <translation>Uruchom emulację obciążenie</translation>
    </message>
    <message>
        <source>Spusť emulace zvýšené</source>
        <translation>Uruchom emulację obciążenie</translation>
    </message>
    <message>
        <source>Uložit konfiguraci do souboru</source>
        <translation>Zapisz konfigurację do pliku</translation>
    </message>
    <message>
        <source>Vyber soubor s konfigurací</source>
        <translation>Wybierz plik konfiguracji</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Uwaga !!!</translation>
    </message>
    <message>
        <source>Czy zmienić przebieg ?</source>
        <translation>Czy zmienić przebieg ?</translation>
    </message>
    <message>
        <source>Nastawienia</source>
        <translation>Nastawienia</translation>
    </message>
    <message>
        <source>odczyt </source>
        <translation>odczyt </translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Lambda / TPS status</source>
        <translation>Lambda / TPS status</translation>
    </message>
    <message>
        <source>On board diagnostics</source>
        <translation>Diagnostyka pokładowa</translation>
    </message>
    <message>
        <source>granica lambdy</source>
        <translation>granica lambdy</translation>
    </message>
    <message>
        <source>czas ignor lambgy</source>
        <translation>czas ignor. lambdy</translation>
    </message>
    <message>
        <source>pozycja wyjśćiowa</source>
        <translation>pozycja wyjściowa</translation>
    </message>
    <message>
        <source> Aktualní </source>
        <translation> Aktualne </translation>
    </message>
    <message>
        <source>Poloha</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>bohatá/chudá</source>
        <translation>bogata/uboga</translation>
    </message>
    <message>
        <source>Odešli do ŘJ</source>
        <translation>Wyślij do ECU</translation>
    </message>
    <message>
        <source>Načti z ŘJ</source>
        <translation>Odczyt z ECU</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Tovární reset</source>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>dane naczytane</source>
        <translation>dane odczytane</translation>
    </message>
    <message>
        <source>bieg jałowy</source>
        <translation>bieg jałowy</translation>
    </message>
    <message>
        <source>małe obciążenie</source>
        <translation>małe obciążenie</translation>
    </message>
    <message>
        <source>duże obciążenie</source>
        <translation>duże obciążenie</translation>
    </message>
    <message>
        <source>maxymalne</source>
        <translation>maksymalne</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>wprowadź do databazy</source>
        <translation>wprowadź do bazy</translation>
    </message>
    <message>
        <source>czytaj z databazy</source>
        <translation>czytaj z bazy</translation>
    </message>
    <message>
        <source>typ sondy lambda</source>
        <translation>typ sondy lambda</translation>
    </message>
    <message>
        <source>typ emulacji lambdy</source>
        <translation>typ emulacji lambdy</translation>
    </message>
    <message>
        <source>odcienta</source>
        <translation>odcięta</translation>
    </message>
    <message>
        <source>równoległa</source>
        <translation>równoległa</translation>
    </message>
    <message>
        <source>stała</source>
        <translation>stała</translation>
    </message>
    <message>
        <source>zmienna</source>
        <translation>zmienna</translation>
    </message>
    <message>
        <source>lambda</source>
        <translation>lambda</translation>
    </message>
    <message>
        <source>normalna  1V = bogata</source>
        <translation>normalna  1V = bogata</translation>
    </message>
    <message>
        <source>odwrotna  1V = uboga</source>
        <translation>odwrotna  1V = uboga</translation>
    </message>
    <message>
        <source>wzrastająncy</source>
        <translation>wzrastający</translation>
    </message>
    <message>
        <source>malejąoncy</source>
        <translation>malejący</translation>
    </message>
    <message>
        <source>Hranice  Min 1</source>
        <translation>Granica  Min 1</translation>
    </message>
    <message>
        <source>Hranice Max 1</source>
        <translation>Granica Max 1</translation>
    </message>
    <message>
        <source>Hranice  Min 2</source>
        <translation>Granica  Min 2</translation>
    </message>
    <message>
        <source>Hranice Max 2</source>
        <translation>Granica Max 2</translation>
    </message>
    <message>
        <source>powróć</source>
        <translation>powróć</translation>
    </message>
    <message>
        <source>odczyt zachowania lambdy</source>
        <translation>odczyt zachowania lambdy</translation>
    </message>
    <message>
        <source>obciążenie</source>
        <translation>obciążenie</translation>
    </message>
    <message>
        <source>versia</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>rok produkcji</source>
        <translation>rok produkcji</translation>
    </message>
    <message>
        <source>praca całkovita</source>
        <translation>praca całkowita</translation>
    </message>
    <message>
        <source>praca na gazie</source>
        <translation>praca na gazie</translation>
    </message>
    <message>
        <source>przebieg</source>
        <translation>przebieg</translation>
    </message>
    <message>
        <source>ostatni servis</source>
        <translation>ostatni serwis</translation>
    </message>
    <message>
        <source>numer servisu</source>
        <translation>numer serwisu</translation>
    </message>
    <message>
        <source>błendy w czasie eksplatacji </source>
        <translation>błędy w czasie eksploatacji </translation>
    </message>
    <message>
        <source>maxymalne obciążenie</source>
        <translation>maksymalne obciążenie</translation>
    </message>
    <message>
        <source>bogata</source>
        <translation>bogata</translation>
    </message>
    <message>
        <source>uboga</source>
        <translation>uboga</translation>
    </message>
    <message>
        <source>kasowanie błędów</source>
        <translation>kasowanie błędów</translation>
    </message>
    <message>
        <source>odczytanie </source>
        <translation>odczytanie </translation>
    </message>
    <message>
        <source>zapis servisu</source>
        <translation>zapis serwisu</translation>
    </message>
    <message>
        <source>1 granica TPSu</source>
        <translation>1 granica TPS</translation>
    </message>
    <message>
        <source>2 garnica TPSu</source>
        <translation>2 granica TPS</translation>
    </message>
    <message>
        <source>3 granica TPSu</source>
        <translation>3 granica TPS</translation>
    </message>
    <message>
        <source>pozycia silnika krok.</source>
        <translation>pozycja silnika krok.</translation>
    </message>
    <message>
        <source>szybkość silnika krok.</source>
        <translation>szybkość silnika krok.</translation>
    </message>
    <message>
        <source>zapisz</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>dół</translation>
    </message>
    <message>
        <source>0 - 1.2 V</source>
        <translation>0 - 1.2 V</translation>
    </message>
    <message>
        <source>0 - 5 V</source>
        <translation>0 - 5 V</translation>
    </message>
    <message>
        <source>Odeslat do ŘJ</source>
        <translation>Wyślij do ECU</translation>
    </message>
    <message>
        <source>Načíst z ŘJ</source>
        <translation>Odczyt z ECU</translation>
    </message>
    <message>
        <source>Bez jmena</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Nedefinováno</source>
        <translation>Nieokreślone</translation>
    </message>
    <message>
        <source>Čeká na start</source>
        <translation>Czeka na start</translation>
    </message>
    <message>
        <source>Ohřev sondy</source>
        <translation>Grzanie sondy</translation>
    </message>
    <message>
        <source>Test bohaté směsi</source>
        <translation>Test mieszanki bogatej</translation>
    </message>
    <message>
        <source>Test chudé směsi</source>
        <translation>Test mieszanki ubogiej</translation>
    </message>
    <message>
        <source>Vyhodnocení</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Sonda nereaguje</source>
        <translation>Sonda nie reaguje</translation>
    </message>
    <message>
        <source>Test volnoběhu v pořádku</source>
        <translation>Test biegu jałowego w porządku</translation>
    </message>
    <message>
        <source>Test zátěže: bohatá směs</source>
        <translation>Test obciążenia: mieszanka bogata</translation>
    </message>
    <message>
        <source>Test zátěže: chudá směs</source>
        <translation>Test obciążenia: mieszanka uboga</translation>
    </message>
    <message>
        <source>Test zátěže v pořádku</source>
        <translation>Test obciążenia w porządku</translation>
    </message>
    <message>
        <source>Test přerušen jednotkou</source>
        <translation>Test przerwany przez sterownik</translation>
    </message>
</context>
</TS>
