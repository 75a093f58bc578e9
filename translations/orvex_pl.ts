<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardAccessible</name>
    <message>
        <source>ORVEX board</source>
        <extracomment>The board&apos;s picture, for a screen reader; ORVEX is the board&apos;s maker.</extracomment>
        <translation>Płyta ORVEX</translation>
    </message>
    <message>
        <source>The jumpers for the selected processor: grey pins take a cap.</source>
        <translation>Zworki dla wybranego procesora: na szare piny zakłada się zworkę.</translation>
    </message>
    <message>
        <source>Your board as you read it: set each jumper&apos;s caps with the jumper&apos;s button.</source>
        <translation>Twoja płyta, tak jak ją odczytano: ustaw nasadki każdej zworki jej przyciskiem.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardCaptions</name>
    <message>
        <source>OPEN</source>
        <extracomment>The legend: the word beside the two white pins (no cap on them), the word for open of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (OPEN takes 33).</extracomment>
        <translation>ROZWARTA</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (CLOSE takes 39).</extracomment>
        <translation>ZWARTA</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <extracomment>The name of the list of processors, left of it. At most 62 pixels wide in the board&apos;s 11-pixel bold serif (CPU Type takes 56): the list begins there.</extracomment>
        <translation>Typ CPU</translation>
    </message>
