<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>orvex::BoardAccessible</name>
    <message>
        <source>ORVEX board</source>
        <extracomment>The board&apos;s picture, for a screen reader; ORVEX is the board&apos;s maker.</extracomment>
        <translation>ORVEX マザーボード</translation>
    </message>
    <message>
        <source>The jumpers for the selected processor: grey pins take a cap.</source>
        <translation>選択したプロセッサーのジャンパ設定です。灰色のピンにジャンパキャップを挿します。</translation>
    </message>
    <message>
        <source>Your board as you read it: set each jumper&apos;s caps with the jumper&apos;s button.</source>
        <translation>読み取ったお使いのボードです。各ジャンパのキャップはジャンパのボタンで設定します。</translation>
    </message>
</context>
<context>
    <name>orvex::BoardCaptions</name>
    <message>
        <source>OPEN</source>
        <extracomment>The legend: the word beside the two white pins (no cap on them), the word for open of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (OPEN takes 33).</extracomment>
        <translation>オープン</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The legend: the word beside the two dark grey pins (a cap on them), the word for closed of the jumper&apos;s states. The legend&apos;s box grows for a word wider than the English; keep it within 70 pixels in the board&apos;s 11-pixel serif (CLOSE takes 39).</extracomment>
        <translation>ショート</translation>
    </message>
    <message>
        <source>CPU Type</source>
        <extracomment>The name of the list of processors, left of it. At most 62 pixels wide in the board&apos;s 11-pixel bold serif (CPU Type takes 56): the list begins there.</extracomment>
        <translation>CPUの種類</translation>
    </message>
</context>
<context>
    <name>orvex::BoardHelp</name>
    <message>
        <source>It is a 256K Pipeline Burst Cache chip.  512K will be marked 64 x 32 on the chip.</source>
        <translation>256K のパイプラインバーストキャッシュのチップです。512K のチップには 64 x 32 と表示されています。</translation>
    </message>
    <message>
        <source>Not recommand to use DIMM /SIMM together as it will shorten the life cycle of  3.3V DIMM. </source>
        <translation>DIMM と SIMM の併用はお勧めしません。3.3V DIMM の寿命が短くなります。</translation>
    </message>
    <message>
        <source>This motherboard will support DRAM size from 8MB to 512 MB .</source>
        <translation>このマザーボードは 8MB から 512MB までの DRAM に対応しています。</translation>
    </message>
    <message>
        <source>SIMM modules can be put on SIMM 1/2 or SIMM 3/4 or SIMM 1/2/3/4.</source>
        <translation>SIMM モジュールは SIMM 1/2、SIMM 3/4、または SIMM 1/2/3/4 に取り付けられます。</translation>
    </message>
    <message>
        <source>SIMM 1/2/3/4 are auto bank.</source>
        <translation>SIMM 1/2/3/4 のバンクは自動で設定されます。</translation>
    </message>
    <message>
        <source>SDRAM has to be 3.3V Non-buffer synchronize or 3.3V EDO.</source>
        <translation>SDRAM は 3.3V のバッファなし同期型か、3.3V の EDO を使ってください。</translation>
    </message>
    <message>
        <source>An optional jumper for Green function.</source>
        <translation>グリーン機能 (省電力) 用のオプションのジャンパです。</translation>
    </message>
    <message>
        <source>An optional jumper for Green feature. </source>
        <translation>グリーン機能 (省電力) 用のオプションのジャンパです。</translation>
    </message>
    <message>
        <source>Use for Cyrix CPU only.</source>
        <translation>Cyrix の CPU 専用です。</translation>
    </message>
    <message>
        <source>AWARD BIOS REV. 4.51PG. BREVANE BIOS REV. 3.01.</source>
        <translation>AWARD BIOS バージョン 4.51PG。BREVANE BIOS バージョン 3.01。</translation>
    </message>
    <message>
        <source>To clear CMOS , move the jumper to 2-3, power on for about 7 Sec. then off, put the jumper back to 1-2.</source>
        <translation>CMOS をクリアするには、キャップを 2-3 に挿し替え、電源を約 7 秒間入れてから切り、キャップを 1-2 に戻します。</translation>
    </message>
