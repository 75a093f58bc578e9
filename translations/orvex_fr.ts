<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardAccessible</name>
    <message>
        <source>ORVEX board</source>
        <extracomment>The board&apos;s picture, for a screen reader; ORVEX is the board&apos;s maker.</extracomment>
        <translation>Carte mère ORVEX</translation>
    </message>
    <message>
        <source>The jumpers for the selected processor: grey pins take a cap.</source>
        <translation>Les cavaliers du processeur choisi&#xa0;: les broches grises reçoivent un cavalier.</translation>
    </message>
    <message>
        <source>Your board as you read it: set each jumper&apos;s caps with the jumper&apos;s button.</source>
        <translation>Votre carte telle que vous l&apos;avez lue&#xa0;: réglez chaque cavalier avec son bouton.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardCaptions</name>
    <message>
        <source>OPEN</source>
        <extracomment>The legend: the word beside the two white pins (no cap on them), the word for open of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (OPEN takes 33).</extracomment>
        <translation>OUVERT</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (CLOSE takes 39).</extracomment>
        <translation>FERMÉ</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <extracomment>The name of the list of processors, left of it. At most 62 pixels wide in the board&apos;s 11-pixel bold serif (CPU Type takes 56): the list begins there.</extracomment>
        <translation>Type CPU</translation>
    </message>
</context>
<context>
    <name>orvex::BoardHelp</name>
    <message>
        <source>It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.</source>
        <translation>Puce de mémoire cache Pipeline Burst de 256 Ko. Une puce de 512 Ko porte le marquage 64 x 32.</translation>
    </message>
    <message>
        <source>Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. </source>
        <translation>Il est déconseillé d&apos;utiliser des DIMM et des SIMM ensemble&#xa0;: cela raccourcit la durée de vie des DIMM 3,3 V.</translation>
    </message>
    <message>
        <source>This motherboard will support DRAM size from 8MB to 512 MB .</source>
        <translation>Cette carte mère accepte de 8 Mo à 512 Mo de DRAM.</translation>
    </message>
    <message>
        <source>SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.</source>
        <translation>Les modules SIMM se placent sur SIMM 1/2, sur SIMM 3/4 ou sur SIMM 1/2/3/4.</translation>
    </message>
    <message>
        <source>SIMM 1/2/3/4 are auto bank.</source>
        <translation>Les bancs SIMM 1/2/3/4 sont configurés automatiquement.</translation>
    </message>
    <message>
        <source>SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.</source>
        <translation>La SDRAM doit être de la mémoire synchrone non bufférisée 3,3 V ou de l&apos;EDO 3,3 V.</translation>
    </message>
    <message>
        <source>An optional jumper for Green function.</source>
        <translation>Cavalier optionnel pour la fonction Green (économie d&apos;énergie).</translation>
    </message>
    <message>
        <source>An optional jumper for Green feature. </source>
        <translation>Cavalier optionnel pour la fonction Green (économie d&apos;énergie).</translation>
    </message>
    <message>
        <source>Use for Cyrix CPU only.</source>
        <translation>Pour les processeurs Cyrix uniquement.</translation>
    </message>
    <message>
        <source>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</source>
        <translation>BIOS AWARD rév. 4.51PG. BIOS BREVANE rév. 3.01.</translation>
    </message>
    <message>
        <source>To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. then off, put the jumper back to 1-2.</source>
        <translation>Pour effacer le CMOS, placez le cavalier sur 2-3, mettez sous tension pendant environ 7 s, puis éteignez et remettez le cavalier sur 1-2.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Enregistrer l&apos;image sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Read My Board</source>
        <translation>&amp;Lire ma carte</translation>
    </message>
    <message>
        <source>Set the caps on the drawing as they sit on your board, and see which processor it is set for</source>
        <translation>Placez les cavaliers sur le dessin comme sur votre carte, et voyez pour quel processeur elle est réglée</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undoes the last change of the caps while a board is read; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <extracomment>Does again the change of the caps undone; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>orvex::CommandLine</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 non défini</translation>
    </message>
    <message>
        <source>%1 set empty</source>
        <translation>%1 défini mais vide</translation>
    </message>
    <message>
        <source>cannot open the window: no display answered (%1)</source>
        <translation>impossible d&apos;ouvrir la fenêtre : aucun affichage n&apos;a répondu (%1)</translation>
    </message>
    <message>
        <source>Qt: the platform to open the window on (xcb, wayland).</source>
        <translation>Qt : la plateforme sur laquelle ouvrir la fenêtre (xcb, wayland).</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins.</source>
        <translation>Qt : où chercher les greffons de plateforme.</translation>
    </message>
    <message>
        <source>Qt: the platform theme.</source>
        <translation>Qt : le thème de la plateforme.</translation>
    </message>
    <message>
        <source>Qt: an extra plugin to load.</source>
        <translation>Qt : un greffon supplémentaire à charger.</translation>
    </message>
    <message>
        <source>Qt: the X11 display to open the window on.</source>
        <translation>Qt : l&apos;affichage X11 sur lequel ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place on an X11 screen.</source>
        <translation>Qt : la position de la fenêtre sur un écran X11.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place.</source>
        <translation>Qt : la position de la fenêtre.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s icon.</source>
        <translation>Qt : l&apos;icône de la fenêtre.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s title.</source>
        <translation>Qt : le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>Qt: the widget style.</source>
        <translation>Qt : le style des widgets.</translation>
    </message>
    <message>
        <source>Qt: a style sheet for the widgets.</source>
        <translation>Qt : une feuille de style pour les widgets.</translation>
    </message>
    <message>
        <source>Qt: the session to restore.</source>
        <translation>Qt : la session à restaurer.</translation>
    </message>
    <message>
        <source>Qt: the QML debugger&apos;s port.</source>
        <translation>Qt : le port du débogueur QML.</translation>
    </message>
    <message>
        <source>Qt: lay the controls out right to left.</source>
        <translation>Qt : disposer les contrôles de droite à gauche.</translation>
    </message>
    <message>
        <source>Qt: count the widgets left at the end.</source>
        <translation>Qt : compter les widgets restants à la fin.</translation>
    </message>
    <message>
        <source>Lists the 31 processors, numbered from 1.</source>
        <translation>Lister les 31 processeurs, numérotés à partir de 1.</translation>
    </message>
    <message>
        <source>Prints the jumper settings for one processor: its number from --list, or words from its name (&quot;K6 PR233&quot;).</source>
        <translation>Afficher le réglage des cavaliers pour un processeur : son numéro dans --list, ou des mots de son nom (&quot;K6 PR233&quot;).</translation>
    </message>
    <message>
        <source>which</source>
        <extracomment>The value --show takes, in the help: a processor&apos;s number or words of its name.