</context>
<context>
    <name>orvex::BoardHelp</name>
    <message>
        <source>It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.</source>
        <translation>To układ pamięci podręcznej Pipeline Burst 256K. Układ 512K ma oznaczenie 64 x 32.</translation>
    </message>
    <message>
        <source>Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. </source>
        <translation>Nie zaleca się używania modułów DIMM i SIMM jednocześnie: skraca to żywotność modułu DIMM 3,3 V.</translation>
    </message>
    <message>
        <source>This motherboard will support DRAM size from 8MB to 512 MB .</source>
        <translation>Ta płyta główna obsługuje od 8 MB do 512 MB pamięci DRAM.</translation>
    </message>
    <message>
        <source>SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.</source>
        <translation>Moduły SIMM można instalować w gniazdach SIMM 1/2, SIMM 3/4 lub SIMM 1/2/3/4.</translation>
    </message>
    <message>
        <source>SIMM 1/2/3/4 are auto bank.</source>
        <translation>Banki SIMM 1/2/3/4 są ustawiane automatycznie.</translation>
    </message>
    <message>
        <source>SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.</source>
        <translation>Pamięć SDRAM musi być niebuforowaną pamięcią synchroniczną 3,3 V albo EDO 3,3 V.</translation>
    </message>
    <message>
        <source>An optional jumper for Green function.</source>
        <translation>Opcjonalna zworka funkcji Green (oszczędzania energii).</translation>
    </message>
    <message>
        <source>An optional jumper for Green feature. </source>
        <translation>Opcjonalna zworka trybu Green (oszczędzania energii).</translation>
    </message>
    <message>
        <source>Use for Cyrix CPU only.</source>
        <translation>Tylko dla procesorów Cyrix.</translation>
    </message>
    <message>
        <source>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</source>
        <translation>AWARD BIOS, wersja 4.51PG. BREVANE BIOS, wersja 3.01.</translation>
    </message>
    <message>
        <source>To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. then off, put the jumper back to 1-2.</source>
        <translation>Aby wyczyścić CMOS, przełóż zworkę na 2-3, włącz zasilanie na około 7 s, wyłącz je, a potem przełóż zworkę z powrotem na 1-2.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Zapisz rysunek jako…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;Read My Board</source>
        <translation>&amp;Odczytaj moją płytę</translation>
    </message>
    <message>
        <source>Set the caps on the drawing as they sit on your board, and see which processor it is set for</source>
        <translation>Ustaw zworki na rysunku tak, jak siedzą na twojej płycie, i zobacz, dla jakiego procesora jest ustawiona</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undoes the last change of the caps while a board is read; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <extracomment>Does again the change of the caps undone; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>orvex::CommandLine</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 nieustawiona</translation>
    </message>
    <message>
        <source>%1 set empty</source>
        <translation>%1 ustawiona, ale pusta</translation>
    </message>
    <message>
        <source>cannot open the window: no display answered (%1)</source>
        <translation>nie można otworzyć okna: żaden ekran nie odpowiedział (%1)</translation>
    </message>
    <message>
        <source>Qt: the platform to open the window on (xcb, wayland).</source>
        <translation>Qt: platforma, na której ma się otworzyć okno (xcb, wayland).</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins.</source>
        <translation>Qt: gdzie szukać wtyczek platformy.</translation>
    </message>
    <message>
        <source>Qt: the platform theme.</source>
        <translation>Qt: motyw platformy.</translation>
    </message>
    <message>
        <source>Qt: an extra plugin to load.</source>
        <translation>Qt: dodatkowa wtyczka do wczytania.</translation>
    </message>
    <message>
        <source>Qt: the X11 display to open the window on.</source>
        <translation>Qt: ekran X11, na którym ma się otworzyć okno.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place on an X11 screen.</source>
        <translation>Qt: położenie okna na ekranie X11.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place.</source>
        <translation>Qt: położenie okna.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s icon.</source>
        <translation>Qt: ikona okna.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s title.</source>
        <translation>Qt: tytuł okna.</translation>
    </message>
    <message>
        <source>Qt: the widget style.</source>
        <translation>Qt: styl widżetów.</translation>
    </message>
    <message>
        <source>Qt: a style sheet for the widgets.</source>
        <translation>Qt: arkusz stylów widżetów.</translation>
    </message>
    <message>
        <source>Qt: the session to restore.</source>
        <translation>Qt: sesja do przywrócenia.</translation>
    </message>
    <message>
        <source>Qt: the QML debugger&apos;s port.</source>
        <translation>Qt: port debugera QML.</translation>
    </message>
    <message>
        <source>Qt: lay the controls out right to left.</source>
        <translation>Qt: układ kontrolek od prawej do lewej.</translation>
    </message>
    <message>
        <source>Qt: count the widgets left at the end.</source>
        <translation>Qt: policz widżety pozostałe na końcu.</translation>
    </message>
    <message>
        <source>Lists the 31 processors, numbered from 1.</source>
        <translation>Wypisuje 31 procesorów, ponumerowanych od 1.</translation>
    </message>
    <message>
        <source>Prints the jumper settings for one processor: its number from --list, or words from its name (&quot;K6 PR233&quot;).</source>
        <translation>Wypisuje ustawienia zworek dla jednego procesora: jego numer z --list albo słowa z jego nazwy (&quot;K6 PR233&quot;).</translation>
    </message>
    <message>
        <source>which</source>
        <extracomment>The value --show takes, in the help: a processor&apos;s number or words of its name.
----------
The value --fit takes, in the help: a processor&apos;s number or words of its name.</extracomment>
        <translation>procesor</translation>
    </message>
    <message>
        <source>Names the processors a board is set for, from its jumpers as --show prints them, one to an argument (&quot;JP6 2-3&quot; &quot;JP9 rows B, C closed&quot;), or with - one to a line of standard input; any of the jumpers, in any order. With no processor set that way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 when none is, 2 when a setting cannot be read.</source>
        <extracomment>The examples in quotes must be written as --show writes them in this language.</extracomment>
        <translation>Podaje procesory, dla których ustawiona jest płyta, na podstawie jej zworek zapisanych tak, jak wypisuje je --show, po jednej w argumencie (&quot;JP6 2-3&quot; &quot;JP9 rzędy B, C zwarte&quot;) albo, z -, po jednej w wierszu standardowego wejścia; dowolne zworki, w dowolnej kolejności. Gdy żaden procesor nie jest tak ustawiony, wypisuje najbliższe i zworki, które się różnią. Kod wyjścia: 0, gdy znajdzie procesor, 1, gdy nie znajdzie żadnego, 2, gdy nie może odczytać ustawienia.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.
