<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>Counted</name>
    <message>
        <source>rámec/s</source>
        <translation>frame/s</translation>
    </message>
    <message>
        <source>rámce/s</source>
        <translation>frames/s</translation>
    </message>
    <message>
        <source>rámců/s</source>
        <translation>frames/s</translation>
    </message>
    <message>
        <source>rámec</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>rámce</source>
        <translation>frames</translation>
    </message>
    <message>
        <source>rámců</source>
        <translation>frames</translation>
    </message>
    <message>
        <source>záznam</source>
        <translation>record</translation>
    </message>
    <message>
        <source>záznamy</source>
        <translation>records</translation>
    </message>
    <message>
        <source>záznamů</source>
        <translation>records</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>register</translation>
    </message>
    <message>
        <source>registry</source>
        <translation>registers</translation>
    </message>
    <message>
        <source>registrů</source>
        <translation>registers</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>kroky</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>kroků</source>
        <translation>steps</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).</source>
        <translation>Verified: the unit holds all the values sent (%1).</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty:

%1
Na obrazovce jsou nyní hodnoty, které ŘJ drží.</source>
        <translation>The unit does not hold all the values sent:

%1
The screen now shows the values the unit holds.</translation>
    </message>
    <message>
        <source>%1: odesláno %2, v ŘJ %3
</source>
        <translation>%1: sent %2, in the unit %3
</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.</source>
        <translation>The unit did not answer the register read. The values on the screen have not changed.</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.</source>
        <translation>The unit did not answer the diagnostics read. The values on the screen have not changed.</translation>
    </message>
    <message>
        <source>Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>The registers read from the unit disagreed three times (interference on the line?). The values on the screen have not changed.</translation>
    </message>
    <message>
        <source>Diagnostika přečtená z ŘJ se třikrát neshodla (rušení na vedení?). Údaje na obrazovce se nezměnily.</source>
        <translation>The diagnostics read from the unit disagreed three times (interference on the line?). The values on the screen have not changed.</translation>
    </message>
    <message>
        <source>zápis na port selhal</source>
        <translation>writing to the port failed</translation>
    </message>
    <message>
        <source>chyba sériového portu</source>
        <translation>serial port error</translation>
    </message>
    <message>
        <source>Sériový port %1 nelze otevřít: %2</source>
        <translation>Serial port %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Složku %1 nelze vytvořit: %2</source>
        <translation>Folder %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>stojí tu soubor stejného jména</source>
        <translation>a file of the same name is in the way</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>File %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>zařízení neexistuje (je převodník připojen?)</source>
        <translation>no such device (is the adapter plugged in?)</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>port používá jiný program</source>
        <translation>another program is using the port</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>%1: připojeno, %2</source>
        <translation>%1: connected, %2</translation>
    </message>
    <message>
        <source>%1: připojeno, dotazování vypnuto</source>
        <translation>%1: connected, polling off</translation>
    </message>
    <message>
        <source>%1: ŘJ neodpovídá</source>
        <translation>%1: the unit does not answer</translation>
    </message>
    <message>
        <source>%1: port ztracen, obnovuji spojení…</source>
        <translation>%1: port lost, reconnecting…</translation>
    </message>
    <message>
        <source>%1: port nelze otevřít (%2)</source>
        <translation>%1: port cannot be opened (%2)</translation>
    </message>
    <message>
        <source>Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.</source>
        <translation>Port %1 lost: %2. Reconnecting every second.</translation>
    </message>
    <message>
        <source>Spojení na %1 obnoveno.</source>
        <translation>Connection on %1 restored.</translation>
    </message>
    <message>
        <source>Sériový port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Zařízení</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Sériové číslo</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Port (COMn, ttyUSB0 nebo cesta):</source>
        <translation>Port (COMn, ttyUSB0 or a path):</translation>
    </message>
    <message>
        <source>Najít jednotku</source>
        <translation>Find the unit</translation>
    </message>
    <message>
        <source>Zkouším %1…</source>
        <translation>Trying %1…</translation>
    </message>
    <message>
        <source>ŘJ odpověděla na %1.</source>
        <translation>The unit answered on %1.</translation>
    </message>
    <message>
        <source>Na žádném jiném portu ŘJ neodpověděla; zůstává %1.</source>
        <translation>The unit answered on no other port; %1 stays.</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.</source>
        <translation>Starts a simulated unit on a pseudo-terminal and connects to it.</translation>
    </message>
    <message>
        <source>Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).</source>
        <translation>Serial port instead of the one in MORVIN.INI (COM2, ttyUSB0, /dev/...).</translation>
    </message>
    <message>
        <source>Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.</source>
        <translation>Service tool for the LPG lambda controller. Reads MORVIN.INI from the working folder.</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení; přepsat jej nelze</source>
        <translation>the file is read-only; it cannot be overwritten</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Neodeslané změny: %1</source>
        <translation>Unsent changes: %1</translation>
    </message>
    <message>
        <source>Změny v RAM ŘJ nejsou v EEPROM</source>
        <translation>Changes in the unit&apos;s RAM are not in EEPROM</translation>
    </message>
    <message>
        <source>Neodeslané změny (%1) se ztratí. Přesto ukončit?</source>
        <translation>Unsent changes (%1) will be lost. Quit anyway?</translation>
    </message>
    <message>
        <source>Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí zapalování se ztratí. Přesto ukončit?</source>
        <translation>Changes sent to the unit&apos;s RAM are not saved to EEPROM; they are lost when the ignition is switched off. Quit anyway?</translation>
    </message>
    <message>
        <source>Ukončit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?</source>
        <translation>The image has unsent changes (%1). Send them to the unit, then save RAM to EEPROM?</translation>
    </message>
    <message>
        <source>Odeslat a uložit</source>
        <translation>Send and save</translation>
    </message>
    <message>
        <source>Uložit bez nich</source>
        <translation>Save without them</translation>
    </message>
    <message>
        <source>Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.</source>
        <translation>The register image has been read neither from the unit nor from a file. Read the unit or open a file first.</translation>
    </message>
    <message>
        <source>Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.</source>
        <translation>The odometer reading is not known. Read the diagnostics from the unit or enter the reading.</translation>
    </message>
    <message>
        <source>Pozor</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Neočekávaná chyba: %1
Program pracuje dál.</source>
        <translation>Unexpected error: %1
