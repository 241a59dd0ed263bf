<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>Counted</name>
    <message>
        <source>rámec/s</source>
        <translation>rámec/s</translation>
    </message>
    <message>
        <source>rámce/s</source>
        <translation>rámce/s</translation>
    </message>
    <message>
        <source>rámců/s</source>
        <translation>rámců/s</translation>
    </message>
    <message>
        <source>rámec</source>
        <translation>rámec</translation>
    </message>
    <message>
        <source>rámce</source>
        <translation>rámce</translation>
    </message>
    <message>
        <source>rámců</source>
        <translation>rámců</translation>
    </message>
    <message>
        <source>záznam</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>záznamy</source>
        <translation>záznamy</translation>
    </message>
    <message>
        <source>záznamů</source>
        <translation>záznamů</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>registr</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>registry</translation>
    </message>
    <message>
        <source>registrů</source>
        <translation>registrů</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>kroky</source>
        <translation>kroky</translation>
    </message>
    <message>
        <source>kroků</source>
        <translation>kroků</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).</source>
        <translation>Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty:

%1
Na obrazovce jsou nyní hodnoty, které ŘJ drží.</source>
        <translation>ŘJ nedrží všechny odeslané hodnoty:

%1
Na obrazovce jsou nyní hodnoty, které ŘJ drží.</translation>
    </message>
    <message>
        <source>%1: odesláno %2, v ŘJ %3
</source>
        <translation>%1: odesláno %2, v ŘJ %3
</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.</source>
        <translation>ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.</source>
        <translation>ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.</translation>
    </message>
    <message>
        <source>Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.</translation>
    </message>
    <message>
        <source>Diagnostika přečtená z ŘJ se třikrát neshodla (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>Diagnostika přečtená z ŘJ se třikrát neshodla (rušení na vedení?). Údaje na obrazovce se nezměnily.</translation>
    </message>
    <message>
        <source>zápis na port selhal</source>
        <translation>zápis na port selhal</translation>
    </message>
    <message>
        <source>chyba sériového portu</source>
        <translation>chyba sériového portu</translation>
    </message>
    <message>
        <source>Sériový port %1 nelze otevřít: %2</source>
        <translation>Sériový port %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Složku %1 nelze vytvořit: %2</source>
        <translation>Složku %1 nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>stojí tu soubor stejného jména</source>
        <translation>stojí tu soubor stejného jména</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>Soubor %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>Soubor %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>zařízení neexistuje (je převodník připojen?)</source>
        <translation>zařízení neexistuje (je převodník připojen?)</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>port používá jiný program</source>
        <translation>port používá jiný program</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>není to sériový port</translation>
    </message>
    <message>
        <source>%1: připojeno, %2</source>
        <translation>%1: připojeno, %2</translation>
    </message>
    <message>
        <source>%1: připojeno, dotazování vypnuto</source>
        <translation>%1: připojeno, dotazování vypnuto</translation>
    </message>
    <message>
        <source>%1: ŘJ neodpovídá</source>
        <translation>%1: ŘJ neodpovídá</translation>
    </message>
    <message>
        <source>%1: port ztracen, obnovuji spojení…</source>
        <translation>%1: port ztracen, obnovuji spojení…</translation>
    </message>
    <message>
        <source>%1: port nelze otevřít (%2)</source>
        <translation>%1: port nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.</source>
        <translation>Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.</translation>
    </message>
    <message>
        <source>Spojení na %1 obnoveno.</source>
        <translation>Spojení na %1 obnoveno.</translation>
    </message>
    <message>
        <source>Sériový port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Zařízení</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Sériové číslo</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Port (COMn, ttyUSB0 nebo cesta):</source>
        <translation>Port (COMn, ttyUSB0 nebo cesta):</translation>
    </message>
    <message>
        <source>Najít jednotku</source>
        <translation>Najít jednotku</translation>
    </message>
    <message>
        <source>Zkouším %1…</source>
        <translation>Zkouším %1…</translation>
    </message>
    <message>
        <source>ŘJ odpověděla na %1.</source>
        <translation>ŘJ odpověděla na %1.</translation>
    </message>
    <message>
        <source>Na žádném jiném portu ŘJ neodpověděla; zůstává %1.</source>
        <translation>Na žádném jiném portu ŘJ neodpověděla; zůstává %1.</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.</source>
        <translation>Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.</translation>
    </message>
    <message>
        <source>Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).</source>
        <translation>Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).</translation>
    </message>
    <message>
        <source>Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.</source>
        <translation>Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení; přepsat jej nelze</source>
        <translation>soubor je jen pro čtení; přepsat jej nelze</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 není obyčejný soubor</translation>
    </message>
    <message>
        <source>Neodeslané změny: %1</source>
        <translation>Neodeslané změny: %1</translation>
    </message>
    <message>
        <source>Změny v RAM ŘJ nejsou v EEPROM</source>
        <translation>Změny v RAM ŘJ nejsou v EEPROM</translation>
    </message>
    <message>
        <source>Neodeslané změny (%1) se ztratí. Přesto ukončit?</source>
        <translation>Neodeslané změny (%1) se ztratí. Přesto ukončit?</translation>
    </message>
    <message>
        <source>Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí zapalování se ztratí. Přesto ukončit?</source>
        <translation>Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí zapalování se ztratí. Přesto ukončit?</translation>
    </message>
    <message>
        <source>Ukončit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?</source>
        <translation>Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?</translation>
    </message>
    <message>
        <source>Odeslat a uložit</source>
        <translation>Odeslat a uložit</translation>
    </message>
    <message>
        <source>Uložit bez nich</source>
        <translation>Uložit bez nich</translation>
    </message>
    <message>
        <source>Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.</source>
        <translation>Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.</translation>
    </message>
    <message>
        <source>Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.</source>
        <translation>Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.</translation>
    </message>
    <message>
        <source>Pozor</source>
        <translation>Pozor</translation>
    </message>
    <message>
        <source>Neočekávaná chyba: %1
Program pracuje dál.</source>
        <translation>Neočekávaná chyba: %1