With no option it opens the window, where Ctrl+C copies the setting shown.
orvex --show N | orvex --identify - names processor N again.</source>
        <translation>Pokazuje, jak ustawić zworki płyty ORVEX Socket 7 dla montowanego procesora.
Bez opcji otwiera okno, w którym Ctrl+C kopiuje pokazane ustawienie.
orvex --show N | orvex --identify - znów podaje procesor N.</translation>
    </message>
    <message>
        <source>jumpers</source>
        <extracomment>The arguments of --identify, in the help; the same word as in &quot;[jumpers...|-]&quot;.</extracomment>
        <translation>zworki</translation>
    </message>
    <message>
        <source>With --identify: the board&apos;s jumpers, or - for standard input.</source>
        <translation>Z --identify: zworki płyty albo - dla standardowego wejścia.</translation>
    </message>
    <message>
        <source>[jumpers...|-]</source>
        <translation>[zworki...|-]</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>--identify - reads the jumpers from standard input alone; give them there or as arguments, not both</source>
        <translation>--identify - czyta zworki tylko ze standardowego wejścia; podaj je tam albo jako argumenty, nie na oba sposoby</translation>
    </message>
    <message>
        <source>--identify needs the board&apos;s jumpers as --show prints them (&quot;JP6 2-3&quot;), one to an argument, or - to read them from standard input</source>
        <translation>--identify wymaga zworek płyty zapisanych tak, jak wypisuje je --show (&quot;JP6 2-3&quot;), po jednej w argumencie, albo -, aby czytać je ze standardowego wejścia</translation>
    </message>
    <message>
        <source>--identify: %1 is longer than %2 characters: no jumper&apos;s setting is that long</source>
        <translation>--identify: %1 ma ponad %2 znaków: żadne ustawienie zworki nie jest tak długie</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected a jumper, JP1 to JP11, and its setting, such as &quot;JP6 2-3&quot;</source>
        <translation>--identify: %1, %2: oczekiwano zworki, od JP1 do JP11, i jej ustawienia, np. &quot;JP6 2-3&quot;</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected for %3: %4</source>
        <translation>--identify: %1, %2: oczekiwano dla %3: %4</translation>
    </message>
    <message>
        <source>--identify: %1, %2: %3 was read as %4 on %5 already</source>
        <translation>--identify: %1, %2: %3 odczytano już wcześniej jako: %4 (%5)</translation>
    </message>
    <message>
        <source>--identify: %1 held no jumper&apos;s setting (such as &quot;JP6 2-3&quot;)</source>
        <translation>--identify: w %1 nie ma ustawienia żadnej zworki (np. &quot;JP6 2-3&quot;)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowym wejściu</translation>
    </message>
    <message>
        <source>the arguments</source>
        <translation>argumentach</translation>
    </message>
    <message>
        <source>No processor in the chart is set this way. The nearest, 1 jumper away:</source>
        <translation>Żaden procesor z tabeli nie ma takiego ustawienia. Najbliższe różnią się 1 zworką:</translation>
    </message>
    <message numerus="yes">
        <source>No processor in the chart is set this way. The nearest, %n jumpers away:</source>
        <translation>
            <numerusform>Żaden procesor z tabeli nie ma takiego ustawienia. Najbliższe różnią się %n zworką:</numerusform>
            <numerusform>Żaden procesor z tabeli nie ma takiego ustawienia. Najbliższe różnią się %n zworkami:</numerusform>
            <numerusform>Żaden procesor z tabeli nie ma takiego ustawienia. Najbliższe różnią się %n zworkami:</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.%2 See --help.</source>
        <translation>Nieznana opcja &apos;%1&apos;.%2 Zobacz --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>nieoczekiwany argument &apos;%1&apos;. Zobacz --help.</translation>
    </message>
    <message>
        <source>--list, --show and --identify do not go together</source>
        <translation>--list, --show i --identify nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>--show takes one processor, given %1 times</source>
        <translation>--show przyjmuje jeden procesor, a podano go %1 razy</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); --help lists what works without one</source>
        <translation>brak ekranu, na którym można otworzyć okno (%1); --help wymienia, co działa bez niego</translation>
    </message>
    <message>
        <source>--identify: standard input holds more than %1 KB: no board&apos;s jumpers take that much; nothing was read</source>
        <translation>--identify: standardowe wejście zawiera ponad %1 KB: zworki żadnej płyty nie zajmują tyle miejsca; nic nie odczytano</translation>
    </message>
    <message>
        <source>%1 is no word for a jumper&apos;s caps</source>
        <extracomment>%1: a word of the user&apos;s, in quotes, that the program does not read.</extracomment>
        <translation>%1 nie jest słowem opisującym nasadki zworki</translation>
    </message>
    <message>
        <source>no cap of %1 sits on %2</source>
        <extracomment>%1: a jumper (&quot;JP7&quot;); %2: the user&apos;s pins or rows in quotes (&quot;2-4&quot;, &quot;G&quot;).</extracomment>
        <translation>na %2 nie zakłada się żadnej nasadki %1</translation>
    </message>
    <message>
        <source>%1 could be read two ways</source>
        <extracomment>%1: the user&apos;s words, in quotes, that leave two readings (&quot;or&quot;, &quot;2-3&quot; after &quot;1-2&quot;).</extracomment>
        <translation>%1 można odczytać na dwa sposoby</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: the line and what was expected for its jumper; %2: what is wrong with it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>With --identify: the processor to be fitted (as --show takes it); prints the moves that set the board for it.</source>
        <translation>Z --identify: montowany procesor (tak jak przyjmuje go --show); wypisuje czynności, które ustawią płytę dla tego procesora.</translation>
    </message>
    <message>
        <source>%1 %2: no processor has that number; the list runs from 1 to %3 (see --list)</source>
        <extracomment>%1 the option (--show, --fit), %2 the number given, %3 the list&apos;s last number.</extracomment>
        <translation>%1 %2: żaden procesor nie ma tego numeru; lista obejmuje numery od 1 do %3 (zob. --list)</translation>
    </message>
    <message>
        <source>%1 %2: no processor&apos;s name holds those words (see --list)</source>
        <translation>%1 %2: nazwa żadnego procesora nie zawiera tych słów (zob. --list)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 fits %n processors: %3; give more of the name, or the number</source>
        <translation>
            <numerusform>%1 %2 pasuje do %n procesora: %3; podaj więcej słów z nazwy albo numer</numerusform>
            <numerusform>%1 %2 pasuje do %n procesorów: %3; podaj więcej słów z nazwy albo numer</numerusform>
            <numerusform>%1 %2 pasuje do %n procesorów: %3; podaj więcej słów z nazwy albo numer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a processor: its number from 1 to %2, or words from its name</source>
        <translation>%1 wymaga procesora: jego numeru od 1 do %2 albo słów z jego nazwy</translation>
    </message>
    <message>
        <source>--fit goes with --identify: the board&apos;s jumpers, then the processor to be fitted</source>
        <translation>--fit działa razem z --identify: zworki płyty, a potem montowany procesor</translation>
    </message>
    <message>
        <source>--fit takes one processor, given %1 times</source>
        <translation>--fit przyjmuje jeden procesor, a podano go %1 razy</translation>
    </message>
    <message numerus="yes">
        <source> (%n more unknown)</source>
        <extracomment>After an unknown option: how many other options are not known either.</extracomment>
        <translation>
            <numerusform> (jeszcze %n nieznana)</numerusform>
            <numerusform> (jeszcze %n nieznane)</numerusform>
            <numerusform> (jeszcze %n nieznanych)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value. See --help.</source>
        <extracomment>%1: the option as typed, such as --show.</extracomment>
        <translation>%1 wymaga wartości. Zobacz --help.</translation>
    </message>
    <message>
        <source>%1 takes no value. See --help.</source>
        <extracomment>%1: the option as typed, such as --list.</extracomment>
        <translation>%1 nie przyjmuje wartości. Zobacz --help.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperControl</name>
    <message>
        <source>Space: the next place for the caps. A pin&apos;s number (a row&apos;s letter on JP9): a click on that pin.</source>
        <translation>Spacja: następne położenie zworek. Numer pinu (litera rzędu na JP9): kliknięcie tego pinu.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperWords</name>
    <message>
        <source>open</source>
        <comment>jumper</comment>
        <extracomment>A jumper with no cap on its pins (the manual&apos;s word for a bare jumper).</extracomment>
        <translation>rozwarta</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>jumper</comment>
        <extracomment>A two-pin jumper with its cap on (pins connected): the manual&apos;s word.</extracomment>
        <translation>zwarta</translation>
    </message>
    <message>
        <source>row %1 closed</source>
        <extracomment>JP9: one of its rows A to E capped; %1 is the row&apos;s letter, which stays as on the board.</extracomment>
        <translation>rząd %1 zwarty</translation>
    </message>
    <message>
        <source>rows %1 closed</source>
        <extracomment>JP9: several rows capped; %1 lists their letters (&quot;B, C, E&quot;).</extracomment>
        <translation>rzędy %1 zwarte</translation>
    </message>
    <message>
        <source>pins %1 closed</source>
        <extracomment>JP1: pairs of its pins 1 to 6 capped; %1 lists them (&quot;1 to 4&quot;, &quot;1-2, 5-6&quot;).</extracomment>
        <translation>piny %1 zwarte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>JP1: caps on neighbouring pairs, from pin %1 to pin %2 (&quot;1 to 4&quot;).</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows or runs of pins of one jumper (&quot;B, C, E&quot;; &quot;1-2, 5-6&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A jumper whose caps the user has not told.</extracomment>
        <translation>nieodczytana</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 for %4</source>
        <extracomment>A jumper that differs: %1 the jumper (&quot;JP3&quot;), %2 its caps on the user&apos;s board, %3 the caps the chart gives processor %4.</extracomment>
        <translation>%1: %2 na tej płycie, %3 dla %4</translation>
    </message>
    <message>
        <source>1-2, 2-3 or open</source>
        <extracomment>What --identify takes for a three-pin jumper.</extracomment>
        <translation>1-2, 2-3 albo rozwarta</translation>
    </message>
    <message>
        <source>closed or open</source>
        <extracomment>What --identify takes for a two-pin jumper.</extracomment>
        <translation>zwarta albo rozwarta</translation>
    </message>
    <message>
        <source>the rows of A to E that are closed (&quot;rows B, C closed&quot;), or open</source>
        <extracomment>What --identify takes for JP9; the example in quotes must be written as the program writes a reading of two rows.</extracomment>
        <translation>zwarte rzędy spośród A–E (&quot;rzędy B, C zwarte&quot;) albo rozwarta</translation>
    </message>
    <message>
        <source>pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, or open</source>
        <extracomment>What --identify takes for JP1, in the program&apos;s own words for JP1.</extracomment>
        <translation>piny 1–4 zwarte, piny 3–6 zwarte, inne spośród par 1-2, 3-4 i 5-6 zwarte albo rozwarta</translation>
    </message>
    <message>
        <source>closed close shorted short capped jumpered installed fitted connected bridged on</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with its cap on, in every form (gender, number), a space between; case and accents do not matter. The English ones are read as well, whatever the language.</extracomment>
        <translation>zwarta zwarty zwarte zwarci zwarcie założona założony założone zamontowana zamontowany zamontowane wpięta wpięty wpięte zamknięta zamknięty zamknięte</translation>
    </message>
    <message>
        <source>open opened off bare removed uncapped none empty</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with no cap, in every form, a space between.</extracomment>
        <translation>rozwarta rozwarty rozwarte rozwarci rozwarcie zdjęta zdjęty zdjęte wyjęta wyjęty wyjęte usunięta usunięty usunięte wolna wolny wolne wolni pusta pusty puste otwarta otwarty otwarte</translation>
    </message>
    <message>
        <source>to through thru</source>
        <comment>words read</comment>
        <extracomment>The words between the first and last pin of a run (&quot;pins 1 to 4&quot;), a space between.</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>and plus</source>
        <comment>words read</comment>
        <extracomment>The words between pins or rows named one by one (&quot;pins 1 and 2&quot;), a space between.</extracomment>
        <translation>i oraz</translation>
    </message>
    <message>
        <source>or either</source>
        <comment>words read</comment>
        <extracomment>The words that leave a choice (&quot;1-2 or 2-3&quot;): a line holding one is refused.</extracomment>
        <translation>lub albo czy bądź</translation>
    </message>
    <message>
        <source>no not without</source>
        <comment>words read</comment>
        <extracomment>The words that deny a cap (&quot;no cap&quot;, &quot;not capped&quot;), a space between.</extracomment>
        <translation>nie brak bez żaden żadna żadne żadnej żadnych</translation>
    </message>
    <message>
        <source>jumper jumpers cap caps pin pins row rows is are set at the position</source>
        <comment>words read</comment>
        <extracomment>The words around a setting that tell nothing of it (&quot;jumper on pins 1 and 2&quot;, &quot;JP10 is closed&quot;), a space between: jumper, cap, pin, row in every form, and the like.</extracomment>
        <translation>zworka zworki zworkę zworką zworce zworek zworkami zworkach nasadka nasadki nasadkę nasadką nasadce nasadek nasadkami jumpera jumperze jumpery jumperów piny pinach pinów pinami pinu pinie styk styki styku styków stykach stykami rząd rzędy rzędu rzędzie rzędów rzędach rzędami pozycja pozycji pozycję ustawienie ustawieniu jest są ustawiona ustawiony ustawione na między od przy w z</translation>
    </message>
    <message>
        <source>Warning: %1 is %2 on this board, but %3 for every processor.</source>
        <extracomment>JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps it always has.</extracomment>
        <translation>Uwaga: %1 na tej płycie: %2, ale dla każdego procesora: %3.</translation>
    </message>
    <message>
        <source>Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 before the board is started.</source>
        <extracomment>JP4 found with its cap on 2-3, which clears the CMOS settings (the board&apos;s hint for JP4).</extracomment>
        <translation>Uwaga: JP4 na 2-3 czyści ustawienia CMOS; przed uruchomieniem płyty przełóż zworkę z powrotem na 1-2.</translation>
    </message>
    <message>
        <source>%1: move the cap from %2 to %3</source>
        <extracomment>A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins (&quot;JP7: move the cap from 1-2 to 2-3&quot;).</extracomment>
        <translation>%1: przełóż zworkę z %2 na %3</translation>
    </message>
    <message>
        <source>%1: put a cap on %2</source>
        <extracomment>A move: a bare three-pin jumper takes a cap on %2 (&quot;2-3&quot;).</extracomment>
        <translation>%1: załóż zworkę na %2</translation>
    </message>
    <message>
        <source>%1: put a cap on</source>
        <extracomment>A move: a bare two-pin jumper takes a cap.</extracomment>
        <translation>%1: załóż zworkę</translation>
    </message>
    <message>
        <source>%1: take the cap off</source>
        <extracomment>A move: the jumper&apos;s cap comes off.</extracomment>
        <translation>%1: zdejmij zworkę</translation>
    </message>
    <message>
        <source>%1: not read; set it to %2</source>
        <extracomment>A move for a jumper the user did not give: %2 its caps for the processor.</extracomment>
        <translation>%1: nieodczytana; ustaw tak: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>moves</comment>
        <extracomment>A move on JP9 or JP1: %2 lists what changes (&quot;close row D, open row B&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>close row %1</source>
        <extracomment>JP9: a row to cap; %1 its letter.</extracomment>
        <translation>zewrzyj rząd %1</translation>
    </message>
    <message>
        <source>close rows %1</source>
        <extracomment>JP9: rows to cap; %1 their letters (&quot;B, D&quot;).</extracomment>
        <translation>zewrzyj rzędy %1</translation>
    </message>
    <message>
        <source>open row %1</source>
        <extracomment>JP9: a row whose cap comes off.</extracomment>
        <translation>rozewrzyj rząd %1</translation>
    </message>
    <message>
        <source>open rows %1</source>
        <extracomment>JP9: rows whose caps come off.</extracomment>
        <translation>rozewrzyj rzędy %1</translation>
    </message>
    <message>
        <source>put a cap on pins %1</source>
        <extracomment>JP1: a pair to cap; %1 its pins (&quot;5-6&quot;).</extracomment>
        <translation>załóż zworkę na piny %1</translation>
    </message>
    <message>
        <source>put caps on pins %1</source>
        <extracomment>JP1: pairs to cap; %1 their pins (&quot;1-2, 5-6&quot;).</extracomment>
        <translation>załóż zworki na piny %1</translation>
    </message>
    <message>
        <source>take the cap off pins %1</source>
        <extracomment>JP1: a pair whose cap comes off.</extracomment>
        <translation>zdejmij zworkę z pinów %1</translation>
    </message>
    <message>
        <source>take the caps off pins %1</source>
        <extracomment>JP1: pairs whose caps come off.</extracomment>
        <translation>zdejmij zworki z pinów %1</translation>
    </message>
    <message>
        <source>To set this board for %1:</source>
        <extracomment>Before the moves: %1 the processor to be fitted.</extracomment>
        <translation>Aby ustawić tę płytę dla %1:</translation>
    </message>
    <message>
        <source>This board is set for %1 already: nothing to move.</source>
        <extracomment>No move needed: %1 the processor to be fitted.</extracomment>
        <translation>Ta płyta jest już ustawiona dla %1: nic nie trzeba przekładać.</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 in the chart</source>
        <extracomment>A jumper that differs, beneath the processor&apos;s name: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps the chart gives that processor.</extracomment>
        <translation>%1: %2 na tej płycie, %3 w tabeli</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between changes</comment>
        <extracomment>Between the changes of one move on JP9 or JP1 (&quot;close row D, open row B&quot;): the sentence&apos;s own separator, where the rows or pins within a change keep the list&apos;s.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>orvex::OrvexWindow</name>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>The processor to fit; the board shows its jumpers.</source>
        <translation>Montowany procesor; płyta pokazuje jego zworki.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key (&amp;) that no other control of the window takes.</extracomment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print the board on the default printer</source>
        <translation>Drukuje rysunek płyty na drukarce domyślnej</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The button that ends the program (not a way out of the building), as small as Print: a short word, and an access key (&amp;) apart from Print&apos;s.</extracomment>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The Exit button&apos;s name for a screen reader.</extracomment>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Kończy program</translation>
    </message>
    <message>
        <source>my board</source>
        <extracomment>Suggested in the name of a picture saved while reading a board (orvex-my-board.png).</extracomment>
        <translation>moja płyta</translation>
    </message>
    <message>
        <source>%1 - Print</source>
        <translation>%1 - Drukowanie</translation>
    </message>
</context>
<context>
    <name>orvex::PrintJob</name>
    <message>
        <source>Printer: %1</source>
        <translation>Drukarka: %1</translation>
    </message>
    <message>
        <source>The print service says: %1</source>
        <translation>Komunikat usługi drukowania: %1</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <source>The print service says: &quot;%1&quot;.</source>
        <translation>Komunikat usługi drukowania: „%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The page waits in its queue and prints once the printer is resumed.</source>
        <translation>Drukarka „%1” jest wstrzymana. Strona czeka w kolejce i zostanie wydrukowana po wznowieniu drukarki.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs.</source>
        <translation>Drukarka „%1” nie przyjmuje zadań.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there: the print service at %2 does not have it any more.</source>
        <translation>Drukarki „%1” już nie ma: usługa drukowania pod adresem %2 już jej nie udostępnia.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page: %2</source>
        <translation>Drukarka „%1” odrzuciła stronę: %2</translation>
    </message>
    <message>
        <source>The page did not reach the printer &quot;%1&quot;: the print service at %2 cannot be reached or does not answer.</source>
        <translation>Strona nie dotarła do drukarki „%1”: usługa drukowania pod adresem %2 jest nieosiągalna lub nie odpowiada.</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer.</source>
        <translation>Usługa drukowania pod adresem %1 nie odpowiada.</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Nie udało się przygotować strony dla drukarki „%1”.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>Nie udało się przygotować strony.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
</context>
<context>
    <name>orvex::ReadingPanel</name>
    <message>
        <source>Show in &amp;List</source>
        <extracomment>A button beside the answer; its access key (&amp;) apart from Done&apos;s.</extracomment>
        <translation>Pokaż na &amp;liście</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Leaves the reading of a board, back to the list&apos;s choice.</extracomment>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>Twoja płyta</translation>
    </message>
    <message>
        <source>Click the pins on the board as the caps sit on yours: the processors a board set that way is for.</source>
        <translation>Klikaj piny na rysunku tak, jak siedzą zworki na twojej płycie: zobaczysz procesory, dla których tak ustawiona płyta jest przeznaczona.</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Procesory</translation>
    </message>
    <message>
        <source>Show this processor in the list, as a choice</source>
        <translation>Pokaż ten procesor na liście jako wybrany</translation>
    </message>
    <message>
        <source>Back to the processor chosen in the list (Esc)</source>
        <translation>Powrót do procesora wybranego na liście (Esc)</translation>
    </message>
    <message>
        <source>This board is set for:</source>
        <translation>Ta płyta jest ustawiona dla tego procesora:</translation>
    </message>
    <message>
        <source>This board is set for either:</source>
        <translation>Ta płyta jest ustawiona dla jednego z tych procesorów:</translation>
    </message>
    <message>
        <source>Set for no processor in the chart. Nearest, one jumper apart:</source>
        <translation>Brak w tabeli. Najbliższe różnią się jedną zworką:</translation>
    </message>
    <message numerus="yes">
        <source>Set for no processor in the chart. Nearest, %n jumpers apart:</source>
        <translation>
            <numerusform>Brak w tabeli. Najbliższe różnią się %n zworką:</numerusform>
            <numerusform>Brak w tabeli. Najbliższe różnią się %n zworkami:</numerusform>
            <numerusform>Brak w tabeli. Najbliższe różnią się %n zworkami:</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for no processor in the chart.</source>
        <translation>Ustawienie nie pasuje do żadnego procesora z tabeli.</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The panel of the moves to the processor being fitted, for a screen reader.</extracomment>
        <translation>Czynności</translation>
    </message>
    <message numerus="yes">
        <source>%n processors in all: scroll the list for every one</source>
        <extracomment>Beneath the answer when it names more processors than it can show at once.</extracomment>
        <translation>
            <numerusform>%n procesor w sumie: przewiń listę, by zobaczyć wszystkie</numerusform>
            <numerusform>%n procesory w sumie: przewiń listę, by zobaczyć wszystkie</numerusform>
            <numerusform>%n procesorów w sumie: przewiń listę, by zobaczyć wszystkie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::Sharing</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Nie udało się narysować strony.</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.</source>
        <translation>Rysunki są zapisywane jako PNG (.png) albo PDF (.pdf), nie jako .%1.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Zapisz rysunek jako</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF page, as printed (*.pdf)</source>
        <translation>Strona PDF jak na wydruku (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - Save Picture</source>
        <translation>%1 - Zapisywanie rysunku</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.

%2</source>
        <translation>Nie udało się zapisać rysunku jako %1.

%2</translation>
    </message>
    <message>
        <source>It is no regular file (a device, a pipe or a folder): the picture is not written over it.</source>
        <translation>To nie jest zwykły plik (urządzenie, potok lub folder): rysunek nie zostanie zapisany w jego miejscu.</translation>
    </message>
</context>
</TS>
