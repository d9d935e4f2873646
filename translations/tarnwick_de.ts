<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Tarnwick teaches quantitative genetics with two genes, their additive and dominance values, and a simulated population of %1.</source>
        <translation>Tarnwick lehrt quantitative Genetik mit zwei Genen, ihren additiven und Dominanzwerten und einer simulierten Population aus %1 Individuen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a file name in the help, in &lt;&gt; or [] after an option.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>AUS.csv</translation>
    </message>
    <message>
        <source>OUT.tsv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>AUS.tsv</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Zeigt Version und Lizenz an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Reads the example %1 without a window, for the two options below.</source>
        <translation>Liest das Beispiel %1 ohne Fenster, für die beiden folgenden Optionen.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s population to %1, as &quot;Save population as CSV…&quot; does.</source>
        <translation>Schreibt die Population des Beispiels nach %1, wie es „Population als CSV speichern…“ tut.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s value table to %1, as &quot;Copy table&quot; copies it.</source>
        <translation>Schreibt die Wertetabelle des Beispiels nach %1, so wie „Tabelle kopieren“ sie kopiert.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tarnwick developers
Free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation>Copyright (c) 2026 Die Tarnwick-Entwickler
Freie Software unter der MIT-Lizenz; verwendet Qt unter der LGPL-3.0.</translation>
    </message>
    <message>
        <source>--example needs --save-population or --save-table</source>
        <translation>--example braucht --save-population oder --save-table</translation>
    </message>
    <message>
        <source>--save-population and --save-table need --example %1</source>
        <translation>--save-population und --save-table brauchen --example %1</translation>
    </message>
    <message>
        <source>one example at a time, not %1</source>
        <translation>nur ein Beispiel auf einmal, nicht %1</translation>
    </message>
    <message>
        <source>an example is named twice: --example %1 and %2</source>
        <translation>ein Beispiel ist doppelt angegeben: --example %1 und %2</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language&apos;s code in the help, after --language.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Shows the window in the language %1 (%2) instead of the system&apos;s.</source>
        <translation>Zeigt das Fenster in der Sprache %1 (%2) statt in der des Systems.</translation>
    </message>
    <message>
        <source>Tarnwick has no language %1; it speaks %2</source>
        <translation>Tarnwick kennt die Sprache %1 nicht; verfügbar sind %2</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>Stands for a web page&apos;s address in the help.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Makes &quot;Copy link to this window&quot; link to Tarnwick&apos;s web page at %1.</source>
        <translation>Lässt „Link zu diesem Fenster kopieren“ auf Tarnwicks Webseite unter %1 verweisen.</translation>
    </message>
    <message>
        <source>--page-address needs a web page&apos;s address, http:// or https://, not %1</source>
        <translation>--page-address braucht die Adresse einer Webseite, http:// oder https://, nicht %1</translation>
    </message>
    <message>
        <source>%1 %2 is the example itself: give another file to write</source>
        <translation>%1 %2 ist das Beispiel selbst: geben Sie eine andere Datei zum Schreiben an</translation>
    </message>
    <message>
        <source>--save-population and --save-table name one file, %1: give each its own</source>
        <translation>--save-population und --save-table nennen dieselbe Datei, %1: geben Sie jeder eine eigene</translation>
    </message>
    <message>
        <source>An example (a .%1 file) to open in the window.</source>
        <translation>Ein Beispiel (eine .%1-Datei), das im Fenster geöffnet wird.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>ContextMenuText</name>
    <message>
        <source>Tarnwick example (%1);;All files (*)</source>
        <translation>Tarnwick-Beispiel (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save population as CSV</source>
        <translation>Population als CSV speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Save example</source>
        <translation>Beispiel speichern</translation>
    </message>
    <message>
        <source>Open example</source>
        <translation>Beispiel öffnen</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy picture at 2×</source>
        <translation>Bild kopieren (2×)</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>Save picture at 2× as…</source>
        <translation>Bild (2×) speichern unter…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save population as CSV…</source>
        <translation>Population als CSV speichern…</translation>
    </message>
    <message>
        <source>Open example…</source>
        <translation>Beispiel öffnen…</translation>
    </message>
    <message>
        <source>Save example…</source>
        <translation>Beispiel speichern…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>This window cannot be saved as an example: it shows population %1, and an example records populations up to %2 only. Nothing was saved.</source>
        <translation>Dieses Fenster kann nicht als Beispiel gespeichert werden: Es zeigt Population %1, und ein Beispiel hält Populationen nur bis %2 fest. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Copy link to this window</source>
        <translation>Link zu diesem Fenster kopieren</translation>
    </message>
    <message>
        <source>Open link…</source>
        <translation>Link öffnen…</translation>
    </message>
    <message>
        <source>A link opens the window in Tarnwick&apos;s web page, and the address of that page is not known. Start Tarnwick with --page-address and the page&apos;s address, as in

tarnwick --page-address https://school.example/tarnwick.html

or write that address in the file %1 as the line

pageAddress=https://school.example/tarnwick.html</source>
        <translation>Ein Link öffnet das Fenster auf Tarnwicks Webseite, und die Adresse dieser Seite ist nicht bekannt. Starten Sie Tarnwick mit --page-address und der Adresse der Seite, etwa so:

tarnwick --page-address https://school.example/tarnwick.html

oder schreiben Sie diese Adresse in die Datei %1 als Zeile

pageAddress=https://school.example/tarnwick.html</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>DisplayProbeText</name>
    <message>
        <source>no X display to open (DISPLAY is not set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>kein X-Display zum Öffnen (DISPLAY ist nicht gesetzt); um ohne Display zu arbeiten, starten Sie das Programm mit QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; is not a display name; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>„%1“ ist kein Display-Name; um ohne Display zu arbeiten, starten Sie das Programm mit QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>das Display „%1“ antwortet nicht; um ohne Display zu arbeiten, starten Sie das Programm mit QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>kein Display zum Öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); um ohne Display zu arbeiten, starten Sie das Programm mit QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer within %2 seconds; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>das Display „%1“ antwortet nicht innerhalb von %2 Sekunden; um ohne Display zu arbeiten, starten Sie das Programm mit QT_QPA_PLATFORM=offscreen</translation>
    </message>
</context>
<context>
    <name>ExampleFilesText</name>
    <message>
        <source>Could not open the example “%1”: %2.</source>
        <translation>Das Beispiel „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
</context>
<context>
    <name>ExampleLinksText</name>
    <message>
        <source>Could not open the link: %1.</source>
        <translation>Der Link konnte nicht geöffnet werden: %1.</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>True value (red)</source>
        <translation>Wahrer Wert (rot)</translation>
    </message>
    <message>
        <source>Regression (blue)</source>
        <translation>Regression (blau)</translation>
    </message>
    <message>
        <source>Mean-centred (green)</source>
        <translation>Zentriert (grün)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation>Zuchtwert</translation>
    </message>
    <message>
        <source>Dominance deviation</source>
        <translation>Dominanzabweichung</translation>
    </message>
    <message>
        <source>%1 Its intercept is %2, its slope %3.</source>
        <translation>%1 Ihr Achsenabschnitt ist %2, ihre Steigung %3.</translation>
    </message>
    <message>
        <source>%1. True values %2. Regression values %3. Mean-centred values %4.</source>
        <translation>%1. Wahre Werte %2. Regressionswerte %3. Zentrierte Werte %4.</translation>
    </message>
    <message>
        <source>included</source>
        <translation>eingeschlossen</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>ausgeschlossen</translation>
    </message>
    <message>
        <source>Shown: %1. Point beside the bars for the sample against the theory.</source>
        <translation>Gezeigt: %1. Zeigen Sie neben die Balken, um die Stichprobe mit der Theorie zu vergleichen.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>Gezeigt: %1.</translation>
    </message>
    <message>
        <source>this population</source>
        <translation>diese Population</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>erwartet</translation>
    </message>
    <message>
        <source>Individuals</source>
        <translation>Individuen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + (VA + VD of %3) + Ve = %4 + %5 + %6 = %7.</source>
        <translation>Erwartet: %1 Individuen; Mittelwert 0; Varianz = (VA + VD von %2) + (VA + VD von %3) + Ve = %4 + %5 + %6 = %7.</translation>
    </message>
    <message>
        <source>Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5&apos;s mean-centred value + %6&apos;s expected contribution = %7 + %8 = %9; variance = (VA + VD of %6) + Ve = %10 + %11 = %12.</source>
        <translation>Erwartet: %1 × %2 = %1 × %3 = %4 Individuen; Mittelwert = zentrierter Wert von %5 + erwarteter Beitrag von %6 = %7 + %8 = %9; Varianz = (VA + VD von %6) + Ve = %10 + %11 = %12.</translation>
    </message>
    <message>
        <source>%1 The ± give one standard deviation of the count and one standard error of the mean, the size of the variation from one population to the next.</source>
        <translation>%1 Die ± geben eine Standardabweichung der Anzahl und einen Standardfehler des Mittelwerts an, also wie stark die Werte von einer Population zur nächsten schwanken.</translation>
    </message>
    <message>
        <source>%1 of them lie outside the classes and have no bar.</source>
        <translation>%1 davon liegen außerhalb der Klassen und haben keinen Balken.</translation>
    </message>
    <message>
        <source>%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. Sample mean %8.</source>
        <translation>%1 Individuen gezeigt, %2. Die meisten in Klasse %3 von %4, von %5 bis %6: %7. Stichprobenmittelwert %8.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>that is a device, not a regular file</source>
        <translation>das ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>that is a pipe, not a regular file</source>
        <translation>das ist eine Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>that is a socket, not a regular file</source>
        <translation>das ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>the population</source>
        <translation>Die Population</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>Das Beispiel</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>Die Tabelle</translation>
    </message>
    <message>
        <source>Could not save %1 to “%2”: %3. Any file already there is unchanged.</source>
        <translation>%1 konnte nicht unter „%2“ gespeichert werden: %3. Eine dort bereits vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>no file can be created in that folder (%1)</source>
        <translation>in diesem Ordner kann keine Datei angelegt werden (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>das Schreiben ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>the file could not be completed (%1)</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindowText</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Tarnwick-Hilfe</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a group of keys</source>
        <translation>eine Gruppe von Schlüsseln</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the key %1 appears twice</source>
        <translation>der Schlüssel %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>der Schlüssel %1 fehlt</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 muss %2 sein, ist aber %3</translation>
    </message>
    <message>
        <source>%1 is %2, but must be %3</source>
        <translation>%1 ist %2, muss aber %3 sein</translation>
    </message>
    <message>
        <source>%1 must be a group of keys in braces, not %2</source>
        <translation>%1 muss eine Gruppe von Schlüsseln in geschweiften Klammern sein, ist aber %2</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>der Schlüssel %1 ist unbekannt</translation>
    </message>
    <message>
        <source>it is not a Tarnwick example: it does not begin with &quot;format&quot;: %1</source>
        <translation>die Datei ist kein Tarnwick-Beispiel: sie beginnt nicht mit &quot;format&quot;: %1</translation>
    </message>
    <message>
        <source>it is an example of version %1, written by a newer Tarnwick; this one reads version %2</source>
        <translation>die Datei ist ein Beispiel der Version %1 aus einem neueren Tarnwick; dieses liest Version %2</translation>
    </message>
    <message>
        <source>%1 is %2, but population %3 is drawn from state %4: the two do not belong together</source>
        <translation>%1 ist %2, aber Population %3 wird aus Zustand %4 gezogen: die beiden passen nicht zusammen</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than an example takes</source>
        <translation>die Datei ist größer als %1 KiB, weit mehr, als ein Beispiel braucht</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>das Beispiel</translation>
    </message>
    <message>
        <source>an example</source>
        <translation>ein Beispiel</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation>&quot;,&quot; oder &quot;}&quot;</translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation>ein Schlüssel in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;:&quot;</source>
        <translation>&quot;:&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot;</source>
        <translation>&quot;,&quot; oder &quot;]&quot;</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>eine Ziffer</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>eine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>a closing double quote</source>
        <translation>ein schließendes doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>a closing double quote on the same line</source>
        <translation>ein schließendes doppeltes Anführungszeichen in derselben Zeile</translation>
    </message>
    <message>
        <source>an escape</source>
        <translation>eine Escape-Sequenz</translation>
    </message>
    <message>
        <source>a character, not half of one,</source>
        <translation>ein ganzes Zeichen, nicht die Hälfte eines Zeichens,</translation>
    </message>
    <message>
        <source>the second half of a character</source>
        <translation>die zweite Hälfte eines Zeichens</translation>
    </message>
    <message>
        <source>it is not a text file (it holds a zero byte at %1)</source>
        <translation>die Datei ist keine Textdatei (sie enthält ein Nullbyte in %1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (at %1)</source>
        <translation>die Datei ist kein UTF-8-Text (in %1)</translation>
    </message>
    <message>
        <source>it ends in the middle of %1, at %2: the file may be cut short</source>
        <translation>%1 bricht mittendrin ab, in %2: die Datei ist vielleicht unvollständig</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1 was expected at %2</source>
        <translation>die Datei ist kein gültiges JSON: in %2 wurde %1 erwartet</translation>
    </message>
    <message>
        <source>it nests deeper than %1 does, at %2</source>
        <translation>die Datei ist tiefer verschachtelt als %1, in %2</translation>
    </message>
    <message>
        <source>there is more text after the end of %1, at %2</source>
        <translation>%1 ist zu Ende, aber in %2 folgt noch weiterer Text</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Gene A</source>
        <translation>Gen A</translation>
    </message>
    <message>
        <source>Gene B</source>
        <translation>Gen B</translation>
    </message>
    <message>
        <source>%1 has a % that is not followed by two hexadecimal digits</source>
        <translation>in %1 folgen auf ein % keine zwei Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the part %1 is not of the form key=value</source>
        <translation>der Teil %1 hat nicht die Form Schlüssel=Wert</translation>
    </message>
    <message>
        <source>two whole numbers from %1 to %2 with a comma between them, Gene A&apos;s and Gene B&apos;s</source>
        <translation>zwei ganze Zahlen von %1 bis %2 mit einem Komma dazwischen, die von Gen A und die von Gen B</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>it holds no example: an example follows a # in the address</source>
        <translation>der Link enthält kein Beispiel: ein Beispiel folgt in der Adresse auf ein #</translation>
    </message>
    <message>
        <source>it holds no example: nothing follows the # in the address</source>
        <translation>der Link enthält kein Beispiel: in der Adresse folgt nichts auf das #</translation>
    </message>
    <message>
        <source>all individuals</source>
        <translation>alle Individuen</translation>
    </message>
    <message>
        <source>genotype %1 at %2</source>
        <translation>Genotyp %1 bei %2</translation>
    </message>
</context>
<context>
    <name>OpenExampleText</name>
    <message>
        <source>%1 The window is unchanged.</source>
        <translation>%1 Das Fenster bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>two genes, one quantitative trait: set each gene&apos;s additive value a, dominance deviation d and allele frequency p, and see at once the genotypic values, the variances and a simulated population of %1.</source>
        <translation>zwei Gene, ein quantitatives Merkmal: Stellen Sie für jedes Gen den additiven Wert a, die Dominanzabweichung d und die Allelfrequenz p ein und sehen Sie sofort die genotypischen Werte, die Varianzen und eine simulierte Population von %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Point at a number for its formula; right-click the window for pictures, the value table and examples.</source>
        <translation>Zeigen Sie auf eine Zahl, um ihre Formel zu sehen; ein Rechtsklick ins Fenster bietet Bilder, die Wertetabelle und Beispiele.</translation>
    </message>
    <message>
        <source>Touch and hold a number for its formula; hold on for pictures, the value table and examples.</source>
        <translation>Berühren und halten Sie eine Zahl, um ihre Formel zu sehen; halten Sie länger für Bilder, die Wertetabelle und Beispiele.</translation>
    </message>
    <message>
        <source>Turn the device sideways: upright, the window is too small to touch.</source>
        <translation>Drehen Sie das Gerät quer: hochkant ist das Fenster zu klein zum Berühren.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the table. It is selected here: copy it with Ctrl+C.</source>
        <translation>Der Browser hat der Seite nicht erlaubt, die Tabelle zu kopieren. Sie ist hier markiert: Kopieren Sie sie mit Strg+C.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ostrelle</source>
        <extracomment>The window&apos;s title, a name: kept as it is unless the language writes names in a script of its own.</extracomment>
        <translation>Ostrelle</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Additive genotypic value a of the current gene: A1A1 has +a, A2A2 has −a.</source>
        <translation>Additiver genotypischer Wert a des aktuellen Gens: A1A1 hat +a, A2A2 hat −a.</translation>
    </message>
    <message>
        <source>now: a = {value}; shown as {shown}.</source>
        <translation>jetzt: a = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Dominance deviation d of the current gene: the genotypic value of A1A2.</source>
        <translation>Dominanzabweichung d des aktuellen Gens: der genotypische Wert von A1A2.</translation>
    </message>
    <message>
        <source>now: d = {value}; shown as {shown}.</source>
        <translation>jetzt: d = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Frequency p of allele A1 (red) in the current gene.</source>
        <translation>Frequenz p des Allels A1 (rot) im aktuellen Gen.</translation>
    </message>
    <message>
        <source>now: p = {value}; shown as {shown}.</source>
        <translation>jetzt: p = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Frequency q of allele A2 (white) in the current gene.</source>
        <translation>Frequenz q des Allels A2 (weiß) im aktuellen Gen.</translation>
    </message>
    <message>
        <source>q = 1 − p.</source>
        <translation>q = 1 − p.</translation>
    </message>
    <message>
        <source>now: q = 1 − {p} = {value}; shown as {shown}.</source>
        <translation>jetzt: q = 1 − {p} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequenz des Genotyps A2A2 im aktuellen Gen (Hardy-Weinberg).</translation>
    </message>
    <message>
        <source>f(A2A2) = q².</source>
        <translation>f(A2A2) = q².</translation>
    </message>
    <message>
        <source>now: q² = {q}² = {value}; shown as {shown}.</source>
        <translation>jetzt: q² = {q}² = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequenz des Genotyps A1A2 im aktuellen Gen (Hardy-Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A2) = 2pq.</source>
        <translation>f(A1A2) = 2pq.</translation>
    </message>
    <message>
        <source>now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.</source>
        <translation>jetzt: 2pq = 2 × {p} × {q} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequenz des Genotyps A1A1 im aktuellen Gen (Hardy-Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A1) = p².</source>
        <translation>f(A1A1) = p².</translation>
    </message>
    <message>
        <source>now: p² = {p}² = {value}; shown as {shown}.</source>
        <translation>jetzt: p² = {p}² = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotype frequencies of the current gene.</source>
        <translation>Summe der drei Genotypfrequenzen des aktuellen Gens.</translation>
    </message>
    <message>
        <source>q² + 2pq + p² = (q + p)² = 1.</source>
        <translation>q² + 2pq + p² = (q + p)² = 1.</translation>
    </message>
    <message>
        <source>now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.</source>
        <translation>jetzt: {fA2A2} + {fA1A2} + {fA1A1} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A2A2 in the current gene.</source>
        <translation>Genotypischer Wert von A2A2 im aktuellen Gen.</translation>
    </message>
    <message>
        <source>G(A2A2) = −a.</source>
        <translation>G(A2A2) = −a.</translation>
    </message>
    <message>
        <source>now: −a = −{a} = {value}; shown as {shown}.</source>
        <translation>jetzt: −a = −{a} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A2 in the current gene.</source>
        <translation>Genotypischer Wert von A1A2 im aktuellen Gen.</translation>
    </message>
    <message>
        <source>G(A1A2) = d.</source>
        <translation>G(A1A2) = d.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A1 in the current gene.</source>
        <translation>Genotypischer Wert von A1A1 im aktuellen Gen.</translation>
    </message>
    <message>
        <source>G(A1A1) = +a.</source>
        <translation>G(A1A1) = +a.</translation>
    </message>
    <message>
        <source>now: +a = {value}; shown as {shown}.</source>
        <translation>jetzt: +a = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotypic values of the current gene.</source>
        <translation>Summe der drei genotypischen Werte des aktuellen Gens.</translation>
    </message>
    <message>
        <source>(−a) + d + a = d.</source>
        <translation>(−a) + d + a = d.</translation>
    </message>
    <message>
        <source>now: −{a} + {d} + {a} = {value}; shown as {shown}.</source>
        <translation>jetzt: −{a} + {d} + {a} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Zentrierter Wert von A2A2 im aktuellen Gen: sein genotypischer Wert minus das Mittel M.</translation>
    </message>
    <message>
        <source>−a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>−a − M, mit dem Populationsmittel M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; shown as {shown}.</source>
        <translation>jetzt: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Zentrierter Wert von A1A2 im aktuellen Gen: sein genotypischer Wert minus das Mittel M.</translation>
    </message>
    <message>
        <source>d − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>d − M, mit dem Populationsmittel M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; shown as {shown}.</source>
        <translation>jetzt: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Zentrierter Wert von A1A1 im aktuellen Gen: sein genotypischer Wert minus das Mittel M.</translation>
    </message>
    <message>
        <source>a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>a − M, mit dem Populationsmittel M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; shown as {shown}.</source>
        <translation>jetzt: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Total of the three mean-centred values of the current gene.</source>
        <translation>Summe der drei zentrierten Werte des aktuellen Gens.</translation>
    </message>
    <message>
        <source>(−a − M) + (d − M) + (a − M) = d − 3M.</source>
        <translation>(−a − M) + (d − M) + (a − M) = d − 3M.</translation>
    </message>
    <message>
        <source>now: {mm} + {md} + {mp} = {value}; shown as {shown}.</source>
        <translation>jetzt: {mm} + {md} + {mp} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 times its frequency, in the current gene.</source>
        <translation>Zentrierter Wert von A2A2 mal seine Frequenz, im aktuellen Gen.</translation>
    </message>
    <message>
        <source>q² × (−a − M).</source>
        <translation>q² × (−a − M).</translation>
    </message>
    <message>
        <source>now: {fA2A2} × {mm} = {value}; shown as {shown}.</source>
        <translation>jetzt: {fA2A2} × {mm} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 times its frequency, in the current gene.</source>
        <translation>Zentrierter Wert von A1A2 mal seine Frequenz, im aktuellen Gen.</translation>
    </message>
    <message>
        <source>2pq × (d − M).</source>
        <translation>2pq × (d − M).</translation>
    </message>
    <message>
        <source>now: {fA1A2} × {md} = {value}; shown as {shown}.</source>
        <translation>jetzt: {fA1A2} × {md} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 times its frequency, in the current gene.</source>
        <translation>Zentrierter Wert von A1A1 mal seine Frequenz, im aktuellen Gen.</translation>
    </message>
    <message>
        <source>p² × (a − M).</source>
        <translation>p² × (a − M).</translation>
    </message>
    <message>
        <source>now: {fA1A1} × {mp} = {value}; shown as {shown}.</source>
        <translation>jetzt: {fA1A1} × {mp} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times their frequencies: their mean, which is 0.</source>
        <translation>Summe der Produkte aus zentriertem Wert und Frequenz: der Mittelwert der zentrierten Werte, also 0.</translation>
    </message>
    <message>
        <source>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</source>
        <translation>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</translation>
    </message>
    <message>
        <source>now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.</source>
        <translation>jetzt: {gfm} + {gfd} + {gfp} = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene A.</source>
        <translation>Additive Varianz von Gen A.</translation>
    </message>
    <message>
        <source>VA = 2pqα² with α = a + d(q − p).</source>
        <translation>VA = 2pqα² mit α = a + d(q − p).</translation>
    </message>
    <message>
        <source>now: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.</source>
        <translation>jetzt: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene B.</source>
        <translation>Additive Varianz von Gen B.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene A.</source>
        <translation>Dominanzvarianz von Gen A.</translation>
    </message>
    <message>
        <source>VD = (2pqd)².</source>
        <translation>VD = (2pqd)².</translation>
    </message>
    <message>
        <source>now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.</source>
        <translation>jetzt: VD = (2 × {p} × {q} × {d})² = {value}; angezeigt als {shown}.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene B.</source>
        <translation>Dominanzvarianz von Gen B.</translation>
    </message>
    <message>
        <source>Choice of the current gene, whose parameters, values and plot are shown.</source>
        <translation>Wahl des aktuellen Gens, dessen Parameter, Werte und Diagramm gezeigt werden.</translation>
    </message>
    <message>
        <source>A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.</source>
        <translation>Ein Phänotyp = zentrierter Wert von Gen A + der von Gen B + Umweltabweichung.</translation>
    </message>
    <message>
        <source>now: {gene}, with a = {a}, d = {d}, p = {p}.</source>
        <translation>jetzt: {gene}, mit a = {a}, d = {d}, p = {p}.</translation>
    </message>
    <message>
        <source>Scroll bar for a, the additive genotypic value of the current gene.</source>
        <translation>Bildlaufleiste für a, den additiven genotypischen Wert des aktuellen Gens.</translation>
    </message>
    <message>
        <source>now: position {position}, a = {value} ({gene}).</source>
        <translation>jetzt: Position {position}, a = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for d, the dominance deviation of the current gene.</source>
        <translation>Bildlaufleiste für d, die Dominanzabweichung des aktuellen Gens.</translation>
    </message>
    <message>
        <source>now: position {position}, d = {value} ({gene}).</source>
        <translation>jetzt: Position {position}, d = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for p, the frequency of allele A1 in the current gene.</source>
        <translation>Bildlaufleiste für p, die Frequenz des Allels A1 im aktuellen Gen.</translation>
    </message>
    <message>
        <source>now: position {position}, p = {value} ({gene}).</source>
        <translation>jetzt: Position {position}, p = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Track bar for the residual (environmental) variance Ve of the phenotypes.</source>
        <translation>Schieberegler für die Restvarianz (Umweltvarianz) Ve der Phänotypen.</translation>
    </message>
    <message>
        <source>now: position {position}, Ve = {value}.</source>
        <translation>jetzt: Position {position}, Ve = {value}.</translation>
    </message>
    <message>
        <source>Track bar for the scale s of the histogram&apos;s x-axis, which runs from −s to +s.</source>
        <translation>Schieberegler für die Skala s der x-Achse des Histogramms, die von −s bis +s reicht.</translation>
    </message>
    <message>
        <source>now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.</source>
        <translation>jetzt: s = {position}; die Klassen reichen von {lo} bis {hi}, jede {width} breit.</translation>
    </message>
    <message>
        <source>Shows every individual in the histogram.</source>
        <translation>Zeigt alle Individuen im Histogramm.</translation>
    </message>
    <message>
        <source>now: {count} individuals.</source>
        <translation>jetzt: {count} Individuen.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene A.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A2A2 bei Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene A.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A1A2 bei Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene A.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A1A1 bei Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene B.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A2A2 bei Gen B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene B.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A1A2 bei Gen B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene B.</source>
        <translation>Zeigt im Histogramm nur die Individuen mit Genotyp A1A1 bei Gen B.</translation>
    </message>
    <message>
        <source>Plot of the true (red), regression (blue) and mean-centred (green) genotypic values of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).</source>
        <translation>Diagramm der wahren (rot), der Regressions- (blau) und der zentrierten (grün) genotypischen Werte des aktuellen Gens, für die Genotypen 22 (A2A2), 12 (A1A2) und 11 (A1A1).</translation>
    </message>
    <message>
        <source>The blue line is the ordinary least-squares line through the three true values −a, d, +a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its slope is a at every p.</source>
        <translation>Die blaue Linie ist die gewöhnliche Kleinste-Quadrate-Gerade durch die drei wahren Werte −a, d, +a über der Anzahl der A1-Allele (0, 1, 2), jeder Genotyp mit gleichem Gewicht; ihre Steigung ist daher bei jedem p gleich a.</translation>
    </message>
    <message>
        <source>Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are −2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred value = breeding value + dominance deviation.</source>
        <translation>Gewichtet mit den Genotypfrequenzen q², 2pq, p², wie es die quantitative Genetik tut, ist die Steigung gleich dem durchschnittlichen Effekt (Allelsubstitutionseffekt) α = a + d(q − p) = {alpha}; die Zuchtwerte sind −2pα, (q − p)α, 2qα und die Dominanzabweichungen −2p²d, 2pqd, −2q²d; zentrierter Wert = Zuchtwert + Dominanzabweichung.</translation>
    </message>
    <message>
        <source>Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes + Ve. One genotype class: that gene&apos;s mean-centred value + the other gene&apos;s expected contribution, variance VA + VD of the other gene + Ve.</source>
        <translation>Phänotyp = zentrierter Wert von Gen A + der von Gen B + eine normalverteilte Abweichung mit Varianz Ve. Alle Individuen: erwarteter Mittelwert 0, erwartete Varianz VA + VD beider Gene + Ve. Eine Genotypklasse: der zentrierte Wert dieses Gens + der erwartete Beitrag des anderen Gens, Varianz VA + VD des anderen Gens + Ve.</translation>
    </message>
    <message>
        <source>One class of the histogram and its bar.</source>
        <translation>Eine Klasse des Histogramms und ihr Balken.</translation>
    </message>
    <message>
        <source>a = position of the scroll bar a × {a.step}.</source>
        <translation>a = Position der Bildlaufleiste a × {a.step}.</translation>
    </message>
    <message>
        <source>d = (position of the scroll bar d − {d.offset}) × {d.step}.</source>
        <translation>d = (Position der Bildlaufleiste d − {d.offset}) × {d.step}.</translation>
    </message>
    <message>
        <source>p = position of the scroll bar p × {p.step}.</source>
        <translation>p = Position der Bildlaufleiste p × {p.step}.</translation>
    </message>
    <message>
        <source>a = position × {a.step}: from {a.min} to {a.max} in steps of {a.step}.</source>
        <translation>a = Position × {a.step}: von {a.min} bis {a.max} in Schritten von {a.step}.</translation>
    </message>
    <message>
        <source>d = (position − {d.offset}) × {d.step}: from {d.min} to {d.max} in steps of {d.step}.</source>
        <translation>d = (Position − {d.offset}) × {d.step}: von {d.min} bis {d.max} in Schritten von {d.step}.</translation>
    </message>
    <message>
        <source>p = position × {p.step}: from {p.min} to {p.max} in steps of {p.step}; q = 1 − p.</source>
        <translation>p = Position × {p.step}: von {p.min} bis {p.max} in Schritten von {p.step}; q = 1 − p.</translation>
    </message>
    <message>
        <source>Ve = position × {Ve.step}: from {Ve.min} to {Ve.max} in steps of {Ve.step}.</source>
        <translation>Ve = Position × {Ve.step}: von {Ve.min} bis {Ve.max} in Schritten von {Ve.step}.</translation>
    </message>
    <message>
        <source>s = position: from {s.min} to {s.max} in steps of {s.step}; the {classes} classes cover −1.1 × s to +1.1 × s.</source>
        <translation>s = Position: von {s.min} bis {s.max} in Schritten von {s.step}; die {classes} Klassen decken −1.1 × s bis +1.1 × s ab.</translation>
    </message>
    <message>
        <source>All {population} individuals, whatever their genotypes.</source>
        <translation>Alle {population} Individuen, gleich welchen Genotyps.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene A.</source>
        <translation>Erwartete Anzahl: {population} × q² (Hardy-Weinberg), mit q von Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × {q}² = {expected}; this population has {count}.</source>
        <translation>jetzt: {population} × {q}² = {expected}; diese Population hat {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene A.</source>
        <translation>Erwartete Anzahl: {population} × 2pq (Hardy-Weinberg), mit p und q von Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.</source>
        <translation>jetzt: {population} × 2 × {p} × {q} = {expected}; diese Population hat {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene A.</source>
        <translation>Erwartete Anzahl: {population} × p² (Hardy-Weinberg), mit p von Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × {p}² = {expected}; this population has {count}.</source>
        <translation>jetzt: {population} × {p}² = {expected}; diese Population hat {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene B.</source>
        <translation>Erwartete Anzahl: {population} × q² (Hardy-Weinberg), mit q von Gen B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene B.</source>
        <translation>Erwartete Anzahl: {population} × 2pq (Hardy-Weinberg), mit p und q von Gen B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene B.</source>
        <translation>Erwartete Anzahl: {population} × p² (Hardy-Weinberg), mit p von Gen B.</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes of the {population} simulated individuals, in {classes} classes.</source>
        <translation>Histogramm der Phänotypen der {population} simulierten Individuen, in {classes} Klassen.</translation>
    </message>
    <message>
        <source>A bar&apos;s height is {fullBar} pixels × (individuals shown in the class) ÷ (individuals in the fullest class, counting all of them).</source>
        <translation>Die Höhe eines Balkens ist {fullBar} Pixel × (gezeigte Individuen in der Klasse) ÷ (Individuen in der vollsten Klasse, alle gezählt).</translation>
    </message>
    <message>
        <source>now: class {class} of {classes}, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.</source>
        <translation>jetzt: Klasse {class} von {classes}, von {from} ({fromEnd}) bis {to} ({toEnd}); {count} der gezeigten Individuen fallen hinein ({all} von allen Individuen); der Balken ist {height} Pixel hoch.</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values.&lt;/b&gt; What each genotype adds to the trait, measured from the midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is always d.&lt;/p&gt;&lt;p&gt;d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is dominant; beyond ±a: overdominance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Genotypische Werte.&lt;/b&gt; Was jeder Genotyp zum Merkmal beiträgt, gemessen von der Mitte zwischen den beiden Homozygoten: −a für A2A2, d für A1A2, +a für A1A1. Ihre Summe ist immer d.&lt;/p&gt;&lt;p&gt;d = 0: die Allele wirken additiv; d = a: A1 ist dominant; d = −a: A2 ist dominant; jenseits von ±a: Überdominanz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values.&lt;/b&gt; Each genotypic value minus the population mean M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the simulation, so the phenotypes centre on 0.&lt;/p&gt;&lt;p&gt;Each is the genotype&apos;s breeding value plus its dominance deviation (see the plot&apos;s tooltip). Their total is d − 3M.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zentrierte Werte.&lt;/b&gt; Jeder genotypische Wert minus das Populationsmittel M = a(p − q) + 2pqd. Sie sind das, was ein Genotyp dieses Gens in der Simulation zu einem Phänotyp beiträgt, daher liegen die Phänotypen um 0.&lt;/p&gt;&lt;p&gt;Jeder ist der Zuchtwert des Genotyps plus seine Dominanzabweichung (siehe den Tooltip des Diagramms). Ihre Summe ist d − 3M.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values times genotype frequency.&lt;/b&gt; Each mean-centred value weighted by how often its genotype occurs. Their total is the mean of the mean-centred values, which is 0 by construction: the window shows 0.000 whatever the parameters.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zentrierte Werte mal Genotypfrequenz.&lt;/b&gt; Jeder zentrierte Wert, gewichtet damit, wie häufig sein Genotyp vorkommt. Ihre Summe ist der Mittelwert der zentrierten Werte, der nach Konstruktion 0 ist: das Fenster zeigt 0.000, gleich welche Parameter eingestellt sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additive variance&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² of the gene, with the average effect α = a + d(q − p).&lt;/p&gt;&lt;p&gt;It is the variance of the breeding values, the part of the genetic variance that parents pass on to their offspring and on which selection acts. It is computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Additive Varianz&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² des Gens, mit dem durchschnittlichen Effekt (Allelsubstitutionseffekt) α = a + d(q − p).&lt;/p&gt;&lt;p&gt;Sie ist die Varianz der Zuchtwerte, der Teil der genetischen Varianz, den Eltern an ihre Nachkommen weitergeben und an dem die Selektion ansetzt. Sie wird aus a, d und p berechnet, nicht aus den gezogenen Individuen, und ist 0, wenn p gleich 0 oder 1 ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dominance variance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² of the gene: the variance of the dominance deviations, the part of the genetic variance that is not passed on from parent to offspring. It is 0 when d = 0 or when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Dominanzvarianz&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² des Gens: die Varianz der Dominanzabweichungen, der Teil der genetischen Varianz, der nicht von den Eltern an die Nachkommen weitergegeben wird. Sie ist 0, wenn d = 0 ist oder p gleich 0 oder 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current gene.&lt;/b&gt; The model has two genes, Gene A and Gene B, each with two alleles. Choose here which gene&apos;s parameters the scroll bars set and which gene the table and the plot show.&lt;/p&gt;&lt;p&gt;Both genes always act on the phenotypes: each individual has a genotype at both, and its phenotype adds up the mean-centred values of the two genotypes and an environmental deviation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aktuelles Gen.&lt;/b&gt; Das Modell hat zwei Gene, Gen A und Gen B, jedes mit zwei Allelen. Wählen Sie hier, für welches Gen die Bildlaufleisten die Parameter einstellen und welches Gen die Tabelle und das Diagramm zeigen.&lt;/p&gt;&lt;p&gt;Beide Gene wirken immer auf die Phänotypen: Jedes Individuum hat an beiden einen Genotyp, und sein Phänotyp ist die Summe der zentrierten Werte der beiden Genotypen und einer Umweltabweichung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (the red circle) in the current gene, as set with the scroll bar p.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, die Frequenz des Allels A1&lt;/b&gt; (der rote Kreis) im aktuellen Gen, wie mit der Bildlaufleiste p eingestellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;q = 1 − p, the frequency of allele A2&lt;/b&gt; (the white circle) in the current gene.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;q = 1 − p, die Frequenz des Allels A2&lt;/b&gt; (der weiße Kreis) im aktuellen Gen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; of the current gene, as set with the scroll bar a: A1A1 has +a, A2A2 has −a.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; des aktuellen Gens, wie mit der Bildlaufleiste a eingestellt: A1A1 hat +a, A2A2 hat −a.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; of the current gene, as set with the scroll bar d: the value of A1A2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; des aktuellen Gens, wie mit der Bildlaufleiste d eingestellt: der Wert von A1A2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values of the current gene&lt;/b&gt; for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each genotype with equal weight, whose slope is a; green the mean-centred values.&lt;/p&gt;&lt;p&gt;Weighted by the genotype frequencies the line&apos;s slope would be the average effect α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations of the three genotypes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Genotypische Werte des aktuellen Gens&lt;/b&gt; für die Genotypen 22 (A2A2), 12 (A1A2) und 11 (A1A1): rot die wahren Werte −a, d, +a; blau die Kleinste-Quadrate-Gerade durch sie, jeder Genotyp mit gleichem Gewicht, deren Steigung a ist; grün die zentrierten Werte.&lt;/p&gt;&lt;p&gt;Mit den Genotypfrequenzen gewichtet wäre die Steigung der Geraden gleich dem durchschnittlichen Effekt α = a + d(q − p): Der Tooltip nennt ihn, mit den Zuchtwerten und Dominanzabweichungen der drei Genotypen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype frequencies.&lt;/b&gt; With random mating the two alleles of an individual are drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.&lt;/p&gt;&lt;p&gt;The histogram&apos;s genotype buttons show how many individuals of each genotype the present population holds, against {population} times these frequencies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Genotypfrequenzen.&lt;/b&gt; Bei Zufallspaarung werden die beiden Allele eines Individuums unabhängig voneinander gezogen, daher treten die Genotypen mit den Hardy-Weinberg-Frequenzen q² (A2A2), 2pq (A1A2) und p² (A1A1) auf, die sich zu 1 addieren.&lt;/p&gt;&lt;p&gt;Die Genotyp-Schaltflächen des Histogramms zeigen, wie viele Individuen jedes Genotyps die aktuelle Population enthält, verglichen mit dem {population}-Fachen dieser Frequenzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype filter.&lt;/b&gt; Shows in the histogram only the individuals with the genotype that the circles beside the button show (white: allele A2, red: allele A1), at Gene A (left column) or Gene B (right column).&lt;/p&gt;&lt;p&gt;The bars keep the scale of the whole population, so a class with few individuals of the genotype has a low bar. The tooltip compares their number with {population} times the Hardy–Weinberg frequency; the histogram&apos;s tooltip compares their mean and variance with the theory. Choosing a button draws no new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Genotypfilter.&lt;/b&gt; Zeigt im Histogramm nur die Individuen mit dem Genotyp, den die Kreise neben der Schaltfläche darstellen (weiß: Allel A2, rot: Allel A1), bei Gen A (linke Spalte) oder Gen B (rechte Spalte).&lt;/p&gt;&lt;p&gt;Die Balken behalten den Maßstab der ganzen Population, daher hat eine Klasse mit wenigen Individuen dieses Genotyps einen niedrigen Balken. Der Tooltip vergleicht ihre Anzahl mit dem {population}-Fachen der Hardy-Weinberg-Frequenz; der Tooltip des Histogramms vergleicht ihren Mittelwert und ihre Varianz mit der Theorie. Die Wahl einer Schaltfläche erzeugt keine neue Population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a, the additive genotypic value&lt;/b&gt; of the current gene: A1A1 has the value +a and A2A2 the value −a, measured from their midpoint. From {a.min} to {a.max} in steps of {a.step}; the arrow keys and the scroll bar&apos;s arrows move one step.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a, der additive genotypische Wert&lt;/b&gt; des aktuellen Gens: A1A1 hat den Wert +a und A2A2 den Wert −a, gemessen von ihrer Mitte. Von {a.min} bis {a.max} in Schritten von {a.step}; die Pfeiltasten und die Pfeile der Bildlaufleiste bewegen um einen Schritt.&lt;/p&gt;&lt;p&gt;Jeder Schritt erzeugt eine neue Population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d, the dominance deviation&lt;/b&gt; of the current gene: the value of the heterozygote A1A2, measured from the midpoint of the homozygotes. From {d.min} to {d.max} in steps of {d.step}. d = 0 means no dominance, d = a complete dominance of A1.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d, die Dominanzabweichung&lt;/b&gt; des aktuellen Gens: der Wert des Heterozygoten A1A2, gemessen von der Mitte zwischen den Homozygoten. Von {d.min} bis {d.max} in Schritten von {d.step}. d = 0 bedeutet keine Dominanz, d = a vollständige Dominanz von A1.&lt;/p&gt;&lt;p&gt;Jeder Schritt erzeugt eine neue Population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (red) in the current gene; allele A2 (white) has q = 1 − p. From {p.min} to {p.max} in steps of {p.step}.&lt;/p&gt;&lt;p&gt;p changes the genotype frequencies, the mean, the mean-centred values and the variances, but not the genotypic values themselves: watch the green marks of the plot move while the red ones stay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, die Frequenz des Allels A1&lt;/b&gt; (rot) im aktuellen Gen; Allel A2 (weiß) hat q = 1 − p. Von {p.min} bis {p.max} in Schritten von {p.step}.&lt;/p&gt;&lt;p&gt;p ändert die Genotypfrequenzen, das Mittel, die zentrierten Werte und die Varianzen, aber nicht die genotypischen Werte selbst: Beobachten Sie, wie sich die grünen Marken des Diagramms bewegen, während die roten stehen bleiben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Residual variance&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: the variance of the environmental deviations that the simulation adds to every individual&apos;s genetic value. From {Ve.min} to {Ve.max} in steps of {Ve.step}; the value stands above the track bar.&lt;/p&gt;&lt;p&gt;With V&lt;sub&gt;e&lt;/sub&gt; = 0 the phenotypes take at most nine values, one for each pair of genotypes; the larger V&lt;sub&gt;e&lt;/sub&gt;, the more the genotypes&apos; phenotypes overlap.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Restvarianz&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: die Varianz der Umweltabweichungen, die die Simulation zum genetischen Wert jedes Individuums addiert. Von {Ve.min} bis {Ve.max} in Schritten von {Ve.step}; der Wert steht über dem Schieberegler.&lt;/p&gt;&lt;p&gt;Mit V&lt;sub&gt;e&lt;/sub&gt; = 0 nehmen die Phänotypen höchstens neun Werte an, einen für jedes Paar von Genotypen; je größer V&lt;sub&gt;e&lt;/sub&gt;, desto mehr überlappen sich die Phänotypen der Genotypen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scale of the histogram.&lt;/b&gt; The x-axis runs from −s to +s, s from {s.min} to {s.max}; the {classes} classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.&lt;/p&gt;&lt;p&gt;Moving the scale also draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Skala des Histogramms.&lt;/b&gt; Die x-Achse reicht von −s bis +s, s von {s.min} bis {s.max}; die {classes} Klassen decken −1.1 s bis +1.1 s ab. Ein Phänotyp außerhalb davon wird in keiner Klasse gezählt.&lt;/p&gt;&lt;p&gt;Auch eine Änderung der Skala erzeugt eine neue Population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;All individuals.&lt;/b&gt; Shows the phenotypes of all {population} individuals. Their mean is 0 in theory and their variance the sum of the four variance components and the residual variance; the histogram&apos;s tooltip compares this with the population drawn.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Alle Individuen.&lt;/b&gt; Zeigt die Phänotypen aller {population} Individuen. Ihr Mittelwert ist theoretisch 0 und ihre Varianz die Summe der vier Varianzkomponenten und der Restvarianz; der Tooltip des Histogramms vergleicht dies mit der gezogenen Population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Histogram of the phenotypes&lt;/b&gt; of the {population} simulated individuals in {classes} classes. Every change of a, d, p, the residual variance or the scale draws a new population; the genotype buttons only choose which individuals are shown.&lt;/p&gt;&lt;p&gt;Point at a bar for its class and count; point beside the bars for the mean and variance of the individuals shown against what the theory expects. The difference is sampling variation: it changes from one population to the next.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Histogramm der Phänotypen&lt;/b&gt; der {population} simulierten Individuen in {classes} Klassen. Jede Änderung von a, d, p, der Restvarianz oder der Skala erzeugt eine neue Population; die Genotyp-Schaltflächen wählen nur, welche Individuen gezeigt werden.&lt;/p&gt;&lt;p&gt;Zeigen Sie auf einen Balken für seine Klasse und Anzahl; zeigen Sie neben die Balken für Mittelwert und Varianz der gezeigten Individuen, verglichen mit dem, was die Theorie erwartet. Der Unterschied ist Stichprobenschwankung: Er ändert sich von einer Population zur nächsten.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Parameters of the current gene</source>
        <translation>Parameter des aktuellen Gens</translation>
    </message>
    <message>
        <source>QTL parameters</source>
        <translation>QTL-Parameter</translation>
    </message>
    <message>
        <source>Current gene</source>
        <translation>Aktuelles Gen</translation>
    </message>
    <message>
        <source>a, additive genotypic value</source>
        <translation>a, additiver genotypischer Wert</translation>
    </message>
    <message>
        <source>d, dominance deviation</source>
        <translation>d, Dominanzabweichung</translation>
    </message>
    <message>
        <source>p, frequency of allele A1</source>
        <translation>p, Frequenz des Allels A1</translation>
    </message>
    <message>
        <source>Genotypic values of the current gene</source>
        <translation>Genotypische Werte des aktuellen Gens</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Mean-centred</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Mean-centred </source>
        <extracomment>The first of three lines of one caption: &quot;Mean-centred values times genotype frequency&quot;.</extracomment>
        <translation>Zentrierte </translation>
    </message>
    <message>
        <source>values times</source>
        <translation>Werte mal</translation>
    </message>
    <message>
        <source>genotype frequency</source>
        <translation>Genotypfrequenz</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σ</translation>
    </message>
    <message>
        <source>Genotypic</source>
        <translation>Genotypen</translation>
    </message>
    <message>
        <source>Frequency of %1</source>
        <translation>Frequenz von %1</translation>
    </message>
    <message>
        <source>Total of the frequencies</source>
        <translation>Summe der Frequenzen</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>Total of the values</source>
        <translation>Summe der Werte</translation>
    </message>
    <message>
        <source>Mean-centred value of %1</source>
        <translation>Zentrierter Wert von %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values</source>
        <translation>Summe der zentrierten Werte</translation>
    </message>
    <message>
        <source>Mean-centred value times frequency of %1</source>
        <translation>Zentrierter Wert mal Frequenz von %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times frequencies</source>
        <translation>Summe der zentrierten Werte mal Frequenzen</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Legende des Diagramms</translation>
    </message>
    <message>
        <source>Genetic Values</source>
        <translation>Genotypwerte</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahre</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>Allele frequencies and genetic values</source>
        <translation>Allelfrequenzen und genetische Werte</translation>
    </message>
    <message>
        <source>Allele</source>
        <extracomment>With &quot;frequencies&quot; below it, one heading on two lines; so are &quot;Genetic&quot; and &quot;values&quot;.</extracomment>
        <translation>Allel-</translation>
    </message>
    <message>
        <source>frequencies</source>
        <translation>frequenzen</translation>
    </message>
    <message>
        <source>values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Genetic</source>
        <translation>Genetische</translation>
    </message>
    <message>
        <source>Frequency of allele A1</source>
        <translation>Frequenz des Allels A1</translation>
    </message>
    <message>
        <source>Frequency of allele A2</source>
        <translation>Frequenz des Allels A2</translation>
    </message>
    <message>
        <source>Genetic value d</source>
        <translation>Genetischer Wert d</translation>
    </message>
    <message>
        <source>Genetic value a</source>
        <translation>Genetischer Wert a</translation>
    </message>
    <message>
        <source>Plot of the genotypic values</source>
        <translation>Diagramm der genotypischen Werte</translation>
    </message>
    <message>
        <source>Plot of the true, regression and mean-centred genotypic values</source>
        <translation>Diagramm der wahren, der Regressions- und der zentrierten genotypischen Werte</translation>
    </message>
    <message>
        <source>Genotypes shown in the histogram</source>
        <translation>Im Histogramm gezeigte Genotypen</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes</source>
        <translation>Histogramm der Phänotypen</translation>
    </message>
    <message>
        <source>Variance components</source>
        <translation>Varianzkomponenten</translation>
    </message>
    <message>
        <source>Variance</source>
        <extracomment>With &quot;Components&quot; below it, one heading on two lines; so are &quot;Residual&quot; and &quot;variance&quot;.</extracomment>
        <translation>Varianz-</translation>
    </message>
    <message>
        <source>variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>komponenten</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Restliche</translation>
    </message>
    <message>
        <source>add.</source>
        <extracomment>Short for &quot;additive&quot;, the row of the additive variances.</extracomment>
        <translation>add.</translation>
    </message>
    <message>
        <source>dom.</source>
        <extracomment>Short for &quot;dominance&quot;, the row of the dominance variances.</extracomment>
        <translation>dom.</translation>
    </message>
    <message>
        <source>Residual variance</source>
        <translation>Restvarianz</translation>
    </message>
    <message>
        <source>Additive variance of %1</source>
        <translation>Additive Varianz von %1</translation>
    </message>
    <message>
        <source>Dominance variance of %1</source>
        <translation>Dominanzvarianz von %1</translation>
    </message>
    <message>
        <source>Scale of the histogram&apos;s x-axis</source>
        <translation>Skala der x-Achse des Histogramms</translation>
    </message>
    <message>
        <source>Scale of histrogram x-axis</source>
        <translation>Skala der Histogramm-x-Achse</translation>
    </message>
</context>
</TS>