The program carries on.</translation>
    </message>
    <message>
        <source>neznámá výjimka</source>
        <translation>unknown exception</translation>
    </message>
    <message>
        <source>pro simulovanou jednotku nelze otevřít pseudoterminál: %1</source>
        <translation>a pseudo-terminal for the simulated unit cannot be opened: %1</translation>
    </message>
    <message>
        <source>Záznam do %1 běží.</source>
        <translation>Recording to %1.</translation>
    </message>
    <message>
        <source>Záznam uložen do %1.</source>
        <translation>Recording saved to %1.</translation>
    </message>
    <message>
        <source>Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.</source>
        <translation>Recording %1 cannot be written: %2. Recording stopped; what was written stays.</translation>
    </message>
    <message>
        <source>● Záznam %1</source>
        <translation>● Recording %1</translation>
    </message>
    <message>
        <source>Značka %1</source>
        <translation>Mark %1</translation>
    </message>
    <message>
        <source>Zaznamenává živé hodnoty od startu do souboru CSV.</source>
        <translation>Records the live values from the start into a CSV file.</translation>
    </message>
    <message>
        <source>Otevře po startu okno grafu.</source>
        <translation>Opens the chart window after the start.</translation>
    </message>
    <message>
        <source>Po startu přehraje záznam jízdy (CSV) v okně grafu.</source>
        <translation>Plays a drive recording (CSV) in the chart window after the start.</translation>
    </message>
    <message>
        <source>Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE (heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v okně.</source>
        <translation>Vehicle history: an SQLite file, or a server postgresql://USER@HOST:PORT/DATABASE (password from PGPASSWORD or ~/.pgpass). Without the option: data/historie.sqlite, or the database chosen in the window.</translation>
    </message>
    <message>
        <source>Dravo – graf živých hodnot</source>
        <translation>Dravo – live values chart</translation>
    </message>
    <message>
        <source>Graf (Ctrl+G)</source>
        <translation>Chart (Ctrl+G)</translation>
    </message>
    <message>
        <source>Okno grafu nelze otevřít: %1</source>
        <translation>The chart window cannot be opened: %1</translation>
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
        <translation>stepper motor position</translation>
    </message>
    <message>
        <source>čas [s]</source>
        <translation>time [s]</translation>
    </message>
    <message>
        <source>práh</source>
        <translation>threshold</translation>
    </message>
    <message>
        <source>Rozsah:</source>
        <translation>Span:</translation>
    </message>
    <message>
        <source>Pozastavit graf</source>
        <translation>Pause chart</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>● Nahrávat</source>
        <translation>● Record</translation>
    </message>
    <message>
        <source>■ Zastavit záznam</source>
        <translation>■ Stop recording</translation>
    </message>
    <message>
        <source>Značka (Ctrl+M)</source>
        <translation>Mark (Ctrl+M)</translation>
    </message>
    <message>
        <source>Přehrát záznam…</source>
        <translation>Play recording…</translation>
    </message>
    <message>
        <source>▶ Přehrát</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>❚❚ Pozastavit</source>
        <translation>❚❚ Pause</translation>
    </message>
    <message>
        <source>Zpět na živá data</source>
        <translation>Back to live data</translation>
    </message>
    <message>
        <source>%1 s:  lambda %2,  TPS %3,  poloha %4,  %5</source>
        <translation>%1 s:  lambda %2,  TPS %3,  position %4,  %5</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Play recording</translation>
    </message>
    <message>
        <source>Záznamy jízdy (*.csv);;Všechny soubory (*)</source>
        <translation>Drive recordings (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Záznam %1 nelze přečíst: %2</source>
        <translation>Recording %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.</source>
        <translation>Recording %1 is damaged on line %2 (%3). What comes before it is played.</translation>
    </message>
    <message>
        <source>Záznam %1 neobsahuje žádné živé hodnoty.</source>
        <translation>Recording %1 holds no live values.</translation>
    </message>
    <message>
        <source>Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí</source>
        <translation>Playing recording %1 (%2×, %3 / %4, %5); polling the unit is paused</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>playing</translation>
    </message>
    <message>
        <source>pozastaveno</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>čas v ms chybí nebo jde zpět</source>
        <translation>the time in ms is missing or goes back</translation>
    </message>
    <message>
        <source>čas není podle ISO 8601</source>
        <translation>the time is not ISO 8601</translation>
    </message>
    <message>
        <source>hodnota mimo 0..255</source>
        <translation>value outside 0..255</translation>
    </message>
    <message>
        <source>napětí neodpovídá hodnotě</source>
        <translation>the voltage does not match the value</translation>
    </message>
    <message>
        <source>neznámá oblast zatížení</source>
        <translation>unknown load region</translation>
    </message>
    <message>
        <source>kód emulace mimo 0..127</source>
        <translation>emulation code outside 0..127</translation>
    </message>
    <message>
        <source>značku nelze přečíst</source>
        <translation>the mark cannot be read</translation>
    </message>
    <message>
        <source>obraz registrů nelze přečíst</source>
        <translation>the register image cannot be read</translation>
    </message>
    <message>
        <source>chybí řádek se jmény sloupců</source>
        <translation>the line with the column names is missing</translation>
    </message>
    <message>
        <source># Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)</source>
        <translation># Dravo: register image (number, name, value as the window shows it, byte)</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>start</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem</source>
        <translation>a line must hold a number, a name, a value and a byte separated by tabs</translation>
    </message>
    <message>
        <source>neznámý registr %1</source>
        <translation>unknown register %1</translation>
    </message>
    <message>
        <source>registr %1 se jmenuje „%2“, ne „%3“</source>
        <translation>register %1 is called “%2”, not “%3”</translation>
    </message>
    <message>
        <source>registr %1 je uveden dvakrát</source>
        <translation>register %1 is given twice</translation>
    </message>
    <message>
        <source>bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)</source>
        <translation>byte “%1” cannot be read (must be 0x00 to 0xFF)</translation>
    </message>
    <message>
        <source>značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)</source>
        <translation>block marker %1 has the value “-” and the byte 0x01 (line 0) or 0x03 (line 33)</translation>
    </message>
    <message>
        <source>hodnota „%1“ není osm bitů 0 a 1</source>
        <translation>value “%1” is not eight bits of 0 and 1</translation>
    </message>
    <message>
        <source>hodnota „%1“ není celé číslo 0 až 255</source>
        <translation>value “%1” is not a whole number 0 to 255</translation>
    </message>
    <message>
        <source>text neobsahuje žádný registr</source>
        <translation>the text holds no register</translation>
    </message>
    <message>
        <source>Zálohu registrů do %1 nelze zapsat: %2</source>
        <translation>The register backup cannot be written to %1: %2</translation>
    </message>
    <message>
        <source>Porovnání obrazů registrů</source>
        <translation>Compare register images</translation>
    </message>
    <message>
        <source>obraz na obrazovce</source>
        <translation>image on the screen</translation>
    </message>
    <message>
        <source>poslední čtení z ŘJ</source>
        <translation>last read from the unit</translation>
    </message>
    <message>
        <source>soubor…</source>
        <translation>file…</translation>
    </message>
    <message>
        <source>Z ŘJ zatím nebyl načten žádný blok registrů.</source>
        <translation>No register block has been read from the unit yet.</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>registr</source>
        <translation>register</translation>
    </message>
    <message>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Liší se %1</source>
        <translation>%1 differ</translation>
    </message>
    <message>
        <source>jen rozdíly</source>
        <translation>differences only</translation>
    </message>
    <message>
        <source>Převzít zaškrtnuté zleva do obrazu na obrazovce</source>
        <translation>Copy the ticked ones from the left into the image on the screen</translation>
    </message>
    <message>
        <source>Převzato registrů: %1 (zatím neodeslané)</source>
        <translation>Registers copied: %1 (not sent yet)</translation>
    </message>
    <message>
        <source>Uložit levý obraz jako text…</source>
        <translation>Save the left image as text…</translation>
    </message>
    <message>
        <source>Načíst text do obrazu na obrazovce…</source>
        <translation>Load text into the image on the screen…</translation>
    </message>
    <message>
        <source>Konfigurační soubory (*.cfg);;Všechny soubory (*)</source>
        <translation>Configuration files (*.cfg);;All files (*)</translation>
    </message>
    <message>
        <source>Obraz registrů jako text (*.txt);;Všechny soubory (*)</source>
        <translation>Register image as text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Do %1 nelze zapsat: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 nelze přečíst: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1, řádek %2: %3. Obraz registrů zůstal beze změny.</source>
        <translation>%1, line %2: %3. The register image is unchanged.</translation>
    </message>
    <message>
        <source>Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).</source>
        <translation>Register image taken from %1: registers changed %2 (not sent yet).</translation>
    </message>
    <message>
        <source>servisní zpráva (PDF)</source>
        <translation>service report (PDF)</translation>
    </message>
    <message>
        <source>Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie).</source>
        <translation>For the service report, first read the diagnostics from the unit (odczytanie).</translation>
    </message>
    <message>
        <source>Servisní zpráva – řídicí jednotka LPG</source>
        <translation>Service report – LPG control unit</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Diagnostika jednotky</source>
        <translation>Unit diagnostics</translation>
    </message>
    <message>
        <source>Počty chyb podle oblasti zatížení</source>
        <translation>Error counts by load region</translation>
    </message>
    <message>
        <source>Nastavení jednotky (obraz registrů)</source>
        <translation>Unit settings (register image)</translation>
    </message>
    <message>
        <source>Servisní zpráva uložena do %1.</source>
        <translation>Service report saved to %1.</translation>
    </message>
    <message>
        <source>Servisní zprávu %1 nelze uložit.</source>
        <translation>Service report %1 cannot be saved.</translation>
    </message>
    <message>
        <source>Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; zopakujte ho, až bude spojení obnoveno.</source>
        <translation>The command was not sent: port %1 is not open, the unit is not connected. Nothing changed in the unit; repeat it once the connection is back.</translation>
    </message>
    <message>
        <source>Obraz má neodeslané změny (%1). EEPROM -&gt; RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?</source>
        <translation>The image has unsent changes (%1). EEPROM -&gt; RAM puts the EEPROM values back into the unit&apos;s RAM and shows them. Discard the changes, or keep them as unsent on top of the EEPROM values?</translation>
    </message>
    <message>
        <source>Zahodit změny</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Ponechat jako neodeslané</source>
        <translation>Keep as unsent</translation>
    </message>
    <message>
        <source>Jiná řídicí jednotka</source>
        <translation>Another control unit</translation>
    </message>
    <message>
        <source>ŘJ drží jiné nastavení než obraz na obrazovce</source>
        <translation>The unit holds other settings than the image on the screen</translation>
    </message>
    <message>
        <source>Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.

