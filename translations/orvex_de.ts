<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardAccessible</name>
    <message>
        <source>ORVEX board</source>
        <extracomment>The board&apos;s picture, for a screen reader; ORVEX is the board&apos;s maker.</extracomment>
        <translation>ORVEX-Platine</translation>
    </message>
    <message>
        <source>The jumpers for the selected processor: grey pins take a cap.</source>
        <translation>Die Jumper für den gewählten Prozessor: graue Pins bekommen eine Jumper-Kappe.</translation>
    </message>
    <message>
        <source>Your board as you read it: set each jumper&apos;s caps with the jumper&apos;s button.</source>
        <translation>Ihre Platine, wie Sie sie gelesen haben: Die Jumper-Kappen jedes Jumpers setzen Sie mit seiner Schaltfläche.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardCaptions</name>
    <message>
        <source>OPEN</source>
        <extracomment>The legend: the word beside the two white pins (no cap on them), the word for open of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (OPEN takes 33).</extracomment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (CLOSE takes 39).</extracomment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <extracomment>The name of the list of processors, left of it. At most 62 pixels wide in the board&apos;s 11-pixel bold serif (CPU Type takes 56): the list begins there.</extracomment>
        <translation>CPU-Typ</translation>
    </message>
</context>
<context>
    <name>orvex::BoardHelp</name>
    <message>
        <source>It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.</source>
        <translation>Ein 256-KB-Pipeline-Burst-Cache-Chip. Ein 512-KB-Chip trägt die Aufschrift 64 x 32.</translation>
    </message>
    <message>
        <source>Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. </source>
        <translation>DIMM und SIMM nicht gemeinsam verwenden: Das verkürzt die Lebensdauer des 3,3-V-DIMM.</translation>
    </message>
    <message>
        <source>This motherboard will support DRAM size from 8MB to 512 MB .</source>
        <translation>Dieses Mainboard nimmt 8 MB bis 512 MB DRAM auf.</translation>
    </message>
    <message>
        <source>SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.</source>
        <translation>SIMM-Module können in SIMM 1/2, SIMM 3/4 oder SIMM 1/2/3/4 gesteckt werden.</translation>
    </message>
    <message>
        <source>SIMM 1/2/3/4 are auto bank.</source>
        <translation>SIMM 1/2/3/4 bilden die Bänke selbsttätig.</translation>
    </message>
    <message>
        <source>SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.</source>
        <translation>SDRAM muss ungepuffertes synchrones 3,3-V-SDRAM oder 3,3-V-EDO sein.</translation>
    </message>
    <message>
        <source>An optional jumper for Green function.</source>
        <translation>Ein optionaler Jumper für die Green-Funktion.</translation>
    </message>
    <message>
        <source>An optional jumper for Green feature. </source>
        <translation>Ein optionaler Jumper für das Green-Merkmal.</translation>
    </message>
    <message>
        <source>Use for Cyrix CPU only.</source>
        <translation>Nur für Cyrix-Prozessoren.</translation>
    </message>
    <message>
        <source>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</source>
        <translation>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</translation>
    </message>
    <message>
        <source>To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. then off, put the jumper back to 1-2.</source>
        <translation>CMOS löschen: die Jumper-Kappe auf 2-3 umsetzen, etwa 7 Sekunden einschalten, dann ausschalten und die Jumper-Kappe wieder auf 1-2 stecken.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Read My Board</source>
        <translation>Meine Platine &amp;lesen</translation>
    </message>
    <message>
        <source>Set the caps on the drawing as they sit on your board, and see which processor it is set for</source>
        <translation>Die Jumper-Kappen auf der Zeichnung so setzen wie auf Ihrer Platine und sehen, für welchen Prozessor sie eingestellt ist</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undoes the last change of the caps while a board is read; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <extracomment>Does again the change of the caps undone; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>orvex::CommandLine</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 set empty</source>
        <translation>%1 leer gesetzt</translation>
    </message>
    <message>
        <source>cannot open the window: no display answered (%1)</source>
        <translation>das Fenster lässt sich nicht öffnen: kein Display hat geantwortet (%1)</translation>
    </message>
    <message>
        <source>Qt: the platform to open the window on (xcb, wayland).</source>
        <translation>Qt: die Plattform, auf der sich das Fenster öffnet (xcb, wayland).</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins.</source>
        <translation>Qt: wo nach Plattform-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>Qt: the platform theme.</source>
        <translation>Qt: das Plattform-Theme.</translation>
    </message>
    <message>
        <source>Qt: an extra plugin to load.</source>
        <translation>Qt: ein zusätzlich zu ladendes Plugin.</translation>
    </message>
    <message>
        <source>Qt: the X11 display to open the window on.</source>
        <translation>Qt: das X11-Display, auf dem sich das Fenster öffnet.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place on an X11 screen.</source>
        <translation>Qt: die Lage des Fensters auf einem X11-Bildschirm.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place.</source>
        <translation>Qt: die Lage des Fensters.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s icon.</source>
        <translation>Qt: das Symbol des Fensters.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s title.</source>
        <translation>Qt: der Titel des Fensters.</translation>
    </message>
    <message>
        <source>Qt: the widget style.</source>
        <translation>Qt: der Widget-Stil.</translation>
    </message>
    <message>
        <source>Qt: a style sheet for the widgets.</source>
        <translation>Qt: ein Style Sheet für die Widgets.</translation>
    </message>
    <message>
        <source>Qt: the session to restore.</source>
        <translation>Qt: die wiederherzustellende Sitzung.</translation>
    </message>
    <message>
        <source>Qt: the QML debugger&apos;s port.</source>
        <translation>Qt: der Port des QML-Debuggers.</translation>
    </message>
    <message>
        <source>Qt: lay the controls out right to left.</source>
        <translation>Qt: die Bedienelemente von rechts nach links anordnen.</translation>
    </message>
    <message>
        <source>Qt: count the widgets left at the end.</source>
        <translation>Qt: die am Ende verbliebenen Widgets zählen.</translation>
    </message>
    <message>
        <source>Lists the 31 processors, numbered from 1.</source>
        <translation>Listet die 31 Prozessoren auf, ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>Prints the jumper settings for one processor: its number from --list, or words from its name (&quot;K6 PR233&quot;).</source>
        <translation>Gibt die Jumper-Einstellungen für einen Prozessor aus: seine Nummer aus --list oder Wörter aus seinem Namen (&quot;K6 PR233&quot;).</translation>
    </message>
    <message>
        <source>which</source>
        <extracomment>The value --show takes, in the help: a processor&apos;s number or words of its name.