</context>
<context>
    <name>orvex::BoardMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>名前を付けて画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Read My Board</source>
        <translation>ボードを読み取る(&amp;R)</translation>
    </message>
    <message>
        <source>Set the caps on the drawing as they sit on your board, and see which processor it is set for</source>
        <translation>図のキャップをお使いのボードと同じように挿して、どのプロセッサー用の設定かを調べます</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Undoes the last change of the caps while a board is read; the jumper&apos;s name follows.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <extracomment>Does again the change of the caps undone; the jumper&apos;s name follows.</extracomment>
        <translation>やり直し(&amp;D)</translation>
    </message>
</context>
<context>
    <name>orvex::CommandLine</name>
    <message>
        <source>%1 not set</source>
        <translation>%1 は未設定</translation>
    </message>
    <message>
        <source>%1 set empty</source>
        <translation>%1 は空</translation>
    </message>
    <message>
        <source>cannot open the window: no display answered (%1)</source>
        <translation>ウィンドウを開けません: 応答したディスプレイがありません (%1)</translation>
    </message>
    <message>
        <source>Qt: the platform to open the window on (xcb, wayland).</source>
        <translation>Qt: ウィンドウを開くプラットフォーム (xcb、wayland)。</translation>
    </message>
    <message>
        <source>Qt: where to look for platform plugins.</source>
        <translation>Qt: プラットフォームプラグインを探す場所。</translation>
    </message>
    <message>
        <source>Qt: the platform theme.</source>
        <translation>Qt: プラットフォームのテーマ。</translation>
    </message>
    <message>
        <source>Qt: an extra plugin to load.</source>
        <translation>Qt: 追加で読み込むプラグイン。</translation>
    </message>
    <message>
        <source>Qt: the X11 display to open the window on.</source>
        <translation>Qt: ウィンドウを開く X11 ディスプレイ。</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place on an X11 screen.</source>
        <translation>Qt: X11 画面上のウィンドウの位置。</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s place.</source>
        <translation>Qt: ウィンドウの位置。</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s icon.</source>
        <translation>Qt: ウィンドウのアイコン。</translation>
    </message>
    <message>
        <source>Qt: the window&apos;s title.</source>
        <translation>Qt: ウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>Qt: the widget style.</source>
        <translation>Qt: ウィジェットのスタイル。</translation>
    </message>
    <message>
        <source>Qt: a style sheet for the widgets.</source>
        <translation>Qt: ウィジェットのスタイルシート。</translation>
    </message>
    <message>
        <source>Qt: the session to restore.</source>
        <translation>Qt: 復元するセッション。</translation>
    </message>
    <message>
        <source>Qt: the QML debugger&apos;s port.</source>
        <translation>Qt: QML デバッガーのポート。</translation>
    </message>
    <message>
        <source>Qt: lay the controls out right to left.</source>
        <translation>Qt: コントロールを右から左に配置します。</translation>
    </message>
    <message>
        <source>Qt: count the widgets left at the end.</source>
        <translation>Qt: 終了時に残ったウィジェットを数えます。</translation>
    </message>
    <message>
        <source>Lists the 31 processors, numbered from 1.</source>
        <translation>31 種類のプロセッサーを、1 から番号を付けて一覧表示します。</translation>
    </message>
    <message>
        <source>Prints the jumper settings for one processor: its number from --list, or words from its name (&quot;K6 PR233&quot;).</source>
        <translation>一つのプロセッサーのジャンパ設定を出力します。プロセッサーは --list での番号か、名前に含まれる語 (&quot;K6 PR233&quot;) で指定します。</translation>
    </message>
    <message>
        <source>which</source>
        <extracomment>The value --show takes, in the help: a processor&apos;s number or words of its name.
