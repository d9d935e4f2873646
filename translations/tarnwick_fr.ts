<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Tarnwick teaches quantitative genetics with two genes, their additive and dominance values, and a simulated population of %1.</source>
        <translation>Tarnwick enseigne la génétique quantitative avec deux gènes, leurs valeurs additives et de dominance, et une population simulée de %1 individus.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a file name in the help, in &lt;&gt; or [] after an option.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SORTIE.csv</translation>
    </message>
    <message>
        <source>OUT.tsv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SORTIE.tsv</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Affiche la version et la licence et quitte.</translation>
    </message>
    <message>
        <source>Reads the example %1 without a window, for the two options below.</source>
        <translation>Lit l&apos;exemple %1 sans fenêtre, pour les deux options ci-dessous.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s population to %1, as &quot;Save population as CSV…&quot; does.</source>
        <translation>Écrit la population de l&apos;exemple dans %1, comme le fait «&#xa0;Enregistrer la population en CSV…&#xa0;».</translation>
    </message>
    <message>
        <source>Writes the example&apos;s value table to %1, as &quot;Copy table&quot; copies it.</source>
        <translation>Écrit le tableau des valeurs de l&apos;exemple dans %1, tel que «&#xa0;Copier le tableau&#xa0;» le copie.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tarnwick developers