----------
The value --fit takes, in the help: a processor&apos;s number or words of its name.</extracomment>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Names the processors a board is set for, from its jumpers as --show prints them, one to an argument (&quot;JP6 2-3&quot; &quot;JP9 rows B, C closed&quot;), or with - one to a line of standard input; any of the jumpers, in any order. With no processor set that way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 when none is, 2 when a setting cannot be read.</source>
        <extracomment>The examples in quotes must be written as --show writes them in this language.</extracomment>
        <translation>Nennt die Prozessoren, für die eine Platine eingestellt ist, nach ihren Jumpern, wie --show sie ausgibt, einer je Argument (&quot;JP6 2-3&quot; &quot;JP9 Reihen B, C geschlossen&quot;) oder mit - einer je Zeile der Standardeingabe; beliebige Jumper in beliebiger Reihenfolge. Ist kein Prozessor so eingestellt, werden die nächstliegenden und die abweichenden Jumper aufgelistet. Status 0, wenn einer gefunden wird, 1, wenn keiner, 2, wenn eine Einstellung nicht lesbar ist.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.
With no option it opens the window, where Ctrl+C copies the setting shown.
orvex --show N | orvex --identify - names processor N again.</source>
        <translation>Zeigt, wie die Jumper der ORVEX-Sockel-7-Platine für den einzusetzenden Prozessor zu setzen sind.