----------
The value --fit takes, in the help: a processor&apos;s number or words of its name.</extracomment>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>Names the processors a board is set for, from its jumpers as --show prints them, one to an argument (&quot;JP6 2-3&quot; &quot;JP9 rows B, C closed&quot;), or with - one to a line of standard input; any of the jumpers, in any order. With no processor set that way, lists the nearest and the jumpers that differ. Status 0 when one is found, 1 when none is, 2 when a setting cannot be read.</source>
        <extracomment>The examples in quotes must be written as --show writes them in this language.</extracomment>
        <translation>ボードのジャンパから、そのボードがどのプロセッサー用に設定されているかを示します。ジャンパは --show が出力する形で、引数一つに一つずつ (&quot;JP6 2-3&quot; &quot;JP9 列 B, C ショート&quot;)、または - を付けて標準入力の 1 行に一つずつ与えます。どのジャンパを、どの順に与えても構いません。その設定のプロセッサーがなければ、最も近いものと、異なるジャンパを示します。終了ステータスは、見つかれば 0、なければ 1、設定を読み取れなければ 2 です。</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the ORVEX Socket 7 board for the processor you fit.
With no option it opens the window, where Ctrl+C copies the setting shown.
orvex --show N | orvex --identify - names processor N again.</source>
        <translation>ORVEX Socket 7 ボードのジャンパを、取り付けるプロセッサーに合わせて設定する方法を示します。