----------
The value --fit takes, in the help: a processor&apos;s number or words of its name.</extracomment>
        <translation>processeur</translation>
    </message>
    <message>
        <source>Names the processors a board is set for, from its jumpers as --show prints them, one to an argument (&quot;JP6 2-3&quot; &quot;JP9 rows B, C closed&quot;), or with - one to a line of standard input; any of the jumpers, in any order. With no processor set that way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 when none is, 2 when a setting cannot be read.</source>
        <extracomment>The examples in quotes must be written as --show writes them in this language.</extracomment>
        <translation>Nommer les processeurs pour lesquels une carte est réglée, d&apos;après ses cavaliers tels que --show les affiche, un par argument (&quot;JP6 2-3&quot; &quot;JP9 rangées B, C fermées&quot;), ou avec - un par ligne de l&apos;entrée standard ; n&apos;importe lesquels des cavaliers, dans n&apos;importe quel ordre. Si aucun processeur n&apos;est réglé ainsi, lister les plus proches et les cavaliers qui diffèrent. Code de retour 0 si un processeur est trouvé, 1 si aucun ne l&apos;est, 2 si un réglage est illisible.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.
With no option it opens the window, where Ctrl+C copies the setting shown.
orvex --show N | orvex --identify - names processor N again.</source>
        <translation>Indique comment régler les cavaliers de la carte mère ORVEX Socket 7 pour le processeur que vous installez.