Ohne Option öffnet es das Fenster; dort kopiert Strg+C die gezeigte Einstellung.
orvex --show N | orvex --identify - nennt Prozessor N wieder.</translation>
    </message>
    <message>
        <source>jumpers</source>
        <extracomment>The arguments of --identify, in the help; the same word as in &quot;[jumpers...|-]&quot;.</extracomment>
        <translation>Jumper</translation>
    </message>
    <message>
        <source>With --identify: the board&apos;s jumpers, or - for standard input.</source>
        <translation>Mit --identify: die Jumper der Platine oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>[jumpers...|-]</source>
        <translation>[Jumper...|-]</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>die Ausgabe ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>Argument %1</translation>
    </message>
    <message>
        <source>--identify - reads the jumpers from standard input alone; give them there or as arguments, not both</source>
        <translation>--identify - liest die Jumper allein von der Standardeingabe; sie dort oder als Argumente angeben, nicht beides</translation>
    </message>
    <message>
        <source>--identify needs the board&apos;s jumpers as --show prints them (&quot;JP6 2-3&quot;), one to an argument, or - to read them from standard input</source>
        <translation>--identify braucht die Jumper der Platine, wie --show sie ausgibt (&quot;JP6 2-3&quot;), einen je Argument, oder -, um sie von der Standardeingabe zu lesen</translation>
    </message>
    <message>
        <source>--identify: %1 is longer than %2 characters: no jumper&apos;s setting is that long</source>
        <translation>--identify: %1 ist länger als %2 Zeichen: so lang ist keine Jumper-Einstellung</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected a jumper, JP1 to JP11, and its setting, such as &quot;JP6 2-3&quot;</source>
        <translation>--identify: %1, %2: erwartet wird ein Jumper, JP1 bis JP11, und seine Einstellung, etwa &quot;JP6 2-3&quot;</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected for %3: %4</source>
        <translation>--identify: %1, %2: erwartet für %3: %4</translation>
    </message>
    <message>
        <source>--identify: %1, %2: %3 was read as %4 on %5 already</source>
        <translation>--identify: %1, %2: %3 wurde in %5 schon als %4 gelesen</translation>
    </message>
    <message>
        <source>--identify: %1 held no jumper&apos;s setting (such as &quot;JP6 2-3&quot;)</source>
        <translation>--identify: %1: keine Jumper-Einstellung (etwa &quot;JP6 2-3&quot;) gefunden</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>the arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>No processor in the chart is set this way. The nearest, 1 jumper away:</source>
        <translation>Kein Prozessor der Tabelle ist so eingestellt. Die nächstliegenden, mit 1 abweichenden Jumper:</translation>
    </message>
    <message numerus="yes">
        <source>No processor in the chart is set this way. The nearest, %n jumpers away:</source>
        <translation>
            <numerusform>Kein Prozessor der Tabelle ist so eingestellt. Die nächstliegenden, mit %n abweichenden Jumper:</numerusform>
            <numerusform>Kein Prozessor der Tabelle ist so eingestellt. Die nächstliegenden, mit %n abweichenden Jumpern:</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.%2 See --help.</source>
        <translation>Unbekannte Option „%1“.%2 Siehe --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>unerwartetes Argument „%1“. Siehe --help.</translation>
    </message>
    <message>
        <source>--list, --show and --identify do not go together</source>
        <translation>--list, --show und --identify lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>--show takes one processor, given %1 times</source>
        <translation>--show nimmt einen Prozessor, angegeben %1-mal</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); --help lists what works without one</source>
        <translation>kein Display, um das Fenster zu öffnen (%1); --help nennt, was ohne eines geht</translation>
    </message>
    <message>
        <source>--identify: standard input holds more than %1 KB: no board&apos;s jumpers take that much; nothing was read</source>
        <translation>--identify: die Standardeingabe enthält mehr als %1 KB: so viel brauchen die Jumper keiner Platine; es wurde nichts gelesen</translation>
    </message>
    <message>
        <source>%1 is no word for a jumper&apos;s caps</source>
        <extracomment>%1: a word of the user&apos;s, in quotes, that the program does not read.</extracomment>
        <translation>%1 ist kein Wort für die Jumper-Kappen</translation>
    </message>
    <message>
        <source>no cap of %1 sits on %2</source>
        <extracomment>%1: a jumper (&quot;JP7&quot;); %2: the user&apos;s pins or rows in quotes (&quot;2-4&quot;, &quot;G&quot;).</extracomment>
        <translation>keine Jumper-Kappe von %1 sitzt auf %2</translation>
    </message>
    <message>
        <source>%1 could be read two ways</source>
        <extracomment>%1: the user&apos;s words, in quotes, that leave two readings (&quot;or&quot;, &quot;2-3&quot; after &quot;1-2&quot;).</extracomment>
        <translation>%1 lässt sich auf zwei Arten lesen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: the line and what was expected for its jumper; %2: what is wrong with it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>With --identify: the processor to be fitted (as --show takes it); prints the moves that set the board for it.</source>
        <translation>Mit --identify: der einzusetzende Prozessor (wie --show ihn nimmt); gibt die Umstellungen aus, mit denen die Platine für ihn eingestellt wird.</translation>
    </message>
    <message>
        <source>%1 %2: no processor has that number; the list runs from 1 to %3 (see --list)</source>
        <extracomment>%1 the option (--show, --fit), %2 the number given, %3 the list&apos;s last number.</extracomment>
        <translation>%1 %2: kein Prozessor hat diese Nummer; die Liste reicht von 1 bis %3 (siehe --list)</translation>
    </message>
    <message>
        <source>%1 %2: no processor&apos;s name holds those words (see --list)</source>
        <translation>%1 %2: kein Prozessorname enthält diese Wörter (siehe --list)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 fits %n processors: %3; give more of the name, or the number</source>
        <translation>
            <numerusform>%1 %2 passt auf %n Prozessor: %3; mehr vom Namen oder die Nummer angeben</numerusform>
            <numerusform>%1 %2 passt auf %n Prozessoren: %3; mehr vom Namen oder die Nummer angeben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a processor: its number from 1 to %2, or words from its name</source>
        <translation>%1 braucht einen Prozessor: seine Nummer von 1 bis %2 oder Wörter aus seinem Namen</translation>
    </message>
    <message>
        <source>--fit goes with --identify: the board&apos;s jumpers, then the processor to be fitted</source>
        <translation>--fit gehört zu --identify: die Jumper der Platine, dann der einzusetzende Prozessor</translation>
    </message>
    <message>
        <source>--fit takes one processor, given %1 times</source>
        <translation>--fit nimmt einen Prozessor, angegeben %1-mal</translation>
    </message>
    <message numerus="yes">
        <source> (%n more unknown)</source>
        <extracomment>After an unknown option: how many other options are not known either.</extracomment>
        <translation>
            <numerusform> (%n weitere unbekannt)</numerusform>
            <numerusform> (%n weitere unbekannt)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value. See --help.</source>
        <extracomment>%1: the option as typed, such as --show.</extracomment>
        <translation>%1 braucht einen Wert. Siehe --help.</translation>
    </message>
    <message>
        <source>%1 takes no value. See --help.</source>
        <extracomment>%1: the option as typed, such as --list.</extracomment>
        <translation>%1 nimmt keinen Wert an. Siehe --help.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperControl</name>
    <message>
        <source>Space: the next place for the caps. A pin&apos;s number (a row&apos;s letter on JP9): a click on that pin.</source>
        <translation>Leertaste: die Jumper-Kappen an die nächste Stelle. Die Nummer eines Pins (der Buchstabe einer Reihe bei JP9): ein Klick auf diesen Pin.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperWords</name>
    <message>
        <source>open</source>
        <comment>jumper</comment>
        <extracomment>A jumper with no cap on its pins (the manual&apos;s word for a bare jumper).</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>jumper</comment>
        <extracomment>A two-pin jumper with its cap on (pins connected): the manual&apos;s word.</extracomment>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>row %1 closed</source>
        <extracomment>JP9: one of its rows A to E capped; %1 is the row&apos;s letter, which stays as on the board.</extracomment>
        <translation>Reihe %1 geschlossen</translation>
    </message>
    <message>
        <source>rows %1 closed</source>
        <extracomment>JP9: several rows capped; %1 lists their letters (&quot;B, C, E&quot;).</extracomment>
        <translation>Reihen %1 geschlossen</translation>
    </message>
    <message>
        <source>pins %1 closed</source>
        <extracomment>JP1: pairs of its pins 1 to 6 capped; %1 lists them (&quot;1 to 4&quot;, &quot;1-2, 5-6&quot;).</extracomment>
        <translation>Pins %1 geschlossen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>JP1: caps on neighbouring pairs, from pin %1 to pin %2 (&quot;1 to 4&quot;).</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows or runs of pins of one jumper (&quot;B, C, E&quot;; &quot;1-2, 5-6&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A jumper whose caps the user has not told.</extracomment>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 for %4</source>
        <extracomment>A jumper that differs: %1 the jumper (&quot;JP3&quot;), %2 its caps on the user&apos;s board, %3 the caps the chart gives processor %4.</extracomment>
        <translation>%1: %2 auf dieser Platine, %3 für %4</translation>
    </message>
    <message>
        <source>1-2, 2-3 or open</source>
        <extracomment>What --identify takes for a three-pin jumper.</extracomment>
        <translation>1-2, 2-3 oder offen</translation>
    </message>
    <message>
        <source>closed or open</source>
        <extracomment>What --identify takes for a two-pin jumper.</extracomment>
        <translation>geschlossen oder offen</translation>
    </message>
    <message>
        <source>the rows of A to E that are closed (&quot;rows B, C closed&quot;), or open</source>
        <extracomment>What --identify takes for JP9; the example in quotes must be written as the program writes a reading of two rows.</extracomment>
        <translation>die geschlossenen Reihen von A bis E (&quot;Reihen B, C geschlossen&quot;) oder offen</translation>
    </message>
    <message>
        <source>pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, or open</source>
        <extracomment>What --identify takes for JP1, in the program&apos;s own words for JP1.</extracomment>
        <translation>Pins 1 bis 4 geschlossen, Pins 3 bis 6 geschlossen, andere Pins von 1-2, 3-4 und 5-6 geschlossen oder offen</translation>
    </message>
    <message>
        <source>closed close shorted short capped jumpered installed fitted connected bridged on</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with its cap on, in every form (gender, number), a space between; case and accents do not matter. The English ones are read as well, whatever the language.</extracomment>
        <translation>geschlossen geschlossene geschlossener geschlossenes geschlossenen gesteckt gesteckte gesteckter gestecktes gesteckten aufgesteckt aufgesteckte eingesteckt eingesteckte gesetzt gesetzte gesetzter gesetztes gesetzten eingesetzt eingesetzte gebrückt gebrückte gebrückter gebrücktes gebrückten überbrückt überbrückte überbrückter überbrücktes überbrückten kurzgeschlossen kurzgeschlossene kurzgeschlossener kurzgeschlossenes kurzgeschlossenen verbunden verbundene verbundener verbundenes verbundenen bestückt bestückte bestückter bestücktes bestückten drauf an</translation>
    </message>
    <message>
        <source>open opened off bare removed uncapped none empty</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with no cap, in every form, a space between.</extracomment>
        <translation>offen offene offener offenes offenen geöffnet geöffnete frei freie freier freies freien abgezogen abgezogene gezogen gezogene entfernt entfernte unbestückt unbestückte leer leere ab aus</translation>
    </message>
    <message>
        <source>to through thru</source>
        <comment>words read</comment>
        <extracomment>The words between the first and last pin of a run (&quot;pins 1 to 4&quot;), a space between.</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>and plus</source>
        <comment>words read</comment>
        <extracomment>The words between pins or rows named one by one (&quot;pins 1 and 2&quot;), a space between.</extracomment>
        <translation>und sowie</translation>
    </message>
    <message>
        <source>or either</source>
        <comment>words read</comment>
        <extracomment>The words that leave a choice (&quot;1-2 or 2-3&quot;): a line holding one is refused.</extracomment>
        <translation>oder entweder beziehungsweise bzw</translation>
    </message>
    <message>
        <source>no not without</source>
        <comment>words read</comment>
        <extracomment>The words that deny a cap (&quot;no cap&quot;, &quot;not capped&quot;), a space between.</extracomment>
        <translation>kein keine keinen keinem keiner keines nicht ohne</translation>
    </message>
    <message>
        <source>jumper jumpers cap caps pin pins row rows is are set at the position</source>
        <comment>words read</comment>
        <extracomment>The words around a setting that tell nothing of it (&quot;jumper on pins 1 and 2&quot;, &quot;JP10 is closed&quot;), a space between: jumper, cap, pin, row in every form, and the like.</extracomment>
        <translation>jumpern kappe kappen jumperkappe jumperkappen steckbrücke steckbrücken brücke brücken stift stifte stiften kontakt kontakte kontakten reihe reihen stellung einstellung positionen ist sind steht stehen sitzt sitzen liegt liegen gestellt eingestellt der die das den dem des ein eine einen einem einer auf am im in von zwischen mit</translation>
    </message>
    <message>
        <source>Warning: %1 is %2 on this board, but %3 for every processor.</source>
        <extracomment>JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps it always has.</extracomment>
        <translation>Achtung: %1 ist auf dieser Platine %2, aber für jeden Prozessor %3.</translation>
    </message>
    <message>
        <source>Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 before the board is started.</source>
        <extracomment>JP4 found with its cap on 2-3, which clears the CMOS settings (the board&apos;s hint for JP4).</extracomment>
        <translation>Achtung: JP4 auf 2-3 löscht die CMOS-Einstellungen; stecken Sie die Jumper-Kappe vor dem Einschalten wieder auf 1-2.</translation>
    </message>
    <message>
        <source>%1: move the cap from %2 to %3</source>
        <extracomment>A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins (&quot;JP7: move the cap from 1-2 to 2-3&quot;).</extracomment>
        <translation>%1: Jumper-Kappe von %2 auf %3 umsetzen</translation>
    </message>
    <message>
        <source>%1: put a cap on %2</source>
        <extracomment>A move: a bare three-pin jumper takes a cap on %2 (&quot;2-3&quot;).</extracomment>
        <translation>%1: Jumper-Kappe auf %2 stecken</translation>
    </message>
    <message>
        <source>%1: put a cap on</source>
        <extracomment>A move: a bare two-pin jumper takes a cap.</extracomment>
        <translation>%1: Jumper-Kappe aufstecken</translation>
    </message>
    <message>
        <source>%1: take the cap off</source>
        <extracomment>A move: the jumper&apos;s cap comes off.</extracomment>
        <translation>%1: Jumper-Kappe abziehen</translation>
    </message>
    <message>
        <source>%1: not read; set it to %2</source>
        <extracomment>A move for a jumper the user did not give: %2 its caps for the processor.</extracomment>
        <translation>%1: nicht gelesen; einstellen: %2</translation>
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
        <translation>Reihe %1 schließen</translation>
    </message>
    <message>
        <source>close rows %1</source>
        <extracomment>JP9: rows to cap; %1 their letters (&quot;B, D&quot;).</extracomment>
        <translation>Reihen %1 schließen</translation>
    </message>
    <message>
        <source>open row %1</source>
        <extracomment>JP9: a row whose cap comes off.</extracomment>
        <translation>Reihe %1 öffnen</translation>
    </message>
    <message>
        <source>open rows %1</source>
        <extracomment>JP9: rows whose caps come off.</extracomment>
        <translation>Reihen %1 öffnen</translation>
    </message>
    <message>
        <source>put a cap on pins %1</source>
        <extracomment>JP1: a pair to cap; %1 its pins (&quot;5-6&quot;).</extracomment>
        <translation>Jumper-Kappe auf Pins %1 stecken</translation>
    </message>
    <message>
        <source>put caps on pins %1</source>
        <extracomment>JP1: pairs to cap; %1 their pins (&quot;1-2, 5-6&quot;).</extracomment>
        <translation>Jumper-Kappen auf Pins %1 stecken</translation>
    </message>
    <message>
        <source>take the cap off pins %1</source>
        <extracomment>JP1: a pair whose cap comes off.</extracomment>
        <translation>Jumper-Kappe von Pins %1 abziehen</translation>
    </message>
    <message>
        <source>take the caps off pins %1</source>
        <extracomment>JP1: pairs whose caps come off.</extracomment>
        <translation>Jumper-Kappen von Pins %1 abziehen</translation>
    </message>
    <message>
        <source>To set this board for %1:</source>
        <extracomment>Before the moves: %1 the processor to be fitted.</extracomment>
        <translation>Diese Platine für %1 einstellen:</translation>
    </message>
    <message>
        <source>This board is set for %1 already: nothing to move.</source>
        <extracomment>No move needed: %1 the processor to be fitted.</extracomment>
        <translation>Diese Platine ist schon für %1 eingestellt: nichts umzustecken.</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 in the chart</source>
        <extracomment>A jumper that differs, beneath the processor&apos;s name: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps the chart gives that processor.</extracomment>
        <translation>%1: %2 auf dieser Platine, %3 in der Tabelle</translation>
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
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>The processor to fit; the board shows its jumpers.</source>
        <translation>Der einzusetzende Prozessor; die Platine zeigt seine Jumper.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key (&amp;) that no other control of the window takes.</extracomment>
        <translation>&amp;Druck</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the board on the default printer</source>
        <translation>Die Platine auf dem Standarddrucker drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The button that ends the program (not a way out of the building), as small as Print: a short word, and an access key (&amp;) apart from Print&apos;s.</extracomment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The Exit button&apos;s name for a screen reader.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>my board</source>
        <extracomment>Suggested in the name of a picture saved while reading a board (orvex-my-board.png).</extracomment>
        <translation>meine Platine</translation>
    </message>
    <message>
        <source>%1 - Print</source>
        <translation>%1 – Drucken</translation>
    </message>
</context>
<context>
    <name>orvex::PrintJob</name>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>The print service says: %1</source>
        <translation>Der Druckdienst meldet: %1</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The print service says: &quot;%1&quot;.</source>
        <translation>Der Druckdienst meldet: „%1“.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The page waits in its queue and prints once the printer is resumed.</source>
        <translation>Der Drucker „%1“ ist angehalten. Die Seite wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs.</source>
        <translation>Der Drucker „%1“ nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there: the print service at %2 does not have it any more.</source>
        <translation>Den Drucker „%1“ gibt es nicht mehr: Der Druckdienst auf %2 führt ihn nicht mehr.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page: %2</source>
        <translation>Der Drucker „%1“ hat die Seite abgelehnt: %2</translation>
    </message>
    <message>
        <source>The page did not reach the printer &quot;%1&quot;: the print service at %2 cannot be reached or does not answer.</source>
        <translation>Die Seite hat den Drucker „%1“ nicht erreicht: Der Druckdienst auf %2 ist nicht erreichbar oder antwortet nicht.</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer.</source>
        <translation>Der Druckdienst auf %1 antwortet nicht.</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Die Seite für den Drucker „%1“ ließ sich nicht erstellen.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>Die Seite ließ sich nicht erstellen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ ließ sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>orvex::ReadingPanel</name>
    <message>
        <source>Show in &amp;List</source>
        <extracomment>A button beside the answer; its access key (&amp;) apart from Done&apos;s.</extracomment>
        <translation>In der &amp;Liste zeigen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Leaves the reading of a board, back to the list&apos;s choice.</extracomment>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>Ihre Platine</translation>
    </message>
    <message>
        <source>Click the pins on the board as the caps sit on yours: the processors a board set that way is for.</source>
        <translation>Klicken Sie die Pins der Zeichnung so an, wie die Jumper-Kappen auf Ihrer Platine sitzen: Hier erscheinen die Prozessoren, für die eine so eingestellte Platine gedacht ist.</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Prozessoren</translation>
    </message>
    <message>
        <source>Show this processor in the list, as a choice</source>
        <translation>Diesen Prozessor in der Liste zeigen, als Auswahl</translation>
    </message>
    <message>
        <source>Back to the processor chosen in the list (Esc)</source>
        <translation>Zurück zum in der Liste gewählten Prozessor (Esc)</translation>
    </message>
    <message>
        <source>This board is set for:</source>
        <translation>Diese Platine ist für diesen Prozessor eingestellt:</translation>
    </message>
    <message>
        <source>This board is set for either:</source>
        <translation>Diese Platine ist für einen dieser Prozessoren eingestellt:</translation>
    </message>
    <message>
        <source>Set for no processor in the chart. Nearest, one jumper apart:</source>
        <translation>Für keinen Prozessor der Tabelle eingestellt. Am nächsten, ein Jumper anders:</translation>
    </message>
    <message numerus="yes">
        <source>Set for no processor in the chart. Nearest, %n jumpers apart:</source>
        <translation>
            <numerusform>Für keinen Prozessor der Tabelle eingestellt. Am nächsten, %n Jumper anders:</numerusform>
            <numerusform>Für keinen Prozessor der Tabelle eingestellt. Am nächsten, %n Jumper anders:</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for no processor in the chart.</source>
        <translation>Für keinen Prozessor der Tabelle eingestellt.</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The panel of the moves to the processor being fitted, for a screen reader.</extracomment>
        <translation>Umstellungen</translation>
    </message>
    <message numerus="yes">
        <source>%n processors in all: scroll the list for every one</source>
        <extracomment>Beneath the answer when it names more processors than it can show at once.</extracomment>
        <translation>
            <numerusform>%n Prozessor insgesamt: Die Liste zeigt alle beim Blättern</numerusform>
            <numerusform>%n Prozessoren insgesamt: Die Liste zeigt alle beim Blättern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::Sharing</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite ließ sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.</source>
        <translation>Bilder werden als PNG (.png) oder PDF (.pdf) gespeichert, nicht als .%1.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF page, as printed (*.pdf)</source>
        <translation>PDF-Seite, wie gedruckt (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - Save Picture</source>
        <translation>%1 – Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.

%2</source>
        <translation>Das Bild ließ sich nicht als %1 speichern.

%2</translation>
    </message>
    <message>
        <source>It is no regular file (a device, a pipe or a folder): the picture is not written over it.</source>
        <translation>Es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner): Es wird nicht mit dem Bild überschrieben.</translation>
    </message>
</context>
</TS>
