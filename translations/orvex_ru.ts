<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Символьная ссылка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Выводит справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Выводит справку вместе с параметрами самой Qt.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardAccessible</name>
    <message>
        <source>ORVEX board</source>
        <extracomment>The board&apos;s picture, for a screen reader; ORVEX is the board&apos;s maker.</extracomment>
        <translation>Плата ORVEX</translation>
    </message>
    <message>
        <source>The jumpers for the selected processor: grey pins take a cap.</source>
        <translation>Перемычки для выбранного процессора: на серые контакты ставится джампер.</translation>
    </message>
    <message>
        <source>Your board as you read it: set each jumper&apos;s caps with the jumper&apos;s button.</source>
        <translation>Ваша плата в том виде, в каком вы её считали: расставляйте джамперы каждой перемычки с помощью её кнопки.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardCaptions</name>
    <message>
        <source>OPEN</source>
        <extracomment>The legend: the word beside the two white pins (no cap on them), the word for open of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (OPEN takes 33).</extracomment>
        <translation>Разомкнута</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (CLOSE takes 39).</extracomment>
        <translation>Замкнута</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <extracomment>The name of the list of processors, left of it. At most 62 pixels wide in the board&apos;s 11-pixel bold serif (CPU Type takes 56): the list begins there.</extracomment>
        <translation>Тип ЦП</translation>
    </message>
</context>
<context>
    <name>orvex::BoardHelp</name>
    <message>
        <source>It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.</source>
        <translation>Это микросхема кэш-памяти Pipeline Burst 256K. Микросхема на 512K маркируется 64 x 32.</translation>
    </message>
    <message>
        <source>Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. </source>
        <translation>Не рекомендуется ставить DIMM и SIMM одновременно: это сокращает срок службы модуля DIMM 3,3 В.</translation>
    </message>
    <message>
        <source>This motherboard will support DRAM size from 8MB to 512 MB .</source>
        <translation>Эта материнская плата поддерживает DRAM объёмом от 8 до 512 МБ.</translation>
    </message>
    <message>
        <source>SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.</source>
        <translation>Модули SIMM можно устанавливать в разъёмы SIMM 1/2, SIMM 3/4 или SIMM 1/2/3/4.</translation>
    </message>
    <message>
        <source>SIMM 1/2/3/4 are auto bank.</source>
        <translation>Банки SIMM 1/2/3/4 настраиваются автоматически.</translation>
    </message>
    <message>
        <source>SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.</source>
        <translation>SDRAM должна быть небуферизованной синхронной 3,3 В или EDO 3,3 В.</translation>
    </message>
    <message>
        <source>An optional jumper for Green function.</source>
        <translation>Дополнительная перемычка для функции Green (энергосбережение).</translation>
    </message>
    <message>
        <source>An optional jumper for Green feature. </source>
        <translation>Дополнительная перемычка для режима Green (энергосбережение).</translation>
    </message>
    <message>
        <source>Use for Cyrix CPU only.</source>
        <translation>Только для процессоров Cyrix.</translation>
    </message>
    <message>
        <source>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</source>
        <translation>AWARD BIOS, версия 4.51PG. BREVANE BIOS, версия 3.01.</translation>
    </message>
    <message>
        <source>To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. then off, put the jumper back to 1-2.</source>
        <translation>Чтобы сбросить CMOS, переставьте джампер на 2-3, включите питание примерно на 7 с, затем выключите его и верните джампер на 1-2.</translation>
    </message>
</context>
<context>
    <name>orvex::BoardMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>Сохранить р&amp;исунок как…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>&amp;Read My Board</source>
        <translation>&amp;Считать мою плату</translation>
    </message>
    <message>
        <source>Set the caps on the drawing as they sit on your board, and see which processor it is set for</source>
        <translation>Расставьте джамперы на рисунке так, как они стоят на вашей плате, и узнайте, на какой процессор она настроена</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undoes the last change of the caps while a board is read; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <extracomment>Does again the change of the caps undone; the jumper&apos;s name follows.</extracomment>
        <translation>&amp;Вернуть</translation>
    </message>