Program pracuje dál.</translation>
    </message>
    <message>
        <source>neznámá výjimka</source>
        <translation>neznámá výjimka</translation>
    </message>
    <message>
        <source>pro simulovanou jednotku nelze otevřít pseudoterminál: %1</source>
        <translation>pro simulovanou jednotku nelze otevřít pseudoterminál: %1</translation>
    </message>
    <message>
        <source>Záznam do %1 běží.</source>
        <translation>Záznam do %1 běží.</translation>
    </message>
    <message>
        <source>Záznam uložen do %1.</source>
        <translation>Záznam uložen do %1.</translation>
    </message>
    <message>
        <source>Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.</source>
        <translation>Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.</translation>
    </message>
    <message>
        <source>● Záznam %1</source>
        <translation>● Záznam %1</translation>
    </message>
    <message>
        <source>Značka %1</source>
        <translation>Značka %1</translation>
    </message>
    <message>
        <source>Zaznamenává živé hodnoty od startu do souboru CSV.</source>
        <translation>Zaznamenává živé hodnoty od startu do souboru CSV.</translation>
    </message>
    <message>
        <source>Otevře po startu okno grafu.</source>
        <translation>Otevře po startu okno grafu.</translation>
    </message>
    <message>
        <source>Po startu přehraje záznam jízdy (CSV) v okně grafu.</source>
        <translation>Po startu přehraje záznam jízdy (CSV) v okně grafu.</translation>
    </message>
    <message>
        <source>Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE (heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v okně.</source>
        <translation>Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE (heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v okně.</translation>
    </message>
    <message>
        <source>Dravo – graf živých hodnot</source>
        <translation>Dravo – graf živých hodnot</translation>
    </message>
    <message>
        <source>Graf (Ctrl+G)</source>
        <translation>Graf (Ctrl+G)</translation>
    </message>
    <message>
        <source>Okno grafu nelze otevřít: %1</source>
        <translation>Okno grafu nelze otevřít: %1</translation>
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
        <translation>poloha krokového motoru</translation>
    </message>
    <message>
        <source>čas [s]</source>
        <translation>čas [s]</translation>
    </message>
    <message>
        <source>práh</source>
        <translation>práh</translation>
    </message>
    <message>
        <source>Rozsah:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>Pozastavit graf</source>
        <translation>Pozastavit graf</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>● Nahrávat</source>
        <translation>● Nahrávat</translation>
    </message>
    <message>
        <source>■ Zastavit záznam</source>
        <translation>■ Zastavit záznam</translation>
    </message>
    <message>
        <source>Značka (Ctrl+M)</source>
        <translation>Značka (Ctrl+M)</translation>
    </message>
    <message>
        <source>Přehrát záznam…</source>
        <translation>Přehrát záznam…</translation>
    </message>
    <message>
        <source>▶ Přehrát</source>
        <translation>▶ Přehrát</translation>
    </message>
    <message>
        <source>❚❚ Pozastavit</source>
        <translation>❚❚ Pozastavit</translation>
    </message>
    <message>
        <source>Zpět na živá data</source>
        <translation>Zpět na živá data</translation>
    </message>
    <message>
        <source>%1 s:  lambda %2,  TPS %3,  poloha %4,  %5</source>
        <translation>%1 s:  lambda %2,  TPS %3,  poloha %4,  %5</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Přehrát záznam</translation>
    </message>
    <message>
        <source>Záznamy jízdy (*.csv);;Všechny soubory (*)</source>
        <translation>Záznamy jízdy (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Záznam %1 nelze přečíst: %2</source>
        <translation>Záznam %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.</source>
        <translation>Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.</translation>
    </message>
    <message>
        <source>Záznam %1 neobsahuje žádné živé hodnoty.</source>
        <translation>Záznam %1 neobsahuje žádné živé hodnoty.</translation>
    </message>
    <message>
        <source>Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí</source>
        <translation>Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>běží</translation>
    </message>
    <message>
        <source>pozastaveno</source>
        <translation>pozastaveno</translation>
    </message>
    <message>
        <source>čas v ms chybí nebo jde zpět</source>
        <translation>čas v ms chybí nebo jde zpět</translation>
    </message>
    <message>
        <source>čas není podle ISO 8601</source>
        <translation>čas není podle ISO 8601</translation>
    </message>
    <message>
        <source>hodnota mimo 0..255</source>
        <translation>hodnota mimo 0..255</translation>
    </message>
    <message>
        <source>napětí neodpovídá hodnotě</source>
        <translation>napětí neodpovídá hodnotě</translation>
    </message>
    <message>
        <source>neznámá oblast zatížení</source>
        <translation>neznámá oblast zatížení</translation>
    </message>
    <message>
        <source>kód emulace mimo 0..127</source>
        <translation>kód emulace mimo 0..127</translation>
    </message>
    <message>
        <source>značku nelze přečíst</source>
        <translation>značku nelze přečíst</translation>
    </message>
    <message>
        <source>obraz registrů nelze přečíst</source>
        <translation>obraz registrů nelze přečíst</translation>
    </message>
    <message>
        <source>chybí řádek se jmény sloupců</source>
        <translation>chybí řádek se jmény sloupců</translation>
    </message>
    <message>
        <source># Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)</source>
        <translation># Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>začátek</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem</source>
        <translation>řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem</translation>
    </message>
    <message>
        <source>neznámý registr %1</source>
        <translation>neznámý registr %1</translation>
    </message>
    <message>
        <source>registr %1 se jmenuje „%2“, ne „%3“</source>
        <translation>registr %1 se jmenuje „%2“, ne „%3“</translation>
    </message>
    <message>
        <source>registr %1 je uveden dvakrát</source>
        <translation>registr %1 je uveden dvakrát</translation>
    </message>
    <message>
        <source>bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)</source>
        <translation>bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)</translation>
    </message>
    <message>
        <source>značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)</source>
        <translation>značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)</translation>
    </message>
    <message>
        <source>hodnota „%1“ není osm bitů 0 a 1</source>
        <translation>hodnota „%1“ není osm bitů 0 a 1</translation>
    </message>
    <message>
        <source>hodnota „%1“ není celé číslo 0 až 255</source>
        <translation>hodnota „%1“ není celé číslo 0 až 255</translation>
    </message>
    <message>
        <source>text neobsahuje žádný registr</source>
        <translation>text neobsahuje žádný registr</translation>
    </message>
    <message>
        <source>Zálohu registrů do %1 nelze zapsat: %2</source>
        <translation>Zálohu registrů do %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Porovnání obrazů registrů</source>
        <translation>Porovnání obrazů registrů</translation>
    </message>
    <message>
        <source>obraz na obrazovce</source>
        <translation>obraz na obrazovce</translation>
    </message>
    <message>
        <source>poslední čtení z ŘJ</source>
        <translation>poslední čtení z ŘJ</translation>
    </message>
    <message>
        <source>soubor…</source>
        <translation>soubor…</translation>
    </message>
    <message>
        <source>Z ŘJ zatím nebyl načten žádný blok registrů.</source>
        <translation>Z ŘJ zatím nebyl načten žádný blok registrů.</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>č.</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>registr</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>Liší se %1</source>
        <translation>Liší se %1</translation>
    </message>
    <message>
        <source>jen rozdíly</source>
        <translation>jen rozdíly</translation>
    </message>
    <message>
        <source>Převzít zaškrtnuté zleva do obrazu na obrazovce</source>
        <translation>Převzít zaškrtnuté zleva do obrazu na obrazovce</translation>
    </message>
    <message>
        <source>Převzato registrů: %1 (zatím neodeslané)</source>
        <translation>Převzato registrů: %1 (zatím neodeslané)</translation>
    </message>
    <message>
        <source>Uložit levý obraz jako text…</source>
        <translation>Uložit levý obraz jako text…</translation>
    </message>
    <message>
        <source>Načíst text do obrazu na obrazovce…</source>
        <translation>Načíst text do obrazu na obrazovce…</translation>
    </message>
    <message>
        <source>Konfigurační soubory (*.cfg);;Všechny soubory (*)</source>
        <translation>Konfigurační soubory (*.cfg);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Obraz registrů jako text (*.txt);;Všechny soubory (*)</source>
        <translation>Obraz registrů jako text (*.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Do %1 nelze zapsat: %2</source>
        <translation>Do %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>%1 nelze přečíst: %2</source>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1, řádek %2: %3. Obraz registrů zůstal beze změny.</source>
        <translation>%1, řádek %2: %3. Obraz registrů zůstal beze změny.</translation>
    </message>
    <message>
        <source>Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).</source>
        <translation>Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).</translation>
    </message>
    <message>
        <source>servisní zpráva (PDF)</source>
        <translation>servisní zpráva (PDF)</translation>
    </message>
    <message>
        <source>Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie).</source>
        <translation>Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (načtení).</translation>
    </message>
    <message>
        <source>Servisní zpráva – řídicí jednotka LPG</source>
        <translation>Servisní zpráva – řídicí jednotka LPG</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Diagnostika jednotky</source>
        <translation>Diagnostika jednotky</translation>
    </message>
    <message>
        <source>Počty chyb podle oblasti zatížení</source>
        <translation>Počty chyb podle oblasti zatížení</translation>
    </message>
    <message>
        <source>Nastavení jednotky (obraz registrů)</source>
        <translation>Nastavení jednotky (obraz registrů)</translation>
    </message>
    <message>
        <source>Servisní zpráva uložena do %1.</source>
        <translation>Servisní zpráva uložena do %1.</translation>
    </message>
    <message>
        <source>Servisní zprávu %1 nelze uložit.</source>
        <translation>Servisní zprávu %1 nelze uložit.</translation>
    </message>
    <message>
        <source>Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; zopakujte ho, až bude spojení obnoveno.</source>
        <translation>Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; zopakujte ho, až bude spojení obnoveno.</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). EEPROM -&gt; RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?</source>
        <translation>Obraz má neodeslané změny (%1). EEPROM -&gt; RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?</translation>
    </message>
    <message>
        <source>Zahodit změny</source>
        <translation>Zahodit změny</translation>
    </message>
    <message>
        <source>Ponechat jako neodeslané</source>
        <translation>Ponechat jako neodeslané</translation>
    </message>
    <message>
        <source>Jiná řídicí jednotka</source>
        <translation>Jiná řídicí jednotka</translation>
    </message>
    <message>
        <source>ŘJ drží jiné nastavení než obraz na obrazovce</source>
        <translation>ŘJ drží jiné nastavení než obraz na obrazovce</translation>
    </message>
    <message>
        <source>Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.

