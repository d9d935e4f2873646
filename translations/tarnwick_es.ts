<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Tarnwick teaches quantitative genetics with two genes, their additive and dominance values, and a simulated population of %1.</source>
        <translation>Tarnwick enseña genética cuantitativa con dos genes, sus valores aditivos y de dominancia, y una población simulada de %1 individuos.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a file name in the help, in &lt;&gt; or [] after an option.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SALIDA.csv</translation>
    </message>
    <message>
        <source>OUT.tsv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SALIDA.tsv</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Muestra la versión y la licencia y termina.</translation>
    </message>
    <message>
        <source>Reads the example %1 without a window, for the two options below.</source>
        <translation>Lee el ejemplo %1 sin abrir la ventana, para las dos opciones siguientes.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s population to %1, as &quot;Save population as CSV…&quot; does.</source>
        <translation>Escribe la población del ejemplo en %1, como hace «Guardar población como CSV…».</translation>
    </message>
    <message>
        <source>Writes the example&apos;s value table to %1, as &quot;Copy table&quot; copies it.</source>
        <translation>Escribe la tabla de valores del ejemplo en %1, tal como la copia «Copiar tabla».</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tarnwick developers
Free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation>Copyright (c) 2026 Los desarrolladores de Tarnwick
Software libre bajo la licencia MIT; usa Qt bajo la LGPL-3.0.</translation>
    </message>
    <message>
        <source>--example needs --save-population or --save-table</source>
        <translation>--example necesita --save-population o --save-table</translation>
    </message>
    <message>
        <source>--save-population and --save-table need --example %1</source>
        <translation>--save-population y --save-table necesitan --example %1</translation>
    </message>
    <message>
        <source>one example at a time, not %1</source>
        <translation>un solo ejemplo cada vez, no %1</translation>
    </message>
    <message>
        <source>an example is named twice: --example %1 and %2</source>
        <translation>se indica un ejemplo dos veces: --example %1 y %2</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language&apos;s code in the help, after --language.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Shows the window in the language %1 (%2) instead of the system&apos;s.</source>
        <translation>Muestra la ventana en el idioma %1 (%2) en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>Tarnwick has no language %1; it speaks %2</source>
        <translation>Tarnwick no tiene el idioma %1; habla %2</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>Stands for a web page&apos;s address in the help.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Makes &quot;Copy link to this window&quot; link to Tarnwick&apos;s web page at %1.</source>
        <translation>Hace que «Copiar enlace a esta ventana» enlace a la página web de Tarnwick en %1.</translation>
    </message>
    <message>
        <source>--page-address needs a web page&apos;s address, http:// or https://, not %1</source>
        <translation>--page-address necesita la dirección de una página web, http:// o https://, no %1</translation>
    </message>
    <message>
        <source>%1 %2 is the example itself: give another file to write</source>
        <translation>%1 %2 es el propio ejemplo: indique otro archivo para escribir</translation>
    </message>
    <message>
        <source>--save-population and --save-table name one file, %1: give each its own</source>
        <translation>--save-population y --save-table nombran el mismo archivo, %1: indique uno distinto para cada uno</translation>
    </message>
    <message>
        <source>An example (a .%1 file) to open in the window.</source>
        <translation>Un ejemplo (un archivo .%1) que se abre en la ventana.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