</context>
<context>
    <name>orvex::CommandLine</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 не задана</translation>
    </message>
    <message>
        <source>%1 set empty</source>
        <translation>%1 задана пустой</translation>
    </message>
    <message>
        <source>cannot open the window: no display answered (%1)</source>
        <translation>не удаётся открыть окно: ни один дисплей не ответил (%1)</translation>
    </message>
    <message>
        <source>Qt: the platform to open the window on (xcb, wayland).</source>
        <translation>Qt: платформа, на которой открыть окно (xcb, wayland).</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins.</source>
        <translation>Qt: где искать модули платформы.</translation>
    </message>
    <message>
        <source>Qt: the platform theme.</source>
        <translation>Qt: тема платформы.</translation>
    </message>
    <message>
        <source>Qt: an extra plugin to load.</source>
        <translation>Qt: дополнительный модуль для загрузки.</translation>
    </message>
    <message>
        <source>Qt: the X11 display to open the window on.</source>
        <translation>Qt: дисплей X11, на котором открыть окно.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place on an X11 screen.</source>
        <translation>Qt: положение окна на экране X11.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place.</source>
        <translation>Qt: положение окна.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s icon.</source>
        <translation>Qt: значок окна.</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s title.</source>
        <translation>Qt: заголовок окна.</translation>
    </message>
    <message>
        <source>Qt: the widget style.</source>
        <translation>Qt: стиль виджетов.</translation>
    </message>
    <message>
        <source>Qt: a style sheet for the widgets.</source>
        <translation>Qt: таблица стилей для виджетов.</translation>
    </message>
    <message>
        <source>Qt: the session to restore.</source>
        <translation>Qt: сеанс для восстановления.</translation>
    </message>
    <message>
        <source>Qt: the QML debugger&apos;s port.</source>
        <translation>Qt: порт отладчика QML.</translation>
    </message>
    <message>
        <source>Qt: lay the controls out right to left.</source>
        <translation>Qt: расположить элементы управления справа налево.</translation>
    </message>
    <message>
        <source>Qt: count the widgets left at the end.</source>
        <translation>Qt: подсчитать виджеты, оставшиеся в конце.</translation>
    </message>
    <message>
        <source>Lists the 31 processors, numbered from 1.</source>
        <translation>Выводит список из 31 процессора с номерами от 1.</translation>
    </message>
    <message>
        <source>Prints the jumper settings for one processor: its number from --list, or words from its name (&quot;K6 PR233&quot;).</source>
        <translation>Выводит положения перемычек для одного процессора: его номер из --list или слова из его названия (&quot;K6 PR233&quot;).</translation>
    </message>
    <message>
        <source>which</source>
        <extracomment>The value --show takes, in the help: a processor&apos;s number or words of its name.
----------
The value --fit takes, in the help: a processor&apos;s number or words of its name.</extracomment>
        <translation>процессор</translation>
    </message>
    <message>
        <source>Names the processors a board is set for, from its jumpers as --show prints them, one to an argument (&quot;JP6 2-3&quot; &quot;JP9 rows B, C closed&quot;), or with - one to a line of standard input; any of the jumpers, in any order. With no processor set that way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 when none is, 2 when a setting cannot be read.</source>
        <extracomment>The examples in quotes must be written as --show writes them in this language.</extracomment>
        <translation>Называет процессоры, на которые настроена плата, по её перемычкам в том виде, в каком их выводит --show: по одной в аргументе (&quot;JP6 2-3&quot; &quot;JP9 ряды B, C замкнуты&quot;) или, с -, по одной в строке стандартного ввода; любые перемычки в любом порядке. Если так не настроен ни один процессор, выводит ближайшие и отличающиеся перемычки. Код выхода 0, если процессор найден, 1, если не найден, 2, если положение не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.
With no option it opens the window, where Ctrl+C copies the setting shown.
orvex --show N | orvex --identify - names processor N again.</source>
        <translation>Показывает, как выставить перемычки платы ORVEX Socket 7 для устанавливаемого процессора.