%2
Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané změny)?</source>
        <translation>The image on the screen (a file or a text) differs from the unit&apos;s settings in registers: %1.

%2
Take the unit&apos;s settings, or keep the image on the screen (its differences as unsent changes)?</translation>
    </message>
    <message>
        <source>Převzít nastavení ŘJ</source>
        <translation>Take the unit&apos;s settings</translation>
    </message>
    <message>
        <source>Ponechat obraz (neodeslané změny)</source>
        <translation>Keep the image (unsent changes)</translation>
    </message>
    <message>
        <source>%1: obrazovka %2, ŘJ %3
</source>
        <translation>%1: screen %2, unit %3
</translation>
    </message>
    <message>
        <source>před přerušením</source>
        <translation>before the interruption</translation>
    </message>
    <message>
        <source>Žádný obraz před přerušením spojení.</source>
        <translation>No image from before the connection was interrupted.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.
Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.</source>
        <translation>The unit&apos;s settings could not be saved as a backup to data/zaloha before %1.
Continue without a backup? The unit&apos;s present settings could not be restored then.</translation>
    </message>
    <message>
        <source>odesláním obrazu</source>
        <translation>sending the image</translation>
    </message>
    <message>
        <source>továrním resetem</source>
        <translation>the factory reset</translation>
    </message>
    <message>
        <source>kopií EEPROM -&gt; RAM</source>
        <translation>the EEPROM -&gt; RAM copy</translation>
    </message>
    <message>
        <source>uložením RAM do EEPROM</source>
        <translation>saving RAM to EEPROM</translation>
    </message>
    <message>
        <source>co drží ŘJ, není známo</source>
        <translation>what the unit holds is not known</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.</source>
        <translation>The unit did not answer the check read after the last command (send, copy or reset): what it holds now is not known. The read is repeated every second; until then the whole image cannot be sent.</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>What the unit holds is not known: it did not answer the check read after the last command. The whole image can be sent once the unit answers again and its settings are read.</translation>
    </message>
    <message>
        <source>Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?</source>
        <translation>What the unit&apos;s RAM holds is not known: it did not answer the check read after the last command. EEPROM would receive values the screen does not show. Save RAM to EEPROM anyway?</translation>
    </message>
    <message>
        <source>Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.</source>
        <translation>The image on the screen has unsent changes (%1). The report gives the settings the unit holds.</translation>
    </message>
    <message>
        <source>Odeslat je, pak zprávu</source>
        <translation>Send them, then the report</translation>
    </message>
    <message>
        <source>Zpráva bez nich</source>
        <translation>Report without them</translation>
    </message>
    <message>
        <source>načteno z ŘJ %1</source>
        <translation>read from the unit %1</translation>
    </message>
    <message>
        <source>Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).</source>
        <translation>The image on the screen differed from these settings (unsent changes: %1).</translation>
    </message>
    <message>
        <source>Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.</source>
        <translation>The settings were not read from the unit: the image on the screen is given.</translation>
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
        <translation>dravo-cli: the LPG control unit without the window.

Usage: dravo-cli COMMAND [OPTIONS]   (dravo-cli COMMAND --help: the command&apos;s options)