%2
Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané změny)?</source>
        <translation>Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.

%2
Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané změny)?</translation>
    </message>
    <message>
        <source>Převzít nastavení ŘJ</source>
        <translation>Převzít nastavení ŘJ</translation>
    </message>
    <message>
        <source>Ponechat obraz (neodeslané změny)</source>
        <translation>Ponechat obraz (neodeslané změny)</translation>
    </message>
    <message>
        <source>%1: obrazovka %2, ŘJ %3
</source>
        <translation>%1: obrazovka %2, ŘJ %3
</translation>
    </message>
    <message>
        <source>před přerušením</source>
        <translation>před přerušením</translation>
    </message>
    <message>
        <source>Žádný obraz před přerušením spojení.</source>
        <translation>Žádný obraz před přerušením spojení.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.
Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.</source>
        <translation>Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.
Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.</translation>
    </message>
    <message>
        <source>odesláním obrazu</source>
        <translation>odesláním obrazu</translation>
    </message>
    <message>
        <source>továrním resetem</source>
        <translation>továrním resetem</translation>
    </message>
    <message>
        <source>kopií EEPROM -&gt; RAM</source>
        <translation>kopií EEPROM -&gt; RAM</translation>
    </message>
    <message>
        <source>uložením RAM do EEPROM</source>
        <translation>uložením RAM do EEPROM</translation>
    </message>
    <message>
        <source>co drží ŘJ, není známo</source>
        <translation>co drží ŘJ, není známo</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.</source>
        <translation>ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.</translation>
    </message>
    <message>
        <source>Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?</source>
        <translation>Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?</translation>
    </message>
    <message>
        <source>Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.</source>
        <translation>Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.</translation>
    </message>
    <message>
        <source>Odeslat je, pak zprávu</source>
        <translation>Odeslat je, pak zprávu</translation>
    </message>
    <message>
        <source>Zpráva bez nich</source>
        <translation>Zpráva bez nich</translation>
    </message>
    <message>
        <source>načteno z ŘJ %1</source>
        <translation>načteno z ŘJ %1</translation>
    </message>
    <message>
        <source>Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).</source>
        <translation>Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).</translation>
    </message>
    <message>
        <source>Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.</source>
        <translation>Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.</translation>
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
        <translation>dravo-cli: řídicí jednotka LPG bez okna.

Použití: dravo-cli PŘÍKAZ [VOLBY]   (dravo-cli PŘÍKAZ --help: volby příkazu)