Без параметров открывает окно, в котором Ctrl+C копирует показанные настройки.
orvex --show N | orvex --identify - снова называет процессор N.</translation>
    </message>
    <message>
        <source>jumpers</source>
        <extracomment>The arguments of --identify, in the help; the same word as in &quot;[jumpers...|-]&quot;.</extracomment>
        <translation>перемычки</translation>
    </message>
    <message>
        <source>With --identify: the board&apos;s jumpers, or - for standard input.</source>
        <translation>С --identify: перемычки платы или - для стандартного ввода.</translation>
    </message>
    <message>
        <source>[jumpers...|-]</source>
        <translation>[перемычки...|-]</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>не удалось записать вывод: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>аргумент %1</translation>
    </message>
    <message>
        <source>--identify - reads the jumpers from standard input alone; give them there or as arguments, not both</source>
        <translation>--identify - читает перемычки только со стандартного ввода; укажите их там или аргументами, но не одновременно</translation>
    </message>
    <message>
        <source>--identify needs the board&apos;s jumpers as --show prints them (&quot;JP6 2-3&quot;), one to an argument, or - to read them from standard input</source>
        <translation>для --identify нужны перемычки платы в том виде, в каком их выводит --show (&quot;JP6 2-3&quot;), по одной в аргументе, или -, чтобы читать их со стандартного ввода</translation>
    </message>
    <message>
        <source>--identify: %1 is longer than %2 characters: no jumper&apos;s setting is that long</source>
        <translation>--identify: %1 длиннее %2 символов: положение перемычки не бывает таким длинным</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected a jumper, JP1 to JP11, and its setting, such as &quot;JP6 2-3&quot;</source>
        <translation>--identify: %1, %2: ожидалась перемычка, от JP1 до JP11, и её положение, например &quot;JP6 2-3&quot;</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected for %3: %4</source>
        <translation>--identify: %1, %2: для %3 ожидалось: %4</translation>
    </message>
    <message>
        <source>--identify: %1, %2: %3 was read as %4 on %5 already</source>
        <translation>--identify: %1, %2: %3 уже прочитана ранее: %4 (%5)</translation>
    </message>
    <message>
        <source>--identify: %1 held no jumper&apos;s setting (such as &quot;JP6 2-3&quot;)</source>
        <translation>--identify: в %1 нет положения ни одной перемычки (например, &quot;JP6 2-3&quot;)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартном вводе</translation>
    </message>
    <message>
        <source>the arguments</source>
        <translation>аргументах</translation>
    </message>
    <message>
        <source>No processor in the chart is set this way. The nearest, 1 jumper away:</source>
        <translation>Ни один процессор из таблицы так не настроен. Ближайшие, отличие в 1 перемычке:</translation>
    </message>
    <message numerus="yes">
        <source>No processor in the chart is set this way. The nearest, %n jumpers away:</source>
        <translation>
            <numerusform>Ни один процессор из таблицы так не настроен. Ближайшие, отличие в %n перемычке:</numerusform>
            <numerusform>Ни один процессор из таблицы так не настроен. Ближайшие, отличие в %n перемычках:</numerusform>
            <numerusform>Ни один процессор из таблицы так не настроен. Ближайшие, отличие в %n перемычках:</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.%2 See --help.</source>
        <translation>Неизвестный параметр &apos;%1&apos;.%2 См. --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>лишний аргумент &apos;%1&apos;. См. --help.</translation>
    </message>
    <message>
        <source>--list, --show and --identify do not go together</source>
        <translation>--list, --show и --identify нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--show takes one processor, given %1 times</source>
        <translation>--show принимает один процессор, а указан несколько раз: %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); --help lists what works without one</source>
        <translation>нет дисплея, на котором можно открыть окно (%1); --help перечисляет, что работает без него</translation>
    </message>
    <message>
        <source>--identify: standard input holds more than %1 KB: no board&apos;s jumpers take that much; nothing was read</source>
        <translation>--identify: в стандартном вводе больше %1 КБ: перемычкам ни одной платы столько не нужно; ничего не прочитано</translation>
    </message>
    <message>
        <source>%1 is no word for a jumper&apos;s caps</source>
        <extracomment>%1: a word of the user&apos;s, in quotes, that the program does not read.</extracomment>
        <translation>%1 не описывает джамперы перемычки</translation>
    </message>
    <message>
        <source>no cap of %1 sits on %2</source>
        <extracomment>%1: a jumper (&quot;JP7&quot;); %2: the user&apos;s pins or rows in quotes (&quot;2-4&quot;, &quot;G&quot;).</extracomment>
        <translation>на %2 перемычки %1 джампер не ставится</translation>
    </message>
    <message>
        <source>%1 could be read two ways</source>
        <extracomment>%1: the user&apos;s words, in quotes, that leave two readings (&quot;or&quot;, &quot;2-3&quot; after &quot;1-2&quot;).</extracomment>
        <translation>%1 можно прочитать двумя способами</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: the line and what was expected for its jumper; %2: what is wrong with it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>With --identify: the processor to be fitted (as --show takes it); prints the moves that set the board for it.</source>
        <translation>С --identify: устанавливаемый процессор (в том виде, в каком его принимает --show); выводит действия, которые настраивают плату для этого процессора.</translation>
    </message>
    <message>
        <source>%1 %2: no processor has that number; the list runs from 1 to %3 (see --list)</source>
        <extracomment>%1 the option (--show, --fit), %2 the number given, %3 the list&apos;s last number.</extracomment>
        <translation>%1 %2: процессора с таким номером нет; список идёт от 1 до %3 (см. --list)</translation>
    </message>
    <message>
        <source>%1 %2: no processor&apos;s name holds those words (see --list)</source>
        <translation>%1 %2: ни одно название процессора не содержит этих слов (см. --list)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 fits %n processors: %3; give more of the name, or the number</source>
        <translation>
            <numerusform>%1 %2: подходит %n процессор: %3; укажите больше слов из названия или номер</numerusform>
            <numerusform>%1 %2: подходят %n процессора: %3; укажите больше слов из названия или номер</numerusform>
            <numerusform>%1 %2: подходят %n процессоров: %3; укажите больше слов из названия или номер</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a processor: its number from 1 to %2, or words from its name</source>
        <translation>для %1 нужен процессор: его номер от 1 до %2 или слова из его названия</translation>
    </message>
    <message>
        <source>--fit goes with --identify: the board&apos;s jumpers, then the processor to be fitted</source>
        <translation>--fit используется вместе с --identify: перемычки платы, затем устанавливаемый процессор</translation>
    </message>
    <message>
        <source>--fit takes one processor, given %1 times</source>
        <translation>--fit принимает один процессор, а указан несколько раз: %1</translation>
    </message>
    <message numerus="yes">
        <source> (%n more unknown)</source>
        <extracomment>After an unknown option: how many other options are not known either.</extracomment>
        <translation>
            <numerusform> (ещё %n неизвестный)</numerusform>
            <numerusform> (ещё %n неизвестных)</numerusform>
            <numerusform> (ещё %n неизвестных)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value. See --help.</source>
        <extracomment>%1: the option as typed, such as --show.</extracomment>
        <translation>%1: нужно значение. См. --help.</translation>
    </message>
    <message>
        <source>%1 takes no value. See --help.</source>
        <extracomment>%1: the option as typed, such as --list.</extracomment>
        <translation>%1: значение не принимается. См. --help.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperControl</name>
    <message>
        <source>Space: the next place for the caps. A pin&apos;s number (a row&apos;s letter on JP9): a click on that pin.</source>
        <translation>Пробел: следующее положение джамперов. Номер контакта (на JP9 — буква ряда): щелчок по этому контакту.</translation>
    </message>