Commands:
%1
Port: --port, else MORVIN.INI in the working folder, else COM2 (/dev/ttyS1).
Exit code: 0 done, 1 the unit did not answer or a check failed (diff: the images differ),
2 wrong usage or file, 3 the port cannot be opened.
</translation>
    </message>
    <message>
        <source>sériové porty počítače s popisem a USB identifikací</source>
        <translation>the computer&apos;s serial ports with their description and USB identification</translation>
    </message>
    <message>
        <source>načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text</source>
        <translation>reads the register block (two equal reads) into *.cfg, as text without -o</translation>
    </message>
    <message>
        <source>odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ
      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>sends the image from *.cfg and checks it by reading; --eeprom then RAM to EEPROM; the unit&apos;s settings
      are first saved to data/zaloha (if that fails: code 1, --no-backup goes on without a backup)</translation>
    </message>
    <message>
        <source>diagnostický blok jako na stránce diagnostiky; --json pro stroje</source>
        <translation>the diagnostics block as on the diagnostics page; --json for machines</translation>
    </message>
    <message>
        <source>živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy</source>
        <translation>live values, a line per frame; --csv in the drive recording&apos;s columns</translation>
    </message>
    <message>
        <source>obraz registrů ze *.cfg jako text</source>
        <translation>the register image from *.cfg as text</translation>
    </message>
    <message>
        <source>porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0</source>
        <translation>compares two *.cfg and lists the registers that differ; code 1 if they differ, else 0</translation>
    </message>
    <message>
        <source>tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha
      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)</source>
        <translation>factory RESET of the unit; refused without --yes; the unit&apos;s settings are first saved to data/zaloha
      (if that fails: code 1, --no-backup goes on without a backup)</translation>
    </message>
    <message>
        <source>smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky</source>
        <translation>clears the error counts in the unit and checks them by reading the diagnostics</translation>
    </message>
    <message>
        <source>vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, forget smaže jméno a telefon zákazníka (technická historie zůstane)</source>
        <translation>vehicles in the history: add creates a vehicle and prints its number, list lists them, show shows one, forget deletes the customer&apos;s name and phone (the technical history stays)</translation>
    </message>
    <message>
        <source>události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)</source>
        <translation>the vehicle&apos;s events in time order (reads, sends, copies to EEPROM, resets, diagnostics…)</translation>
    </message>
    <message>
        <source>neznámá akce „%1“: add, list, show nebo forget</source>
        <translation>unknown action “%1”: add, list, show or forget</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 v historii není</source>
        <translation>no vehicle with plate %1 in the history</translation>
    </message>
    <message>
        <source>rok výroby „%1“ není rok (1900 až 2100)</source>
        <translation>year of manufacture “%1” is not a year (1900 to 2100)</translation>
    </message>
    <message>
        <source>Použití: dravo-cli %1</source>
        <translation>Usage: dravo-cli %1</translation>
    </message>
    <message>
        <source>neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)</source>
        <translation>unknown command “%1” (dravo-cli --help lists the commands)</translation>
    </message>
    <message>
        <source>%1: neznámá volba „%2“</source>
        <translation>%1: unknown option “%2”</translation>
    </message>
    <message>
        <source>volba %1 potřebuje hodnotu</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>%1 potřebuje souborů: %2</source>
        <translation>%1 needs files: %2</translation>
    </message>
    <message>
        <source>--seconds „%1“ není celé číslo 1 až 86400</source>
        <translation>--seconds “%1” is not a whole number 1 to 86400</translation>
    </message>
    <message>
        <source>čtení registrů</source>
        <translation>register read</translation>
    </message>
    <message>
        <source>čtení diagnostiky</source>
        <translation>diagnostics read</translation>
    </message>
    <message>
        <source>ŘJ neodpověděla na %1</source>
        <translation>the unit did not answer the %1</translation>
    </message>
    <message>
        <source>dvě čtení se neshodla (%1): spojení je rušené</source>
        <translation>two reads disagreed (%1): the line is disturbed</translation>
    </message>
    <message>
        <source>ŘJ nedokončila výměnu včas</source>
        <translation>the unit did not finish the exchange in time</translation>
    </message>
    <message>
        <source>%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)</source>
        <translation>%1: damaged configuration file (it has 34 bytes, the first 0x01, the last 0x03)</translation>
    </message>
    <message>
        <source>ŘJ nedrží všechny odeslané hodnoty (%1)</source>
        <translation>the unit does not hold all the values sent (%1)</translation>
    </message>
    <message>
        <source>tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes</source>
        <translation>a factory RESET overwrites the unit&apos;s settings; confirm it with --yes</translation>
    </message>
    <message>
        <source>ŘJ neposlala žádné živé hodnoty</source>
        <translation>the unit sent no live values</translation>
    </message>
    <message>
        <source>počty chyb po smazání nejsou nulové</source>
        <translation>the error counts are not zero after clearing</translation>
    </message>
    <message>
        <source>počítač nemá žádný sériový port</source>
        <translation>the computer has no serial port</translation>
    </message>
    <message>
        <source>%1: nadbytečný argument „%2“</source>
        <translation>%1: superfluous argument “%2”</translation>
    </message>
    <message>
        <source>ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms</source>
        <translation>the unit stopped answering: no live values for %1 ms</translation>
    </message>
    <message>
        <source>databáze %1 nelze použít: %2</source>
        <translation>database %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass</source>
        <translation>a password does not belong in the address: the program stores it nowhere; put it in PGPASSWORD or ~/.pgpass</translation>
    </message>
    <message>
        <source>adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>a server address has the form postgresql://USER@HOST:PORT/DATABASE</translation>
    </message>
    <message>
        <source>historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.</source>
        <translation>the vehicle history (%1) cannot be opened: %2. Work with the unit goes on without the history.</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie</source>
        <translation>the history file %1 is damaged: it was moved to %2 and a new history begins</translation>
    </message>
    <message>
        <source>historii zapsala novější verze programu (schéma %1, tento program zná %2)</source>
        <translation>the history was written by a newer version of the program (schema %1, this program knows %2)</translation>
    </message>
    <message>
        <source>do historie nelze zapsat: %1</source>
        <translation>the history cannot be written: %1</translation>
    </message>
    <message>
        <source>vozidlo s SPZ %1 už v historii je</source>
        <translation>a vehicle with plate %1 is already in the history</translation>
    </message>
    <message>
        <source>SPZ vozidla chybí</source>
        <translation>the vehicle&apos;s plate is missing</translation>
    </message>
    <message>
        <source>neznámé vozidlo</source>
        <translation>unknown vehicle</translation>
    </message>
    <message>
        <source>Vozidlo poznáno podle nastavení ŘJ: %1</source>
        <translation>Vehicle recognised by the unit&apos;s settings: %1</translation>
    </message>
    <message>
        <source>Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.</source>
        <translation>The unit&apos;s settings match several vehicles (%1): choose the right one.</translation>
    </message>
    <message>
        <source>Vozidlo %1: tato návštěva se zapisuje do jeho historie.</source>
        <translation>Vehicle %1: this visit is written to its history.</translation>
    </message>
    <message>
        <source>%1, %2 km</source>
        <translation>%1, %2 km</translation>
    </message>
    <message>
        <source>Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.</source>
        <translation>Delete the customer&apos;s name and phone of vehicle %1? The technical history stays.</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>hledat SPZ, VIN nebo zákazníka</source>
        <translation>search plate, VIN or customer</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy</source>
        <translation>Plate|VIN|Vehicle|Customer|Phone|Last visit</translation>
    </message>
    <message>
        <source>SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG</source>
        <translation>Plate|VIN|Make|Model|Engine|Year|Customer|Phone|LPG fitted</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Zapomenout zákazníka</source>
        <translation>Forget the customer</translation>
    </message>
    <message>
        <source>Historie…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>Dílna…</source>
        <translation>Workshop…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.</source>
        <translation>The vehicle history is not available now; the message when it was opened said why.</translation>
    </message>
    <message>
        <source>Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k dispozici.</source>
        <translation>The vehicle history cannot be written: %1. Work with the unit goes on; what waits is written once the history is available again.</translation>
    </message>
    <message>
        <source>Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.</source>
        <translation>The vehicle history is available again; everything that waited is written.</translation>
    </message>
    <message>
        <source>Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.</source>
        <translation>%1 could not be written to the vehicle history; they are lost when the program closes.</translation>
    </message>
    <message>
        <source>Historie vozidla %1</source>
        <translation>History of vehicle %1</translation>
    </message>
    <message>
        <source>Čas|Událost|Podrobnosti</source>
        <translation>Time|Event|Details</translation>
    </message>
    <message>
        <source>Čítače chyb (bohatá / chudá) při návštěvách</source>
        <translation>Error counters (rich / lean) at the visits</translation>
    </message>
    <message>
        <source>Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum</source>
        <translation>Date|Idle|Small load|Large load|Maximum</translation>
    </message>
    <message>
        <source>Obnovit tento stav</source>
        <translation>Restore this state</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Přidat poznámku</source>
        <translation>Add a note</translation>
    </message>
    <message>
        <source>Stav z %1 je na obrazovce jako neodeslané změny.</source>
        <translation>The state of %1 is on the screen as unsent changes.</translation>
    </message>
    <message>
        <source>beze změny</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>změněno registrů: %1</source>
        <translation>registers changed: %1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Nejprve vyberte vozidlo (Ctrl+U).</source>
        <translation>First choose a vehicle (Ctrl+U).</translation>
    </message>
    <message>
        <source>čtení z ŘJ</source>
        <translation>read from the unit</translation>
    </message>
    <message>
        <source>odeslání do ŘJ</source>
        <translation>sent to the unit</translation>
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
        <translation>factory settings</translation>
    </message>
    <message>
        <source>diagnostika</source>
        <translation>diagnostics</translation>
    </message>
    <message>
        <source>smazání chyb</source>
        <translation>errors cleared</translation>
    </message>
    <message>
        <source>servisní záznam</source>
        <translation>service record</translation>
    </message>
    <message>
        <source>servisní zpráva</source>
        <translation>service report</translation>
    </message>
    <message>
        <source>záznam jízdy</source>
        <translation>drive recording</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Dílna a technik</source>
        <translation>Workshop and technician</translation>
    </message>
    <message>
        <source>Název dílny|Adresa|Telefon|Technik|Databáze historie</source>
        <translation>Workshop name|Address|Phone|Technician|History database</translation>
    </message>
    <message>
        <source>prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE</source>
        <translation>empty: data/historie.sqlite; server: postgresql://USER@HOST:PORT/DATABASE</translation>
    </message>
    <message>
        <source>Jiná databáze historie platí od příštího spuštění programu.</source>
        <translation>Another history database takes effect at the next start of the program.</translation>
    </message>
    <message>
        <source>Dílna</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Vozidlo a zákazník</source>
        <translation>Vehicle and customer</translation>
    </message>
    <message>
        <source>SPZ|VIN|Vozidlo|Zákazník|Telefon</source>
        <translation>Plate|VIN|Vehicle|Customer|Phone</translation>
    </message>
    <message>
        <source>Změny nastavení při této návštěvě</source>
        <translation>Settings changes at this visit</translation>
    </message>
    <message>
        <source>Nastavení se při této návštěvě neměnilo.</source>
        <translation>The settings did not change at this visit.</translation>
    </message>
    <message>
        <source>Technik: %1</source>
        <translation>Technician: %1</translation>
    </message>
    <message>
        <source>Podpis technika: ________________________</source>
        <translation>Technician&apos;s signature: ________________________</translation>
    </message>
    <message>
        <source>z historie…</source>
        <translation>from the history…</translation>
    </message>
    <message>
        <source>Historie vybraného vozidla nemá žádné nastavení ŘJ.</source>
        <translation>The chosen vehicle&apos;s history holds no unit settings.</translation>
    </message>
    <message>
        <source>%1: nelze zapsat (%2)</source>
        <translation>%1: cannot be written (%2)</translation>
    </message>
    <message>
        <source>dravo-cli live: %1 za %2 s</source>
        <translation>dravo-cli live: %1 in %2 s</translation>
    </message>
    <message>
        <source>Zprávy programu</source>
        <translation>Program messages</translation>
    </message>
    <message>
        <source>simulovaná ŘJ</source>
        <translation>simulated unit</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>błendy %1: bogata %2, uboga %3</source>
        <translation>errors %1: rich %2, lean %3</translation>
    </message>
    <message>
        <source>Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.</source>
        <translation>Language of the program: source (the unit&apos;s texts), cs, pl or en; else the language chosen in the window.</translation>
    </message>
    <message>
        <source>Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.</source>
        <translation>Unknown language “%1”: give source, cs, pl or en.</translation>
    </message>
    <message>
        <source>Jiný jazyk platí od příštího spuštění programu.</source>
        <translation>Another language takes effect at the next start of the program.</translation>
    </message>
    <message>
        <source>Jazyk programu</source>
        <translation>Language of the program</translation>
    </message>
    <message>
        <source>původní texty jednotky</source>
        <translation>the unit&apos;s original texts</translation>
    </message>
    <message>
        <source>history export SPZ --csv SOUBOR</source>
        <translation>history export PLATE --csv FILE</translation>
    </message>
    <message>
        <source>nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní</source>
        <translation>the unit&apos;s settings cannot be saved as a backup before the change (%1); --no-backup goes on without it</translation>
    </message>
    <message>
        <source>Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, pak se znovu přihlásit.</source>
        <translation>To open a serial port, a user must be in the dialout group: sudo adduser $USER dialout, then log in again.</translation>
    </message>
    <message>
        <source>Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI (tak program spouští nabídka plochy).</source>
        <translation>Works in the folder ~/Dravo, made on first start with the example MORVIN.INI (the desktop menu starts the program so).</translation>
    </message>
    <message>
        <source>%1 (používá se)</source>
        <translation>%1 (in use)</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MAX (%3) a směs byla %4 % času chudá; ŘJ ji nemohla obohatit.</source>
        <translation>%1: the stepper stood at MAX (%3) %2 % of the time and the mixture was lean %4 % of the time; the unit could not enrich it.</translation>
    </message>
    <message>
        <source>%1: krokový motor stál %2 % času na MIN (%3) a směs byla %4 % času bohatá; ŘJ ji nemohla ochudit.</source>
        <translation>%1: the stepper stood at MIN (%3) %2 % of the time and the mixture was rich %4 % of the time; the unit could not lean it.</translation>
    </message>
    <message>
        <source>Sonda %1 s nepřekročila práh, ač se krokový motor pohnul o %2 v %3 oblastech: zkontrolujte sondu, její zapojení a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>The probe did not cross the threshold for %1 s although the stepper moved %2 in %3 regions: check the probe, its wiring and the probe type setting. No register is proposed.</translation>
    </message>
    <message>
        <source>málo dat</source>
        <translation>too little data</translation>
    </message>
    <message>
        <source>v pořádku</source>
        <translation>healthy</translation>
    </message>
    <message>
        <source>drží na MAX</source>
        <translation>held at MAX</translation>
    </message>
    <message>
        <source>drží na MIN</source>
        <translation>held at MIN</translation>
    </message>
    <message>
        <source>Návrh: %1 (%2) %3 → %4. %5</source>
        <translation>Proposal: %1 (%2) %3 → %4. %5</translation>
    </message>
    <message>
        <source>%1: záznam nelze přečíst (%2)</source>
        <translation>%1: the recording cannot be read (%2)</translation>
    </message>
    <message>
        <source>%1 není záznam jízdy (chybí hlavička s obrazem registrů nebo živé hodnoty)</source>
        <translation>%1 is not a drive recording (the header with the register image or the live values are missing)</translation>
    </message>
    <message>
        <source>vyhodnotí záznam jízdy po oblastech zatížení a navrhne, který limit změnit; --json pro stroje</source>
        <translation>judges a drive recording per load region and proposes which limit to change; --json for machines</translation>
    </message>
    <message>
        <source>Vyhodnocení jízdy</source>
        <translation>Drive evaluation</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Test emulace během jízdy: %1.</source>
        <translation>Emulation test during the drive: %1.</translation>
    </message>
    <message>
        <source>nastavení ŘJ se před změnou neuložilo jako záloha (%1); pokračuje se bez ní (--no-backup)</source>
        <translation>the unit&apos;s settings were not saved as a backup before the change (%1); going on without it (--no-backup)</translation>
    </message>
    <message>
        <source>odpověděla jiná ŘJ, než se kterou příkaz začal; nic dalšího se neodeslalo</source>
        <translation>another unit answered than the one the command began with; nothing more was sent</translation>
    </message>
    <message>
        <source>je to odkaz, který nikam nevede</source>
        <translation>it is a link that leads nowhere</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo. Čtení se každou sekundu opakuje.</source>
        <translation>The unit&apos;s settings could not be read: what it holds is not known. The read is repeated every second.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ se nepodařilo přečíst: co drží, není známo, a požadavky, které na čtení čekaly, se neodeslaly. Čtení se každou sekundu opakuje.</source>
        <translation>The unit&apos;s settings could not be read: what it holds is not known, and the requests waiting for the read were not sent. The read is repeated every second.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ je znovu načteno.</source>
        <translation>The unit&apos;s settings are read again.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ: požadavky, které čekaly na odeslání do předchozí, se neodeslaly.</source>
        <translation>Another unit is behind the cable: the requests waiting to go to the previous one were not sent.</translation>
    </message>
    <message>
        <source>Nastavení ŘJ změnil jiný program</source>
        <translation>Another program changed the unit&apos;s settings</translation>
    </message>
    <message>
        <source>Co drží ŘJ, není známo: její nastavení se nepodařilo přečíst. Registr se neodešle; zapsat ho lze, až ŘJ znovu odpoví a její nastavení se načte.</source>
        <translation>What the unit holds is not known: its settings could not be read. The register is not sent; it can be written once the unit answers again and its settings are read.</translation>
    </message>
    <message>
        <source>Totéž nastavení drží ŘJ %1 vozidel: po přerušení spojení nelze poznat, která je za kabelem. Vyberte vozidlo (nebo načtěte diagnostiku, podle níž se ŘJ příště rozliší).</source>
        <translation>The units of %1 vehicles hold the same settings: after the interruption it cannot be told which is behind the cable. Choose the vehicle (or read the diagnostics, by which the units are told apart next time).</translation>
    </message>
    <message>
        <source>, ztráty na lince %1 %</source>
        <translation>, %1 % lost on the line</translation>
    </message>
    <message>
        <source>sloupec shown není 0 ani 1</source>
        <translation>the shown column is neither 0 nor 1</translation>
    </message>
    <message>
        <source>soubor historie %1 je poškozený a nelze ho přesunout stranou (%2): zůstává, jak je</source>
        <translation>the history file %1 is damaged and cannot be moved aside (%2): it is left as it is</translation>
    </message>
    <message>
        <source>historii právě drží jiný program</source>
        <translation>another program holds the history just now</translation>
    </message>
    <message>
        <source>do souboru historie ani jeho složky nelze zapisovat</source>
        <translation>neither the history file nor its folder can be written</translation>
    </message>
    <message>
        <source>disk hlásí chybu čtení nebo zápisu</source>
        <translation>the disk reports a read or write error</translation>
    </message>
    <message>
        <source>disk je plný</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>Do historie vozidel se zatím nepodařilo zapsat %1. Zůstávají uloženy ve složce data a zapíší se při příštím spuštění programu.</source>
        <translation>%1 could not be written to the vehicles&apos; history yet. They are kept in the data folder and will be written when the program next starts.</translation>
    </message>
    <message>
        <source>záznam %1 je poškozený na řádku %2 (%3)</source>
        <translation>the recording %1 is damaged at line %2 (%3)</translation>
    </message>
    <message>
        <source>Databáze historie odmítla jeden záznam (%1). Je odložen v souboru %2; ostatní se zapisují dál.</source>
        <translation>The history database refused one record (%1). It is kept in the file %2; the others go on being written.</translation>
    </message>
    <message>
        <source>načítá se…</source>
        <translation>loading…</translation>
    </message>
    <message>
        <source>Databáze historie neodpovídá už %1 s. Práce s ŘJ jde dál bez ní; co čeká, se zapíše, až odpoví.</source>
        <translation>The history database has not answered for %1 s. Work with the unit goes on without it; what waits will be written once it answers.</translation>
    </message>
    <message>
        <source>%1: MIN (%2) je nad MAX (%3), meze jsou obráceně. Pro tuto oblast se nic nenavrhuje; opravte nejprve meze.</source>
        <translation>%1: MIN (%2) is above MAX (%3), the limits are upside down. Nothing is proposed for this region; put the limits right first.</translation>
    </message>
    <message>
        <source>meze obráceně</source>
        <translation>limits upside down</translation>
    </message>
    <message>
        <source>Vozidlo %1 se do historie neuložilo: databáze neodpověděla včas. Zadejte ho prosím při příštím spuštění znovu.</source>
        <translation>Vehicle %1 was not saved in the history: the database did not answer in time. Please enter it again at the next start.</translation>
    </message>
    <message>
        <source>řádek je delší než %1 znaků</source>
        <translation>a line is longer than %1 characters</translation>
    </message>
    <message>
        <source>oblast|s|z toho čistých s|návštěv|bohatá %|chudá %|přechodů/s|nejdéle bez přechodu s|poloha min/med/max|na MAX %|na MIN %|závěr</source>
        <translation>region|s|of which clean s|visits|rich %|lean %|crossings/s|longest without crossing s|position min/med/max|at MAX %|at MIN %|verdict</translation>
    </message>
    <message>
        <source>Sonda nikde nepřekračuje práh a krokový motor stojí na mezi v %1 oblastech: zkontrolujte zapojení sondy a nastavení typu sondy. Žádný registr se nenavrhuje.</source>
        <translation>The probe crosses the threshold nowhere and the stepper stands at a limit in %1 regions: check the probe&apos;s wiring and the probe type setting. No register is proposed.</translation>
    </message>
    <message>
        <source>držte volnoběh ještě %1 s</source>
        <translation>hold the idle %1 s more</translation>
    </message>
    <message>
        <source>jeďte s malým zatížením ještě %1 s</source>
        <translation>drive at small load %1 s more</translation>
    </message>
    <message>
        <source>zrychlete do velkého zatížení a držte ho ještě %1 s</source>
        <translation>accelerate into large load and hold it %1 s more</translation>
    </message>
    <message>
        <source>plný plyn ještě %1 s, kde je to bezpečné</source>
        <translation>full throttle %1 s more, where it is safe</translation>
    </message>
    <message>
        <source>vyhodnoceno</source>
        <translation>judged</translation>
    </message>
    <message>
        <source>Vyhodnocené oblasti: %1.</source>
        <translation>Regions judged: %1.</translation>
    </message>
    <message>
        <source>Žádná oblast nebyla projeta dost dlouho, aby byla vyhodnocena.</source>
        <translation>No region was driven long enough to be judged.</translation>
    </message>
    <message>
        <source>%1: jen %2 čistých snímků, k závěru je potřeba aspoň %3 (snímky jdou příliš řídce).</source>
        <translation>%1: only %2 clean frames; a conclusion needs at least %3 (the frames come too far apart).</translation>
    </message>
    <message>
        <source>%1: čistá jízda tu trvala jen %2 s, k závěru je potřeba aspoň %3 s (bez zahřívání, brzdění motorem, obohacení po sešlápnutí plynu, testu emulace a mezer mezi snímky).</source>
        <translation>%1: clean driving here lasted only %2 s; a conclusion needs at least %3 s (without the warm-up, engine braking, the enrichment after opening the throttle, the emulation test and gaps between frames).</translation>
    </message>
    <message>
        <source>%1: %2 je už na %3 a dál nejde; příčina není v mezi (zkontrolujte tlak plynu, vstřikovače a sondu).</source>
        <translation>%1: %2 is at %3 already and can go no further; the cause is not the limit (check the gas pressure, the injectors and the probe).</translation>
    </message>
    <message>
        <source>nejprve opravte obrácené meze</source>
        <translation>first put the upside-down limits right</translation>
    </message>
    <message>
        <source>nejprve zkontrolujte sondu</source>
        <translation>first check the probe</translation>
    </message>
    <message>
        <source>řádek nemá %1 sloupců</source>
        <translation>the line does not have %1 columns</translation>
    </message>
    <message>
        <source>Před poslední změnou mezí a po ní:</source>
        <translation>Before the last change of the limits and since:</translation>
    </message>
    <message>
        <source>%1: bohatá %2 → %3 %, chudá %4 → %5 %, přechodů/s %6 → %7, na mezi %8 → %9 %</source>
        <translation>%1: rich %2 → %3 %, lean %4 → %5 %, crossings/s %6 → %7, at a limit %8 → %9 %</translation>
    </message>
    <message>
        <source>vyhodnocení jízdy</source>
        <translation>drive judged</translation>
    </message>
    <message>
        <source>%1 %2 s: %3, bohatá %4 %, chudá %5 %, přechodů/s %6, na mezi %7 %</source>
        <translation>%1 %2 s: %3, rich %4 %, lean %5 %, crossings/s %6, at a limit %7 %</translation>
    </message>
    <message>
        <source>v historii zatím není žádné vozidlo; přidáte ho příkazem dravo-cli vehicle add --plate SPZ [--customer JMÉNO] [--phone TELEFON]</source>
        <translation>no vehicle in the history yet; add one with dravo-cli vehicle add --plate PLATE [--customer NAME] [--phone PHONE]</translation>
    </message>
    <message>
        <source>Nastavení a data: %1</source>
        <translation>Settings and data: %1</translation>
    </message>
    <message>
        <source>zápisem registru</source>
        <translation>writing a register</translation>
    </message>
    <message>
        <source>Zatímco otázka čekala na odpověď, za kabelem odpověděla jiná ŘJ (nebo se změnilo její nastavení či stav tachometru). Odpověď platila pro předchozí stav, a proto se nic neprovedlo; otázka se nyní položí znovu.</source>
        <translation>While the question waited for an answer, another unit answered behind the cable (or its settings or the mileage changed). The answer was about what was there before, so nothing was done; the question is asked again now.</translation>
    </message>
    <message>
        <source>ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo ho změnil jiný program). Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení této ŘJ.</source>
        <translation>The unit on the port holds other settings than the program last knew of it (another car, or another program changed them). Registers that differ: %1.