</context>
<context>
    <name>ContextMenuText</name>
    <message>
        <source>Tarnwick example (%1);;All files (*)</source>
        <translation>Ejemplo de Tarnwick (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save population as CSV</source>
        <translation>Guardar población como CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save example</source>
        <translation>Guardar ejemplo</translation>
    </message>
    <message>
        <source>Open example</source>
        <translation>Abrir ejemplo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy picture at 2×</source>
        <translation>Copiar imagen a 2×</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Guardar imagen como…</translation>
    </message>
    <message>
        <source>Save picture at 2× as…</source>
        <translation>Guardar imagen a 2× como…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Save population as CSV…</source>
        <translation>Guardar población como CSV…</translation>
    </message>
    <message>
        <source>Open example…</source>
        <translation>Abrir ejemplo…</translation>
    </message>
    <message>
        <source>Save example…</source>
        <translation>Guardar ejemplo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>This window cannot be saved as an example: it shows population %1, and an example records populations up to %2 only. Nothing was saved.</source>
        <translation>Esta ventana no se puede guardar como ejemplo: muestra la población %1, y un ejemplo solo registra poblaciones hasta la %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Copy link to this window</source>
        <translation>Copiar enlace a esta ventana</translation>
    </message>
    <message>
        <source>Open link…</source>
        <translation>Abrir enlace…</translation>
    </message>
    <message>
        <source>A link opens the window in Tarnwick&apos;s web page, and the address of that page is not known. Start Tarnwick with --page-address and the page&apos;s address, as in

tarnwick --page-address https://school.example/tarnwick.html

or write that address in the file %1 as the line

pageAddress=https://school.example/tarnwick.html</source>
        <translation>Un enlace abre la ventana en la página web de Tarnwick, y no se conoce la dirección de esa página. Inicie Tarnwick con --page-address y la dirección de la página, así:

tarnwick --page-address https://school.example/tarnwick.html

o escriba esa dirección en el archivo %1 como la línea

pageAddress=https://school.example/tarnwick.html</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>DisplayProbeText</name>
    <message>
        <source>no X display to open (DISPLAY is not set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>no hay ninguna pantalla X que abrir (DISPLAY no está definida); para ejecutarlo sin pantalla, inícielo con QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; is not a display name; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>«%1» no es un nombre de pantalla; para ejecutarlo sin pantalla, inícielo con QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>la pantalla «%1» no responde; para ejecutarlo sin pantalla, inícielo con QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>no hay ninguna pantalla que abrir (no está definida ni DISPLAY ni WAYLAND_DISPLAY); para ejecutarlo sin pantalla, inícielo con QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer within %2 seconds; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>la pantalla «%1» no responde en un plazo de %2 segundos; para ejecutarlo sin pantalla, inícielo con QT_QPA_PLATFORM=offscreen</translation>
    </message>
</context>
<context>
    <name>ExampleFilesText</name>
    <message>
        <source>Could not open the example “%1”: %2.</source>
        <translation>No se pudo abrir el ejemplo «%1»: %2.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>ExampleLinksText</name>
    <message>
        <source>Could not open the link: %1.</source>
        <translation>No se pudo abrir el enlace: %1.</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>True value (red)</source>
        <translation>Valor verdadero (rojo)</translation>
    </message>
    <message>
        <source>Regression (blue)</source>
        <translation>Regresión (azul)</translation>
    </message>
    <message>
        <source>Mean-centred (green)</source>
        <translation>Centrado en la media (verde)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation>Valor de cría</translation>
    </message>
    <message>
        <source>Dominance deviation</source>
        <translation>Desviación de dominancia</translation>
    </message>
    <message>
        <source>%1 Its intercept is %2, its slope %3.</source>
        <translation>%1 Su ordenada en el origen es %2 y su pendiente, %3.</translation>
    </message>
    <message>
        <source>%1. True values %2. Regression values %3. Mean-centred values %4.</source>
        <translation>%1. Valores verdaderos %2. Valores de regresión %3. Valores centrados %4.</translation>
    </message>
    <message>
        <source>included</source>
        <translation>incluido</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>no incluido</translation>
    </message>
    <message>
        <source>Shown: %1. Point beside the bars for the sample against the theory.</source>
        <translation>En el histograma: %1. Señale junto a las barras para comparar la muestra con la teoría.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>En el histograma: %1.</translation>
    </message>
    <message>
        <source>this population</source>
        <translation>esta población</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>esperado</translation>
    </message>
    <message>
        <source>Individuals</source>
        <translation>Individuos</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + (VA + VD of %3) + Ve = %4 + %5 + %6 = %7.</source>
        <translation>Esperado: %1 individuos; media 0; varianza = (VA + VD del %2) + (VA + VD del %3) + Ve = %4 + %5 + %6 = %7.</translation>
    </message>
    <message>
        <source>Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5&apos;s mean-centred value + %6&apos;s expected contribution = %7 + %8 = %9; variance = (VA + VD of %6) + Ve = %10 + %11 = %12.</source>
        <translation>Esperado: %1 × %2 = %1 × %3 = %4 individuos; media = valor centrado del %5 + contribución esperada del %6 = %7 + %8 = %9; varianza = (VA + VD del %6) + Ve = %10 + %11 = %12.</translation>
    </message>
    <message>
        <source>%1 The ± give one standard deviation of the count and one standard error of the mean, the size of the variation from one population to the next.</source>
        <translation>%1 Los ± indican una desviación típica del recuento y un error típico de la media, la magnitud de la variación de una población a la siguiente.</translation>
    </message>
    <message>
        <source>%1 of them lie outside the classes and have no bar.</source>
        <translation>%1 de ellos quedan fuera de las clases y no tienen barra.</translation>
    </message>
    <message>
        <source>%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. Sample mean %8.</source>
        <translation>%1 individuos mostrados, %2. La mayoría en la clase %3 de %4, de %5 a %6: %7. Media de la muestra %8.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>that is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>that is a pipe, not a regular file</source>
        <translation>es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>that is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>the population</source>
        <translation>la población</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>el ejemplo</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>la tabla</translation>
    </message>
    <message>
        <source>Could not save %1 to “%2”: %3. Any file already there is unchanged.</source>
        <translation>No se pudo guardar %1 en «%2»: %3. Si ya había un archivo allí, no ha cambiado.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>la carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>no file can be created in that folder (%1)</source>
        <translation>no se puede crear ningún archivo en esa carpeta (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>falló la escritura (%1)</translation>
    </message>
    <message>
        <source>the file could not be completed (%1)</source>
        <translation>no se pudo completar el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindowText</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Ayuda de Tarnwick</translation>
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
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a group of keys</source>
        <translation>un grupo de claves</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the key %1 appears twice</source>
        <translation>la clave %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>falta la clave %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 debe ser %2, no %3</translation>
    </message>
    <message>
        <source>%1 is %2, but must be %3</source>
        <translation>%1 vale %2, pero debe ser %3</translation>
    </message>
    <message>
        <source>%1 must be a group of keys in braces, not %2</source>
        <translation>%1 debe ser un grupo de claves entre llaves, no %2</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>la clave %1 es desconocida</translation>
    </message>
    <message>
        <source>it is not a Tarnwick example: it does not begin with &quot;format&quot;: %1</source>
        <translation>no es un ejemplo de Tarnwick: no empieza por &quot;format&quot;: %1</translation>
    </message>
    <message>
        <source>it is an example of version %1, written by a newer Tarnwick; this one reads version %2</source>
        <translation>es un ejemplo de la versión %1, escrito por un Tarnwick más reciente; este lee la versión %2</translation>
    </message>
    <message>
        <source>%1 is %2, but population %3 is drawn from state %4: the two do not belong together</source>
        <translation>%1 vale %2, pero la población %3 se genera a partir del estado %4: los dos valores no se corresponden</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than an example takes</source>
        <translation>ocupa más de %1 KiB, mucho más de lo que ocupa un ejemplo</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>el ejemplo</translation>
    </message>
    <message>
        <source>an example</source>
        <translation>un ejemplo</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>la línea %1, columna %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation>&quot;,&quot; o &quot;}&quot;</translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation>una clave entre comillas dobles</translation>
    </message>
    <message>
        <source>&quot;:&quot;</source>
        <translation>&quot;:&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot;</source>
        <translation>&quot;,&quot; o &quot;]&quot;</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>una cifra</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>una cifra hexadecimal</translation>
    </message>
    <message>
        <source>a closing double quote</source>
        <translation>unas comillas dobles de cierre</translation>
    </message>
    <message>
        <source>a closing double quote on the same line</source>
        <translation>unas comillas dobles de cierre en la misma línea</translation>
    </message>
    <message>
        <source>an escape</source>
        <translation>una secuencia de escape</translation>
    </message>
    <message>
        <source>a character, not half of one,</source>
        <translation>un carácter, y no la mitad de uno,</translation>
    </message>
    <message>
        <source>the second half of a character</source>
        <translation>la segunda mitad de un carácter</translation>
    </message>
    <message>
        <source>it is not a text file (it holds a zero byte at %1)</source>
        <translation>no es un archivo de texto (contiene un byte cero en %1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (at %1)</source>
        <translation>no es texto UTF-8 (en %1)</translation>
    </message>
    <message>
        <source>it ends in the middle of %1, at %2: the file may be cut short</source>
        <translation>%1 queda a medias, en %2: puede que el archivo esté cortado</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1 was expected at %2</source>
        <translation>no es JSON válido: se esperaba %1 en %2</translation>
    </message>
    <message>
        <source>it nests deeper than %1 does, at %2</source>
        <translation>tiene más niveles de anidamiento que %1, en %2</translation>
    </message>
    <message>
        <source>there is more text after the end of %1, at %2</source>
        <translation>hay más texto después de que termine %1, en %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>T.</translation>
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
        <translation>%1 tiene un % que no va seguido de dos dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the part %1 is not of the form key=value</source>
        <translation>la parte %1 no tiene la forma clave=valor</translation>
    </message>
    <message>
        <source>two whole numbers from %1 to %2 with a comma between them, Gene A&apos;s and Gene B&apos;s</source>
        <translation>dos números enteros de %1 a %2 separados por una coma, el del Gen A y el del Gen B</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>it holds no example: an example follows a # in the address</source>
        <translation>el enlace no contiene ningún ejemplo: en la dirección, un ejemplo va después de un #</translation>
    </message>
    <message>
        <source>it holds no example: nothing follows the # in the address</source>
        <translation>el enlace no contiene ningún ejemplo: no hay nada después del # en la dirección</translation>
    </message>
    <message>
        <source>all individuals</source>
        <translation>todos los individuos</translation>
    </message>
    <message>
        <source>genotype %1 at %2</source>
        <translation>genotipo %1 del %2</translation>
    </message>
</context>
<context>
    <name>OpenExampleText</name>
    <message>
        <source>%1 The window is unchanged.</source>
        <translation>%1 La ventana no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>two genes, one quantitative trait: set each gene&apos;s additive value a, dominance deviation d and allele frequency p, and see at once the genotypic values, the variances and a simulated population of %1.</source>
        <translation>dos genes, un carácter cuantitativo: fije para cada gen el valor aditivo a, la desviación de dominancia d y la frecuencia alélica p, y vea al instante los valores genotípicos, las varianzas y una población simulada de %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Point at a number for its formula; right-click the window for pictures, the value table and examples.</source>
        <translation>Señale un número para ver su fórmula; haga clic derecho en la ventana para imágenes, la tabla de valores y ejemplos.</translation>
    </message>
    <message>
        <source>Touch and hold a number for its formula; hold on for pictures, the value table and examples.</source>
        <translation>Mantenga pulsado un número para ver su fórmula; siga pulsando para imágenes, la tabla de valores y ejemplos.</translation>
    </message>
    <message>
        <source>Turn the device sideways: upright, the window is too small to touch.</source>
        <translation>Gire el dispositivo: en vertical, la ventana es demasiado pequeña para tocarla.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the table. It is selected here: copy it with Ctrl+C.</source>
        <translation>El navegador no dejó que la página copiara la tabla. Está seleccionada aquí: cópiela con Ctrl+C.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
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
        <translation>Valor genotípico aditivo a del gen actual: A1A1 tiene +a, A2A2 tiene −a.</translation>
    </message>
    <message>
        <source>now: a = {value}; shown as {shown}.</source>
        <translation>ahora: a = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Dominance deviation d of the current gene: the genotypic value of A1A2.</source>
        <translation>Desviación de dominancia d del gen actual: el valor genotípico de A1A2.</translation>
    </message>
    <message>
        <source>now: d = {value}; shown as {shown}.</source>
        <translation>ahora: d = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Frequency p of allele A1 (red) in the current gene.</source>
        <translation>Frecuencia p del alelo A1 (rojo) en el gen actual.</translation>
    </message>
    <message>
        <source>now: p = {value}; shown as {shown}.</source>
        <translation>ahora: p = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Frequency q of allele A2 (white) in the current gene.</source>
        <translation>Frecuencia q del alelo A2 (blanco) en el gen actual.</translation>
    </message>
    <message>
        <source>q = 1 − p.</source>
        <translation>q = 1 − p.</translation>
    </message>
    <message>
        <source>now: q = 1 − {p} = {value}; shown as {shown}.</source>
        <translation>ahora: q = 1 − {p} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frecuencia del genotipo A2A2 en el gen actual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A2A2) = q².</source>
        <translation>f(A2A2) = q².</translation>
    </message>
    <message>
        <source>now: q² = {q}² = {value}; shown as {shown}.</source>
        <translation>ahora: q² = {q}² = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frecuencia del genotipo A1A2 en el gen actual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A2) = 2pq.</source>
        <translation>f(A1A2) = 2pq.</translation>
    </message>
    <message>
        <source>now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.</source>
        <translation>ahora: 2pq = 2 × {p} × {q} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).</source>
        <translation>Frecuencia del genotipo A1A1 en el gen actual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A1) = p².</source>
        <translation>f(A1A1) = p².</translation>
    </message>
    <message>
        <source>now: p² = {p}² = {value}; shown as {shown}.</source>
        <translation>ahora: p² = {p}² = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotype frequencies of the current gene.</source>
        <translation>Total de las tres frecuencias genotípicas del gen actual.</translation>
    </message>
    <message>
        <source>q² + 2pq + p² = (q + p)² = 1.</source>
        <translation>q² + 2pq + p² = (q + p)² = 1.</translation>
    </message>
    <message>
        <source>now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.</source>
        <translation>ahora: {fA2A2} + {fA1A2} + {fA1A1} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A2A2 in the current gene.</source>
        <translation>Valor genotípico de A2A2 en el gen actual.</translation>
    </message>
    <message>
        <source>G(A2A2) = −a.</source>
        <translation>G(A2A2) = −a.</translation>
    </message>
    <message>
        <source>now: −a = −{a} = {value}; shown as {shown}.</source>
        <translation>ahora: −a = −{a} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A2 in the current gene.</source>
        <translation>Valor genotípico de A1A2 en el gen actual.</translation>
    </message>
    <message>
        <source>G(A1A2) = d.</source>
        <translation>G(A1A2) = d.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A1 in the current gene.</source>
        <translation>Valor genotípico de A1A1 en el gen actual.</translation>
    </message>
    <message>
        <source>G(A1A1) = +a.</source>
        <translation>G(A1A1) = +a.</translation>
    </message>
    <message>
        <source>now: +a = {value}; shown as {shown}.</source>
        <translation>ahora: +a = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotypic values of the current gene.</source>
        <translation>Total de los tres valores genotípicos del gen actual.</translation>
    </message>
    <message>
        <source>(−a) + d + a = d.</source>
        <translation>(−a) + d + a = d.</translation>
    </message>
    <message>
        <source>now: −{a} + {d} + {a} = {value}; shown as {shown}.</source>
        <translation>ahora: −{a} + {d} + {a} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado de A2A2 en el gen actual: su valor genotípico menos la media M.</translation>
    </message>
    <message>
        <source>−a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>−a − M, con la media poblacional M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; shown as {shown}.</source>
        <translation>ahora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado de A1A2 en el gen actual: su valor genotípico menos la media M.</translation>
    </message>
    <message>
        <source>d − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>d − M, con la media poblacional M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; shown as {shown}.</source>
        <translation>ahora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado de A1A1 en el gen actual: su valor genotípico menos la media M.</translation>
    </message>
    <message>
        <source>a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>a − M, con la media poblacional M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; shown as {shown}.</source>
        <translation>ahora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three mean-centred values of the current gene.</source>
        <translation>Total de los tres valores centrados del gen actual.</translation>
    </message>
    <message>
        <source>(−a − M) + (d − M) + (a − M) = d − 3M.</source>
        <translation>(−a − M) + (d − M) + (a − M) = d − 3M.</translation>
    </message>
    <message>
        <source>now: {mm} + {md} + {mp} = {value}; shown as {shown}.</source>
        <translation>ahora: {mm} + {md} + {mp} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 times its frequency, in the current gene.</source>
        <translation>Valor centrado de A2A2 por su frecuencia, en el gen actual.</translation>
    </message>
    <message>
        <source>q² × (−a − M).</source>
        <translation>q² × (−a − M).</translation>
    </message>
    <message>
        <source>now: {fA2A2} × {mm} = {value}; shown as {shown}.</source>
        <translation>ahora: {fA2A2} × {mm} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 times its frequency, in the current gene.</source>
        <translation>Valor centrado de A1A2 por su frecuencia, en el gen actual.</translation>
    </message>
    <message>
        <source>2pq × (d − M).</source>
        <translation>2pq × (d − M).</translation>
    </message>
    <message>
        <source>now: {fA1A2} × {md} = {value}; shown as {shown}.</source>
        <translation>ahora: {fA1A2} × {md} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 times its frequency, in the current gene.</source>
        <translation>Valor centrado de A1A1 por su frecuencia, en el gen actual.</translation>
    </message>
    <message>
        <source>p² × (a − M).</source>
        <translation>p² × (a − M).</translation>
    </message>
    <message>
        <source>now: {fA1A1} × {mp} = {value}; shown as {shown}.</source>
        <translation>ahora: {fA1A1} × {mp} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times their frequencies: their mean, which is 0.</source>
        <translation>Total de los valores centrados por sus frecuencias: su media, que es 0.</translation>
    </message>
    <message>
        <source>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</source>
        <translation>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</translation>
    </message>
    <message>
        <source>now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.</source>
        <translation>ahora: {gfm} + {gfd} + {gfp} = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene A.</source>
        <translation>Varianza aditiva del Gen A.</translation>
    </message>
    <message>
        <source>VA = 2pqα² with α = a + d(q − p).</source>
        <translation>VA = 2pqα² con α = a + d(q − p).</translation>
    </message>
    <message>
        <source>now: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.</source>
        <translation>ahora: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene B.</source>
        <translation>Varianza aditiva del Gen B.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene A.</source>
        <translation>Varianza de dominancia del Gen A.</translation>
    </message>
    <message>
        <source>VD = (2pqd)².</source>
        <translation>VD = (2pqd)².</translation>
    </message>
    <message>
        <source>now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.</source>
        <translation>ahora: VD = (2 × {p} × {q} × {d})² = {value}; se muestra como {shown}.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene B.</source>
        <translation>Varianza de dominancia del Gen B.</translation>
    </message>
    <message>
        <source>Choice of the current gene, whose parameters, values and plot are shown.</source>
        <translation>Elección del gen actual, del que se muestran los parámetros, los valores y el gráfico.</translation>
    </message>
    <message>
        <source>A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.</source>
        <translation>Un fenotipo = valor centrado del Gen A + el del Gen B + desviación ambiental.</translation>
    </message>
    <message>
        <source>now: {gene}, with a = {a}, d = {d}, p = {p}.</source>
        <translation>ahora: {gene}, con a = {a}, d = {d}, p = {p}.</translation>
    </message>
    <message>
        <source>Scroll bar for a, the additive genotypic value of the current gene.</source>
        <translation>Barra de desplazamiento de a, el valor genotípico aditivo del gen actual.</translation>
    </message>
    <message>
        <source>now: position {position}, a = {value} ({gene}).</source>
        <translation>ahora: posición {position}, a = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for d, the dominance deviation of the current gene.</source>
        <translation>Barra de desplazamiento de d, la desviación de dominancia del gen actual.</translation>
    </message>
    <message>
        <source>now: position {position}, d = {value} ({gene}).</source>
        <translation>ahora: posición {position}, d = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for p, the frequency of allele A1 in the current gene.</source>
        <translation>Barra de desplazamiento de p, la frecuencia del alelo A1 en el gen actual.</translation>
    </message>
    <message>
        <source>now: position {position}, p = {value} ({gene}).</source>
        <translation>ahora: posición {position}, p = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Track bar for the residual (environmental) variance Ve of the phenotypes.</source>
        <translation>Control deslizante de la varianza residual (ambiental) Ve de los fenotipos.</translation>
    </message>
    <message>
        <source>now: position {position}, Ve = {value}.</source>
        <translation>ahora: posición {position}, Ve = {value}.</translation>
    </message>
    <message>
        <source>Track bar for the scale s of the histogram&apos;s x-axis, which runs from −s to +s.</source>
        <translation>Control deslizante de la escala s del eje x del histograma, que va de −s a +s.</translation>
    </message>
    <message>
        <source>now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.</source>
        <translation>ahora: s = {position}; las clases van de {lo} a {hi}, cada una de {width} de ancho.</translation>
    </message>
    <message>
        <source>Shows every individual in the histogram.</source>
        <translation>Muestra todos los individuos en el histograma.</translation>
    </message>
    <message>
        <source>now: {count} individuals.</source>
        <translation>ahora: {count} individuos.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene A.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A2A2 en el Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene A.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A1A2 en el Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene A.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A1A1 en el Gen A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene B.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A2A2 en el Gen B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene B.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A1A2 en el Gen B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene B.</source>
        <translation>Muestra en el histograma solo los individuos con el genotipo A1A1 en el Gen B.</translation>
    </message>
    <message>
        <source>Plot of the true (red), regression (blue) and mean-centred (green) genotypic values of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).</source>
        <translation>Gráfico de los valores genotípicos verdaderos (rojo), de regresión (azul) y centrados (verde) del gen actual, para los genotipos 22 (A2A2), 12 (A1A2) y 11 (A1A1).</translation>
    </message>
    <message>
        <source>The blue line is the ordinary least-squares line through the three true values −a, d, +a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its slope is a at every p.</source>
        <translation>La línea azul es la recta de mínimos cuadrados ordinarios que pasa por los tres valores verdaderos −a, d, +a frente al número de alelos A1 (0, 1, 2), con el mismo peso para cada genotipo, por lo que su pendiente es a para cualquier p.</translation>
    </message>
    <message>
        <source>Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are −2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred value = breeding value + dominance deviation.</source>
        <translation>Ponderando por las frecuencias genotípicas q², 2pq, p², como hace la genética cuantitativa, la pendiente es el efecto medio α = a + d(q − p) = {alpha}; los valores de cría son −2pα, (q − p)α, 2qα y las desviaciones de dominancia −2p²d, 2pqd, −2q²d; valor centrado = valor de cría + desviación de dominancia.</translation>
    </message>
    <message>
        <source>Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes + Ve. One genotype class: that gene&apos;s mean-centred value + the other gene&apos;s expected contribution, variance VA + VD of the other gene + Ve.</source>
        <translation>Fenotipo = valor centrado del Gen A + el del Gen B + una desviación normal de varianza Ve. Todos los individuos: media esperada 0, varianza esperada VA + VD de ambos genes + Ve. Una clase genotípica: valor centrado de ese gen + contribución esperada del otro gen, varianza VA + VD del otro gen + Ve.</translation>
    </message>
    <message>
        <source>One class of the histogram and its bar.</source>
        <translation>Una clase del histograma y su barra.</translation>
    </message>
    <message>
        <source>a = position of the scroll bar a × {a.step}.</source>
        <translation>a = posición de la barra de desplazamiento a × {a.step}.</translation>
    </message>
    <message>
        <source>d = (position of the scroll bar d − {d.offset}) × {d.step}.</source>
        <translation>d = (posición de la barra de desplazamiento d − {d.offset}) × {d.step}.</translation>
    </message>
    <message>
        <source>p = position of the scroll bar p × {p.step}.</source>
        <translation>p = posición de la barra de desplazamiento p × {p.step}.</translation>
    </message>
    <message>
        <source>a = position × {a.step}: from {a.min} to {a.max} in steps of {a.step}.</source>
        <translation>a = posición × {a.step}: de {a.min} a {a.max} en pasos de {a.step}.</translation>
    </message>
    <message>
        <source>d = (position − {d.offset}) × {d.step}: from {d.min} to {d.max} in steps of {d.step}.</source>
        <translation>d = (posición − {d.offset}) × {d.step}: de {d.min} a {d.max} en pasos de {d.step}.</translation>
    </message>
    <message>
        <source>p = position × {p.step}: from {p.min} to {p.max} in steps of {p.step}; q = 1 − p.</source>
        <translation>p = posición × {p.step}: de {p.min} a {p.max} en pasos de {p.step}; q = 1 − p.</translation>
    </message>
    <message>
        <source>Ve = position × {Ve.step}: from {Ve.min} to {Ve.max} in steps of {Ve.step}.</source>
        <translation>Ve = posición × {Ve.step}: de {Ve.min} a {Ve.max} en pasos de {Ve.step}.</translation>
    </message>
    <message>
        <source>s = position: from {s.min} to {s.max} in steps of {s.step}; the {classes} classes cover −1.1 × s to +1.1 × s.</source>
        <translation>s = posición: de {s.min} a {s.max} en pasos de {s.step}; las {classes} clases cubren de −1.1 × s a +1.1 × s.</translation>
    </message>
    <message>
        <source>All {population} individuals, whatever their genotypes.</source>
        <translation>Los {population} individuos, sean cuales sean sus genotipos.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene A.</source>
        <translation>Número esperado: {population} × q² (Hardy–Weinberg), con la q del Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × {q}² = {expected}; this population has {count}.</source>
        <translation>ahora: {population} × {q}² = {expected}; esta población tiene {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene A.</source>
        <translation>Número esperado: {population} × 2pq (Hardy–Weinberg), con la p y la q del Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.</source>
        <translation>ahora: {population} × 2 × {p} × {q} = {expected}; esta población tiene {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene A.</source>
        <translation>Número esperado: {population} × p² (Hardy–Weinberg), con la p del Gen A.</translation>
    </message>
    <message>
        <source>now: {population} × {p}² = {expected}; this population has {count}.</source>
        <translation>ahora: {population} × {p}² = {expected}; esta población tiene {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene B.</source>
        <translation>Número esperado: {population} × q² (Hardy–Weinberg), con la q del Gen B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene B.</source>
        <translation>Número esperado: {population} × 2pq (Hardy–Weinberg), con la p y la q del Gen B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene B.</source>
        <translation>Número esperado: {population} × p² (Hardy–Weinberg), con la p del Gen B.</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes of the {population} simulated individuals, in {classes} classes.</source>
        <translation>Histograma de los fenotipos de los {population} individuos simulados, en {classes} clases.</translation>
    </message>
    <message>
        <source>A bar&apos;s height is {fullBar} pixels × (individuals shown in the class) ÷ (individuals in the fullest class, counting all of them).</source>
        <translation>La altura de una barra es {fullBar} píxeles × (individuos mostrados en la clase) ÷ (individuos de la clase más llena, contándolos todos).</translation>
    </message>
    <message>
        <source>now: class {class} of {classes}, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.</source>
        <translation>ahora: clase {class} de {classes}, de {from} ({fromEnd}) a {to} ({toEnd}); {count} de los individuos mostrados caen en ella ({all} del total de individuos); la barra mide {height} píxeles de alto.</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values.&lt;/b&gt; What each genotype adds to the trait, measured from the midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is always d.&lt;/p&gt;&lt;p&gt;d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is dominant; beyond ±a: overdominance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores genotípicos.&lt;/b&gt; Lo que cada genotipo aporta al carácter, medido desde el punto medio de los dos homocigotos: −a para A2A2, d para A1A2, +a para A1A1. Su total es siempre d.&lt;/p&gt;&lt;p&gt;d = 0: los alelos actúan de forma aditiva; d = a: A1 es dominante; d = −a: A2 es dominante; más allá de ±a: sobredominancia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values.&lt;/b&gt; Each genotypic value minus the population mean M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the simulation, so the phenotypes centre on 0.&lt;/p&gt;&lt;p&gt;Each is the genotype&apos;s breeding value plus its dominance deviation (see the plot&apos;s tooltip). Their total is d − 3M.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores centrados en la media.&lt;/b&gt; Cada valor genotípico menos la media poblacional M = a(p − q) + 2pqd. Es lo que un genotipo de este gen aporta a un fenotipo en la simulación, de modo que los fenotipos se centran en 0.&lt;/p&gt;&lt;p&gt;Cada uno es el valor de cría del genotipo más su desviación de dominancia (véase la información emergente del gráfico). Su total es d − 3M.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values times genotype frequency.&lt;/b&gt; Each mean-centred value weighted by how often its genotype occurs. Their total is the mean of the mean-centred values, which is 0 by construction: the window shows 0.000 whatever the parameters.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores centrados por la frecuencia genotípica.&lt;/b&gt; Cada valor centrado ponderado por la frecuencia con que aparece su genotipo. Su total es la media de los valores centrados, que es 0 por construcción: la ventana muestra 0.000 sean cuales sean los parámetros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additive variance&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² of the gene, with the average effect α = a + d(q − p).&lt;/p&gt;&lt;p&gt;It is the variance of the breeding values, the part of the genetic variance that parents pass on to their offspring and on which selection acts. It is computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varianza aditiva&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² del gen, con el efecto medio α = a + d(q − p).&lt;/p&gt;&lt;p&gt;Es la varianza de los valores de cría, la parte de la varianza genética que los progenitores transmiten a su descendencia y sobre la que actúa la selección. Se calcula a partir de a, d y p, no de los individuos de la muestra, y vale 0 cuando p es 0 o 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dominance variance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² of the gene: the variance of the dominance deviations, the part of the genetic variance that is not passed on from parent to offspring. It is 0 when d = 0 or when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varianza de dominancia&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² del gen: la varianza de las desviaciones de dominancia, la parte de la varianza genética que no se transmite de progenitores a descendientes. Vale 0 cuando d = 0 o cuando p es 0 o 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current gene.&lt;/b&gt; The model has two genes, Gene A and Gene B, each with two alleles. Choose here which gene&apos;s parameters the scroll bars set and which gene the table and the plot show.&lt;/p&gt;&lt;p&gt;Both genes always act on the phenotypes: each individual has a genotype at both, and its phenotype adds up the mean-centred values of the two genotypes and an environmental deviation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gen actual.&lt;/b&gt; El modelo tiene dos genes, Gen A y Gen B, cada uno con dos alelos. Elija aquí de qué gen fijan los parámetros las barras de desplazamiento y qué gen muestran la tabla y el gráfico.&lt;/p&gt;&lt;p&gt;Ambos genes actúan siempre sobre los fenotipos: cada individuo tiene un genotipo en los dos, y su fenotipo suma los valores centrados de sus dos genotipos y una desviación ambiental.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (the red circle) in the current gene, as set with the scroll bar p.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, la frecuencia del alelo A1&lt;/b&gt; (el círculo rojo) en el gen actual, tal como se fija con la barra de desplazamiento p.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;q = 1 − p, the frequency of allele A2&lt;/b&gt; (the white circle) in the current gene.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;q = 1 − p, la frecuencia del alelo A2&lt;/b&gt; (el círculo blanco) en el gen actual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; of the current gene, as set with the scroll bar a: A1A1 has +a, A2A2 has −a.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; del gen actual, tal como se fija con la barra de desplazamiento a: A1A1 tiene +a, A2A2 tiene −a.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; of the current gene, as set with the scroll bar d: the value of A1A2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; del gen actual, tal como se fija con la barra de desplazamiento d: el valor de A1A2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values of the current gene&lt;/b&gt; for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each genotype with equal weight, whose slope is a; green the mean-centred values.&lt;/p&gt;&lt;p&gt;Weighted by the genotype frequencies the line&apos;s slope would be the average effect α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations of the three genotypes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores genotípicos del gen actual&lt;/b&gt; para los genotipos 22 (A2A2), 12 (A1A2) y 11 (A1A1): en rojo, los valores verdaderos −a, d, +a; en azul, la recta de mínimos cuadrados que pasa por ellos, con el mismo peso para cada genotipo, cuya pendiente es a; en verde, los valores centrados.&lt;/p&gt;&lt;p&gt;Ponderando por las frecuencias genotípicas, la pendiente de la recta sería el efecto medio α = a + d(q − p): la información emergente lo indica, junto con los valores de cría y las desviaciones de dominancia de los tres genotipos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype frequencies.&lt;/b&gt; With random mating the two alleles of an individual are drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.&lt;/p&gt;&lt;p&gt;The histogram&apos;s genotype buttons show how many individuals of each genotype the present population holds, against {population} times these frequencies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Frecuencias genotípicas.&lt;/b&gt; Con apareamiento aleatorio, los dos alelos de un individuo se extraen de forma independiente, por lo que los genotipos aparecen con las frecuencias de Hardy–Weinberg q² (A2A2), 2pq (A1A2) y p² (A1A1), que suman 1.&lt;/p&gt;&lt;p&gt;Los botones de genotipo del histograma muestran cuántos individuos de cada genotipo tiene la población actual, frente a {population} veces estas frecuencias.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype filter.&lt;/b&gt; Shows in the histogram only the individuals with the genotype that the circles beside the button show (white: allele A2, red: allele A1), at Gene A (left column) or Gene B (right column).&lt;/p&gt;&lt;p&gt;The bars keep the scale of the whole population, so a class with few individuals of the genotype has a low bar. The tooltip compares their number with {population} times the Hardy–Weinberg frequency; the histogram&apos;s tooltip compares their mean and variance with the theory. Choosing a button draws no new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Filtro de genotipo.&lt;/b&gt; Muestra en el histograma solo los individuos con el genotipo que indican los círculos junto al botón (blanco: alelo A2, rojo: alelo A1), en el Gen A (columna izquierda) o en el Gen B (columna derecha).&lt;/p&gt;&lt;p&gt;Las barras conservan la escala de toda la población, de modo que una clase con pocos individuos del genotipo tiene una barra baja. La información emergente compara su número con {population} veces la frecuencia de Hardy–Weinberg; la del histograma compara su media y su varianza con la teoría. Elegir un botón no genera una población nueva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a, the additive genotypic value&lt;/b&gt; of the current gene: A1A1 has the value +a and A2A2 the value −a, measured from their midpoint. From {a.min} to {a.max} in steps of {a.step}; the arrow keys and the scroll bar&apos;s arrows move one step.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a, el valor genotípico aditivo&lt;/b&gt; del gen actual: A1A1 tiene el valor +a y A2A2 el valor −a, medidos desde su punto medio. De {a.min} a {a.max} en pasos de {a.step}; las teclas de flecha y las flechas de la barra de desplazamiento avanzan un paso.&lt;/p&gt;&lt;p&gt;Cada paso genera una población nueva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d, the dominance deviation&lt;/b&gt; of the current gene: the value of the heterozygote A1A2, measured from the midpoint of the homozygotes. From {d.min} to {d.max} in steps of {d.step}. d = 0 means no dominance, d = a complete dominance of A1.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d, la desviación de dominancia&lt;/b&gt; del gen actual: el valor del heterocigoto A1A2, medido desde el punto medio de los homocigotos. De {d.min} a {d.max} en pasos de {d.step}. d = 0 significa ausencia de dominancia; d = a, dominancia completa de A1.&lt;/p&gt;&lt;p&gt;Cada paso genera una población nueva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (red) in the current gene; allele A2 (white) has q = 1 − p. From {p.min} to {p.max} in steps of {p.step}.&lt;/p&gt;&lt;p&gt;p changes the genotype frequencies, the mean, the mean-centred values and the variances, but not the genotypic values themselves: watch the green marks of the plot move while the red ones stay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, la frecuencia del alelo A1&lt;/b&gt; (rojo) en el gen actual; el alelo A2 (blanco) tiene q = 1 − p. De {p.min} a {p.max} en pasos de {p.step}.&lt;/p&gt;&lt;p&gt;p cambia las frecuencias genotípicas, la media, los valores centrados y las varianzas, pero no los propios valores genotípicos: observe cómo se mueven las marcas verdes del gráfico mientras las rojas se quedan quietas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Residual variance&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: the variance of the environmental deviations that the simulation adds to every individual&apos;s genetic value. From {Ve.min} to {Ve.max} in steps of {Ve.step}; the value stands above the track bar.&lt;/p&gt;&lt;p&gt;With V&lt;sub&gt;e&lt;/sub&gt; = 0 the phenotypes take at most nine values, one for each pair of genotypes; the larger V&lt;sub&gt;e&lt;/sub&gt;, the more the genotypes&apos; phenotypes overlap.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Varianza residual&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: la varianza de las desviaciones ambientales que la simulación suma al valor genético de cada individuo. De {Ve.min} a {Ve.max} en pasos de {Ve.step}; el valor aparece encima del control deslizante.&lt;/p&gt;&lt;p&gt;Con V&lt;sub&gt;e&lt;/sub&gt; = 0 los fenotipos toman como mucho nueve valores, uno por cada par de genotipos; cuanto mayor es V&lt;sub&gt;e&lt;/sub&gt;, más se solapan los fenotipos de los distintos genotipos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scale of the histogram.&lt;/b&gt; The x-axis runs from −s to +s, s from {s.min} to {s.max}; the {classes} classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.&lt;/p&gt;&lt;p&gt;Moving the scale also draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Escala del histograma.&lt;/b&gt; El eje x va de −s a +s, con s de {s.min} a {s.max}; las {classes} clases cubren de −1.1 s a +1.1 s. Un fenotipo fuera de ellas no se cuenta en ninguna clase.&lt;/p&gt;&lt;p&gt;Mover la escala también genera una población nueva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;All individuals.&lt;/b&gt; Shows the phenotypes of all {population} individuals. Their mean is 0 in theory and their variance the sum of the four variance components and the residual variance; the histogram&apos;s tooltip compares this with the population drawn.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Todos los individuos.&lt;/b&gt; Muestra los fenotipos de los {population} individuos. En teoría su media es 0 y su varianza, la suma de los cuatro componentes de varianza y la varianza residual; la información emergente del histograma lo compara con la población generada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Histogram of the phenotypes&lt;/b&gt; of the {population} simulated individuals in {classes} classes. Every change of a, d, p, the residual variance or the scale draws a new population; the genotype buttons only choose which individuals are shown.&lt;/p&gt;&lt;p&gt;Point at a bar for its class and count; point beside the bars for the mean and variance of the individuals shown against what the theory expects. The difference is sampling variation: it changes from one population to the next.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Histograma de los fenotipos&lt;/b&gt; de los {population} individuos simulados en {classes} clases. Cada cambio de a, d, p, la varianza residual o la escala genera una población nueva; los botones de genotipo solo eligen qué individuos se muestran.&lt;/p&gt;&lt;p&gt;Señale una barra para ver su clase y su recuento; señale junto a las barras para ver la media y la varianza de los individuos mostrados frente a lo que espera la teoría. La diferencia es variación de muestreo: cambia de una población a la siguiente.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Parameters of the current gene</source>
        <translation>Parámetros del gen actual</translation>
    </message>
    <message>
        <source>QTL parameters</source>
        <translation>Parámetros QTL</translation>
    </message>
    <message>
        <source>Current gene</source>
        <translation>Gen actual</translation>
    </message>
    <message>
        <source>a, additive genotypic value</source>
        <translation>a, valor genotípico aditivo</translation>
    </message>
    <message>
        <source>d, dominance deviation</source>
        <translation>d, desviación de dominancia</translation>
    </message>
    <message>
        <source>p, frequency of allele A1</source>
        <translation>p, frecuencia del alelo A1</translation>
    </message>
    <message>
        <source>Genotypic values of the current gene</source>
        <translation>Valores genotípicos del gen actual</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Mean-centred</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Mean-centred </source>
        <extracomment>The first of three lines of one caption: &quot;Mean-centred values times genotype frequency&quot;.</extracomment>
        <translation>Centrados </translation>
    </message>
    <message>
        <source>values times</source>
        <translation>× frecuencia</translation>
    </message>
    <message>
        <source>genotype frequency</source>
        <translation>genotípica</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Genotypic</source>
        <translation>Genotipos</translation>
    </message>
    <message>
        <source>Frequency of %1</source>
        <translation>Frecuencia de %1</translation>
    </message>
    <message>
        <source>Total of the frequencies</source>
        <translation>Total de las frecuencias</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Total of the values</source>
        <translation>Total de los valores</translation>
    </message>
    <message>
        <source>Mean-centred value of %1</source>
        <translation>Valor centrado de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values</source>
        <translation>Total de los valores centrados</translation>
    </message>
    <message>
        <source>Mean-centred value times frequency of %1</source>
        <translation>Valor centrado por la frecuencia de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times frequencies</source>
        <translation>Total de los valores centrados por las frecuencias</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Leyenda del gráfico</translation>
    </message>
    <message>
        <source>Genetic Values</source>
        <translation>Val. genéticos</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Regresión</translation>
    </message>
    <message>
        <source>Allele frequencies and genetic values</source>
        <translation>Frecuencias alélicas y valores genéticos</translation>
    </message>
    <message>
        <source>Allele</source>
        <extracomment>With &quot;frequencies&quot; below it, one heading on two lines; so are &quot;Genetic&quot; and &quot;values&quot;.</extracomment>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>frequencies</source>
        <translation>alélicas</translation>
    </message>
    <message>
        <source>values</source>
        <translation>genéticos</translation>
    </message>
    <message>
        <source>Genetic</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Frequency of allele A1</source>
        <translation>Frecuencia del alelo A1</translation>
    </message>
    <message>
        <source>Frequency of allele A2</source>
        <translation>Frecuencia del alelo A2</translation>
    </message>
    <message>
        <source>Genetic value d</source>
        <translation>Valor genético d</translation>
    </message>
    <message>
        <source>Genetic value a</source>
        <translation>Valor genético a</translation>
    </message>
    <message>
        <source>Plot of the genotypic values</source>
        <translation>Gráfico de los valores genotípicos</translation>
    </message>
    <message>
        <source>Plot of the true, regression and mean-centred genotypic values</source>
        <translation>Gráfico de los valores genotípicos verdaderos, de regresión y centrados</translation>
    </message>
    <message>
        <source>Genotypes shown in the histogram</source>
        <translation>Genotipos mostrados en el histograma</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes</source>
        <translation>Histograma de los fenotipos</translation>
    </message>
    <message>
        <source>Variance components</source>
        <translation>Componentes de varianza</translation>
    </message>
    <message>
        <source>Variance</source>
        <extracomment>With &quot;Components&quot; below it, one heading on two lines; so are &quot;Residual&quot; and &quot;variance&quot;.</extracomment>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>variance</source>
        <translation>residual</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>de varianza</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>add.</source>
        <extracomment>Short for &quot;additive&quot;, the row of the additive variances.</extracomment>
        <translation>adit.</translation>
    </message>
    <message>
        <source>dom.</source>
        <extracomment>Short for &quot;dominance&quot;, the row of the dominance variances.</extracomment>
        <translation>dom.</translation>
    </message>
    <message>
        <source>Residual variance</source>
        <translation>Varianza residual</translation>
    </message>
    <message>
        <source>Additive variance of %1</source>
        <translation>Varianza aditiva del %1</translation>
    </message>
    <message>
        <source>Dominance variance of %1</source>
        <translation>Varianza de dominancia del %1</translation>
    </message>
    <message>
        <source>Scale of the histogram&apos;s x-axis</source>
        <translation>Escala del eje x del histograma</translation>
    </message>
    <message>
        <source>Scale of histrogram x-axis</source>
        <translation>Escala del eje x del histograma</translation>
    </message>
</context>
</TS>