Free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation>Copyright (c) 2026 Les développeurs de Tarnwick
Logiciel libre sous licence MIT&#xa0;; il utilise Qt sous LGPL-3.0.</translation>
    </message>
    <message>
        <source>--example needs --save-population or --save-table</source>
        <translation>--example demande --save-population ou --save-table</translation>
    </message>
    <message>
        <source>--save-population and --save-table need --example %1</source>
        <translation>--save-population et --save-table demandent --example %1</translation>
    </message>
    <message>
        <source>one example at a time, not %1</source>
        <translation>un seul exemple à la fois, et non %1</translation>
    </message>
    <message>
        <source>an example is named twice: --example %1 and %2</source>
        <translation>un exemple est indiqué deux fois&#xa0;: --example %1 et %2</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language&apos;s code in the help, after --language.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Shows the window in the language %1 (%2) instead of the system&apos;s.</source>
        <translation>Affiche la fenêtre dans la langue %1 (%2) au lieu de celle du système.</translation>
    </message>
    <message>
        <source>Tarnwick has no language %1; it speaks %2</source>
        <translation>Tarnwick ne connaît pas la langue %1&#xa0;; il parle %2</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>Stands for a web page&apos;s address in the help.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Makes &quot;Copy link to this window&quot; link to Tarnwick&apos;s web page at %1.</source>
        <translation>Fait pointer «&#xa0;Copier le lien vers cette fenêtre&#xa0;» vers la page web de Tarnwick à l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>--page-address needs a web page&apos;s address, http:// or https://, not %1</source>
        <translation>--page-address demande l&apos;adresse d&apos;une page web, http:// ou https://, et non %1</translation>
    </message>
    <message>
        <source>%1 %2 is the example itself: give another file to write</source>
        <translation>%1 %2 est l&apos;exemple lui-même&#xa0;: indiquez un autre fichier à écrire</translation>
    </message>
    <message>
        <source>--save-population and --save-table name one file, %1: give each its own</source>
        <translation>--save-population et --save-table désignent le même fichier, %1&#xa0;: donnez à chacun le sien</translation>
    </message>
    <message>
        <source>An example (a .%1 file) to open in the window.</source>
        <translation>Un exemple (un fichier .%1) à ouvrir dans la fenêtre.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>ContextMenuText</name>
    <message>
        <source>Tarnwick example (%1);;All files (*)</source>
        <translation>Exemple Tarnwick (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save population as CSV</source>
        <translation>Enregistrer la population en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save example</source>
        <translation>Enregistrer l&apos;exemple</translation>
    </message>
    <message>
        <source>Open example</source>
        <translation>Ouvrir un exemple</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy picture at 2×</source>
        <translation>Copier l&apos;image en 2×</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Enregistrer l&apos;image sous…</translation>
    </message>
    <message>
        <source>Save picture at 2× as…</source>
        <translation>Enregistrer l&apos;image en 2× sous…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save population as CSV…</source>
        <translation>Enregistrer la population en CSV…</translation>
    </message>
    <message>
        <source>Open example…</source>
        <translation>Ouvrir un exemple…</translation>
    </message>
    <message>
        <source>Save example…</source>
        <translation>Enregistrer l&apos;exemple…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>This window cannot be saved as an example: it shows population %1, and an example records populations up to %2 only. Nothing was saved.</source>
        <translation>Cette fenêtre ne peut pas être enregistrée comme exemple&#xa0;: elle montre la population %1, et un exemple n&apos;enregistre les populations que jusqu&apos;à %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Copy link to this window</source>
        <translation>Copier le lien vers cette fenêtre</translation>
    </message>
    <message>
        <source>Open link…</source>
        <translation>Ouvrir un lien…</translation>
    </message>
    <message>
        <source>A link opens the window in Tarnwick&apos;s web page, and the address of that page is not known. Start Tarnwick with --page-address and the page&apos;s address, as in

tarnwick --page-address https://school.example/tarnwick.html

or write that address in the file %1 as the line

pageAddress=https://school.example/tarnwick.html</source>
        <translation>Un lien ouvre la fenêtre dans la page web de Tarnwick, et l&apos;adresse de cette page n&apos;est pas connue. Lancez Tarnwick avec --page-address et l&apos;adresse de la page, par exemple&#xa0;:

tarnwick --page-address https://school.example/tarnwick.html

ou écrivez cette adresse dans le fichier %1 sous la forme de la ligne

pageAddress=https://school.example/tarnwick.html</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
</context>
<context>
    <name>DisplayProbeText</name>
    <message>
        <source>no X display to open (DISPLAY is not set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>aucun écran X à ouvrir (DISPLAY n&apos;est pas défini)&#xa0;; pour lancer le programme sans écran, démarrez-le avec QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; is not a display name; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom d&apos;écran&#xa0;; pour lancer le programme sans écran, démarrez-le avec QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>l&apos;écran «&#xa0;%1&#xa0;» ne répond pas&#xa0;; pour lancer le programme sans écran, démarrez-le avec QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>aucun écran à ouvrir (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#xa0;; pour lancer le programme sans écran, démarrez-le avec QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer within %2 seconds; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>l&apos;écran «&#xa0;%1&#xa0;» ne répond pas dans les %2 secondes&#xa0;; pour lancer le programme sans écran, démarrez-le avec QT_QPA_PLATFORM=offscreen</translation>
    </message>
</context>
<context>
    <name>ExampleFilesText</name>
    <message>
        <source>Could not open the example “%1”: %2.</source>
        <translation>Impossible d&apos;ouvrir l&apos;exemple «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>ExampleLinksText</name>
    <message>
        <source>Could not open the link: %1.</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>True value (red)</source>
        <translation>Valeur vraie (rouge)</translation>
    </message>
    <message>
        <source>Regression (blue)</source>
        <translation>Régression (bleu)</translation>
    </message>
    <message>
        <source>Mean-centred (green)</source>
        <translation>Centrée (vert)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation>Valeur génétique additive</translation>
    </message>
    <message>
        <source>Dominance deviation</source>
        <translation>Écart de dominance</translation>
    </message>
    <message>
        <source>%1 Its intercept is %2, its slope %3.</source>
        <translation>%1 Son ordonnée à l&apos;origine vaut %2, sa pente %3.</translation>
    </message>
    <message>
        <source>%1. True values %2. Regression values %3. Mean-centred values %4.</source>
        <translation>%1. Valeurs vraies %2. Valeurs de régression %3. Valeurs centrées %4.</translation>
    </message>
    <message>
        <source>included</source>
        <translation>inclus</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>exclu</translation>
    </message>
    <message>
        <source>Shown: %1. Point beside the bars for the sample against the theory.</source>
        <translation>Affichage&#xa0;: %1. Pointez à côté des barres pour comparer l&apos;échantillon à la théorie.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>Affichage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>this population</source>
        <translation>cette population</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>attendu</translation>
    </message>
    <message>
        <source>Individuals</source>
        <translation>Individus</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + (VA + VD of %3) + Ve = %4 + %5 + %6 = %7.</source>
        <translation>Attendu&#xa0;: %1 individus&#xa0;; moyenne 0&#xa0;; variance = (VA + VD du %2) + (VA + VD du %3) + Ve = %4 + %5 + %6 = %7.</translation>
    </message>
    <message>
        <source>Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5&apos;s mean-centred value + %6&apos;s expected contribution = %7 + %8 = %9; variance = (VA + VD of %6) + Ve = %10 + %11 = %12.</source>
        <translation>Attendu&#xa0;: %1 × %2 = %1 × %3 = %4 individus&#xa0;; moyenne = valeur centrée du %5 + contribution attendue du %6 = %7 + %8 = %9&#xa0;; variance = (VA + VD du %6) + Ve = %10 + %11 = %12.</translation>
    </message>
    <message>
        <source>%1 The ± give one standard deviation of the count and one standard error of the mean, the size of the variation from one population to the next.</source>
        <translation>%1 Les ± donnent un écart-type de l&apos;effectif et une erreur standard de la moyenne, l&apos;ampleur de la variation d&apos;une population à l&apos;autre.</translation>
    </message>
    <message>
        <source>%1 of them lie outside the classes and have no bar.</source>
        <translation>%1 d&apos;entre eux tombent hors des classes et n&apos;ont pas de barre.</translation>
    </message>
    <message>
        <source>%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. Sample mean %8.</source>
        <translation>%1 individus affichés, %2. Effectif maximal dans la classe %3 sur %4, de %5 à %6&#xa0;: %7. Moyenne de l&apos;échantillon %8.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>that is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>that is a pipe, not a regular file</source>
        <translation>c&apos;est un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>that is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>the population</source>
        <translation>la population</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>l&apos;exemple</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>le tableau</translation>
    </message>
    <message>
        <source>Could not save %1 to “%2”: %3. Any file already there is unchanged.</source>
        <translation>Impossible d&apos;enregistrer %1 dans «&#xa0;%2&#xa0;»&#xa0;: %3. Un fichier déjà présent à cet endroit reste inchangé.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>no file can be created in that folder (%1)</source>
        <translation>aucun fichier ne peut être créé dans ce dossier (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>l&apos;écriture a échoué (%1)</translation>
    </message>
    <message>
        <source>the file could not be completed (%1)</source>
        <translation>le fichier n&apos;a pas pu être terminé (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindowText</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Aide de Tarnwick</translation>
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
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a group of keys</source>
        <translation>un groupe de clés</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the key %1 appears twice</source>
        <translation>la clé %1 figure deux fois</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>il manque la clé %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 doit être %2, et non %3</translation>
    </message>
    <message>
        <source>%1 is %2, but must be %3</source>
        <translation>%1 vaut %2, mais doit être %3</translation>
    </message>
    <message>
        <source>%1 must be a group of keys in braces, not %2</source>
        <translation>%1 doit être un groupe de clés entre accolades, et non %2</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>la clé %1 est inconnue</translation>
    </message>
    <message>
        <source>it is not a Tarnwick example: it does not begin with &quot;format&quot;: %1</source>
        <translation>ce n&apos;est pas un exemple Tarnwick&#xa0;: il ne commence pas par &quot;format&quot;: %1</translation>
    </message>
    <message>
        <source>it is an example of version %1, written by a newer Tarnwick; this one reads version %2</source>
        <translation>c&apos;est un exemple de version %1, écrit par un Tarnwick plus récent&#xa0;; celui-ci lit la version %2</translation>
    </message>
    <message>
        <source>%1 is %2, but population %3 is drawn from state %4: the two do not belong together</source>
        <translation>%1 vaut %2, mais la population %3 est tirée de l&apos;état %4&#xa0;: les deux ne vont pas ensemble</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than an example takes</source>
        <translation>il dépasse %1 Kio, bien plus que ce qu&apos;occupe un exemple</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>l&apos;exemple</translation>
    </message>
    <message>
        <source>an example</source>
        <translation>un exemple</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation>&quot;,&quot; ou &quot;}&quot;</translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation>une clé entre guillemets droits</translation>
    </message>
    <message>
        <source>&quot;:&quot;</source>
        <translation>&quot;:&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot;</source>
        <translation>&quot;,&quot; ou &quot;]&quot;</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>un chiffre</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>a closing double quote</source>
        <translation>un guillemet fermant</translation>
    </message>
    <message>
        <source>a closing double quote on the same line</source>
        <translation>un guillemet fermant sur la même ligne</translation>
    </message>
    <message>
        <source>an escape</source>
        <translation>une séquence d&apos;échappement</translation>
    </message>
    <message>
        <source>a character, not half of one,</source>
        <translation>un caractère entier, et non une moitié de caractère,</translation>
    </message>
    <message>
        <source>the second half of a character</source>
        <translation>la seconde moitié d&apos;un caractère</translation>
    </message>
    <message>
        <source>it is not a text file (it holds a zero byte at %1)</source>
        <translation>ce n&apos;est pas un fichier texte (il contient un octet nul en %1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (at %1)</source>
        <translation>ce n&apos;est pas du texte UTF-8 (en %1)</translation>
    </message>
    <message>
        <source>it ends in the middle of %1, at %2: the file may be cut short</source>
        <translation>il s&apos;arrête au milieu de %1, en %2&#xa0;: le fichier est peut-être tronqué</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1 was expected at %2</source>
        <translation>ce n&apos;est pas du JSON valide&#xa0;: on attendait %1 en %2</translation>
    </message>
    <message>
        <source>it nests deeper than %1 does, at %2</source>
        <translation>il est plus profondément imbriqué que ne l&apos;est jamais %1, en %2</translation>
    </message>
    <message>
        <source>there is more text after the end of %1, at %2</source>
        <translation>il reste du texte après la fin de %1, en %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Ts</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Gene A</source>
        <translation>Gène A</translation>
    </message>
    <message>
        <source>Gene B</source>
        <translation>Gène B</translation>
    </message>
    <message>
        <source>%1 has a % that is not followed by two hexadecimal digits</source>
        <translation>%1 contient un % qui n&apos;est pas suivi de deux chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the part %1 is not of the form key=value</source>
        <translation>la partie %1 n&apos;est pas de la forme clé=valeur</translation>
    </message>
    <message>
        <source>two whole numbers from %1 to %2 with a comma between them, Gene A&apos;s and Gene B&apos;s</source>
        <translation>deux nombres entiers de %1 à %2 séparés par une virgule, celui du Gène A et celui du Gène B</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 du %2</translation>
    </message>
    <message>
        <source>it holds no example: an example follows a # in the address</source>
        <translation>le lien ne contient aucun exemple&#xa0;: dans l&apos;adresse, un exemple suit un #</translation>
    </message>
    <message>
        <source>it holds no example: nothing follows the # in the address</source>
        <translation>le lien ne contient aucun exemple&#xa0;: rien ne suit le # dans l&apos;adresse</translation>
    </message>
    <message>
        <source>all individuals</source>
        <translation>tous les individus</translation>
    </message>
    <message>
        <source>genotype %1 at %2</source>
        <translation>génotype %1 du %2</translation>
    </message>
</context>
<context>
    <name>OpenExampleText</name>
    <message>
        <source>%1 The window is unchanged.</source>
        <translation>%1 La fenêtre n&apos;a pas changé.</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>two genes, one quantitative trait: set each gene&apos;s additive value a, dominance deviation d and allele frequency p, and see at once the genotypic values, the variances and a simulated population of %1.</source>
        <translation>deux gènes, un caractère quantitatif : réglez pour chaque gène la valeur additive a, l&apos;écart de dominance d et la fréquence allélique p, et voyez aussitôt les valeurs génotypiques, les variances et une population simulée de %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Point at a number for its formula; right-click the window for pictures, the value table and examples.</source>
        <translation>Pointez un nombre pour voir sa formule ; un clic droit dans la fenêtre donne les images, le tableau des valeurs et les exemples.</translation>
    </message>
    <message>
        <source>Touch and hold a number for its formula; hold on for pictures, the value table and examples.</source>
        <translation>Touchez un nombre et maintenez le doigt pour voir sa formule ; maintenez plus longtemps pour les images, le tableau des valeurs et les exemples.</translation>
    </message>
    <message>
        <source>Turn the device sideways: upright, the window is too small to touch.</source>
        <translation>Tournez l&apos;appareil à l&apos;horizontale : à la verticale, la fenêtre est trop petite pour être touchée.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the table. It is selected here: copy it with Ctrl+C.</source>
        <translation>Le navigateur n&apos;a pas laissé la page copier le tableau. Il est sélectionné ici : copiez-le avec Ctrl+C.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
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
        <translation>Valeur génotypique additive a du gène sélectionné&#xa0;: A1A1 vaut +a, A2A2 vaut −a.</translation>
    </message>
    <message>
        <source>now: a = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: a = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Dominance deviation d of the current gene: the genotypic value of A1A2.</source>
        <translation>Écart de dominance d du gène sélectionné&#xa0;: la valeur génotypique de A1A2.</translation>
    </message>
    <message>
        <source>now: d = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: d = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Frequency p of allele A1 (red) in the current gene.</source>
        <translation>Fréquence p de l&apos;allèle A1 (rouge) dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>now: p = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: p = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Frequency q of allele A2 (white) in the current gene.</source>
        <translation>Fréquence q de l&apos;allèle A2 (blanc) dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>q = 1 − p.</source>
        <translation>q = 1 − p.</translation>
    </message>
    <message>
        <source>now: q = 1 − {p} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: q = 1 − {p} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Fréquence du génotype A2A2 dans le gène sélectionné (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A2A2) = q².</source>
        <translation>f(A2A2) = q².</translation>
    </message>
    <message>
        <source>now: q² = {q}² = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: q² = {q}² = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Fréquence du génotype A1A2 dans le gène sélectionné (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A2) = 2pq.</source>
        <translation>f(A1A2) = 2pq.</translation>
    </message>
    <message>
        <source>now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: 2pq = 2 × {p} × {q} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).</source>
        <translation>Fréquence du génotype A1A1 dans le gène sélectionné (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A1) = p².</source>
        <translation>f(A1A1) = p².</translation>
    </message>
    <message>
        <source>now: p² = {p}² = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: p² = {p}² = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotype frequencies of the current gene.</source>
        <translation>Total des trois fréquences génotypiques du gène sélectionné.</translation>
    </message>
    <message>
        <source>q² + 2pq + p² = (q + p)² = 1.</source>
        <translation>q² + 2pq + p² = (q + p)² = 1.</translation>
    </message>
    <message>
        <source>now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {fA2A2} + {fA1A2} + {fA1A1} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A2A2 in the current gene.</source>
        <translation>Valeur génotypique de A2A2 dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>G(A2A2) = −a.</source>
        <translation>G(A2A2) = −a.</translation>
    </message>
    <message>
        <source>now: −a = −{a} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: −a = −{a} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A2 in the current gene.</source>
        <translation>Valeur génotypique de A1A2 dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>G(A1A2) = d.</source>
        <translation>G(A1A2) = d.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A1 in the current gene.</source>
        <translation>Valeur génotypique de A1A1 dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>G(A1A1) = +a.</source>
        <translation>G(A1A1) = +a.</translation>
    </message>
    <message>
        <source>now: +a = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: +a = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotypic values of the current gene.</source>
        <translation>Total des trois valeurs génotypiques du gène sélectionné.</translation>
    </message>
    <message>
        <source>(−a) + d + a = d.</source>
        <translation>(−a) + d + a = d.</translation>
    </message>
    <message>
        <source>now: −{a} + {d} + {a} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: −{a} + {d} + {a} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valeur centrée de A2A2 dans le gène sélectionné&#xa0;: sa valeur génotypique moins la moyenne M.</translation>
    </message>
    <message>
        <source>−a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>−a − M, avec la moyenne de la population M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}&#xa0;; −a − M = −{a} − {M} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valeur centrée de A1A2 dans le gène sélectionné&#xa0;: sa valeur génotypique moins la moyenne M.</translation>
    </message>
    <message>
        <source>d − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>d − M, avec la moyenne de la population M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}&#xa0;; d − M = {d} − {M} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valeur centrée de A1A1 dans le gène sélectionné&#xa0;: sa valeur génotypique moins la moyenne M.</translation>
    </message>
    <message>
        <source>a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>a − M, avec la moyenne de la population M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}&#xa0;; a − M = {a} − {M} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Total of the three mean-centred values of the current gene.</source>
        <translation>Total des trois valeurs centrées du gène sélectionné.</translation>
    </message>
    <message>
        <source>(−a − M) + (d − M) + (a − M) = d − 3M.</source>
        <translation>(−a − M) + (d − M) + (a − M) = d − 3M.</translation>
    </message>
    <message>
        <source>now: {mm} + {md} + {mp} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {mm} + {md} + {mp} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 times its frequency, in the current gene.</source>
        <translation>Valeur centrée de A2A2 multipliée par sa fréquence, dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>q² × (−a − M).</source>
        <translation>q² × (−a − M).</translation>
    </message>
    <message>
        <source>now: {fA2A2} × {mm} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {fA2A2} × {mm} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 times its frequency, in the current gene.</source>
        <translation>Valeur centrée de A1A2 multipliée par sa fréquence, dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>2pq × (d − M).</source>
        <translation>2pq × (d − M).</translation>
    </message>
    <message>
        <source>now: {fA1A2} × {md} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {fA1A2} × {md} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 times its frequency, in the current gene.</source>
        <translation>Valeur centrée de A1A1 multipliée par sa fréquence, dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>p² × (a − M).</source>
        <translation>p² × (a − M).</translation>
    </message>
    <message>
        <source>now: {fA1A1} × {mp} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {fA1A1} × {mp} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times their frequencies: their mean, which is 0.</source>
        <translation>Total des valeurs centrées multipliées par leurs fréquences&#xa0;: leur moyenne, qui vaut 0.</translation>
    </message>
    <message>
        <source>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</source>
        <translation>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</translation>
    </message>
    <message>
        <source>now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: {gfm} + {gfd} + {gfp} = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene A.</source>
        <translation>Variance additive du Gène A.</translation>
    </message>
    <message>
        <source>VA = 2pqα² with α = a + d(q − p).</source>
        <translation>VA = 2pqα² avec α = a + d(q − p).</translation>
    </message>
    <message>
        <source>now: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: α = {a} + {d} × ({q} − {p}) = {alpha}&#xa0;; VA = 2 × {p} × {q} × {alpha}² = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene B.</source>
        <translation>Variance additive du Gène B.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene A.</source>
        <translation>Variance de dominance du Gène A.</translation>
    </message>
    <message>
        <source>VD = (2pqd)².</source>
        <translation>VD = (2pqd)².</translation>
    </message>
    <message>
        <source>now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.</source>
        <translation>actuellement&#xa0;: VD = (2 × {p} × {q} × {d})² = {value}&#xa0;; affiché {shown}.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene B.</source>
        <translation>Variance de dominance du Gène B.</translation>
    </message>
    <message>
        <source>Choice of the current gene, whose parameters, values and plot are shown.</source>
        <translation>Choix du gène sélectionné, dont les paramètres, les valeurs et le graphique sont affichés.</translation>
    </message>
    <message>
        <source>A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.</source>
        <translation>Un phénotype = valeur centrée du Gène A + celle du Gène B + écart environnemental.</translation>
    </message>
    <message>
        <source>now: {gene}, with a = {a}, d = {d}, p = {p}.</source>
        <translation>actuellement&#xa0;: {gene}, avec a = {a}, d = {d}, p = {p}.</translation>
    </message>
    <message>
        <source>Scroll bar for a, the additive genotypic value of the current gene.</source>
        <translation>Barre de défilement de a, la valeur génotypique additive du gène sélectionné.</translation>
    </message>
    <message>
        <source>now: position {position}, a = {value} ({gene}).</source>
        <translation>actuellement&#xa0;: position {position}, a = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for d, the dominance deviation of the current gene.</source>
        <translation>Barre de défilement de d, l&apos;écart de dominance du gène sélectionné.</translation>
    </message>
    <message>
        <source>now: position {position}, d = {value} ({gene}).</source>
        <translation>actuellement&#xa0;: position {position}, d = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for p, the frequency of allele A1 in the current gene.</source>
        <translation>Barre de défilement de p, la fréquence de l&apos;allèle A1 dans le gène sélectionné.</translation>
    </message>
    <message>
        <source>now: position {position}, p = {value} ({gene}).</source>
        <translation>actuellement&#xa0;: position {position}, p = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Track bar for the residual (environmental) variance Ve of the phenotypes.</source>
        <translation>Curseur de la variance résiduelle (environnementale) Ve des phénotypes.</translation>
    </message>
    <message>
        <source>now: position {position}, Ve = {value}.</source>
        <translation>actuellement&#xa0;: position {position}, Ve = {value}.</translation>
    </message>
    <message>
        <source>Track bar for the scale s of the histogram&apos;s x-axis, which runs from −s to +s.</source>
        <translation>Curseur de l&apos;échelle s de l&apos;axe des x de l&apos;histogramme, qui va de −s à +s.</translation>
    </message>
    <message>
        <source>now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.</source>
        <translation>actuellement&#xa0;: s = {position}&#xa0;; les classes vont de {lo} à {hi}, chacune de largeur {width}.</translation>
    </message>
    <message>
        <source>Shows every individual in the histogram.</source>
        <translation>Affiche tous les individus dans l&apos;histogramme.</translation>
    </message>
    <message>
        <source>now: {count} individuals.</source>
        <translation>actuellement&#xa0;: {count} individus.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene A.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A2A2 au Gène A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene A.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A1A2 au Gène A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene A.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A1A1 au Gène A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene B.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A2A2 au Gène B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene B.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A1A2 au Gène B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene B.</source>
        <translation>N&apos;affiche dans l&apos;histogramme que les individus de génotype A1A1 au Gène B.</translation>
    </message>
    <message>
        <source>Plot of the true (red), regression (blue) and mean-centred (green) genotypic values of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).</source>
        <translation>Graphique des valeurs génotypiques vraies (rouge), de régression (bleu) et centrées (vert) du gène sélectionné, pour les génotypes 22 (A2A2), 12 (A1A2) et 11 (A1A1).</translation>
    </message>
    <message>
        <source>The blue line is the ordinary least-squares line through the three true values −a, d, +a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its slope is a at every p.</source>
        <translation>La droite bleue est la droite des moindres carrés ordinaires ajustée aux trois valeurs vraies −a, d, +a en fonction du nombre d&apos;allèles A1 (0, 1, 2), chaque génotype avec le même poids&#xa0;; sa pente vaut donc a quel que soit p.</translation>
    </message>
    <message>
        <source>Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are −2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred value = breeding value + dominance deviation.</source>
        <translation>Pondérée par les fréquences génotypiques q², 2pq, p², comme le fait la génétique quantitative, la pente est l&apos;effet moyen α = a + d(q − p) = {alpha}&#xa0;; les valeurs génétiques additives sont −2pα, (q − p)α, 2qα et les écarts de dominance −2p²d, 2pqd, −2q²d&#xa0;; valeur centrée = valeur génétique additive + écart de dominance.</translation>
    </message>
    <message>
        <source>Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes + Ve. One genotype class: that gene&apos;s mean-centred value + the other gene&apos;s expected contribution, variance VA + VD of the other gene + Ve.</source>
        <translation>Phénotype = valeur centrée du Gène A + celle du Gène B + un écart normal de variance Ve. Tous les individus&#xa0;: moyenne attendue 0, variance attendue VA + VD des deux gènes + Ve. Une classe génotypique&#xa0;: valeur centrée de ce gène + contribution attendue de l&apos;autre gène, variance VA + VD de l&apos;autre gène + Ve.</translation>
    </message>
    <message>
        <source>One class of the histogram and its bar.</source>
        <translation>Une classe de l&apos;histogramme et sa barre.</translation>
    </message>
    <message>
        <source>a = position of the scroll bar a × {a.step}.</source>
        <translation>a = position de la barre de défilement a × {a.step}.</translation>
    </message>
    <message>
        <source>d = (position of the scroll bar d − {d.offset}) × {d.step}.</source>
        <translation>d = (position de la barre de défilement d − {d.offset}) × {d.step}.</translation>
    </message>
    <message>
        <source>p = position of the scroll bar p × {p.step}.</source>
        <translation>p = position de la barre de défilement p × {p.step}.</translation>
    </message>
    <message>
        <source>a = position × {a.step}: from {a.min} to {a.max} in steps of {a.step}.</source>
        <translation>a = position × {a.step}&#xa0;: de {a.min} à {a.max} par pas de {a.step}.</translation>
    </message>
    <message>
        <source>d = (position − {d.offset}) × {d.step}: from {d.min} to {d.max} in steps of {d.step}.</source>
        <translation>d = (position − {d.offset}) × {d.step}&#xa0;: de {d.min} à {d.max} par pas de {d.step}.</translation>
    </message>
    <message>
        <source>p = position × {p.step}: from {p.min} to {p.max} in steps of {p.step}; q = 1 − p.</source>
        <translation>p = position × {p.step}&#xa0;: de {p.min} à {p.max} par pas de {p.step}&#xa0;; q = 1 − p.</translation>
    </message>
    <message>
        <source>Ve = position × {Ve.step}: from {Ve.min} to {Ve.max} in steps of {Ve.step}.</source>
        <translation>Ve = position × {Ve.step}&#xa0;: de {Ve.min} à {Ve.max} par pas de {Ve.step}.</translation>
    </message>
    <message>
        <source>s = position: from {s.min} to {s.max} in steps of {s.step}; the {classes} classes cover −1.1 × s to +1.1 × s.</source>
        <translation>s = position&#xa0;: de {s.min} à {s.max} par pas de {s.step}&#xa0;; les {classes} classes couvrent de −1.1 × s à +1.1 × s.</translation>
    </message>
    <message>
        <source>All {population} individuals, whatever their genotypes.</source>
        <translation>Les {population} individus, quels que soient leurs génotypes.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene A.</source>
        <translation>Effectif attendu&#xa0;: {population} × q² (Hardy–Weinberg), avec q du Gène A.</translation>
    </message>
    <message>
        <source>now: {population} × {q}² = {expected}; this population has {count}.</source>
        <translation>actuellement&#xa0;: {population} × {q}² = {expected}&#xa0;; cette population en compte {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene A.</source>
        <translation>Effectif attendu&#xa0;: {population} × 2pq (Hardy–Weinberg), avec p et q du Gène A.</translation>
    </message>
    <message>
        <source>now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.</source>
        <translation>actuellement&#xa0;: {population} × 2 × {p} × {q} = {expected}&#xa0;; cette population en compte {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene A.</source>
        <translation>Effectif attendu&#xa0;: {population} × p² (Hardy–Weinberg), avec p du Gène A.</translation>
    </message>
    <message>
        <source>now: {population} × {p}² = {expected}; this population has {count}.</source>
        <translation>actuellement&#xa0;: {population} × {p}² = {expected}&#xa0;; cette population en compte {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene B.</source>
        <translation>Effectif attendu&#xa0;: {population} × q² (Hardy–Weinberg), avec q du Gène B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene B.</source>
        <translation>Effectif attendu&#xa0;: {population} × 2pq (Hardy–Weinberg), avec p et q du Gène B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene B.</source>
        <translation>Effectif attendu&#xa0;: {population} × p² (Hardy–Weinberg), avec p du Gène B.</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes of the {population} simulated individuals, in {classes} classes.</source>
        <translation>Histogramme des phénotypes des {population} individus simulés, en {classes} classes.</translation>
    </message>
    <message>
        <source>A bar&apos;s height is {fullBar} pixels × (individuals shown in the class) ÷ (individuals in the fullest class, counting all of them).</source>
        <translation>La hauteur d&apos;une barre est {fullBar} pixels × (individus affichés dans la classe) ÷ (individus de la classe la plus remplie, en les comptant tous).</translation>
    </message>
    <message>
        <source>now: class {class} of {classes}, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.</source>
        <translation>actuellement&#xa0;: classe {class} sur {classes}, de {from} ({fromEnd}) à {to} ({toEnd})&#xa0;; {count} des individus affichés y tombent ({all} sur l&apos;ensemble des individus)&#xa0;; la barre mesure {height} pixels de haut.</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values.&lt;/b&gt; What each genotype adds to the trait, measured from the midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is always d.&lt;/p&gt;&lt;p&gt;d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is dominant; beyond ±a: overdominance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valeurs génotypiques.&lt;/b&gt; Ce que chaque génotype apporte au caractère, mesuré à partir du point médian des deux homozygotes&#xa0;: −a pour A2A2, d pour A1A2, +a pour A1A1. Leur total vaut toujours d.&lt;/p&gt;&lt;p&gt;d = 0&#xa0;: les allèles agissent de façon additive&#xa0;; d = a&#xa0;: A1 est dominant&#xa0;; d = −a&#xa0;: A2 est dominant&#xa0;; au-delà de ±a&#xa0;: superdominance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values.&lt;/b&gt; Each genotypic value minus the population mean M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the simulation, so the phenotypes centre on 0.&lt;/p&gt;&lt;p&gt;Each is the genotype&apos;s breeding value plus its dominance deviation (see the plot&apos;s tooltip). Their total is d − 3M.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valeurs centrées.&lt;/b&gt; Chaque valeur génotypique moins la moyenne de la population M = a(p − q) + 2pqd. C&apos;est ce qu&apos;un génotype de ce gène apporte à un phénotype dans la simulation&#xa0;; les phénotypes sont donc centrés sur 0.&lt;/p&gt;&lt;p&gt;Chacune est la valeur génétique additive du génotype plus son écart de dominance (voir l&apos;info-bulle du graphique). Leur total vaut d − 3M.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values times genotype frequency.&lt;/b&gt; Each mean-centred value weighted by how often its genotype occurs. Their total is the mean of the mean-centred values, which is 0 by construction: the window shows 0.000 whatever the parameters.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valeurs centrées × fréquence génotypique.&lt;/b&gt; Chaque valeur centrée pondérée par la fréquence de son génotype. Leur total est la moyenne des valeurs centrées, nulle par construction&#xa0;: la fenêtre affiche 0.000 quels que soient les paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additive variance&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² of the gene, with the average effect α = a + d(q − p).&lt;/p&gt;&lt;p&gt;It is the variance of the breeding values, the part of the genetic variance that parents pass on to their offspring and on which selection acts. It is computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variance additive&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² du gène, avec l&apos;effet moyen α = a + d(q − p).&lt;/p&gt;&lt;p&gt;C&apos;est la variance des valeurs génétiques additives, la part de la variance génétique que les parents transmettent à leur descendance et sur laquelle agit la sélection. Elle est calculée à partir de a, d et p, et non des individus tirés, et vaut 0 lorsque p vaut 0 ou 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dominance variance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² of the gene: the variance of the dominance deviations, the part of the genetic variance that is not passed on from parent to offspring. It is 0 when d = 0 or when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variance de dominance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² du gène&#xa0;: la variance des écarts de dominance, la part de la variance génétique qui ne se transmet pas des parents aux descendants. Elle vaut 0 lorsque d = 0 ou lorsque p vaut 0 ou 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current gene.&lt;/b&gt; The model has two genes, Gene A and Gene B, each with two alleles. Choose here which gene&apos;s parameters the scroll bars set and which gene the table and the plot show.&lt;/p&gt;&lt;p&gt;Both genes always act on the phenotypes: each individual has a genotype at both, and its phenotype adds up the mean-centred values of the two genotypes and an environmental deviation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gène sélectionné.&lt;/b&gt; Le modèle comporte deux gènes, le Gène A et le Gène B, chacun à deux allèles. Choisissez ici le gène dont les barres de défilement règlent les paramètres et que le tableau et le graphique affichent.&lt;/p&gt;&lt;p&gt;Les deux gènes agissent toujours sur les phénotypes&#xa0;: chaque individu a un génotype à chacun des deux, et son phénotype est la somme des valeurs centrées des deux génotypes et d&apos;un écart environnemental.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (the red circle) in the current gene, as set with the scroll bar p.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, la fréquence de l&apos;allèle A1&lt;/b&gt; (le cercle rouge) dans le gène sélectionné, telle que réglée par la barre de défilement p.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;q = 1 − p, the frequency of allele A2&lt;/b&gt; (the white circle) in the current gene.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;q = 1 − p, la fréquence de l&apos;allèle A2&lt;/b&gt; (le cercle blanc) dans le gène sélectionné.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; of the current gene, as set with the scroll bar a: A1A1 has +a, A2A2 has −a.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; du gène sélectionné, tel que réglé par la barre de défilement a&#xa0;: A1A1 vaut +a, A2A2 vaut −a.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; of the current gene, as set with the scroll bar d: the value of A1A2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; du gène sélectionné, tel que réglé par la barre de défilement d&#xa0;: la valeur de A1A2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values of the current gene&lt;/b&gt; for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each genotype with equal weight, whose slope is a; green the mean-centred values.&lt;/p&gt;&lt;p&gt;Weighted by the genotype frequencies the line&apos;s slope would be the average effect α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations of the three genotypes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valeurs génotypiques du gène sélectionné&lt;/b&gt; pour les génotypes 22 (A2A2), 12 (A1A2) et 11 (A1A1)&#xa0;: en rouge les valeurs vraies −a, d, +a&#xa0;; en bleu la droite des moindres carrés ajustée à ces valeurs, chaque génotype avec le même poids, dont la pente vaut a&#xa0;; en vert les valeurs centrées.&lt;/p&gt;&lt;p&gt;Pondérée par les fréquences génotypiques, la pente de la droite serait l&apos;effet moyen α = a + d(q − p)&#xa0;: l&apos;info-bulle l&apos;indique, avec les valeurs génétiques additives et les écarts de dominance des trois génotypes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype frequencies.&lt;/b&gt; With random mating the two alleles of an individual are drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.&lt;/p&gt;&lt;p&gt;The histogram&apos;s genotype buttons show how many individuals of each genotype the present population holds, against {population} times these frequencies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fréquences génotypiques.&lt;/b&gt; En panmixie, les deux allèles d&apos;un individu sont tirés indépendamment, de sorte que les génotypes apparaissent avec les fréquences de Hardy–Weinberg q² (A2A2), 2pq (A1A2) et p² (A1A1), dont la somme vaut 1.&lt;/p&gt;&lt;p&gt;Les boutons de génotype de l&apos;histogramme indiquent combien d&apos;individus de chaque génotype compte la population actuelle, face à {population} fois ces fréquences.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype filter.&lt;/b&gt; Shows in the histogram only the individuals with the genotype that the circles beside the button show (white: allele A2, red: allele A1), at Gene A (left column) or Gene B (right column).&lt;/p&gt;&lt;p&gt;The bars keep the scale of the whole population, so a class with few individuals of the genotype has a low bar. The tooltip compares their number with {population} times the Hardy–Weinberg frequency; the histogram&apos;s tooltip compares their mean and variance with the theory. Choosing a button draws no new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Filtre de génotype.&lt;/b&gt; N&apos;affiche dans l&apos;histogramme que les individus ayant le génotype représenté par les cercles à côté du bouton (blanc&#xa0;: allèle A2, rouge&#xa0;: allèle A1), au Gène A (colonne de gauche) ou au Gène B (colonne de droite).&lt;/p&gt;&lt;p&gt;Les barres gardent l&apos;échelle de toute la population&#xa0;: une classe comptant peu d&apos;individus de ce génotype a une barre basse. L&apos;info-bulle compare leur nombre à {population} fois la fréquence de Hardy–Weinberg&#xa0;; l&apos;info-bulle de l&apos;histogramme compare leur moyenne et leur variance à la théorie. Choisir un bouton ne tire pas de nouvelle population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a, the additive genotypic value&lt;/b&gt; of the current gene: A1A1 has the value +a and A2A2 the value −a, measured from their midpoint. From {a.min} to {a.max} in steps of {a.step}; the arrow keys and the scroll bar&apos;s arrows move one step.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a, la valeur génotypique additive&lt;/b&gt; du gène sélectionné&#xa0;: A1A1 a la valeur +a et A2A2 la valeur −a, mesurées à partir de leur point médian. De {a.min} à {a.max} par pas de {a.step}&#xa0;; les touches fléchées et les flèches de la barre de défilement avancent d&apos;un pas.&lt;/p&gt;&lt;p&gt;Chaque pas tire une nouvelle population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d, the dominance deviation&lt;/b&gt; of the current gene: the value of the heterozygote A1A2, measured from the midpoint of the homozygotes. From {d.min} to {d.max} in steps of {d.step}. d = 0 means no dominance, d = a complete dominance of A1.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d, l&apos;écart de dominance&lt;/b&gt; du gène sélectionné&#xa0;: la valeur de l&apos;hétérozygote A1A2, mesurée à partir du point médian des homozygotes. De {d.min} à {d.max} par pas de {d.step}. d = 0 signifie absence de dominance, d = a dominance complète de A1.&lt;/p&gt;&lt;p&gt;Chaque pas tire une nouvelle population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (red) in the current gene; allele A2 (white) has q = 1 − p. From {p.min} to {p.max} in steps of {p.step}.&lt;/p&gt;&lt;p&gt;p changes the genotype frequencies, the mean, the mean-centred values and the variances, but not the genotypic values themselves: watch the green marks of the plot move while the red ones stay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, la fréquence de l&apos;allèle A1&lt;/b&gt; (rouge) dans le gène sélectionné&#xa0;; l&apos;allèle A2 (blanc) a la fréquence q = 1 − p. De {p.min} à {p.max} par pas de {p.step}.&lt;/p&gt;&lt;p&gt;p modifie les fréquences génotypiques, la moyenne, les valeurs centrées et les variances, mais pas les valeurs génotypiques elles-mêmes&#xa0;: observez les repères verts du graphique bouger tandis que les rouges restent en place.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Residual variance&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: the variance of the environmental deviations that the simulation adds to every individual&apos;s genetic value. From {Ve.min} to {Ve.max} in steps of {Ve.step}; the value stands above the track bar.&lt;/p&gt;&lt;p&gt;With V&lt;sub&gt;e&lt;/sub&gt; = 0 the phenotypes take at most nine values, one for each pair of genotypes; the larger V&lt;sub&gt;e&lt;/sub&gt;, the more the genotypes&apos; phenotypes overlap.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variance résiduelle&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;&#xa0;: la variance des écarts environnementaux que la simulation ajoute à la valeur génétique de chaque individu. De {Ve.min} à {Ve.max} par pas de {Ve.step}&#xa0;; la valeur figure au-dessus du curseur.&lt;/p&gt;&lt;p&gt;Avec V&lt;sub&gt;e&lt;/sub&gt; = 0, les phénotypes prennent au plus neuf valeurs, une par paire de génotypes&#xa0;; plus V&lt;sub&gt;e&lt;/sub&gt; est grande, plus les phénotypes des génotypes se chevauchent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scale of the histogram.&lt;/b&gt; The x-axis runs from −s to +s, s from {s.min} to {s.max}; the {classes} classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.&lt;/p&gt;&lt;p&gt;Moving the scale also draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Échelle de l&apos;histogramme.&lt;/b&gt; L&apos;axe des x va de −s à +s, s de {s.min} à {s.max}&#xa0;; les {classes} classes couvrent de −1.1 s à +1.1 s. Un phénotype au-delà n&apos;est compté dans aucune classe.&lt;/p&gt;&lt;p&gt;Déplacer l&apos;échelle tire aussi une nouvelle population.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;All individuals.&lt;/b&gt; Shows the phenotypes of all {population} individuals. Their mean is 0 in theory and their variance the sum of the four variance components and the residual variance; the histogram&apos;s tooltip compares this with the population drawn.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tous les individus.&lt;/b&gt; Affiche les phénotypes des {population} individus. Leur moyenne théorique est 0 et leur variance la somme des quatre composantes de la variance et de la variance résiduelle&#xa0;; l&apos;info-bulle de l&apos;histogramme les compare à la population tirée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Histogram of the phenotypes&lt;/b&gt; of the {population} simulated individuals in {classes} classes. Every change of a, d, p, the residual variance or the scale draws a new population; the genotype buttons only choose which individuals are shown.&lt;/p&gt;&lt;p&gt;Point at a bar for its class and count; point beside the bars for the mean and variance of the individuals shown against what the theory expects. The difference is sampling variation: it changes from one population to the next.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Histogramme des phénotypes&lt;/b&gt; des {population} individus simulés, en {classes} classes. Toute modification de a, d, p, de la variance résiduelle ou de l&apos;échelle tire une nouvelle population&#xa0;; les boutons de génotype choisissent seulement les individus affichés.&lt;/p&gt;&lt;p&gt;Pointez une barre pour sa classe et son effectif&#xa0;; pointez à côté des barres pour la moyenne et la variance des individus affichés, comparées à ce qu&apos;attend la théorie. L&apos;écart est une fluctuation d&apos;échantillonnage&#xa0;: il change d&apos;une population à l&apos;autre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Parameters of the current gene</source>
        <translation>Paramètres du gène sélectionné</translation>
    </message>
    <message>
        <source>QTL parameters</source>
        <translation>Paramètres QTL</translation>
    </message>
    <message>
        <source>Current gene</source>
        <translation>Gène sélectionné</translation>
    </message>
    <message>
        <source>a, additive genotypic value</source>
        <translation>a, valeur génotypique additive</translation>
    </message>
    <message>
        <source>d, dominance deviation</source>
        <translation>d, écart de dominance</translation>
    </message>
    <message>
        <source>p, frequency of allele A1</source>
        <translation>p, fréquence de l&apos;allèle A1</translation>
    </message>
    <message>
        <source>Genotypic values of the current gene</source>
        <translation>Valeurs génotypiques du gène sélectionné</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Mean-centred</source>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>Mean-centred </source>
        <extracomment>The first of three lines of one caption: &quot;Mean-centred values times genotype frequency&quot;.</extracomment>
        <translation>Centrée </translation>
    </message>
    <message>
        <source>values times</source>
        <translation>× fréquence</translation>
    </message>
    <message>
        <source>genotype frequency</source>
        <translation>génotypique</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Genotypic</source>
        <translation>Génotypes</translation>
    </message>
    <message>
        <source>Frequency of %1</source>
        <translation>Fréquence de %1</translation>
    </message>
    <message>
        <source>Total of the frequencies</source>
        <translation>Total des fréquences</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>Total of the values</source>
        <translation>Total des valeurs</translation>
    </message>
    <message>
        <source>Mean-centred value of %1</source>
        <translation>Valeur centrée de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values</source>
        <translation>Total des valeurs centrées</translation>
    </message>
    <message>
        <source>Mean-centred value times frequency of %1</source>
        <translation>Valeur centrée × fréquence de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times frequencies</source>
        <translation>Total des valeurs centrées × fréquences</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Légende du graphique</translation>
    </message>
    <message>
        <source>Genetic Values</source>
        <translation>Val. génétiques</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vraie</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message>
        <source>Allele frequencies and genetic values</source>
        <translation>Fréquences alléliques et valeurs génétiques</translation>
    </message>
    <message>
        <source>Allele</source>
        <extracomment>With &quot;frequencies&quot; below it, one heading on two lines; so are &quot;Genetic&quot; and &quot;values&quot;.</extracomment>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>frequencies</source>
        <translation>alléliques</translation>
    </message>
    <message>
        <source>values</source>
        <translation>génétiques</translation>
    </message>
    <message>
        <source>Genetic</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Frequency of allele A1</source>
        <translation>Fréquence de l&apos;allèle A1</translation>
    </message>
    <message>
        <source>Frequency of allele A2</source>
        <translation>Fréquence de l&apos;allèle A2</translation>
    </message>
    <message>
        <source>Genetic value d</source>
        <translation>Valeur génétique d</translation>
    </message>
    <message>
        <source>Genetic value a</source>
        <translation>Valeur génétique a</translation>
    </message>
    <message>
        <source>Plot of the genotypic values</source>
        <translation>Graphique des valeurs génotypiques</translation>
    </message>
    <message>
        <source>Plot of the true, regression and mean-centred genotypic values</source>
        <translation>Graphique des valeurs génotypiques vraies, de régression et centrées</translation>
    </message>
    <message>
        <source>Genotypes shown in the histogram</source>
        <translation>Génotypes affichés dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes</source>
        <translation>Histogramme des phénotypes</translation>
    </message>
    <message>
        <source>Variance components</source>
        <translation>Composantes de la variance</translation>
    </message>
    <message>
        <source>Variance</source>
        <extracomment>With &quot;Components&quot; below it, one heading on two lines; so are &quot;Residual&quot; and &quot;variance&quot;.</extracomment>
        <translation>Composantes</translation>
    </message>
    <message>
        <source>variance</source>
        <translation>résiduelle</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>de la variance</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Variance</translation>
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
        <translation>Variance résiduelle</translation>
    </message>
    <message>
        <source>Additive variance of %1</source>
        <translation>Variance additive du %1</translation>
    </message>
    <message>
        <source>Dominance variance of %1</source>
        <translation>Variance de dominance du %1</translation>
    </message>
    <message>
        <source>Scale of the histogram&apos;s x-axis</source>
        <translation>Échelle de l&apos;axe des x de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Scale of histrogram x-axis</source>
        <translation>Échelle de l&apos;axe des x</translation>
    </message>
</context>
</TS>