Příkazy:
%1
Port: --port, jinak MORVIN.INI v pracovní složce, jinak COM2 (/dev/ttyS1).
Návratový kód: 0 hotovo, 1 ŘJ neodpověděla nebo kontrola selhala (diff: obrazy se liší),
2 chybné použití nebo soubor, 3 port nelze otevřít.
</translation>
    </message>
    <message>
        <source>sériové porty počítače s popisem a USB identifikací</source>
        <translation>sériové porty počítače s popisem a USB identifikací</translation>
    </message>
    <message>
        <source>načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text</source>
        <translation>načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text</translation>
    </message>
    <message>
        <source>odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ
      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ
      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</translation>
    </message>
    <message>
        <source>diagnostický blok jako na stránce diagnostiky; --json pro stroje</source>
        <translation>diagnostický blok jako na stránce diagnostiky; --json pro stroje</translation>
    </message>
    <message>
        <source>živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy</source>
        <translation>živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy</translation>
    </message>
    <message>
        <source>obraz registrů ze *.cfg jako text</source>
        <translation>obraz registrů ze *.cfg jako text</translation>
    </message>
    <message>
        <source>porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0</source>
        <translation>porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0</translation>
    </message>
    <message>
        <source>tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha
      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha
      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</translation>
    </message>
    <message>
        <source>smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky</source>
        <translation>smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky</translation>
    </message>
    <message>
        <source>vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, forget smaže jméno a telefon zákazníka (technická historie zůstane)</source>
        <translation>vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, forget smaže jméno a telefon zákazníka (technická historie zůstane)</translation>
    </message>
    <message>
        <source>události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)</source>
        <translation>události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)</translation>
    </message>
    <message>
        <source>neznámá akce „%1“: add, list, show nebo forget</source>
        <translation>neznámá akce „%1“: add, list, show nebo forget</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 v historii není</source>
        <translation>vozidlo s SPZ %1 v historii není</translation>
    </message>
    <message>
        <source>rok výroby „%1“ není rok (1900 až 2100)</source>
        <translation>rok výroby „%1“ není rok (1900 až 2100)</translation>
    </message>
    <message>
        <source>Použití: dravo-cli %1</source>
        <translation>Použití: dravo-cli %1</translation>
    </message>
    <message>
        <source>neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)</source>
        <translation>neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)</translation>
    </message>
    <message>
        <source>%1: neznámá volba „%2“</source>
        <translation>%1: neznámá volba „%2“</translation>
    </message>
    <message>
        <source>volba %1 potřebuje hodnotu</source>
        <translation>volba %1 potřebuje hodnotu</translation>
    </message>
    <message>
        <source>%1 potřebuje souborů: %2</source>
        <translation>%1 potřebuje souborů: %2</translation>
    </message>
    <message>
        <source>--seconds „%1“ není celé číslo 1 až 86400</source>
        <translation>--seconds „%1“ není celé číslo 1 až 86400</translation>
    </message>
    <message>
        <source>čtení registrů</source>
        <translation>čtení registrů</translation>
    </message>
    <message>
        <source>čtení diagnostiky</source>
        <translation>čtení diagnostiky</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na %1</source>
        <translation>ŘJ neodpověděla na %1</translation>
    </message>
    <message>
        <source>dvě čtení se neshodla (%1): spojení je rušené</source>
        <translation>dvě čtení se neshodla (%1): spojení je rušené</translation>
    </message>
    <message>
        <source>ŘJ nedokončila výměnu včas</source>
        <translation>ŘJ nedokončila výměnu včas</translation>
    </message>
    <message>
        <source>%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)</source>
        <translation>%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty (%1)</source>
        <translation>ŘJ nedrží všechny odeslané hodnoty (%1)</translation>
    </message>
    <message>
        <source>tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes</source>
        <translation>tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes</translation>
    </message>
    <message>
        <source>ŘJ neposlala žádné živé hodnoty</source>
        <translation>ŘJ neposlala žádné živé hodnoty</translation>
    </message>
    <message>
        <source>počty chyb po smazání nejsou nulové</source>
        <translation>počty chyb po smazání nejsou nulové</translation>
    </message>
    <message>
        <source>počítač nemá žádný sériový port</source>
        <translation>počítač nemá žádný sériový port</translation>
    </message>
    <message>
        <source>%1: nadbytečný argument „%2“</source>
        <translation>%1: nadbytečný argument „%2“</translation>
    </message>
    <message>
        <source>ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms</source>
        <translation>ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms</translation>
    </message>
    <message>
        <source>databáze %1 nelze použít: %2</source>
        <translation>databáze %1 nelze použít: %2</translation>
    </message>
    <message>
        <source>heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass</source>
        <translation>heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass</translation>
    </message>
    <message>
        <source>adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</translation>
    </message>
    <message>
        <source>historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.</source>
        <translation>historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie</source>
        <translation>soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie</translation>
    </message>
    <message>
        <source>historii zapsala novější verze programu (schéma %1, tento program zná %2)</source>
        <translation>historii zapsala novější verze programu (schéma %1, tento program zná %2)</translation>
    </message>
    <message>
        <source>do historie nelze zapsat: %1</source>
        <translation>do historie nelze zapsat: %1</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 už v historii je</source>
        <translation>vozidlo s SPZ %1 už v historii je</translation>
    </message>
    <message>
        <source>SPZ vozidla chybí</source>
        <translation>SPZ vozidla chybí</translation>
    </message>
    <message>
        <source>neznámé vozidlo</source>
        <translation>neznámé vozidlo</translation>
    </message>
    <message>
        <source>Vozidlo poznáno podle nastavení ŘJ: %1</source>
        <translation>Vozidlo poznáno podle nastavení ŘJ: %1</translation>
    </message>
    <message>
        <source>Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.</source>
        <translation>Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.</translation>
    </message>
    <message>
        <source>Vozidlo %1: tato návštěva se zapisuje do jeho historie.</source>
        <translation>Vozidlo %1: tato návštěva se zapisuje do jeho historie.</translation>
    </message>
    <message>
        <source>%1, %2 km</source>
        <translation>%1, %2 km</translation>
    </message>
    <message>
        <source>Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.</source>
        <translation>Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Vozidla</translation>
    </message>
    <message>
        <source>hledat SPZ, VIN nebo zákazníka</source>
        <translation>hledat SPZ, VIN nebo zákazníka</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy</source>
        <translation>SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy</translation>
    </message>
    <message>
        <source>SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG</source>
        <translation>SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Zapomenout zákazníka</source>
        <translation>Zapomenout zákazníka</translation>
    </message>
    <message>
        <source>Historie…</source>
        <translation>Historie…</translation>
    </message>
    <message>
        <source>Dílna…</source>
        <translation>Dílna…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.</source>
        <translation>Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.</translation>
    </message>
    <message>
        <source>Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k dispozici.</source>
        <translation>Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k dispozici.</translation>
    </message>
    <message>
        <source>Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.</source>
        <translation>Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.</translation>
    </message>
    <message>
        <source>Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.</source>
        <translation>Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.</translation>
    </message>
    <message>
        <source>Historie vozidla %1</source>
        <translation>Historie vozidla %1</translation>
    </message>
    <message>
        <source>Čas|Událost|Podrobnosti</source>
        <translation>Čas|Událost|Podrobnosti</translation>
    </message>
    <message>
        <source>Čítače chyb (bohatá / chudá) při návštěvách</source>
        <translation>Čítače chyb (bohatá / chudá) při návštěvách</translation>
    </message>
    <message>
        <source>Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum</source>
        <translation>Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum</translation>
    </message>
    <message>
        <source>Obnovit tento stav</source>
        <translation>Obnovit tento stav</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Přidat poznámku</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Stav z %1 je na obrazovce jako neodeslané změny.</source>
        <translation>Stav z %1 je na obrazovce jako neodeslané změny.</translation>
    </message>
    <message>
        <source>beze změny</source>
        <translation>beze změny</translation>
    </message>
    <message>
        <source>změněno registrů: %1</source>
        <translation>změněno registrů: %1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Nejprve vyberte vozidlo (Ctrl+U).</source>
        <translation>Nejprve vyberte vozidlo (Ctrl+U).</translation>
    </message>
    <message>
        <source>čtení z ŘJ</source>
        <translation>čtení z ŘJ</translation>
    </message>
    <message>
        <source>odeslání do ŘJ</source>
        <translation>odeslání do ŘJ</translation>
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
        <translation>tovární nastavení</translation>
    </message>
    <message>
        <source>diagnostika</source>
        <translation>diagnostika</translation>
    </message>
    <message>
        <source>smazání chyb</source>
        <translation>smazání chyb</translation>
    </message>
    <message>
        <source>servisní záznam</source>
        <translation>servisní záznam</translation>
    </message>
    <message>
        <source>servisní zpráva</source>
        <translation>servisní zpráva</translation>
    </message>
    <message>
        <source>záznam jízdy</source>
        <translation>záznam jízdy</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>poznámka</translation>
    </message>
    <message>
        <source>Dílna a technik</source>
        <translation>Dílna a technik</translation>
    </message>
    <message>
        <source>Název dílny|Adresa|Telefon|Technik|Databáze historie</source>
        <translation>Název dílny|Adresa|Telefon|Technik|Databáze historie</translation>
    </message>
    <message>
        <source>prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</translation>
    </message>
    <message>
        <source>Jiná databáze historie platí od příštího spuštění programu.</source>
        <translation>Jiná databáze historie platí od příštího spuštění programu.</translation>
    </message>
    <message>
        <source>Dílna</source>
        <translation>Dílna</translation>
    </message>
    <message>
        <source>Vozidlo a zákazník</source>
        <translation>Vozidlo a zákazník</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon</source>
        <translation>SPZ|VIN|Vozidlo|Zákazník|Telefon</translation>
    </message>
    <message>
        <source>Změny nastavení při této návštěvě</source>
        <translation>Změny nastavení při této návštěvě</translation>
    </message>
    <message>
        <source>Nastavení se při této návštěvě neměnilo.</source>
        <translation>Nastavení se při této návštěvě neměnilo.</translation>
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
        <translation>z historie…</translation>
    </message>
    <message>
        <source>Historie vybraného vozidla nemá žádné nastavení ŘJ.</source>
        <translation>Historie vybraného vozidla nemá žádné nastavení ŘJ.</translation>
    </message>
    <message>
        <source>%1: nelze zapsat (%2)</source>
        <translation>%1: nelze zapsat (%2)</translation>
    </message>
    <message>
        <source>dravo-cli live: %1 za %2 s</source>
        <translation>dravo-cli live: %1 za %2 s</translation>
    </message>
    <message>
        <source>Zprávy programu</source>
        <translation>Zprávy programu</translation>
    </message>
    <message>
        <source>simulovaná ŘJ</source>
        <translation>simulovaná ŘJ</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu.</source>
        <translation>Vypíše tuto nápovědu.</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>błendy %1: bogata %2, uboga %3</source>
        <translation>chyby %1: bohatá %2, chudá %3</translation>
    </message>
    <message>
        <source>Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.</source>
        <translation>Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.</translation>
    </message>
    <message>
        <source>Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.</source>
        <translation>Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.</translation>
    </message>
    <message>
        <source>Jiný jazyk platí od příštího spuštění programu.</source>
        <translation>Jiný jazyk platí od příštího spuštění programu.</translation>
    </message>
    <message>
        <source>Jazyk programu</source>
        <translation>Jazyk programu</translation>
    </message>
    <message>
        <source>původní texty jednotky</source>
        <translation>původní texty jednotky</translation>
    </message>
    <message>
        <source>history export SPZ --csv SOUBOR</source>
        <translation>history export SPZ --csv SOUBOR</translation>
    </message>
    <message>
        <source>nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní</source>
        <translation>nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní</translation>
    </message>
    <message>
        <source>Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, pak se znovu přihlásit.</source>
        <translation>Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, pak se znovu přihlásit.</translation>
    </message>
    <message>
        <source>Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI (tak program spouští nabídka plochy).</source>
        <translation>Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI (tak program spouští nabídka plochy).</translation>
    </message>
    <message>
        <source>%1 (používá se)</source>
        <translation>%1 (používá se)</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MAX (%3) a směs byla %4 % času chudá; ŘJ ji nemohla obohatit.</source>
        <translation>%1: krokový motor stál %2 % času na MAX (%3) a směs byla %4 % času chudá; ŘJ ji nemohla obohatit.</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MIN (%3) a směs byla %4 % času bohatá; ŘJ ji nemohla ochudit.</source>
        <translation>%1: krokový motor stál %2 % času na MIN (%3) a směs byla %4 % času bohatá; ŘJ ji nemohla ochudit.</translation>
    </message>
    <message>
        <source>Sonda %1 s nepřekročila práh, ač se krokový motor pohnul o %2 v %3 oblastech: zkontrolujte sondu, její zapojení a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>Sonda %1 s nepřekročila práh, ač se krokový motor pohnul o %2 v %3 oblastech: zkontrolujte sondu, její zapojení a nastavení typu sondy. Žádný registr se nenavrhuje.</translation>
    </message>
    <message>
        <source>málo dat</source>
        <translation>málo dat</translation>
    </message>
    <message>
        <source>v pořádku</source>
        <translation>v pořádku</translation>
    </message>
    <message>
        <source>drží na MAX</source>
        <translation>drží na MAX</translation>
    </message>
    <message>
        <source>drží na MIN</source>
        <translation>drží na MIN</translation>
    </message>
    <message>
        <source>Návrh: %1 (%2) %3 → %4. %5</source>
        <translation>Návrh: %1 (%2) %3 → %4. %5</translation>
    </message>
    <message>
        <source>%1: záznam nelze přečíst (%2)</source>
        <translation>%1: záznam nelze přečíst (%2)</translation>
    </message>
    <message>
        <source>%1 není záznam jízdy (chybí hlavička s obrazem registrů nebo živé hodnoty)</source>
        <translation>%1 není záznam jízdy (chybí hlavička s obrazem registrů nebo živé hodnoty)</translation>
    </message>
    <message>
        <source>vyhodnotí záznam jízdy po oblastech zatížení a navrhne, který limit změnit; --json pro stroje</source>
        <translation>vyhodnotí záznam jízdy po oblastech zatížení a navrhne, který limit změnit; --json pro stroje</translation>
    </message>
    <message>
        <source>Vyhodnocení jízdy</source>
        <translation>Vyhodnocení jízdy</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Test emulace během jízdy: %1.</source>
        <translation>Test emulace během jízdy: %1.</translation>
    </message>
    <message>
        <source>nastavení ŘJ se před změnou neuložilo jako záloha (%1); pokračuje se bez ní (--no-backup)</source>
        <translation>nastavení ŘJ se před změnou neuložilo jako záloha (%1); pokračuje se bez ní (--no-backup)</translation>
    </message>
    <message>
        <source>odpověděla jiná ŘJ, než se kterou příkaz začal; nic dalšího se neodeslalo</source>
        <translation>odpověděla jiná ŘJ, než se kterou příkaz začal; nic dalšího se neodeslalo</translation>
    </message>
    <message>
        <source>je to odkaz, který nikam nevede</source>
        <translation>je to odkaz, který nikam nevede</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo. Čtení se každou sekundu opakuje.</source>
        <translation>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo. Čtení se každou sekundu opakuje.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo, a požadavky, které na čtení čekaly, se neodeslaly. Čtení se každou sekundu opakuje.</source>
        <translation>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo, a požadavky, které na čtení čekaly, se neodeslaly. Čtení se každou sekundu opakuje.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ je znovu načteno.</source>
        <translation>Nastavení ŘJ je znovu načteno.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ: požadavky, které čekaly na odeslání do předchozí, se neodeslaly.</source>
        <translation>Za kabelem je jiná ŘJ: požadavky, které čekaly na odeslání do předchozí, se neodeslaly.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ změnil jiný program</source>
        <translation>Nastavení ŘJ změnil jiný program</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: její nastavení se nepodařilo přečíst. Registr se neodešle; zapsat ho lze, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>Co drží ŘJ, není známo: její nastavení se nepodařilo přečíst. Registr se neodešle; zapsat ho lze, až ŘJ znovu odpoví a její nastavení se načte.</translation>
    </message>
    <message>
        <source>Totéž nastavení drží ŘJ %1 vozidel: po přerušení spojení nelze poznat, která je za kabelem. Vyberte vozidlo (nebo načtěte diagnostiku, podle níž se ŘJ příště rozliší).</source>
        <translation>Totéž nastavení drží ŘJ %1 vozidel: po přerušení spojení nelze poznat, která je za kabelem. Vyberte vozidlo (nebo načtěte diagnostiku, podle níž se ŘJ příště rozliší).</translation>
    </message>
    <message>
        <source>, ztráty na lince %1 %</source>
        <translation>, ztráty na lince %1 %</translation>
    </message>
    <message>
        <source>sloupec shown není 0 ani 1</source>
        <translation>sloupec shown není 0 ani 1</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený a nelze ho přesunout stranou (%2): zůstává, jak je</source>
        <translation>soubor historie %1 je poškozený a nelze ho přesunout stranou (%2): zůstává, jak je</translation>
    </message>
    <message>
        <source>historii právě drží jiný program</source>
        <translation>historii právě drží jiný program</translation>
    </message>
    <message>
        <source>do souboru historie ani jeho složky nelze zapisovat</source>
        <translation>do souboru historie ani jeho složky nelze zapisovat</translation>
    </message>
    <message>
        <source>disk hlásí chybu čtení nebo zápisu</source>
        <translation>disk hlásí chybu čtení nebo zápisu</translation>
    </message>
    <message>
        <source>disk je plný</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>Do historie vozidel se zatím nepodařilo zapsat %1. Zůstávají uloženy ve složce data a zapíší se při příštím spuštění programu.</source>
        <translation>Do historie vozidel se zatím nepodařilo zapsat %1. Zůstávají uloženy ve složce data a zapíší se při příštím spuštění programu.</translation>
    </message>
    <message>
        <source>záznam %1 je poškozený na řádku %2 (%3)</source>
        <translation>záznam %1 je poškozený na řádku %2 (%3)</translation>
    </message>
    <message>
        <source>Databáze historie odmítla jeden záznam (%1). Je odložen v souboru %2; ostatní se zapisují dál.</source>
        <translation>Databáze historie odmítla jeden záznam (%1). Je odložen v souboru %2; ostatní se zapisují dál.</translation>
    </message>
    <message>
        <source>načítá se…</source>
        <translation>načítá se…</translation>
    </message>
    <message>
        <source>Databáze historie neodpovídá už %1 s. Práce s ŘJ jde dál bez ní; co čeká, se zapíše, až odpoví.</source>
        <translation>Databáze historie neodpovídá už %1 s. Práce s ŘJ jde dál bez ní; co čeká, se zapíše, až odpoví.</translation>
    </message>
    <message>
        <source>%1: MIN (%2) je nad MAX (%3), meze jsou obráceně. Pro tuto oblast se nic nenavrhuje; opravte nejprve meze.</source>
        <translation>%1: MIN (%2) je nad MAX (%3), meze jsou obráceně. Pro tuto oblast se nic nenavrhuje; opravte nejprve meze.</translation>
    </message>
    <message>
        <source>meze obráceně</source>
        <translation>meze obráceně</translation>
    </message>
    <message>
        <source>Vozidlo %1 se do historie neuložilo: databáze neodpověděla včas. Zadejte ho prosím při příštím spuštění znovu.</source>
        <translation>Vozidlo %1 se do historie neuložilo: databáze neodpověděla včas. Zadejte ho prosím při příštím spuštění znovu.</translation>
    </message>
    <message>
        <source>řádek je delší než %1 znaků</source>
        <translation>řádek je delší než %1 znaků</translation>
    </message>
    <message>
        <source>oblast|s|z toho čistých s|návštěv|bohatá %|chudá %|přechodů/s|nejdéle bez přechodu s|poloha min/med/max|na MAX %|na MIN %|závěr</source>
        <translation>oblast|s|z toho čistých s|návštěv|bohatá %|chudá %|přechodů/s|nejdéle bez přechodu s|poloha min/med/max|na MAX %|na MIN %|závěr</translation>
    </message>
    <message>
        <source>Sonda nikde nepřekračuje práh a krokový motor stojí na mezi v %1 oblastech: zkontrolujte zapojení sondy a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>Sonda nikde nepřekračuje práh a krokový motor stojí na mezi v %1 oblastech: zkontrolujte zapojení sondy a nastavení typu sondy. Žádný registr se nenavrhuje.</translation>
    </message>
    <message>
        <source>držte volnoběh ještě %1 s</source>
        <translation>držte volnoběh ještě %1 s</translation>
    </message>
    <message>
        <source>jeďte s malým zatížením ještě %1 s</source>
        <translation>jeďte s malým zatížením ještě %1 s</translation>
    </message>
    <message>
        <source>zrychlete do velkého zatížení a držte ho ještě %1 s</source>
        <translation>zrychlete do velkého zatížení a držte ho ještě %1 s</translation>
    </message>
    <message>
        <source>plný plyn ještě %1 s, kde je to bezpečné</source>
        <translation>plný plyn ještě %1 s, kde je to bezpečné</translation>
    </message>
    <message>
        <source>vyhodnoceno</source>
        <translation>vyhodnoceno</translation>
    </message>
    <message>
        <source>Vyhodnocené oblasti: %1.</source>
        <translation>Vyhodnocené oblasti: %1.</translation>
    </message>
    <message>
        <source>Žádná oblast nebyla projeta dost dlouho, aby byla vyhodnocena.</source>
        <translation>Žádná oblast nebyla projeta dost dlouho, aby byla vyhodnocena.</translation>
    </message>
    <message>
        <source>%1: jen %2 čistých snímků, k závěru je potřeba aspoň %3 (snímky jdou příliš řídce).</source>
        <translation>%1: jen %2 čistých snímků, k závěru je potřeba aspoň %3 (snímky jdou příliš řídce).</translation>
    </message>
    <message>
        <source>%1: čistá jízda tu trvala jen %2 s, k závěru je potřeba aspoň %3 s (bez zahřívání, brzdění motorem, obohacení po sešlápnutí plynu, testu emulace a mezer mezi snímky).</source>
        <translation>%1: čistá jízda tu trvala jen %2 s, k závěru je potřeba aspoň %3 s (bez zahřívání, brzdění motorem, obohacení po sešlápnutí plynu, testu emulace a mezer mezi snímky).</translation>
    </message>
    <message>
        <source>%1: %2 je už na %3 a dál nejde; příčina není v mezi (zkontrolujte tlak plynu, vstřikovače a sondu).</source>
        <translation>%1: %2 je už na %3 a dál nejde; příčina není v mezi (zkontrolujte tlak plynu, vstřikovače a sondu).</translation>
    </message>
    <message>
        <source>nejprve opravte obrácené meze</source>
        <translation>nejprve opravte obrácené meze</translation>
    </message>
    <message>
        <source>nejprve zkontrolujte sondu</source>
        <translation>nejprve zkontrolujte sondu</translation>
    </message>
    <message>
        <source>řádek nemá %1 sloupců</source>
        <translation>řádek nemá %1 sloupců</translation>
    </message>
    <message>
        <source>Před poslední změnou mezí a po ní:</source>
        <translation>Před poslední změnou mezí a po ní:</translation>
    </message>
    <message>
        <source>%1: bohatá %2 → %3 %, chudá %4 → %5 %, přechodů/s %6 → %7, na mezi %8 → %9 %</source>
        <translation>%1: bohatá %2 → %3 %, chudá %4 → %5 %, přechodů/s %6 → %7, na mezi %8 → %9 %</translation>
    </message>
    <message>
        <source>vyhodnocení jízdy</source>
        <translation>vyhodnocení jízdy</translation>
    </message>
    <message>
        <source>%1 %2 s: %3, bohatá %4 %, chudá %5 %, přechodů/s %6, na mezi %7 %</source>
        <translation>%1 %2 s: %3, bohatá %4 %, chudá %5 %, přechodů/s %6, na mezi %7 %</translation>
    </message>
    <message>
        <source>v historii zatím není žádné vozidlo; přidáte ho příkazem dravo-cli vehicle add --plate SPZ [--customer JMÉNO] [--phone TELEFON]</source>
        <translation>v historii zatím není žádné vozidlo; přidáte ho příkazem dravo-cli vehicle add --plate SPZ [--customer JMÉNO] [--phone TELEFON]</translation>
    </message>
    <message>
        <source>Nastavení a data: %1</source>
        <translation>Nastavení a data: %1</translation>
    </message>
    <message>
        <source>zápisem registru</source>
        <translation>zápisem registru</translation>
    </message>
    <message>
        <source>Zatímco otázka čekala na odpověď, za kabelem odpověděla jiná ŘJ (nebo se změnilo její nastavení či stav tachometru). Odpověď platila pro předchozí stav, a proto se nic neprovedlo; otázka se nyní položí znovu.</source>
        <translation>Zatímco otázka čekala na odpověď, za kabelem odpověděla jiná ŘJ (nebo se změnilo její nastavení či stav tachometru). Odpověď platila pro předchozí stav, a proto se nic neprovedlo; otázka se nyní položí znovu.</translation>
    </message>
    <message>
        <source>ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo ho změnil jiný program). Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení této ŘJ.</source>
        <translation>ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo ho změnil jiný program). Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení této ŘJ.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ (podle diagnostiky), se stejným nastavením, jako měla předchozí. Její diagnostika se nyní musí načíst znovu.</source>
        <translation>Za kabelem je jiná ŘJ (podle diagnostiky), se stejným nastavením, jako měla předchozí. Její diagnostika se nyní musí načíst znovu.</translation>
    </message>
    <message>
        <source>Načtené nastavení patří jiné ŘJ, než o jaké program dosud věděl.</source>
        <translation>Načtené nastavení patří jiné ŘJ, než o jaké program dosud věděl.</translation>
    </message>
    <message>
        <source>Tatáž ŘJ (podle diagnostiky) drží jiné nastavení, než jaké o ní program naposledy věděl: změnil ho jiný program. Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení ŘJ.</source>
        <translation>Tatáž ŘJ (podle diagnostiky) drží jiné nastavení, než jaké o ní program naposledy věděl: změnil ho jiný program. Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení ŘJ.</translation>
    </message>
    <message>
        <source>Předchozí obraz i s neodeslanými změnami je v porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho nepřevezmete.</source>
        <translation>Předchozí obraz i s neodeslanými změnami je v porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho nepřevezmete.</translation>
    </message>
    <message>
        <source>Neodeslané změny této ŘJ</source>
        <translation>Neodeslané změny této ŘJ</translation>
    </message>
    <message>
        <source>Podle nastavení je to ŘJ, která už byla za kabelem: když ji vystřídala jiná, program uchoval její neodeslané změny (registrů: %1).