</context>
<context>
    <name>orvex::JumperWords</name>
    <message>
        <source>open</source>
        <comment>jumper</comment>
        <extracomment>A jumper with no cap on its pins (the manual&apos;s word for a bare jumper).</extracomment>
        <translation>разомкнута</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>jumper</comment>
        <extracomment>A two-pin jumper with its cap on (pins connected): the manual&apos;s word.</extracomment>
        <translation>замкнута</translation>
    </message>
    <message>
        <source>row %1 closed</source>
        <extracomment>JP9: one of its rows A to E capped; %1 is the row&apos;s letter, which stays as on the board.</extracomment>
        <translation>ряд %1 замкнут</translation>
    </message>
    <message>
        <source>rows %1 closed</source>
        <extracomment>JP9: several rows capped; %1 lists their letters (&quot;B, C, E&quot;).</extracomment>
        <translation>ряды %1 замкнуты</translation>
    </message>
    <message>
        <source>pins %1 closed</source>
        <extracomment>JP1: pairs of its pins 1 to 6 capped; %1 lists them (&quot;1 to 4&quot;, &quot;1-2, 5-6&quot;).</extracomment>
        <translation>контакты %1 замкнуты</translation>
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
        <translation>не считана</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 for %4</source>
        <extracomment>A jumper that differs: %1 the jumper (&quot;JP3&quot;), %2 its caps on the user&apos;s board, %3 the caps the chart gives processor %4.</extracomment>
        <translation>%1: %2 на этой плате, %3 для %4</translation>
    </message>
    <message>
        <source>1-2, 2-3 or open</source>
        <extracomment>What --identify takes for a three-pin jumper.</extracomment>
        <translation>1-2, 2-3 или разомкнута</translation>
    </message>
    <message>
        <source>closed or open</source>
        <extracomment>What --identify takes for a two-pin jumper.</extracomment>
        <translation>замкнута или разомкнута</translation>
    </message>
    <message>
        <source>the rows of A to E that are closed (&quot;rows B, C closed&quot;), or open</source>
        <extracomment>What --identify takes for JP9; the example in quotes must be written as the program writes a reading of two rows.</extracomment>
        <translation>замкнутые ряды из A–E (&quot;ряды B, C замкнуты&quot;) или разомкнута</translation>
    </message>
    <message>
        <source>pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, or open</source>
        <extracomment>What --identify takes for JP1, in the program&apos;s own words for JP1.</extracomment>
        <translation>контакты 1–4 замкнуты, контакты 3–6 замкнуты, другие из пар 1-2, 3-4 и 5-6 замкнуты или разомкнута</translation>
    </message>
    <message>
        <source>closed close shorted short capped jumpered installed fitted connected bridged on</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with its cap on, in every form (gender, number), a space between; case and accents do not matter. The English ones are read as well, whatever the language.</extracomment>
        <translation>замкнута замкнут замкнуто замкнуты замкнутый замкнутая замкнутое замкнутые замкнуть закорочена закорочен закорочено закорочены закороченный закороченная закоротить установлена установлен установлено установлены установленный установленная установленные надета надет надето надеты надетый надетая соединена соединён соединен соединено соединены включена включен включено включены вкл</translation>
    </message>
    <message>
        <source>open opened off bare removed uncapped none empty</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with no cap, in every form, a space between.</extracomment>
        <translation>разомкнута разомкнут разомкнуто разомкнуты разомкнутый разомкнутая разомкнутое разомкнутые разомкнуть снята снят снято сняты снятый снятая снятые свободна свободен свободно свободны свободный свободная свободные отсутствует отсутствуют выключена выключен выключено выключены выкл</translation>
    </message>
    <message>
        <source>to through thru</source>
        <comment>words read</comment>
        <extracomment>The words between the first and last pin of a run (&quot;pins 1 to 4&quot;), a space between.</extracomment>
        <translation>до по</translation>
    </message>
    <message>
        <source>and plus</source>
        <comment>words read</comment>
        <extracomment>The words between pins or rows named one by one (&quot;pins 1 and 2&quot;), a space between.</extracomment>
        <translation>и</translation>
    </message>
    <message>
        <source>or either</source>
        <comment>words read</comment>
        <extracomment>The words that leave a choice (&quot;1-2 or 2-3&quot;): a line holding one is refused.</extracomment>
        <translation>или либо</translation>
    </message>
    <message>
        <source>no not without</source>
        <comment>words read</comment>
        <extracomment>The words that deny a cap (&quot;no cap&quot;, &quot;not capped&quot;), a space between.</extracomment>
        <translation>нет не без ни</translation>
    </message>
    <message>
        <source>jumper jumpers cap caps pin pins row rows is are set at the position</source>
        <comment>words read</comment>
        <extracomment>The words around a setting that tell nothing of it (&quot;jumper on pins 1 and 2&quot;, &quot;JP10 is closed&quot;), a space between: jumper, cap, pin, row in every form, and the like.</extracomment>
        <translation>перемычка перемычки перемычке перемычку перемычкой перемычек перемычкам перемычками перемычках джампер джампера джамперы джампере джампером джамперов джамперам джамперами джамперах колпачок колпачка колпачки колпачку колпачком колпачке колпачков колпачками контакт контакта контакты контакту контактом контакте контактов контактам контактами контактах пин пина пины пину пином пине пинов пинам пинами пинах штырёк штырек штырька штырьки штырьков ряд ряда ряды ряду рядом ряде рядов рядам рядами рядах положение положении положения позиция позиции находится стоит стоят на между от</translation>
    </message>
    <message>
        <source>Warning: %1 is %2 on this board, but %3 for every processor.</source>
        <extracomment>JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps it always has.</extracomment>
        <translation>Внимание: %1 на этой плате %2, но для любого процессора %3.</translation>
    </message>
    <message>
        <source>Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 before the board is started.</source>
        <extracomment>JP4 found with its cap on 2-3, which clears the CMOS settings (the board&apos;s hint for JP4).</extracomment>
        <translation>Внимание: JP4 на 2-3 сбрасывает настройки CMOS; перед включением платы верните джампер на 1-2.</translation>
    </message>
    <message>
        <source>%1: move the cap from %2 to %3</source>
        <extracomment>A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins (&quot;JP7: move the cap from 1-2 to 2-3&quot;).</extracomment>
        <translation>%1: переставьте джампер с %2 на %3</translation>
    </message>
    <message>
        <source>%1: put a cap on %2</source>
        <extracomment>A move: a bare three-pin jumper takes a cap on %2 (&quot;2-3&quot;).</extracomment>
        <translation>%1: наденьте джампер на %2</translation>
    </message>
    <message>
        <source>%1: put a cap on</source>
        <extracomment>A move: a bare two-pin jumper takes a cap.</extracomment>
        <translation>%1: наденьте джампер</translation>
    </message>
    <message>
        <source>%1: take the cap off</source>
        <extracomment>A move: the jumper&apos;s cap comes off.</extracomment>
        <translation>%1: снимите джампер</translation>
    </message>
    <message>
        <source>%1: not read; set it to %2</source>
        <extracomment>A move for a jumper the user did not give: %2 its caps for the processor.</extracomment>
        <translation>%1: не считана; установите: %2</translation>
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
        <translation>замкните ряд %1</translation>
    </message>
    <message>
        <source>close rows %1</source>
        <extracomment>JP9: rows to cap; %1 their letters (&quot;B, D&quot;).</extracomment>
        <translation>замкните ряды %1</translation>
    </message>
    <message>
        <source>open row %1</source>
        <extracomment>JP9: a row whose cap comes off.</extracomment>
        <translation>разомкните ряд %1</translation>
    </message>
    <message>
        <source>open rows %1</source>
        <extracomment>JP9: rows whose caps come off.</extracomment>
        <translation>разомкните ряды %1</translation>
    </message>
    <message>
        <source>put a cap on pins %1</source>
        <extracomment>JP1: a pair to cap; %1 its pins (&quot;5-6&quot;).</extracomment>
        <translation>наденьте джампер на контакты %1</translation>
    </message>
    <message>
        <source>put caps on pins %1</source>
        <extracomment>JP1: pairs to cap; %1 their pins (&quot;1-2, 5-6&quot;).</extracomment>
        <translation>наденьте джамперы на контакты %1</translation>
    </message>
    <message>
        <source>take the cap off pins %1</source>
        <extracomment>JP1: a pair whose cap comes off.</extracomment>
        <translation>снимите джампер с контактов %1</translation>
    </message>
    <message>
        <source>take the caps off pins %1</source>
        <extracomment>JP1: pairs whose caps come off.</extracomment>
        <translation>снимите джамперы с контактов %1</translation>
    </message>
    <message>
        <source>To set this board for %1:</source>
        <extracomment>Before the moves: %1 the processor to be fitted.</extracomment>
        <translation>Чтобы настроить плату для %1:</translation>
    </message>
    <message>
        <source>This board is set for %1 already: nothing to move.</source>
        <extracomment>No move needed: %1 the processor to be fitted.</extracomment>
        <translation>Эта плата уже настроена для %1: ничего переставлять не нужно.</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 in the chart</source>
        <extracomment>A jumper that differs, beneath the processor&apos;s name: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps the chart gives that processor.</extracomment>
        <translation>%1: %2 на этой плате, %3 в таблице</translation>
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
        <translation>Процессор</translation>
    </message>
    <message>
        <source>The processor to fit; the board shows its jumpers.</source>
        <translation>Устанавливаемый процессор; на плате показаны его перемычки.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key (&amp;) that no other control of the window takes.</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print the board on the default printer</source>
        <translation>Напечатать рисунок платы на принтере по умолчанию</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The button that ends the program (not a way out of the building), as small as Print: a short word, and an access key (&amp;) apart from Print&apos;s.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The Exit button&apos;s name for a screen reader.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Завершить программу</translation>
    </message>
    <message>
        <source>my board</source>
        <extracomment>Suggested in the name of a picture saved while reading a board (orvex-my-board.png).</extracomment>
        <translation>моя плата</translation>
    </message>
    <message>
        <source>%1 - Print</source>
        <translation>%1 - Печать</translation>
    </message>
