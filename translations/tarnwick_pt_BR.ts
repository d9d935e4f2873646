<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Try &apos;tarnwick --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick teaches quantitative genetics with two genes, their additive and dominance values, and a simulated population of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a file name in the help, in &lt;&gt; or [] after an option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT.tsv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the example %1 without a window, for the two options below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the example&apos;s population to %1, as &quot;Save population as CSV…&quot; does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the example&apos;s value table to %1, as &quot;Copy table&quot; copies it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An example (a .tarnwick file) to open in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tarnwick developers
Free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--example needs --save-population or --save-table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save-population and --save-table need --example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one example at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an example is named twice: --example %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language&apos;s code in the help, after --language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the window in the language %1 (%2) instead of the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick has no language %1; it speaks %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextMenuText</name>
    <message>
        <source>Tarnwick example (%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save population as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy picture at 2×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture at 2× as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save population as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open example…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save example…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The window is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayProbeText</name>
    <message>
        <source>no X display to open (DISPLAY is not set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer within 10 seconds; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; is not a display name; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExampleFilesText</name>
    <message>
        <source>Could not open the example “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>all individuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genotype %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True value (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Its intercept is %2, its slope %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. True values %2. Regression values %3. Mean-centred values %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown: %1. Point beside the bars for the sample against the theory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + (VA + VD of %3) + Ve = %4 + %5 + %6 = %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5&apos;s mean-centred value + %6&apos;s expected contribution = %7 + %8 = %9; variance = (VA + VD of %6) + Ve = %10 + %11 = %12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The ± give one standard deviation of the count and one standard error of the mean, the size of the variation from one population to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of them lie outside the classes and have no bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. Sample mean %8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>that is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1 to “%2”: %3. Any file already there is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file can be created in that folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be completed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindowText</name>
    <message>
        <source>Tarnwick Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, but must be %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a group of keys in braces, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a Tarnwick example: it does not begin with &quot;format&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an example of version %1, written by a newer Tarnwick; this one reads version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, but population %3 is drawn from state %4: the two do not belong together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than an example takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;:&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a closing double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a closing double quote on the same line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character, not half of one,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second half of a character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file (it holds a zero byte at %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not UTF-8 text (at %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends in the middle of %1, at %2: the file may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not valid JSON: %1 was expected at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it nests deeper than %1 does, at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is more text after the end of %1, at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gene A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gene B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ostrelle</source>
        <extracomment>The window&apos;s title, a name: kept as it is unless the language writes names in a script of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Additive genotypic value a of the current gene: A1A1 has +a, A2A2 has −a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a = position of the scroll bar a × 0.01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: a = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance deviation d of the current gene: the genotypic value of A1A2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = (position of the scroll bar d − 50) × 0.02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: d = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency p of allele A1 (red) in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p = position of the scroll bar p × 0.01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: p = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency q of allele A2 (white) in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q = 1 − p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: q = 1 − {p} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(A2A2) = q².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: q² = {q}² = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(A1A2) = 2pq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(A1A1) = p².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: p² = {p}² = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the three genotype frequencies of the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q² + 2pq + p² = (q + p)² = 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypic value of A2A2 in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G(A2A2) = −a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: −a = −{a} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypic value of A1A2 in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G(A1A2) = d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypic value of A1A1 in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G(A1A1) = +a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: +a = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the three genotypic values of the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(−a) + d + a = d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: −{a} + {d} + {a} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the three mean-centred values of the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(−a − M) + (d − M) + (a − M) = d − 3M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {mm} + {md} + {mp} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 times its frequency, in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q² × (−a − M).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {fA2A2} × {mm} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 times its frequency, in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2pq × (d − M).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {fA1A2} × {md} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 times its frequency, in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p² × (a − M).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {fA1A1} × {mp} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the mean-centred values times their frequencies: their mean, which is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additive variance of Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA = 2pqα² with α = a + d(q − p).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additive variance of Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance variance of Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VD = (2pqd)².</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance variance of Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice of the current gene, whose parameters, values and plot are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {gene}, with a = {a}, d = {d}, p = {p}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll bar for a, the additive genotypic value of the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a = position × 0.01: from 0.00 to 1.00 in steps of 0.01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: position {position}, a = {value} ({gene}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll bar for d, the dominance deviation of the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = (position − 50) × 0.02: from −1.00 to 1.00 in steps of 0.02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: position {position}, d = {value} ({gene}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll bar for p, the frequency of allele A1 in the current gene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p = position × 0.01: from 0.00 to 1.00 in steps of 0.01; q = 1 − p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: position {position}, p = {value} ({gene}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track bar for the residual (environmental) variance Ve of the phenotypes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve = position × 0.02: from 0.00 to 0.40 in steps of 0.02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: position {position}, Ve = {value}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track bar for the scale s of the histogram&apos;s x-axis, which runs from −s to +s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s = position: from 1 to 10 in steps of 1; the 25 classes cover −1.1 × s to +1.1 × s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows every individual in the histogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 1000 individuals, whatever their genotypes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: {count} individuals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × q² (Hardy–Weinberg), with q of Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: 1000 × {q}² = {expected}; this population has {count}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × 2pq (Hardy–Weinberg), with p and q of Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: 1000 × 2 × {p} × {q} = {expected}; this population has {count}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × p² (Hardy–Weinberg), with p of Gene A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: 1000 × {p}² = {expected}; this population has {count}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × q² (Hardy–Weinberg), with q of Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × 2pq (Hardy–Weinberg), with p and q of Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected number: 1000 × p² (Hardy–Weinberg), with p of Gene B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the true (red), regression (blue) and mean-centred (green) genotypic values of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blue line is the ordinary least-squares line through the three true values −a, d, +a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its slope is a at every p.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are −2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred value = breeding value + dominance deviation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of the phenotypes of the 1000 simulated individuals, in 25 classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes + Ve. One genotype class: that gene&apos;s mean-centred value + the other gene&apos;s expected contribution, variance VA + VD of the other gene + Ve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One class of the histogram and its bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bar&apos;s height is 200 pixels × (individuals shown in the class) ÷ (individuals in the fullest class, counting all of them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: class {class} of 25, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype frequencies.&lt;/b&gt; With random mating the two alleles of an individual are drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.&lt;/p&gt;&lt;p&gt;The histogram&apos;s genotype buttons show how many individuals of each genotype the present population holds, against 1000 times these frequencies.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values.&lt;/b&gt; What each genotype adds to the trait, measured from the midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is always d.&lt;/p&gt;&lt;p&gt;d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is dominant; beyond ±a: overdominance.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values.&lt;/b&gt; Each genotypic value minus the population mean M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the simulation, so the phenotypes centre on 0.&lt;/p&gt;&lt;p&gt;Each is the genotype&apos;s breeding value plus its dominance deviation (see the plot&apos;s tooltip). Their total is d − 3M.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values times genotype frequency.&lt;/b&gt; Each mean-centred value weighted by how often its genotype occurs. Their total is the mean of the mean-centred values, which is 0 by construction: the window shows 0.000 whatever the parameters.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additive variance&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² of the gene, with the average effect α = a + d(q − p).&lt;/p&gt;&lt;p&gt;It is the variance of the breeding values, the part of the genetic variance that parents pass on to their offspring and on which selection acts. It is computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dominance variance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² of the gene: the variance of the dominance deviations, the part of the genetic variance that is not passed on from parent to offspring. It is 0 when d = 0 or when p is 0 or 1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype filter.&lt;/b&gt; Shows in the histogram only the individuals with the genotype that the circles beside the button show (white: allele A2, red: allele A1), at Gene A (left column) or Gene B (right column).&lt;/p&gt;&lt;p&gt;The bars keep the scale of the whole population, so a class with few individuals of the genotype has a low bar. The tooltip compares their number with 1000 times the Hardy–Weinberg frequency; the histogram&apos;s tooltip compares their mean and variance with the theory. Choosing a button draws no new population.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current gene.&lt;/b&gt; The model has two genes, Gene A and Gene B, each with two alleles. Choose here which gene&apos;s parameters the scroll bars set and which gene the table and the plot show.&lt;/p&gt;&lt;p&gt;Both genes always act on the phenotypes: each individual has a genotype at both, and its phenotype adds up the mean-centred values of the two genotypes and an environmental deviation.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a, the additive genotypic value&lt;/b&gt; of the current gene: A1A1 has the value +a and A2A2 the value −a, measured from their midpoint. From 0.00 to 1.00 in steps of 0.01; the arrow keys and the scroll bar&apos;s arrows move one step.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d, the dominance deviation&lt;/b&gt; of the current gene: the value of the heterozygote A1A2, measured from the midpoint of the homozygotes. From −1.00 to 1.00 in steps of 0.02. d = 0 means no dominance, d = a complete dominance of A1.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (red) in the current gene; allele A2 (white) has q = 1 − p. From 0.00 to 1.00 in steps of 0.01.&lt;/p&gt;&lt;p&gt;p changes the genotype frequencies, the mean, the mean-centred values and the variances, but not the genotypic values themselves: watch the green marks of the plot move while the red ones stay.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (the red circle) in the current gene, as set with the scroll bar p.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;q = 1 − p, the frequency of allele A2&lt;/b&gt; (the white circle) in the current gene.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; of the current gene, as set with the scroll bar a: A1A1 has +a, A2A2 has −a.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; of the current gene, as set with the scroll bar d: the value of A1A2.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Residual variance&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: the variance of the environmental deviations that the simulation adds to every individual&apos;s genetic value. From 0.00 to 0.40 in steps of 0.02; the value stands above the track bar.&lt;/p&gt;&lt;p&gt;With V&lt;sub&gt;e&lt;/sub&gt; = 0 the phenotypes take at most nine values, one for each pair of genotypes; the larger V&lt;sub&gt;e&lt;/sub&gt;, the more the genotypes&apos; phenotypes overlap.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scale of the histogram.&lt;/b&gt; The x-axis runs from −s to +s, s from 1 to 10; the 25 classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.&lt;/p&gt;&lt;p&gt;Moving the scale also draws a new population.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;All individuals.&lt;/b&gt; Shows the phenotypes of all 1000 individuals. Their mean is 0 in theory and their variance the sum of the four variance components and the residual variance; the histogram&apos;s tooltip compares this with the population drawn.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values of the current gene&lt;/b&gt; for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each genotype with equal weight, whose slope is a; green the mean-centred values.&lt;/p&gt;&lt;p&gt;Weighted by the genotype frequencies the line&apos;s slope would be the average effect α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations of the three genotypes.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Histogram of the phenotypes&lt;/b&gt; of the 1000 simulated individuals in 25 classes. Every change of a, d, p, the residual variance or the scale draws a new population; the genotype buttons only choose which individuals are shown.&lt;/p&gt;&lt;p&gt;Point at a bar for its class and count; point beside the bars for the mean and variance of the individuals shown against what the theory expects. The difference is sampling variation: it changes from one population to the next.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Parameters of the current gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTL parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a, additive genotypic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d, dominance deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p, frequency of allele A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypic values of the current gene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred </source>
        <extracomment>The first of three lines of one caption: &quot;Mean-centred values times genotype frequency&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genotype frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the mean-centred values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean-centred value times frequency of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of the mean-centred values times frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allele frequencies and genetic values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allele</source>
        <extracomment>With &quot;frequencies&quot; below it, one heading on two lines; so are &quot;Genetic&quot; and &quot;values&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of allele A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of allele A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic value d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic value a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the genotypic values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the true, regression and mean-centred genotypic values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotypes shown in the histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of the phenotypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <extracomment>With &quot;Components&quot; below it, one heading on two lines; so are &quot;Residual&quot; and &quot;variance&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add.</source>
        <extracomment>Short for &quot;additive&quot;, the row of the additive variances.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dom.</source>
        <extracomment>Short for &quot;dominance&quot;, the row of the dominance variances.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additive variance of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance variance of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale of the histogram&apos;s x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale of histrogram x-axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