%2
Vrátit je na obrazovku jako neodeslané změny? Jinak zůstanou v porovnání (Ctrl+D) jako „před přerušením“.</source>
        <translation>Podle nastavení je to ŘJ, která už byla za kabelem: když ji vystřídala jiná, program uchoval její neodeslané změny (registrů: %1).

%2
Vrátit je na obrazovku jako neodeslané změny? Jinak zůstanou v porovnání (Ctrl+D) jako „před přerušením“.</translation>
    </message>
    <message>
        <source>Vrátit změny na obrazovku</source>
        <translation>Vrátit změny na obrazovku</translation>
    </message>
    <message>
        <source>Ponechat v porovnání</source>
        <translation>Ponechat v porovnání</translation>
    </message>
    <message>
        <source>neodeslané změny ŘJ za kabelem</source>
        <translation>neodeslané změny ŘJ za kabelem</translation>
    </message>
    <message>
        <source>neodeslané změny jiné ŘJ (uchované naposledy)</source>
        <translation>neodeslané změny jiné ŘJ (uchované naposledy)</translation>
    </message>
    <message>
        <source>nastavení ŘJ po změně se neuložilo jako záloha (%1); změna v ŘJ je provedena</source>
        <translation>nastavení ŘJ po změně se neuložilo jako záloha (%1); změna v ŘJ je provedena</translation>
    </message>
    <message>
        <source>obraz je odeslán do RAM ŘJ a ověřen, do EEPROM se ale neuložil (%1); po vypnutí zapalování se ztratí</source>
        <translation>obraz je odeslán do RAM ŘJ a ověřen, do EEPROM se ale neuložil (%1); po vypnutí zapalování se ztratí</translation>
    </message>
    <message>
        <source>ŘJ se načetla; registry zadané před tím (%1) zůstávají na obrazovce jako neodeslané změny.</source>
        <translation>ŘJ se načetla; registry zadané před tím (%1) zůstávají na obrazovce jako neodeslané změny.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>soubor nebo složka neexistuje</source>
        <translation>soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>chybí oprávnění</translation>
    </message>
    <message>
        <source>operace není povolena</source>
        <translation>operace není povolena</translation>
    </message>
    <message>
        <source>zařízení používá jiný program</source>
        <translation>zařízení používá jiný program</translation>
    </message>
    <message>
        <source>na disku není místo</source>
        <translation>na disku není místo</translation>
    </message>
    <message>
        <source>překročena kvóta disku</source>
        <translation>překročena kvóta disku</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>zařízení neexistuje (odpojeno?)</source>
        <translation>zařízení neexistuje (odpojeno?)</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>není to sériový port</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>část cesty není složka</translation>
    </message>
    <message>
        <source>už existuje</source>
        <translation>už existuje</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu zařízení</source>
        <translation>chyba čtení nebo zápisu zařízení</translation>
    </message>
    <message>
        <source>program má otevřeno příliš mnoho souborů</source>
        <translation>program má otevřeno příliš mnoho souborů</translation>
    </message>
    <message>
        <source>systém má otevřeno příliš mnoho souborů</source>
        <translation>systém má otevřeno příliš mnoho souborů</translation>
    </message>
    <message>
        <source>cesta obsahuje smyčku odkazů</source>
        <translation>cesta obsahuje smyčku odkazů</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>název je příliš dlouhý</translation>
    </message>
    <message>
        <source>zařízení je dočasně nedostupné</source>
        <translation>zařízení je dočasně nedostupné</translation>
    </message>
    <message>
        <source>vypršel časový limit</source>
        <translation>vypršel časový limit</translation>
    </message>
    <message>
        <source>neplatný parametr</source>
        <translation>neplatný parametr</translation>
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
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Porovnat</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Vozidla</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Zprávy</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Poškozený konfigurační soubor!</source>
        <translation>Poškozený konfigurační soubor!</translation>
    </message>
    <message>
        <source>Pozor v pracovním adresáři není morvin.ini<byte value="xd"/>