%2
The screen now shows this unit&apos;s settings.</translation>
    </message>
    <message>
        <source>Za kabelem je jiná ŘJ (podle diagnostiky), se stejným nastavením, jako měla předchozí. Její diagnostika se nyní musí načíst znovu.</source>
        <translation>Another unit is behind the cable (its diagnostics say so), with the same settings as the one before. Its diagnostics must now be read again.</translation>
    </message>
    <message>
        <source>Načtené nastavení patří jiné ŘJ, než o jaké program dosud věděl.</source>
        <translation>The settings read belong to another unit than the program knew of.</translation>
    </message>
    <message>
        <source>Tatáž ŘJ (podle diagnostiky) drží jiné nastavení, než jaké o ní program naposledy věděl: změnil ho jiný program. Liší se registrů: %1.

%2
Na obrazovce je nyní nastavení ŘJ.</source>
        <translation>The same unit (its diagnostics say so) holds other settings than the program last knew of: another program changed them. Registers that differ: %1.

%2
The screen now shows the unit&apos;s settings.</translation>
    </message>
    <message>
        <source>Předchozí obraz i s neodeslanými změnami je v porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho nepřevezmete.</source>
        <translation>The previous image, with its unsent changes, is in the comparison (Ctrl+D) as “before the interruption”; nothing of it is sent to the unit until you take it over.</translation>
    </message>
    <message>
        <source>Neodeslané změny této ŘJ</source>
        <translation>This unit&apos;s unsent changes</translation>
    </message>
    <message>
        <source>Podle nastavení je to ŘJ, která už byla za kabelem: když ji vystřídala jiná, program uchoval její neodeslané změny (registrů: %1).