</context>
<context>
    <name>orvex::PrintJob</name>
    <message>
        <source>Printer: %1</source>
        <translation>Принтер: %1</translation>
    </message>
    <message>
        <source>The print service says: %1</source>
        <translation>Сообщение службы печати: %1</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Ничего не напечатано.</translation>
    </message>
    <message>
        <source>The print service says: &quot;%1&quot;.</source>
        <translation>Сообщение службы печати: «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The page waits in its queue and prints once the printer is resumed.</source>
        <translation>Принтер «%1» приостановлен. Страница ждёт в очереди и будет напечатана, когда работа принтера возобновится.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs.</source>
        <translation>Принтер «%1» не принимает задания.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there: the print service at %2 does not have it any more.</source>
        <translation>Принтер «%1» больше недоступен: в службе печати %2 его уже нет.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page: %2</source>
        <translation>Принтер «%1» отклонил страницу: %2</translation>
    </message>
    <message>
        <source>The page did not reach the printer &quot;%1&quot;: the print service at %2 cannot be reached or does not answer.</source>
        <translation>Страница не дошла до принтера «%1»: служба печати %2 недоступна или не отвечает.</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer.</source>
        <translation>Служба печати %1 не отвечает.</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Не удалось подготовить страницу для принтера «%1».</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>Не удалось подготовить страницу.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