Použijí se defaultní hodnoty</source>
        <translation>Pozor v pracovním adresáři není morvin.ini<byte value="xd"/>
Použijí se defaultní hodnoty</translation>
    </message>
    <message>
        <source>Pozor !!!</source>
        <translation>Pozor !!!</translation>
    </message>
    <message>
        <source>Opravdu provést tovární RESET ?</source>
        <translation>Opravdu provést tovární RESET ?</translation>
    </message>
    <message>
        <source>Přeruš emulace</source>
        <translation>Přeruš emulace</translation>
    </message>
    <message>
        <source>Spusť emulace volnoběh</source>
        <translation>Spusť emulace volnoběh</translation>
    </message>
    <message>
        <source>Spusť emulace zvyšené</source>
        <translation>Spusť emulace zvyšené</translation>
    </message>
    <message>
        <source>Spusť emulace zvýšené</source>
        <translation>Spusť emulace zvýšené</translation>
    </message>
    <message>
        <source>Uložit konfiguraci do souboru</source>
        <translation>Uložit konfiguraci do souboru</translation>
    </message>
    <message>
        <source>Vyber soubor s konfigurací</source>
        <translation>Vyber soubor s konfigurací</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Pozor !!!</translation>
    </message>
    <message>
        <source>Czy zmienić przebieg ?</source>
        <translation>Změnit stav tachometru ?</translation>
    </message>
    <message>
        <source>Nastawienia</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>odczyt </source>
        <translation>odečet </translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Lambda / TPS status</source>
        <translation>Stav lambda / TPS</translation>
    </message>
    <message>
        <source>On board diagnostics</source>
        <translation>Palubní diagnostika</translation>
    </message>
    <message>
        <source>granica lambdy</source>
        <translation>hranice lambdy</translation>
    </message>
    <message>
        <source>czas ignor lambgy</source>
        <translation>čas ignor. lambdy</translation>
    </message>
    <message>
        <source>pozycja wyjśćiowa</source>
        <translation>výchozí poloha</translation>
    </message>
    <message>
        <source> Aktualní </source>
        <translation> Aktuální </translation>
    </message>
    <message>
        <source>Poloha</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>bohatá/chudá</source>
        <translation>bohatá/chudá</translation>
    </message>
    <message>
        <source>Odešli do ŘJ</source>
        <translation>Odešli do ŘJ</translation>
    </message>
    <message>
        <source>Načti z ŘJ</source>
        <translation>Načti z ŘJ</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Tovární reset</source>
        <translation>Tovární reset</translation>
    </message>
    <message>
        <source>dane naczytane</source>
        <translation>data načtena</translation>
    </message>
    <message>
        <source>bieg jałowy</source>
        <translation>volnoběh</translation>
    </message>
    <message>
        <source>małe obciążenie</source>
        <translation>malé zatížení</translation>
    </message>
    <message>
        <source>duże obciążenie</source>
        <translation>velké zatížení</translation>
    </message>
    <message>
        <source>maxymalne</source>
        <translation>maximální</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>wprowadź do databazy</source>
        <translation>uložit do databáze</translation>
    </message>
    <message>
        <source>czytaj z databazy</source>
        <translation>číst z databáze</translation>
    </message>
    <message>
        <source>typ sondy lambda</source>
        <translation>typ lambda sondy</translation>
    </message>
    <message>
        <source>typ emulacji lambdy</source>
        <translation>typ emulace lambdy</translation>
    </message>
    <message>
        <source>odcienta</source>
        <translation>odpojená</translation>
    </message>
    <message>
        <source>równoległa</source>
        <translation>paralelní</translation>
    </message>
    <message>
        <source>stała</source>
        <translation>stálá</translation>
    </message>
    <message>
        <source>zmienna</source>
        <translation>proměnná</translation>
    </message>
    <message>
        <source>lambda</source>
        <translation>lambda</translation>
    </message>
    <message>
        <source>normalna  1V = bogata</source>
        <translation>normální  1V = bohatá</translation>
    </message>
    <message>
        <source>odwrotna  1V = uboga</source>
        <translation>obrácená  1V = chudá</translation>
    </message>
    <message>
        <source>wzrastająncy</source>
        <translation>stoupající</translation>
    </message>
    <message>
        <source>malejąoncy</source>
        <translation>klesající</translation>
    </message>
    <message>
        <source>Hranice  Min 1</source>
        <translation>Hranice  Min 1</translation>
    </message>
    <message>
        <source>Hranice Max 1</source>
        <translation>Hranice Max 1</translation>
    </message>
    <message>
        <source>Hranice  Min 2</source>
        <translation>Hranice  Min 2</translation>
    </message>
    <message>
        <source>Hranice Max 2</source>
        <translation>Hranice Max 2</translation>
    </message>
    <message>
        <source>powróć</source>
        <translation>zpět</translation>
    </message>
    <message>
        <source>odczyt zachowania lambdy</source>
        <translation>test chování lambdy</translation>
    </message>
    <message>
        <source>obciążenie</source>
        <translation>zatížení</translation>
    </message>
    <message>
        <source>versia</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>rok produkcji</source>
        <translation>rok výroby</translation>
    </message>
    <message>
        <source>praca całkovita</source>
        <translation>celková doba chodu</translation>
    </message>
    <message>
        <source>praca na gazie</source>
        <translation>chod na plyn</translation>
    </message>
    <message>
        <source>przebieg</source>
        <translation>stav tachometru</translation>
    </message>
    <message>
        <source>ostatni servis</source>
        <translation>poslední servis</translation>
    </message>
    <message>
        <source>numer servisu</source>
        <translation>číslo servisu</translation>
    </message>
    <message>
        <source>błendy w czasie eksplatacji </source>
        <translation>chyby za provozu </translation>
    </message>
    <message>
        <source>maxymalne obciążenie</source>
        <translation>maximální zatížení</translation>
    </message>
    <message>
        <source>bogata</source>
        <translation>bohatá</translation>
    </message>
    <message>
        <source>uboga</source>
        <translation>chudá</translation>
    </message>
    <message>
        <source>kasowanie błędów</source>
        <translation>mazání chyb</translation>
    </message>
    <message>
        <source>odczytanie </source>
        <translation>načtení </translation>
    </message>
    <message>
        <source>zapis servisu</source>
        <translation>zápis servisu</translation>
    </message>
    <message>
        <source>1 granica TPSu</source>
        <translation>1. hranice TPS</translation>
    </message>
    <message>
        <source>2 garnica TPSu</source>
        <translation>2. hranice TPS</translation>
    </message>
    <message>
        <source>3 granica TPSu</source>
        <translation>3. hranice TPS</translation>
    </message>
    <message>
        <source>pozycia silnika krok.</source>
        <translation>poloha krok. motoru</translation>
    </message>
    <message>
        <source>szybkość silnika krok.</source>
        <translation>rychlost krok. motoru</translation>
    </message>
    <message>
        <source>zapisz</source>
        <translation>zapsat</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>dolů</translation>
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
        <translation>Odeslat do ŘJ</translation>
    </message>
    <message>
        <source>Načíst z ŘJ</source>
        <translation>Načíst z ŘJ</translation>
    </message>
    <message>
        <source>Bez jmena</source>
        <translation>Bez jmena</translation>
    </message>
    <message>
        <source>Nedefinováno</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Čeká na start</source>
        <translation>Čeká na start</translation>
    </message>
    <message>
        <source>Ohřev sondy</source>
        <translation>Ohřev sondy</translation>
    </message>
    <message>
        <source>Test bohaté směsi</source>
        <translation>Test bohaté směsi</translation>
    </message>
    <message>
        <source>Test chudé směsi</source>
        <translation>Test chudé směsi</translation>
    </message>
    <message>
        <source>Vyhodnocení</source>
        <translation>Vyhodnocení</translation>
    </message>
    <message>
        <source>Sonda nereaguje</source>
        <translation>Sonda nereaguje</translation>
    </message>
    <message>
        <source>Test volnoběhu v pořádku</source>
        <translation>Test volnoběhu v pořádku</translation>
    </message>
    <message>
        <source>Test zátěže: bohatá směs</source>
        <translation>Test zátěže: bohatá směs</translation>
    </message>
    <message>
        <source>Test zátěže: chudá směs</source>
        <translation>Test zátěže: chudá směs</translation>
    </message>
    <message>
        <source>Test zátěže v pořádku</source>
        <translation>Test zátěže v pořádku</translation>
    </message>
    <message>
        <source>Test přerušen jednotkou</source>
        <translation>Test přerušen jednotkou</translation>
    </message>
</context>
</TS>