%2
Vrátit je na obrazovku jako neodeslané změny? Jinak zůstanou v porovnání (Ctrl+D) jako „před přerušením“.</source>
        <translation>By its settings this is a unit that was behind the cable before: when another took its place, the program kept its unsent changes (registers: %1).

%2
Put them back on the screen as unsent changes? Otherwise they stay in the comparison (Ctrl+D) as “before the interruption”.</translation>
    </message>
    <message>
        <source>Vrátit změny na obrazovku</source>
        <translation>Put the changes back on the screen</translation>
    </message>
    <message>
        <source>Ponechat v porovnání</source>
        <translation>Keep in the comparison</translation>
    </message>
    <message>
        <source>neodeslané změny ŘJ za kabelem</source>
        <translation>unsent changes of the unit behind the cable</translation>
    </message>
    <message>
        <source>neodeslané změny jiné ŘJ (uchované naposledy)</source>
        <translation>unsent changes of another unit (kept last)</translation>
    </message>
    <message>
        <source>nastavení ŘJ po změně se neuložilo jako záloha (%1); změna v ŘJ je provedena</source>
        <translation>the unit&apos;s settings after the change were not kept as a backup (%1); the change in the unit is made</translation>
    </message>
    <message>
        <source>obraz je odeslán do RAM ŘJ a ověřen, do EEPROM se ale neuložil (%1); po vypnutí zapalování se ztratí</source>
        <translation>the image was sent to the unit&apos;s RAM and verified, but not saved to its EEPROM (%1); it is lost when the ignition is switched off</translation>
    </message>
    <message>
        <source>ŘJ se načetla; registry zadané před tím (%1) zůstávají na obrazovce jako neodeslané změny.</source>
        <translation>The unit was read; the registers typed before that (%1) stay on the screen as unsent changes.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>soubor nebo složka neexistuje</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>operace není povolena</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>zařízení používá jiný program</source>
        <translation>another program is using the device</translation>
    </message>
    <message>
        <source>na disku není místo</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>překročena kvóta disku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>zařízení neexistuje (odpojeno?)</source>
        <translation>no such device (unplugged?)</translation>
    </message>
    <message>
        <source>není to sériový port</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>už existuje</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu zařízení</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>program má otevřeno příliš mnoho souborů</source>
        <translation>the program has too many open files</translation>
    </message>
    <message>
        <source>systém má otevřeno příliš mnoho souborů</source>
        <translation>the system has too many open files</translation>
    </message>
    <message>
        <source>cesta obsahuje smyčku odkazů</source>
        <translation>the path holds a loop of links</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zařízení je dočasně nedostupné</source>
        <translation>the device is temporarily unavailable</translation>
    </message>
    <message>
        <source>vypršel časový limit</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>neplatný parametr</source>
        <translation>invalid argument</translation>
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
        <translation>Record</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Porovnat</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Vozidla</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Zprávy</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Poškozený konfigurační soubor!</source>
        <translation>Damaged configuration file!</translation>
    </message>
    <message>
        <source>Pozor v pracovním adresáři není morvin.ini<byte value="xd"/>