</context>
<context>
    <name>orvex::ReadingPanel</name>
    <message>
        <source>Show in &amp;List</source>
        <extracomment>A button beside the answer; its access key (&amp;) apart from Done&apos;s.</extracomment>
        <translation>Показать в &amp;списке</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Leaves the reading of a board, back to the list&apos;s choice.</extracomment>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>Ваша плата</translation>
    </message>
    <message>
        <source>Click the pins on the board as the caps sit on yours: the processors a board set that way is for.</source>
        <translation>Щёлкайте по контактам на рисунке так, как стоят джамперы на вашей плате: здесь появятся процессоры, для которых так настроенная плата подходит.</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Процессоры</translation>
    </message>
    <message>
        <source>Show this processor in the list, as a choice</source>
        <translation>Выбрать этот процессор в списке</translation>
    </message>
    <message>
        <source>Back to the processor chosen in the list (Esc)</source>
        <translation>Вернуться к процессору, выбранному в списке (Esc)</translation>
    </message>
    <message>
        <source>This board is set for:</source>
        <translation>Эта плата настроена для этого процессора:</translation>
    </message>
    <message>
        <source>This board is set for either:</source>
        <translation>Эта плата настроена для одного из этих процессоров:</translation>
    </message>
    <message>
        <source>Set for no processor in the chart. Nearest, one jumper apart:</source>
        <translation>Не найдено. Ближайшие, отличие в 1 перемычке:</translation>
    </message>
    <message numerus="yes">
        <source>Set for no processor in the chart. Nearest, %n jumpers apart:</source>
        <translation>
            <numerusform>Не найдено. Ближайшие, отличие в %n перемычке:</numerusform>
            <numerusform>Не найдено. Ближайшие, отличие в %n перемычках:</numerusform>
            <numerusform>Не найдено. Ближайшие, отличие в %n перемычках:</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for no processor in the chart.</source>
        <translation>Такой настройки нет в таблице.</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The panel of the moves to the processor being fitted, for a screen reader.</extracomment>
        <translation>Действия</translation>
    </message>
    <message numerus="yes">
        <source>%n processors in all: scroll the list for every one</source>
        <extracomment>Beneath the answer when it names more processors than it can show at once.</extracomment>
        <translation>
            <numerusform>Всего %n процессор: прокрутите список, чтобы увидеть все</numerusform>
            <numerusform>Всего %n процессора: прокрутите список, чтобы увидеть все</numerusform>
            <numerusform>Всего %n процессоров: прокрутите список, чтобы увидеть все</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::Sharing</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Не удалось нарисовать страницу.</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.</source>
        <translation>Рисунки сохраняются в формате PNG (.png) или PDF (.pdf), но не .%1.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Сохранить рисунок как</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF page, as printed (*.pdf)</source>
        <translation>Страница PDF, как при печати (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - Save Picture</source>
        <translation>%1 - Сохранение рисунка</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.

%2</source>
        <translation>Не удалось сохранить рисунок как %1.

%2</translation>
    </message>
    <message>
        <source>It is no regular file (a device, a pipe or a folder): the picture is not written over it.</source>
        <translation>Это не обычный файл (устройство, канал или папка): рисунок поверх него не записывается.</translation>
    </message>
</context>
</TS>