オプションなしではウィンドウを開きます。ウィンドウでは Ctrl+C で表示中の設定をコピーできます。
orvex --show N | orvex --identify - は、プロセッサー N をもう一度示します。</translation>
    </message>
    <message>
        <source>jumpers</source>
        <extracomment>The arguments of --identify, in the help; the same word as in &quot;[jumpers...|-]&quot;.</extracomment>
        <translation>ジャンパ</translation>
    </message>
    <message>
        <source>With --identify: the board&apos;s jumpers, or - for standard input.</source>
        <translation>--identify で使用: ボードのジャンパ、または標準入力から読む場合は -。</translation>
    </message>
    <message>
        <source>[jumpers...|-]</source>
        <translation>[ジャンパ...|-]</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>出力を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>引数 %1</translation>
    </message>
    <message>
        <source>--identify - reads the jumpers from standard input alone; give them there or as arguments, not both</source>
        <translation>--identify - はジャンパを標準入力からのみ読み取ります。標準入力か引数の、どちらか一方で与えてください</translation>
    </message>
    <message>
        <source>--identify needs the board&apos;s jumpers as --show prints them (&quot;JP6 2-3&quot;), one to an argument, or - to read them from standard input</source>
        <translation>--identify には、ボードのジャンパを --show が出力する形 (&quot;JP6 2-3&quot;) で引数一つに一つずつ与えるか、標準入力から読み取る場合は - を与えてください</translation>
    </message>
    <message>
        <source>--identify: %1 is longer than %2 characters: no jumper&apos;s setting is that long</source>
        <translation>--identify: %1 が %2 文字を超えています。それほど長いジャンパ設定はありません</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected a jumper, JP1 to JP11, and its setting, such as &quot;JP6 2-3&quot;</source>
        <translation>--identify: %1, %2: JP1 から JP11 までのジャンパとその設定が必要です (例: &quot;JP6 2-3&quot;)</translation>
    </message>
    <message>
        <source>--identify: %1, %2: expected for %3: %4</source>
        <translation>--identify: %1, %2: %3 に指定できるもの: %4</translation>
    </message>
    <message>
        <source>--identify: %1, %2: %3 was read as %4 on %5 already</source>
        <translation>--identify: %1, %2: %3 は %5 で既に「%4」と読み取っています</translation>
    </message>
    <message>
        <source>--identify: %1 held no jumper&apos;s setting (such as &quot;JP6 2-3&quot;)</source>
        <translation>--identify: %1 にジャンパの設定 (例: &quot;JP6 2-3&quot;) がありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>the arguments</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>No processor in the chart is set this way. The nearest, 1 jumper away:</source>
        <translation>一覧表にこの設定のプロセッサーはありません。最も近いもの (ジャンパ 1 個の違い):</translation>
    </message>
    <message numerus="yes">
        <source>No processor in the chart is set this way. The nearest, %n jumpers away:</source>
        <translation>
            <numerusform>一覧表にこの設定のプロセッサーはありません。最も近いもの (ジャンパ %n 個の違い):</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.%2 See --help.</source>
        <translation>不明なオプション &apos;%1&apos;%2 です。--help を参照してください。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>予期しない引数 &apos;%1&apos; です。--help を参照してください。</translation>
    </message>
    <message>
        <source>--list, --show and --identify do not go together</source>
        <translation>--list、--show、--identify は同時に使えません</translation>
    </message>
    <message>
        <source>--show takes one processor, given %1 times</source>
        <translation>--show に指定できるプロセッサーは一つですが、%1 回指定されています</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); --help lists what works without one</source>
        <translation>ウィンドウを開くディスプレイがありません (%1)。ディスプレイなしで使えるものは --help で確認できます</translation>
    </message>
    <message>
        <source>--identify: standard input holds more than %1 KB: no board&apos;s jumpers take that much; nothing was read</source>
        <translation>--identify: 標準入力が %1 KB を超えています。どのボードのジャンパもそれほど長くはなりません。何も読み取っていません</translation>
    </message>
    <message>
        <source>%1 is no word for a jumper&apos;s caps</source>
        <extracomment>%1: a word of the user&apos;s, in quotes, that the program does not read.</extracomment>
        <translation>%1 はキャップの状態を表す語ではありません</translation>
    </message>
    <message>
        <source>no cap of %1 sits on %2</source>
        <extracomment>%1: a jumper (&quot;JP7&quot;); %2: the user&apos;s pins or rows in quotes (&quot;2-4&quot;, &quot;G&quot;).</extracomment>
        <translation>%1 の %2 にはキャップを挿せません</translation>
    </message>
    <message>
        <source>%1 could be read two ways</source>
        <extracomment>%1: the user&apos;s words, in quotes, that leave two readings (&quot;or&quot;, &quot;2-3&quot; after &quot;1-2&quot;).</extracomment>
        <translation>%1 は二通りに読み取れます</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: the line and what was expected for its jumper; %2: what is wrong with it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>With --identify: the processor to be fitted (as --show takes it); prints the moves that set the board for it.</source>
        <translation>--identify で使用: 取り付けるプロセッサー (--show と同じ指定方法)。ボードをそのプロセッサー用に設定する手順を出力します。</translation>
    </message>
    <message>
        <source>%1 %2: no processor has that number; the list runs from 1 to %3 (see --list)</source>
        <extracomment>%1 the option (--show, --fit), %2 the number given, %3 the list&apos;s last number.</extracomment>
        <translation>%1 %2: その番号のプロセッサーはありません。番号は 1 から %3 までです (--list を参照)</translation>
    </message>
    <message>
        <source>%1 %2: no processor&apos;s name holds those words (see --list)</source>
        <translation>%1 %2: その語を名前に含むプロセッサーはありません (--list を参照)</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 fits %n processors: %3; give more of the name, or the number</source>
        <translation>
            <numerusform>%1 %2 に当てはまるプロセッサーが %n 個あります: %3。名前をもっと詳しく指定するか、番号を指定してください</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a processor: its number from 1 to %2, or words from its name</source>
        <translation>%1 にはプロセッサーを指定してください: 1 から %2 までの番号か、名前に含まれる語</translation>
    </message>
    <message>
        <source>--fit goes with --identify: the board&apos;s jumpers, then the processor to be fitted</source>
        <translation>--fit は --identify と一緒に使います: ボードのジャンパ、続いて取り付けるプロセッサー</translation>
    </message>
    <message>
        <source>--fit takes one processor, given %1 times</source>
        <translation>--fit に指定できるプロセッサーは一つですが、%1 回指定されています</translation>
    </message>
    <message numerus="yes">
        <source> (%n more unknown)</source>
        <extracomment>After an unknown option: how many other options are not known either.</extracomment>
        <translation>
            <numerusform> (ほかに不明なもの %n 個)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value. See --help.</source>
        <extracomment>%1: the option as typed, such as --show.</extracomment>
        <translation>%1 には値が必要です。--help を参照してください。</translation>
    </message>
    <message>
        <source>%1 takes no value. See --help.</source>
        <extracomment>%1: the option as typed, such as --list.</extracomment>
        <translation>%1 は値を取りません。--help を参照してください。</translation>
    </message>