Sans option, ouvre la fenêtre, où Ctrl+C copie le réglage affiché.
orvex --show N | orvex --identify - redonne le nom du processeur N.</translation>
    </message>
    <message>
        <source>jumpers</source>
        <extracomment>The arguments of --identify, in the help; the same word as in &quot;[jumpers...|-]&quot;.</extracomment>
        <translation>cavaliers</translation>
    </message>
    <message>
        <source>With --identify: the board&apos;s jumpers, or - for standard input.</source>
        <translation>Avec --identify : les cavaliers de la carte, ou - pour l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>[jumpers...|-]</source>
        <translation>[cavaliers...|-]</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>--identify - reads the jumpers from standard input alone; give them there or as arguments, not both</source>
        <translation>--identify - lit les cavaliers sur l&apos;entrée standard seulement ; donnez-les là ou en arguments, pas les deux</translation>
    </message>
    <message>
        <source>--identify needs the board&apos;s jumpers as --show prints them (&quot;JP6 2-3&quot;), one to an argument, or - to read them from standard input</source>
        <translation>--identify attend les cavaliers de la carte tels que --show les affiche (&quot;JP6 2-3&quot;), un par argument, ou - pour les lire sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--identify: %1 is longer than %2 characters: no jumper&apos;s setting is that long</source>
        <translation>--identify : %1 dépasse %2 caractères : aucun réglage de cavalier n&apos;est aussi long</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected a jumper, JP1 to JP11, and its setting, such as &quot;JP6 2-3&quot;</source>
        <translation>--identify : %1, %2 : il faut un cavalier, de JP1 à JP11, et son réglage, par exemple &quot;JP6 2-3&quot;</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected for %3: %4</source>
        <translation>--identify : %1, %2 : attendu pour %3 : %4</translation>
    </message>
    <message>
        <source>--identify: %1, %2: %3 was read as %4 on %5 already</source>
        <translation>--identify : %1, %2 : %3 a déjà été lu comme %4 (%5)</translation>
    </message>
    <message>
        <source>--identify: %1 held no jumper&apos;s setting (such as &quot;JP6 2-3&quot;)</source>
        <translation>--identify : aucun réglage de cavalier (tel que &quot;JP6 2-3&quot;) dans %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>the arguments</source>
        <translation>les arguments</translation>
    </message>
    <message>
        <source>No processor in the chart is set this way. The nearest, 1 jumper away:</source>
        <translation>Aucun processeur du tableau n&apos;est réglé ainsi. Les plus proches, à 1 cavalier d&apos;écart :</translation>
    </message>
    <message numerus="yes">
        <source>No processor in the chart is set this way. The nearest, %n jumpers away:</source>
        <translation>
            <numerusform>Aucun processeur du tableau n&apos;est réglé ainsi. Les plus proches, à %n cavalier d&apos;écart :</numerusform>
            <numerusform>Aucun processeur du tableau n&apos;est réglé ainsi. Les plus proches, à %n cavaliers d&apos;écart :</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.%2 See --help.</source>
        <translation>Option inconnue &apos;%1&apos;.%2 Voir --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>argument inattendu &apos;%1&apos;. Voir --help.</translation>
    </message>
    <message>
        <source>--list, --show and --identify do not go together</source>
        <translation>--list, --show et --identify s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--show takes one processor, given %1 times</source>
        <translation>--show prend un seul processeur, donné %1 fois</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); --help lists what works without one</source>
        <translation>aucun affichage où ouvrir la fenêtre (%1) ; --help indique ce qui fonctionne sans affichage</translation>
    </message>
    <message>
        <source>--identify: standard input holds more than %1 KB: no board&apos;s jumpers take that much; nothing was read</source>
        <translation>--identify : l&apos;entrée standard dépasse %1 Ko : les cavaliers d&apos;aucune carte n&apos;en demandent autant ; rien n&apos;a été lu</translation>
    </message>
    <message>
        <source>%1 is no word for a jumper&apos;s caps</source>
        <extracomment>%1: a word of the user&apos;s, in quotes, that the program does not read.</extracomment>
        <translation>%1 n&apos;est pas un mot pour décrire les cavaliers</translation>
    </message>
    <message>
        <source>no cap of %1 sits on %2</source>
        <extracomment>%1: a jumper (&quot;JP7&quot;); %2: the user&apos;s pins or rows in quotes (&quot;2-4&quot;, &quot;G&quot;).</extracomment>
        <translation>aucun cavalier de %1 ne se pose sur %2</translation>
    </message>
    <message>
        <source>%1 could be read two ways</source>
        <extracomment>%1: the user&apos;s words, in quotes, that leave two readings (&quot;or&quot;, &quot;2-3&quot; after &quot;1-2&quot;).</extracomment>
        <translation>%1 peut se lire de deux façons</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: the line and what was expected for its jumper; %2: what is wrong with it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>With --identify: the processor to be fitted (as --show takes it); prints the moves that set the board for it.</source>
        <translation>Avec --identify : le processeur à installer (tel que --show le prend) ; afficher les manipulations qui règlent la carte pour ce processeur.</translation>
    </message>
    <message>
        <source>%1 %2: no processor has that number; the list runs from 1 to %3 (see --list)</source>
        <extracomment>%1 the option (--show, --fit), %2 the number given, %3 the list&apos;s last number.</extracomment>
        <translation>%1 %2 : aucun processeur ne porte ce numéro ; la liste va de 1 à %3 (voir --list)</translation>
    </message>
    <message>
        <source>%1 %2: no processor&apos;s name holds those words (see --list)</source>
        <translation>%1 %2 : aucun nom de processeur ne contient ces mots (voir --list)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 fits %n processors: %3; give more of the name, or the number</source>
        <translation>
            <numerusform>%1 %2 correspond à %n processeur : %3 ; précisez le nom, ou donnez le numéro</numerusform>
            <numerusform>%1 %2 correspond à %n processeurs : %3 ; précisez le nom, ou donnez le numéro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a processor: its number from 1 to %2, or words from its name</source>
        <translation>%1 attend un processeur : son numéro, de 1 à %2, ou des mots de son nom</translation>
    </message>
    <message>
        <source>--fit goes with --identify: the board&apos;s jumpers, then the processor to be fitted</source>
        <translation>--fit va avec --identify : les cavaliers de la carte, puis le processeur à installer</translation>
    </message>
    <message>
        <source>--fit takes one processor, given %1 times</source>
        <translation>--fit prend un seul processeur, donné %1 fois</translation>
    </message>
    <message numerus="yes">
        <source> (%n more unknown)</source>
        <extracomment>After an unknown option: how many other options are not known either.</extracomment>
        <translation>
            <numerusform> (autre option inconnue : %n)</numerusform>
            <numerusform> (autres options inconnues : %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value. See --help.</source>
        <extracomment>%1: the option as typed, such as --show.</extracomment>
        <translation>%1 demande une valeur. Voir --help.</translation>
    </message>
    <message>
        <source>%1 takes no value. See --help.</source>
        <extracomment>%1: the option as typed, such as --list.</extracomment>
        <translation>%1 ne prend pas de valeur. Voir --help.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperControl</name>
    <message>
        <source>Space: the next place for the caps. A pin&apos;s number (a row&apos;s letter on JP9): a click on that pin.</source>
        <translation>Espace&#xa0;: position suivante des cavaliers. Numéro d&apos;une broche (lettre d&apos;une rangée sur JP9)&#xa0;: clic sur cette broche.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperWords</name>
    <message>
        <source>open</source>
        <comment>jumper</comment>
        <extracomment>A jumper with no cap on its pins (the manual&apos;s word for a bare jumper).</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>jumper</comment>
        <extracomment>A two-pin jumper with its cap on (pins connected): the manual&apos;s word.</extracomment>
        <translation>fermé</translation>
    </message>
    <message>
        <source>row %1 closed</source>
        <extracomment>JP9: one of its rows A to E capped; %1 is the row&apos;s letter, which stays as on the board.</extracomment>
        <translation>rangée %1 fermée</translation>
    </message>
    <message>
        <source>rows %1 closed</source>
        <extracomment>JP9: several rows capped; %1 lists their letters (&quot;B, C, E&quot;).</extracomment>
        <translation>rangées %1 fermées</translation>
    </message>
    <message>
        <source>pins %1 closed</source>
        <extracomment>JP1: pairs of its pins 1 to 6 capped; %1 lists them (&quot;1 to 4&quot;, &quot;1-2, 5-6&quot;).</extracomment>
        <translation>broches %1 fermées</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>JP1: caps on neighbouring pairs, from pin %1 to pin %2 (&quot;1 to 4&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows or runs of pins of one jumper (&quot;B, C, E&quot;; &quot;1-2, 5-6&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A jumper whose caps the user has not told.</extracomment>
        <translation>non lu</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 for %4</source>
        <extracomment>A jumper that differs: %1 the jumper (&quot;JP3&quot;), %2 its caps on the user&apos;s board, %3 the caps the chart gives processor %4.</extracomment>
        <translation>%1 : %2 sur cette carte, %3 pour %4</translation>
    </message>
    <message>
        <source>1-2, 2-3 or open</source>
        <extracomment>What --identify takes for a three-pin jumper.</extracomment>
        <translation>1-2, 2-3 ou ouvert</translation>
    </message>
    <message>
        <source>closed or open</source>
        <extracomment>What --identify takes for a two-pin jumper.</extracomment>
        <translation>fermé ou ouvert</translation>
    </message>
    <message>
        <source>the rows of A to E that are closed (&quot;rows B, C closed&quot;), or open</source>
        <extracomment>What --identify takes for JP9; the example in quotes must be written as the program writes a reading of two rows.</extracomment>
        <translation>les rangées de A à E qui sont fermées (&quot;rangées B, C fermées&quot;), ou ouvert</translation>
    </message>
    <message>
        <source>pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, or open</source>
        <extracomment>What --identify takes for JP1, in the program&apos;s own words for JP1.</extracomment>
        <translation>broches 1 à 4 fermées, broches 3 à 6 fermées, d&apos;autres broches parmi 1-2, 3-4 et 5-6 fermées, ou ouvert</translation>
    </message>
    <message>
        <source>closed close shorted short capped jumpered installed fitted connected bridged on</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with its cap on, in every form (gender, number), a space between; case and accents do not matter. The English ones are read as well, whatever the language.</extracomment>
        <translation>fermé fermée fermés fermées placé placée placés placées mis mise mises installé installée installés installées enfiché enfichée enfichés enfichées branché branchée branchés branchées connecté connectée connectés connectées ponté pontée pontés pontées shunté shuntée shuntés shuntées court circuit circuité circuitée circuités circuitées relié reliée reliés reliées présent présente présents présentes</translation>
    </message>
    <message>
        <source>open opened off bare removed uncapped none empty</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with no cap, in every form, a space between.</extracomment>
        <translation>ouvert ouverte ouverts ouvertes libre libres enlevé enlevée enlevés enlevées retiré retirée retirés retirées ôté ôtée ôtés ôtées débranché débranchée débranchés débranchées absent absente absents absentes vide vides nu nue nus nues</translation>
    </message>
    <message>
        <source>to through thru</source>
        <comment>words read</comment>
        <extracomment>The words between the first and last pin of a run (&quot;pins 1 to 4&quot;), a space between.</extracomment>
        <translation>à a</translation>
    </message>
    <message>
        <source>and plus</source>
        <comment>words read</comment>
        <extracomment>The words between pins or rows named one by one (&quot;pins 1 and 2&quot;), a space between.</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <source>or either</source>
        <comment>words read</comment>
        <extracomment>The words that leave a choice (&quot;1-2 or 2-3&quot;): a line holding one is refused.</extracomment>
        <translation>ou soit</translation>
    </message>
    <message>
        <source>no not without</source>
        <comment>words read</comment>
        <extracomment>The words that deny a cap (&quot;no cap&quot;, &quot;not capped&quot;), a space between.</extracomment>
        <translation>pas sans aucun aucune non</translation>
    </message>
    <message>
        <source>jumper jumpers cap caps pin pins row rows is are set at the position</source>
        <comment>words read</comment>
        <extracomment>The words around a setting that tell nothing of it (&quot;jumper on pins 1 and 2&quot;, &quot;JP10 is closed&quot;), a space between: jumper, cap, pin, row in every form, and the like.</extracomment>
        <translation>cavalier cavaliers capuchon capuchons broche broches picot picots contact contacts rangée rangées ligne lignes réglage état positions est sont se trouve trouvent réglé réglée réglés réglées le la les un une des du de sur entre en au aux</translation>
    </message>
    <message>
        <source>Warning: %1 is %2 on this board, but %3 for every processor.</source>
        <extracomment>JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps it always has.</extracomment>
        <translation>Attention : %1 est %2 sur cette carte, mais %3 pour tout processeur.</translation>
    </message>
    <message>
        <source>Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 before the board is started.</source>
        <extracomment>JP4 found with its cap on 2-3, which clears the CMOS settings (the board&apos;s hint for JP4).</extracomment>
        <translation>Attention : JP4 sur 2-3 efface les réglages du CMOS ; remettez son cavalier sur 1-2 avant de démarrer la carte.</translation>
    </message>
    <message>
        <source>%1: move the cap from %2 to %3</source>
        <extracomment>A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins (&quot;JP7: move the cap from 1-2 to 2-3&quot;).</extracomment>
        <translation>%1 : déplacer le cavalier de %2 à %3</translation>
    </message>
    <message>
        <source>%1: put a cap on %2</source>
        <extracomment>A move: a bare three-pin jumper takes a cap on %2 (&quot;2-3&quot;).</extracomment>
        <translation>%1 : placer un cavalier sur %2</translation>
    </message>
    <message>
        <source>%1: put a cap on</source>
        <extracomment>A move: a bare two-pin jumper takes a cap.</extracomment>
        <translation>%1 : placer un cavalier</translation>
    </message>
    <message>
        <source>%1: take the cap off</source>
        <extracomment>A move: the jumper&apos;s cap comes off.</extracomment>
        <translation>%1 : retirer le cavalier</translation>
    </message>
    <message>
        <source>%1: not read; set it to %2</source>
        <extracomment>A move for a jumper the user did not give: %2 its caps for the processor.</extracomment>
        <translation>%1 : non lu ; réglage voulu : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>moves</comment>
        <extracomment>A move on JP9 or JP1: %2 lists what changes (&quot;close row D, open row B&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>close row %1</source>
        <extracomment>JP9: a row to cap; %1 its letter.</extracomment>
        <translation>fermer la rangée %1</translation>
    </message>
    <message>
        <source>close rows %1</source>
        <extracomment>JP9: rows to cap; %1 their letters (&quot;B, D&quot;).</extracomment>
        <translation>fermer les rangées %1</translation>
    </message>
    <message>
        <source>open row %1</source>
        <extracomment>JP9: a row whose cap comes off.</extracomment>
        <translation>ouvrir la rangée %1</translation>
    </message>
    <message>
        <source>open rows %1</source>
        <extracomment>JP9: rows whose caps come off.</extracomment>
        <translation>ouvrir les rangées %1</translation>
    </message>
    <message>
        <source>put a cap on pins %1</source>
        <extracomment>JP1: a pair to cap; %1 its pins (&quot;5-6&quot;).</extracomment>
        <translation>placer un cavalier sur les broches %1</translation>
    </message>
    <message>
        <source>put caps on pins %1</source>
        <extracomment>JP1: pairs to cap; %1 their pins (&quot;1-2, 5-6&quot;).</extracomment>
        <translation>placer des cavaliers sur les broches %1</translation>
    </message>
    <message>
        <source>take the cap off pins %1</source>
        <extracomment>JP1: a pair whose cap comes off.</extracomment>
        <translation>retirer le cavalier des broches %1</translation>
    </message>
    <message>
        <source>take the caps off pins %1</source>
        <extracomment>JP1: pairs whose caps come off.</extracomment>
        <translation>retirer les cavaliers des broches %1</translation>
    </message>
    <message>
        <source>To set this board for %1:</source>
        <extracomment>Before the moves: %1 the processor to be fitted.</extracomment>
        <translation>Pour installer %1 sur cette carte :</translation>
    </message>
    <message>
        <source>This board is set for %1 already: nothing to move.</source>
        <extracomment>No move needed: %1 the processor to be fitted.</extracomment>
        <translation>Cette carte est déjà réglée pour %1 : aucun cavalier à déplacer.</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 in the chart</source>
        <extracomment>A jumper that differs, beneath the processor&apos;s name: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps the chart gives that processor.</extracomment>
        <translation>%1 : %2 sur cette carte, %3 dans le tableau</translation>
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
        <translation>Processeur</translation>
    </message>
    <message>
        <source>The processor to fit; the board shows its jumpers.</source>
        <translation>Le processeur à installer&#xa0;; la carte montre ses cavaliers.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key (&amp;) that no other control of the window takes.</extracomment>
        <translation>&amp;Impr.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the board on the default printer</source>
        <translation>Imprimer la carte sur l&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The button that ends the program (not a way out of the building), as small as Print: a short word, and an access key (&amp;) apart from Print&apos;s.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The Exit button&apos;s name for a screen reader.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>my board</source>
        <extracomment>Suggested in the name of a picture saved while reading a board (orvex-my-board.png).</extracomment>
        <translation>ma carte</translation>
    </message>
    <message>
        <source>%1 - Print</source>
        <translation>%1 - Impression</translation>
    </message>
</context>
<context>
    <name>orvex::PrintJob</name>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>The print service says: %1</source>
        <translation>Le service d&apos;impression indique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print service says: &quot;%1&quot;.</source>
        <translation>Le service d&apos;impression indique&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The page waits in its queue and prints once the printer is resumed.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est en pause. La page attend dans sa file et s&apos;imprimera dès la reprise de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;accepte pas de travaux d&apos;impression.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there: the print service at %2 does not have it any more.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;existe plus&#xa0;: le service d&apos;impression sur %2 ne la connaît plus.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page: %2</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» a refusé la page&#xa0;: %2</translation>
    </message>
    <message>
        <source>The page did not reach the printer &quot;%1&quot;: the print service at %2 cannot be reached or does not answer.</source>
        <translation>La page n&apos;est pas parvenue à l&apos;imprimante «&#xa0;%1&#xa0;»&#xa0;: le service d&apos;impression sur %2 est injoignable ou ne répond pas.</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer.</source>
        <translation>Le service d&apos;impression sur %1 ne répond pas.</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>La page destinée à l&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu être produite.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>La page n&apos;a pas pu être produite.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>orvex::ReadingPanel</name>
    <message>
        <source>Show in &amp;List</source>
        <extracomment>A button beside the answer; its access key (&amp;) apart from Done&apos;s.</extracomment>
        <translation>Voir dans la &amp;liste</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Leaves the reading of a board, back to the list&apos;s choice.</extracomment>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>Votre carte</translation>
    </message>
    <message>
        <source>Click the pins on the board as the caps sit on yours: the processors a board set that way is for.</source>
        <translation>Cliquez sur les broches du dessin selon la position des cavaliers sur votre carte&#xa0;: vous verrez les processeurs pour lesquels une carte ainsi réglée est prévue.</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processeurs</translation>
    </message>
    <message>
        <source>Show this processor in the list, as a choice</source>
        <translation>Choisir ce processeur dans la liste</translation>
    </message>
    <message>
        <source>Back to the processor chosen in the list (Esc)</source>
        <translation>Revenir au processeur choisi dans la liste (Échap)</translation>
    </message>
    <message>
        <source>This board is set for:</source>
        <translation>Cette carte est réglée pour ce processeur&#xa0;:</translation>
    </message>
    <message>
        <source>This board is set for either:</source>
        <translation>Cette carte est réglée pour l&apos;un de ces processeurs&#xa0;:</translation>
    </message>
    <message>
        <source>Set for no processor in the chart. Nearest, one jumper apart:</source>
        <translation>Pas de correspondance exacte. Les plus proches, à un cavalier d&apos;écart&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Set for no processor in the chart. Nearest, %n jumpers apart:</source>
        <translation>
            <numerusform>Pas de correspondance exacte. Les plus proches, à %n cavalier d&apos;écart&#xa0;:</numerusform>
            <numerusform>Pas de correspondance exacte. Les plus proches, à %n cavaliers d&apos;écart&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for no processor in the chart.</source>
        <translation>Aucun processeur du tableau n&apos;a ce réglage.</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The panel of the moves to the processor being fitted, for a screen reader.</extracomment>
        <translation>Manipulations</translation>
    </message>
    <message numerus="yes">
        <source>%n processors in all: scroll the list for every one</source>
        <extracomment>Beneath the answer when it names more processors than it can show at once.</extracomment>
        <translation>
            <numerusform>%n processeur en tout&#xa0;: faites défiler la liste pour tous les voir</numerusform>
            <numerusform>%n processeurs en tout&#xa0;: faites défiler la liste pour tous les voir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::Sharing</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.</source>
        <translation>Les images s&apos;enregistrent en PNG (.png) ou en PDF (.pdf), pas en .%1.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF page, as printed (*.pdf)</source>
        <translation>Page PDF, telle qu&apos;imprimée (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - Save Picture</source>
        <translation>%1 - Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.

%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1.

%2</translation>
    </message>
    <message>
        <source>It is no regular file (a device, a pipe or a folder): the picture is not written over it.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un dossier)&#xa0;: l&apos;image n&apos;est pas écrite par-dessus.</translation>
    </message>
</context>
</TS>