Použijí se defaultní hodnoty</source>
        <translation>Caution: there is no morvin.ini in the working folder<byte value="xd"/>
Default values are used</translation>
    </message>
    <message>
        <source>Pozor !!!</source>
        <translation>Caution !!!</translation>
    </message>
    <message>
        <source>Opravdu provést tovární RESET ?</source>
        <translation>Really do a factory RESET ?</translation>
    </message>
    <message>
        <source>Přeruš emulace</source>
        <translation>Stop emulation</translation>
    </message>
    <message>
        <source>Spusť emulace volnoběh</source>
        <translation>Start idle emulation</translation>
    </message>
    <message>
        <source>Spusť emulace zvyšené</source>
        <translation>Start load emulation</translation>
    </message>
    <message>
        <source>Spusť emulace zvýšené</source>
        <translation>Start load emulation</translation>
    </message>
    <message>
        <source>Uložit konfiguraci do souboru</source>
        <translation>Save configuration to file</translation>
    </message>
    <message>
        <source>Vyber soubor s konfigurací</source>
        <translation>Choose a configuration file</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Attention !!!</source>
        <translation>Attention !!!</translation>
    </message>
    <message>
        <source>Czy zmienić przebieg ?</source>
        <translation>Change the mileage ?</translation>
    </message>
    <message>
        <source>Nastawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>odczyt </source>
        <translation>readout</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Lambda / TPS status</source>
        <translation>Lambda / TPS status</translation>
    </message>
    <message>
        <source>On board diagnostics</source>
        <translation>On-board diagnostics</translation>
    </message>
    <message>
        <source>granica lambdy</source>
        <translation>lambda threshold</translation>
    </message>
    <message>
        <source>czas ignor lambgy</source>
        <translation>lambda ignore time</translation>
    </message>
    <message>
        <source>pozycja wyjśćiowa</source>
        <translation>start position</translation>
    </message>
    <message>
        <source> Aktualní </source>
        <translation> Current </translation>
    </message>
    <message>
        <source>Poloha</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>bohatá/chudá</source>
        <translation>rich/lean</translation>
    </message>
    <message>
        <source>Odešli do ŘJ</source>
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Načti z ŘJ</source>
        <translation>Read unit</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tovární reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>dane naczytane</source>
        <translation>data read</translation>
    </message>
    <message>
        <source>bieg jałowy</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>małe obciążenie</source>
        <translation>small load</translation>
    </message>
    <message>
        <source>duże obciążenie</source>
        <translation>large load</translation>
    </message>
    <message>
        <source>maxymalne</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>wprowadź do databazy</source>
        <translation>save to database</translation>
    </message>
    <message>
        <source>czytaj z databazy</source>
        <translation>read from database</translation>
    </message>
    <message>
        <source>typ sondy lambda</source>
        <translation>lambda probe type</translation>
    </message>
    <message>
        <source>typ emulacji lambdy</source>
        <translation>lambda emulation type</translation>
    </message>
    <message>
        <source>odcienta</source>
        <translation>cut off</translation>
    </message>
    <message>
        <source>równoległa</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>stała</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>zmienna</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>lambda</source>
        <translation>lambda</translation>
    </message>
    <message>
        <source>normalna  1V = bogata</source>
        <translation>normal  1V = rich</translation>
    </message>
    <message>
        <source>odwrotna  1V = uboga</source>
        <translation>inverse  1V = lean</translation>
    </message>
    <message>
        <source>wzrastająncy</source>
        <translation>rising</translation>
    </message>
    <message>
        <source>malejąoncy</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>Hranice  Min 1</source>
        <translation>Limit  Min 1</translation>
    </message>
    <message>
        <source>Hranice Max 1</source>
        <translation>Limit Max 1</translation>
    </message>
    <message>
        <source>Hranice  Min 2</source>
        <translation>Limit  Min 2</translation>
    </message>
    <message>
        <source>Hranice Max 2</source>
        <translation>Limit Max 2</translation>
    </message>
    <message>
        <source>powróć</source>
        <translation>back</translation>
    </message>
    <message>
        <source>odczyt zachowania lambdy</source>
        <translation>lambda behaviour test</translation>
    </message>
    <message>
        <source>obciążenie</source>
        <translation>load</translation>
    </message>
    <message>
        <source>versia</source>
        <translation>version</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>rok produkcji</source>
        <translation>year made</translation>
    </message>
    <message>
        <source>praca całkovita</source>
        <translation>total running time</translation>
    </message>
    <message>
        <source>praca na gazie</source>
        <translation>running on gas</translation>
    </message>
    <message>
        <source>przebieg</source>
        <translation>mileage</translation>
    </message>
    <message>
        <source>ostatni servis</source>
        <translation>last service</translation>
    </message>
    <message>
        <source>numer servisu</source>
        <translation>service number</translation>
    </message>
    <message>
        <source>błendy w czasie eksplatacji </source>
        <translation>errors in operation </translation>
    </message>
    <message>
        <source>maxymalne obciążenie</source>
        <translation>maximum load</translation>
    </message>
    <message>
        <source>bogata</source>
        <translation>rich</translation>
    </message>
    <message>
        <source>uboga</source>
        <translation>lean</translation>
    </message>
    <message>
        <source>kasowanie błędów</source>
        <translation>clear errors</translation>
    </message>
    <message>
        <source>odczytanie </source>
        <translation>read </translation>
    </message>
    <message>
        <source>zapis servisu</source>
        <translation>save service</translation>
    </message>
    <message>
        <source>1 granica TPSu</source>
        <translation>1st TPS threshold</translation>
    </message>
    <message>
        <source>2 garnica TPSu</source>
        <translation>2nd TPS threshold</translation>
    </message>
    <message>
        <source>3 granica TPSu</source>
        <translation>3rd TPS threshold</translation>
    </message>
    <message>
        <source>pozycia silnika krok.</source>
        <translation>stepper position</translation>
    </message>
    <message>
        <source>szybkość silnika krok.</source>
        <translation>stepper speed</translation>
    </message>
    <message>
        <source>zapisz</source>
        <translation>save</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>up</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>down</translation>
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
        <translation>Send to unit</translation>
    </message>
    <message>
        <source>Načíst z ŘJ</source>
        <translation>Read from unit</translation>
    </message>
    <message>
        <source>Bez jmena</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Nedefinováno</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Čeká na start</source>
        <translation>Waiting for start</translation>
    </message>
    <message>
        <source>Ohřev sondy</source>
        <translation>Probe heating</translation>
    </message>
    <message>
        <source>Test bohaté směsi</source>
        <translation>Rich mixture test</translation>
    </message>
    <message>
        <source>Test chudé směsi</source>
        <translation>Lean mixture test</translation>
    </message>
    <message>
        <source>Vyhodnocení</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Sonda nereaguje</source>
        <translation>Probe does not respond</translation>
    </message>
    <message>
        <source>Test volnoběhu v pořádku</source>
        <translation>Idle test OK</translation>
    </message>
    <message>
        <source>Test zátěže: bohatá směs</source>
        <translation>Load test: rich mixture</translation>
    </message>
    <message>
        <source>Test zátěže: chudá směs</source>
        <translation>Load test: lean mixture</translation>
    </message>
    <message>
        <source>Test zátěže v pořádku</source>
        <translation>Load test OK</translation>
    </message>
    <message>
        <source>Test přerušen jednotkou</source>
        <translation>Test stopped by the unit</translation>
    </message>
</context>
</TS>