</context>
<context>
    <name>orvex::JumperControl</name>
    <message>
        <source>Space: the next place for the caps. A pin&apos;s number (a row&apos;s letter on JP9): a click on that pin.</source>
        <translation>スペース: キャップを次の位置に移します。ピンの番号 (JP9 では列の文字): そのピンをクリックします。</translation>
    </message>
</context>
<context>
    <name>orvex::JumperWords</name>
    <message>
        <source>open</source>
        <comment>jumper</comment>
        <extracomment>A jumper with no cap on its pins (the manual&apos;s word for a bare jumper).</extracomment>
        <translation>オープン</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>jumper</comment>
        <extracomment>A two-pin jumper with its cap on (pins connected): the manual&apos;s word.</extracomment>
        <translation>ショート</translation>
    </message>
    <message>
        <source>row %1 closed</source>
        <extracomment>JP9: one of its rows A to E capped; %1 is the row&apos;s letter, which stays as on the board.</extracomment>
        <translation>列 %1 ショート</translation>
    </message>
    <message>
        <source>rows %1 closed</source>
        <extracomment>JP9: several rows capped; %1 lists their letters (&quot;B, C, E&quot;).</extracomment>
        <translation>列 %1 ショート</translation>
    </message>
    <message>
        <source>pins %1 closed</source>
        <extracomment>JP1: pairs of its pins 1 to 6 capped; %1 lists them (&quot;1 to 4&quot;, &quot;1-2, 5-6&quot;).</extracomment>
        <translation>ピン %1 ショート</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>JP1: caps on neighbouring pairs, from pin %1 to pin %2 (&quot;1 to 4&quot;).</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the rows or runs of pins of one jumper (&quot;B, C, E&quot;; &quot;1-2, 5-6&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>not read</source>
        <extracomment>A jumper whose caps the user has not told.</extracomment>
        <translation>未読取</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 for %4</source>
        <extracomment>A jumper that differs: %1 the jumper (&quot;JP3&quot;), %2 its caps on the user&apos;s board, %3 the caps the chart gives processor %4.</extracomment>
        <translation>%1: このボードでは %2、%3 が %4 用の設定</translation>
    </message>
    <message>
        <source>1-2, 2-3 or open</source>
        <extracomment>What --identify takes for a three-pin jumper.</extracomment>
        <translation>1-2、2-3、オープンのいずれか</translation>
    </message>
    <message>
        <source>closed or open</source>
        <extracomment>What --identify takes for a two-pin jumper.</extracomment>
        <translation>ショートかオープン</translation>
    </message>
    <message>
        <source>the rows of A to E that are closed (&quot;rows B, C closed&quot;), or open</source>
        <extracomment>What --identify takes for JP9; the example in quotes must be written as the program writes a reading of two rows.</extracomment>
        <translation>A から E のうちショートしている列 (&quot;列 B, C ショート&quot;)、またはオープン</translation>
    </message>
    <message>
        <source>pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, or open</source>
        <extracomment>What --identify takes for JP1, in the program&apos;s own words for JP1.</extracomment>
        <translation>ピン 1～4 ショート、ピン 3～6 ショート、1-2・3-4・5-6 のほかの組み合わせのショート、またはオープン</translation>
    </message>
    <message>
        <source>closed close shorted short capped jumpered installed fitted connected bridged on</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with its cap on, in every form (gender, number), a space between; case and accents do not matter. The English ones are read as well, whatever the language.</extracomment>
        <translation>ショート 短絡 オン 閉 クローズ クローズド 接続 装着 挿入 取付 あり</translation>
    </message>
    <message>
        <source>open opened off bare removed uncapped none empty</source>
        <comment>words read</comment>
        <extracomment>Every word an owner may write for a jumper with no cap, in every form, a space between.</extracomment>
        <translation>オープン 開放 解放 オフ 開 未装着 未接続 空</translation>
    </message>
    <message>
        <source>to through thru</source>
        <comment>words read</comment>
        <extracomment>The words between the first and last pin of a run (&quot;pins 1 to 4&quot;), a space between.</extracomment>
        <translation>から</translation>
    </message>
    <message>
        <source>and plus</source>
        <comment>words read</comment>
        <extracomment>The words between pins or rows named one by one (&quot;pins 1 and 2&quot;), a space between.</extracomment>
        <translation>と および</translation>
    </message>
    <message>
        <source>or either</source>
        <comment>words read</comment>
        <extracomment>The words that leave a choice (&quot;1-2 or 2-3&quot;): a line holding one is refused.</extracomment>
        <translation>または もしくは あるいは か 又</translation>
    </message>
    <message>
        <source>no not without</source>
        <comment>words read</comment>
        <extracomment>The words that deny a cap (&quot;no cap&quot;, &quot;not capped&quot;), a space between.</extracomment>
        <translation>なし 無 ない なく しない していない されていない</translation>
    </message>
    <message>
        <source>jumper jumpers cap caps pin pins row rows is are set at the position</source>
        <comment>words read</comment>
        <extracomment>The words around a setting that tell nothing of it (&quot;jumper on pins 1 and 2&quot;, &quot;JP10 is closed&quot;), a space between: jumper, cap, pin, row in every form, and the like.</extracomment>
        <translation>ジャンパ ジャンパー ジャンパピン ジャンパーピン キャップ ジャンパキャップ ジャンパーキャップ ピン 列 番 間 位置 設定 状態 を に は の が で へ も する した して します しました している しています されている です にする にします まで し き</translation>
    </message>
    <message>
        <source>Warning: %1 is %2 on this board, but %3 for every processor.</source>
        <extracomment>JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps it always has.</extracomment>
        <translation>警告: %1 はこのボードでは %2 ですが、すべてのプロセッサーで %3 です。</translation>
    </message>
    <message>
        <source>Warning: JP4 on 2-3 clears the CMOS settings; put its cap back on 1-2 before the board is started.</source>
        <extracomment>JP4 found with its cap on 2-3, which clears the CMOS settings (the board&apos;s hint for JP4).</extracomment>
        <translation>警告: JP4 が 2-3 だと CMOS の設定がクリアされます。ボードを起動する前にキャップを 1-2 に戻してください。</translation>
    </message>
    <message>
        <source>%1: move the cap from %2 to %3</source>
        <extracomment>A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins (&quot;JP7: move the cap from 1-2 to 2-3&quot;).</extracomment>
        <translation>%1: キャップを %2 から %3 に挿し替え</translation>
    </message>
    <message>
        <source>%1: put a cap on %2</source>
        <extracomment>A move: a bare three-pin jumper takes a cap on %2 (&quot;2-3&quot;).</extracomment>
        <translation>%1: キャップを %2 に取り付け</translation>
    </message>
    <message>
        <source>%1: put a cap on</source>
        <extracomment>A move: a bare two-pin jumper takes a cap.</extracomment>
        <translation>%1: キャップを取り付け</translation>
    </message>
    <message>
        <source>%1: take the cap off</source>
        <extracomment>A move: the jumper&apos;s cap comes off.</extracomment>
        <translation>%1: キャップを取り外し</translation>
    </message>
    <message>
        <source>%1: not read; set it to %2</source>
        <extracomment>A move for a jumper the user did not give: %2 its caps for the processor.</extracomment>
        <translation>%1: 未読取。%2 に設定</translation>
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
        <translation>列 %1 をショート</translation>
    </message>
    <message>
        <source>close rows %1</source>
        <extracomment>JP9: rows to cap; %1 their letters (&quot;B, D&quot;).</extracomment>
        <translation>列 %1 をショート</translation>
    </message>
    <message>
        <source>open row %1</source>
        <extracomment>JP9: a row whose cap comes off.</extracomment>
        <translation>列 %1 をオープン</translation>
    </message>
    <message>
        <source>open rows %1</source>
        <extracomment>JP9: rows whose caps come off.</extracomment>
        <translation>列 %1 をオープン</translation>
    </message>
    <message>
        <source>put a cap on pins %1</source>
        <extracomment>JP1: a pair to cap; %1 its pins (&quot;5-6&quot;).</extracomment>
        <translation>ピン %1 にキャップを取り付け</translation>
    </message>
    <message>
        <source>put caps on pins %1</source>
        <extracomment>JP1: pairs to cap; %1 their pins (&quot;1-2, 5-6&quot;).</extracomment>
        <translation>ピン %1 にキャップを取り付け</translation>
    </message>
    <message>
        <source>take the cap off pins %1</source>
        <extracomment>JP1: a pair whose cap comes off.</extracomment>
        <translation>ピン %1 のキャップを取り外し</translation>
    </message>
    <message>
        <source>take the caps off pins %1</source>
        <extracomment>JP1: pairs whose caps come off.</extracomment>
        <translation>ピン %1 のキャップを取り外し</translation>
    </message>
    <message>
        <source>To set this board for %1:</source>
        <extracomment>Before the moves: %1 the processor to be fitted.</extracomment>
        <translation>このボードを %1 用に設定するには:</translation>
    </message>
    <message>
        <source>This board is set for %1 already: nothing to move.</source>
        <extracomment>No move needed: %1 the processor to be fitted.</extracomment>
        <translation>このボードは既に %1 用に設定されています。動かすキャップはありません。</translation>
    </message>
    <message>
        <source>%1: %2 on this board, %3 in the chart</source>
        <extracomment>A jumper that differs, beneath the processor&apos;s name: %1 the jumper, %2 its caps on the user&apos;s board, %3 the caps the chart gives that processor.</extracomment>
        <translation>%1: このボードでは %2、一覧表では %3</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between changes</comment>
        <extracomment>Between the changes of one move on JP9 or JP1 (&quot;close row D, open row B&quot;): the sentence&apos;s own separator, where the rows or pins within a change keep the list&apos;s.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>orvex::OrvexWindow</name>
    <message>
        <source>Processor</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>The processor to fit; the board shows its jumpers.</source>
        <translation>取り付けるプロセッサー。ボードの図にそのジャンパ設定を表示します。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key (&amp;) that no other control of the window takes.</extracomment>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the board on the default printer</source>
        <translation>ボードの図を既定のプリンターで印刷</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The button that ends the program (not a way out of the building), as small as Print: a short word, and an access key (&amp;) apart from Print&apos;s.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The Exit button&apos;s name for a screen reader.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>my board</source>
        <extracomment>Suggested in the name of a picture saved while reading a board (orvex-my-board.png).</extracomment>
        <translation>自分のボード</translation>
    </message>
    <message>
        <source>%1 - Print</source>
        <translation>%1 - 印刷</translation>
    </message>
</context>
<context>
    <name>orvex::PrintJob</name>
    <message>
        <source>Printer: %1</source>
        <translation>プリンター: %1</translation>
    </message>
    <message>
        <source>The print service says: %1</source>
        <translation>印刷サービスからのメッセージ: %1</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print service says: &quot;%1&quot;.</source>
        <translation>印刷サービスからのメッセージ:「%1」</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The page waits in its queue and prints once the printer is resumed.</source>
        <translation>プリンター「%1」は一時停止中です。ページはキューで待機し、プリンターが再開されると印刷されます。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs.</source>
        <translation>プリンター「%1」はジョブを受け付けていません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer there: the print service at %2 does not have it any more.</source>
        <translation>プリンター「%1」はもうありません。%2 の印刷サービスから削除されています。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the page: %2</source>
        <translation>プリンター「%1」がページを拒否しました: %2</translation>
    </message>
    <message>
        <source>The page did not reach the printer &quot;%1&quot;: the print service at %2 cannot be reached or does not answer.</source>
        <translation>ページがプリンター「%1」に届きませんでした。%2 の印刷サービスに接続できないか、応答がありません。</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer.</source>
        <translation>%1 の印刷サービスが応答しません。</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>プリンター「%1」用のページを作成できませんでした。</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>ページを作成できませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>ファイル「%1」を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>orvex::ReadingPanel</name>
    <message>
        <source>Show in &amp;List</source>
        <extracomment>A button beside the answer; its access key (&amp;) apart from Done&apos;s.</extracomment>
        <translation>一覧に表示(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Leaves the reading of a board, back to the list&apos;s choice.</extracomment>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>お使いのボード</translation>
    </message>
    <message>
        <source>Click the pins on the board as the caps sit on yours: the processors a board set that way is for.</source>
        <translation>お使いのボードのキャップと同じように図のピンをクリックすると、その設定に合うプロセッサーが表示されます。</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>Show this processor in the list, as a choice</source>
        <translation>このプロセッサーを一覧で選択します</translation>
    </message>
    <message>
        <source>Back to the processor chosen in the list (Esc)</source>
        <translation>一覧で選択したプロセッサーに戻ります (Esc)</translation>
    </message>
    <message>
        <source>This board is set for:</source>
        <translation>このボードの設定に合うプロセッサー:</translation>
    </message>
    <message>
        <source>This board is set for either:</source>
        <translation>このボードの設定に合うプロセッサー (いずれか):</translation>
    </message>
    <message>
        <source>Set for no processor in the chart. Nearest, one jumper apart:</source>
        <translation>該当なし。最も近いもの (ジャンパ 1 個の違い):</translation>
    </message>
    <message numerus="yes">
        <source>Set for no processor in the chart. Nearest, %n jumpers apart:</source>
        <translation>
            <numerusform>該当なし。最も近いもの (ジャンパ %n 個の違い):</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for no processor in the chart.</source>
        <translation>一覧表に該当するプロセッサーはありません。</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The panel of the moves to the processor being fitted, for a screen reader.</extracomment>
        <translation>手順</translation>
    </message>
    <message numerus="yes">
        <source>%n processors in all: scroll the list for every one</source>
        <extracomment>Beneath the answer when it names more processors than it can show at once.</extracomment>
        <translation>
            <numerusform>合計 %n 個のプロセッサー: すべて見るには一覧をスクロールしてください</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::Sharing</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>ページを描画できませんでした。</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.</source>
        <translation>画像は PNG (.png) か PDF (.pdf) で保存します。.%1 では保存できません。</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>名前を付けて画像を保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>PDF page, as printed (*.pdf)</source>
        <translation>PDF ページ、印刷と同じ (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - Save Picture</source>
        <translation>%1 - 画像の保存</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.

%2</source>
        <translation>画像を %1 として保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>It is no regular file (a device, a pipe or a folder): the picture is not written over it.</source>
        <translation>通常のファイルではありません (デバイス、パイプ、フォルダーのいずれか)。画像で上書きはしません。</translation>
    </message>
</context>
</TS>
