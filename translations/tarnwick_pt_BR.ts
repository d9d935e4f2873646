<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Tarnwick teaches quantitative genetics with two genes, their additive and dominance values, and a simulated population of %1.</source>
        <translation>O Tarnwick ensina genética quantitativa com dois genes, seus valores aditivos e de dominância, e uma população simulada de %1 indivíduos.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a file name in the help, in &lt;&gt; or [] after an option.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SAÍDA.csv</translation>
    </message>
    <message>
        <source>OUT.tsv</source>
        <extracomment>Stands for a file name in the help; the suffix is the file&apos;s type.</extracomment>
        <translation>SAÍDA.tsv</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Mostra a versão e a licença e sai.</translation>
    </message>
    <message>
        <source>Reads the example %1 without a window, for the two options below.</source>
        <translation>Lê o exemplo %1 sem abrir a janela, para as duas opções abaixo.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s population to %1, as &quot;Save population as CSV…&quot; does.</source>
        <translation>Grava a população do exemplo em %1, como faz &quot;Salvar população como CSV…&quot;.</translation>
    </message>
    <message>
        <source>Writes the example&apos;s value table to %1, as &quot;Copy table&quot; copies it.</source>
        <translation>Grava a tabela de valores do exemplo em %1, como &quot;Copiar tabela&quot; a copia.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tarnwick developers
Free software under the MIT licence; it uses Qt under the LGPL-3.0.</source>
        <translation>Copyright (c) 2026 Os desenvolvedores do Tarnwick
Software livre sob a licença MIT; usa o Qt sob a LGPL-3.0.</translation>
    </message>
    <message>
        <source>--example needs --save-population or --save-table</source>
        <translation>--example requer --save-population ou --save-table</translation>
    </message>
    <message>
        <source>--save-population and --save-table need --example %1</source>
        <translation>--save-population e --save-table requerem --example %1</translation>
    </message>
    <message>
        <source>one example at a time, not %1</source>
        <translation>um exemplo de cada vez, não %1</translation>
    </message>
    <message>
        <source>an example is named twice: --example %1 and %2</source>
        <translation>um exemplo foi indicado duas vezes: --example %1 e %2</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language&apos;s code in the help, after --language.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Shows the window in the language %1 (%2) instead of the system&apos;s.</source>
        <translation>Mostra a janela no idioma %1 (%2) em vez do idioma do sistema.</translation>
    </message>
    <message>
        <source>Tarnwick has no language %1; it speaks %2</source>
        <translation>O Tarnwick não tem o idioma %1; os idiomas disponíveis são %2</translation>
    </message>
    <message>
        <source>URL</source>
        <extracomment>Stands for a web page&apos;s address in the help.</extracomment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Makes &quot;Copy link to this window&quot; link to Tarnwick&apos;s web page at %1.</source>
        <translation>Faz “Copiar link para esta janela” apontar para a página web do Tarnwick em %1.</translation>
    </message>
    <message>
        <source>--page-address needs a web page&apos;s address, http:// or https://, not %1</source>
        <translation>--page-address requer o endereço de uma página web, http:// ou https://, não %1</translation>
    </message>
    <message>
        <source>%1 %2 is the example itself: give another file to write</source>
        <translation>%1 %2 é o próprio exemplo: indique outro arquivo para gravar</translation>
    </message>
    <message>
        <source>--save-population and --save-table name one file, %1: give each its own</source>
        <translation>--save-population e --save-table indicam o mesmo arquivo, %1: dê a cada um o seu</translation>
    </message>
    <message>
        <source>An example (a .%1 file) to open in the window.</source>
        <translation>Um exemplo (um arquivo .%1) para abrir na janela.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
</context>
<context>
    <name>ContextMenuText</name>
    <message>
        <source>Tarnwick example (%1);;All files (*)</source>
        <translation>Exemplo do Tarnwick (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Save population as CSV</source>
        <translation>Salvar população como CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save example</source>
        <translation>Salvar exemplo</translation>
    </message>
    <message>
        <source>Open example</source>
        <translation>Abrir exemplo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy picture at 2×</source>
        <translation>Copiar imagem em 2×</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Salvar imagem como…</translation>
    </message>
    <message>
        <source>Save picture at 2× as…</source>
        <translation>Salvar imagem em 2× como…</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabela</translation>
    </message>
    <message>
        <source>Save population as CSV…</source>
        <translation>Salvar população como CSV…</translation>
    </message>
    <message>
        <source>Open example…</source>
        <translation>Abrir exemplo…</translation>
    </message>
    <message>
        <source>Save example…</source>
        <translation>Salvar exemplo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>This window cannot be saved as an example: it shows population %1, and an example records populations up to %2 only. Nothing was saved.</source>
        <translation>Esta janela não pode ser salva como exemplo: ela mostra a população %1, e um exemplo registra populações somente até %2. Nada foi salvo.</translation>
    </message>
    <message>
        <source>Copy link to this window</source>
        <translation>Copiar link para esta janela</translation>
    </message>
    <message>
        <source>Open link…</source>
        <translation>Abrir link…</translation>
    </message>
    <message>
        <source>A link opens the window in Tarnwick&apos;s web page, and the address of that page is not known. Start Tarnwick with --page-address and the page&apos;s address, as in

tarnwick --page-address https://school.example/tarnwick.html

or write that address in the file %1 as the line

pageAddress=https://school.example/tarnwick.html</source>
        <translation>Um link abre a janela na página web do Tarnwick, e o endereço dessa página não é conhecido. Inicie o Tarnwick com --page-address e o endereço da página, como em

tarnwick --page-address https://school.example/tarnwick.html

ou escreva esse endereço no arquivo %1 como a linha

pageAddress=https://school.example/tarnwick.html</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>O que é isto?</translation>
    </message>
</context>
<context>
    <name>DisplayProbeText</name>
    <message>
        <source>no X display to open (DISPLAY is not set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>não há display X para abrir (a variável DISPLAY não está definida); para executar sem display, inicie-o com QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; is not a display name; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>&quot;%1&quot; não é um nome de display; para executar sem display, inicie-o com QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>o display &quot;%1&quot; não responde; para executar sem display, inicie-o com QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>não há display para abrir (nenhuma das variáveis DISPLAY e WAYLAND_DISPLAY está definida); para executar sem display, inicie-o com QT_QPA_PLATFORM=offscreen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; does not answer within %2 seconds; to run without a display, start it with QT_QPA_PLATFORM=offscreen</source>
        <translation>o display &quot;%1&quot; não responde em %2 segundos; para executar sem display, inicie-o com QT_QPA_PLATFORM=offscreen</translation>
    </message>
</context>
<context>
    <name>ExampleFilesText</name>
    <message>
        <source>Could not open the example “%1”: %2.</source>
        <translation>Não foi possível abrir o exemplo “%1”: %2.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não é possível lê-lo (%1)</translation>
    </message>
</context>
<context>
    <name>ExampleLinksText</name>
    <message>
        <source>Could not open the link: %1.</source>
        <translation>Não foi possível abrir o link: %1.</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>True value (red)</source>
        <translation>Valor verdadeiro (vermelho)</translation>
    </message>
    <message>
        <source>Regression (blue)</source>
        <translation>Regressão (azul)</translation>
    </message>
    <message>
        <source>Mean-centred (green)</source>
        <translation>Centrado na média (verde)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation>Valor genético aditivo</translation>
    </message>
    <message>
        <source>Dominance deviation</source>
        <translation>Desvio de dominância</translation>
    </message>
    <message>
        <source>%1 Its intercept is %2, its slope %3.</source>
        <translation>%1 Seu intercepto é %2, e sua inclinação, %3.</translation>
    </message>
    <message>
        <source>%1. True values %2. Regression values %3. Mean-centred values %4.</source>
        <translation>%1. Valores verdadeiros %2. Valores da regressão %3. Valores centrados na média %4.</translation>
    </message>
    <message>
        <source>included</source>
        <translation>incluído</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>não incluído</translation>
    </message>
    <message>
        <source>Shown: %1. Point beside the bars for the sample against the theory.</source>
        <translation>Mostrados: %1. Aponte ao lado das barras para comparar a amostra com a teoria.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>Mostrados: %1.</translation>
    </message>
    <message>
        <source>this population</source>
        <translation>esta população</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>esperado</translation>
    </message>
    <message>
        <source>Individuals</source>
        <translation>Indivíduos</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variância</translation>
    </message>
    <message>
        <source>Expected: %1 individuals; mean 0; variance = (VA + VD of %2) + (VA + VD of %3) + Ve = %4 + %5 + %6 = %7.</source>
        <translation>Esperado: %1 indivíduos; média 0; variância = (VA + VD do %2) + (VA + VD do %3) + Ve = %4 + %5 + %6 = %7.</translation>
    </message>
    <message>
        <source>Expected: %1 × %2 = %1 × %3 = %4 individuals; mean = %5&apos;s mean-centred value + %6&apos;s expected contribution = %7 + %8 = %9; variance = (VA + VD of %6) + Ve = %10 + %11 = %12.</source>
        <translation>Esperado: %1 × %2 = %1 × %3 = %4 indivíduos; média = valor centrado na média do %5 + contribuição esperada do %6 = %7 + %8 = %9; variância = (VA + VD do %6) + Ve = %10 + %11 = %12.</translation>
    </message>
    <message>
        <source>%1 The ± give one standard deviation of the count and one standard error of the mean, the size of the variation from one population to the next.</source>
        <translation>%1 Os valores após ± são um desvio-padrão da contagem e um erro-padrão da média: o tamanho da variação de uma população para a seguinte.</translation>
    </message>
    <message>
        <source>%1 of them lie outside the classes and have no bar.</source>
        <translation>%1 deles ficam fora das classes e não têm barra.</translation>
    </message>
    <message>
        <source>%1 individuals shown, %2. Most in class %3 of %4, from %5 to %6: %7. Sample mean %8.</source>
        <translation>%1 indivíduos mostrados (%2). Classe mais cheia: %3 de %4, de %5 a %6: %7. Média amostral %8.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>that is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>that is a pipe, not a regular file</source>
        <translation>é um pipe, não um arquivo comum</translation>
    </message>
    <message>
        <source>that is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>a imagem</translation>
    </message>
    <message>
        <source>the population</source>
        <translation>a população</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>o exemplo</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>a tabela</translation>
    </message>
    <message>
        <source>Could not save %1 to “%2”: %3. Any file already there is unchanged.</source>
        <translation>Não foi possível salvar %1 em “%2”: %3. Se já havia um arquivo lá, ele não foi alterado.</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>a pasta “%1” não existe</translation>
    </message>
    <message>
        <source>“%1” is not a folder</source>
        <translation>“%1” não é uma pasta</translation>
    </message>
    <message>
        <source>no file can be created in that folder (%1)</source>
        <translation>não é possível criar um arquivo nessa pasta (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>a gravação falhou (%1)</translation>
    </message>
    <message>
        <source>the file could not be completed (%1)</source>
        <translation>não foi possível concluir o arquivo (%1)</translation>
    </message>
</context>
<context>
    <name>HelpWindowText</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Ajuda do Tarnwick</translation>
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
        <translation>um número</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>a group of keys</source>
        <translation>um grupo de chaves</translation>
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
        <translation>a chave %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>falta a chave %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 deve ser %2, e não %3</translation>
    </message>
    <message>
        <source>%1 is %2, but must be %3</source>
        <translation>%1 é %2, mas deve ser %3</translation>
    </message>
    <message>
        <source>%1 must be a group of keys in braces, not %2</source>
        <translation>%1 deve ser um grupo de chaves entre { }, e não %2</translation>
    </message>
    <message>
        <source>the key %1 is unknown</source>
        <translation>a chave %1 é desconhecida</translation>
    </message>
    <message>
        <source>it is not a Tarnwick example: it does not begin with &quot;format&quot;: %1</source>
        <translation>não é um exemplo do Tarnwick: não começa com &quot;format&quot;: %1</translation>
    </message>
    <message>
        <source>it is an example of version %1, written by a newer Tarnwick; this one reads version %2</source>
        <translation>é um exemplo da versão %1, escrito por um Tarnwick mais recente; este lê a versão %2</translation>
    </message>
    <message>
        <source>%1 is %2, but population %3 is drawn from state %4: the two do not belong together</source>
        <translation>%1 é %2, mas a população %3 é sorteada a partir do estado %4: os dois valores não correspondem</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than an example takes</source>
        <translation>tem mais de %1 KiB, muito mais do que um exemplo ocupa</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>the example</source>
        <translation>o exemplo</translation>
    </message>
    <message>
        <source>an example</source>
        <translation>um exemplo</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>um valor</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation>&quot;,&quot; ou &quot;}&quot;</translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation>uma chave entre aspas duplas</translation>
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
        <translation>um dígito</translation>
    </message>
    <message>
        <source>a hexadecimal digit</source>
        <translation>um dígito hexadecimal</translation>
    </message>
    <message>
        <source>a closing double quote</source>
        <translation>aspas duplas de fechamento</translation>
    </message>
    <message>
        <source>a closing double quote on the same line</source>
        <translation>aspas duplas de fechamento na mesma linha</translation>
    </message>
    <message>
        <source>an escape</source>
        <translation>uma sequência de escape</translation>
    </message>
    <message>
        <source>a character, not half of one,</source>
        <translation>um caractere inteiro, e não metade de um,</translation>
    </message>
    <message>
        <source>the second half of a character</source>
        <translation>a segunda metade de um caractere</translation>
    </message>
    <message>
        <source>it is not a text file (it holds a zero byte at %1)</source>
        <translation>não é um arquivo de texto (contém um byte zero %1)</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (at %1)</source>
        <translation>não é texto UTF-8 (%1)</translation>
    </message>
    <message>
        <source>it ends in the middle of %1, at %2: the file may be cut short</source>
        <translation>%1 está incompleto: o texto acaba %2; o arquivo pode ter sido cortado</translation>
    </message>
    <message>
        <source>it is not valid JSON: %1 was expected at %2</source>
        <translation>não é JSON válido: %2 deveria haver %1</translation>
    </message>
    <message>
        <source>it nests deeper than %1 does, at %2</source>
        <translation>tem mais níveis aninhados do que %1 teria, %2</translation>
    </message>
    <message>
        <source>there is more text after the end of %1, at %2</source>
        <translation>%1 já terminou, mas há mais texto %2</translation>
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
        <translation>Gene A</translation>
    </message>
    <message>
        <source>Gene B</source>
        <translation>Gene B</translation>
    </message>
    <message>
        <source>%1 has a % that is not followed by two hexadecimal digits</source>
        <translation>%1 tem um % que não é seguido de dois dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the part %1 is not of the form key=value</source>
        <translation>a parte %1 não tem a forma chave=valor</translation>
    </message>
    <message>
        <source>two whole numbers from %1 to %2 with a comma between them, Gene A&apos;s and Gene B&apos;s</source>
        <translation>dois números inteiros de %1 a %2 separados por vírgula, o do Gene A e o do Gene B</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>it holds no example: an example follows a # in the address</source>
        <translation>o link não contém exemplo: no endereço, o exemplo vem depois de um #</translation>
    </message>
    <message>
        <source>it holds no example: nothing follows the # in the address</source>
        <translation>o link não contém exemplo: nada vem depois do # no endereço</translation>
    </message>
    <message>
        <source>all individuals</source>
        <translation>todos os indivíduos</translation>
    </message>
    <message>
        <source>genotype %1 at %2</source>
        <translation>genótipo %1 no %2</translation>
    </message>
</context>
<context>
    <name>OpenExampleText</name>
    <message>
        <source>%1 The window is unchanged.</source>
        <translation>%1 A janela não foi alterada.</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>two genes, one quantitative trait: set each gene&apos;s additive value a, dominance deviation d and allele frequency p, and see at once the genotypic values, the variances and a simulated population of %1.</source>
        <translation>dois genes, um caráter quantitativo: defina para cada gene o valor aditivo a, o desvio de dominância d e a frequência alélica p, e veja na hora os valores genotípicos, as variâncias e uma população simulada de %1.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Point at a number for its formula; right-click the window for pictures, the value table and examples.</source>
        <translation>Aponte para um número para ver sua fórmula; clique com o botão direito na janela para imagens, a tabela de valores e exemplos.</translation>
    </message>
    <message>
        <source>Touch and hold a number for its formula; hold on for pictures, the value table and examples.</source>
        <translation>Toque e segure um número para ver sua fórmula; continue segurando para imagens, a tabela de valores e exemplos.</translation>
    </message>
    <message>
        <source>Turn the device sideways: upright, the window is too small to touch.</source>
        <translation>Vire o aparelho de lado: em pé, a janela fica pequena demais para tocar.</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the table. It is selected here: copy it with Ctrl+C.</source>
        <translation>O navegador não deixou a página copiar a tabela. Ela está selecionada aqui: copie-a com Ctrl+C.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>Valor genotípico aditivo a do gene atual: A1A1 tem +a, A2A2 tem −a.</translation>
    </message>
    <message>
        <source>now: a = {value}; shown as {shown}.</source>
        <translation>agora: a = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Dominance deviation d of the current gene: the genotypic value of A1A2.</source>
        <translation>Desvio de dominância d do gene atual: o valor genotípico de A1A2.</translation>
    </message>
    <message>
        <source>now: d = {value}; shown as {shown}.</source>
        <translation>agora: d = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Frequency p of allele A1 (red) in the current gene.</source>
        <translation>Frequência p do alelo A1 (vermelho) no gene atual.</translation>
    </message>
    <message>
        <source>now: p = {value}; shown as {shown}.</source>
        <translation>agora: p = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Frequency q of allele A2 (white) in the current gene.</source>
        <translation>Frequência q do alelo A2 (branco) no gene atual.</translation>
    </message>
    <message>
        <source>q = 1 − p.</source>
        <translation>q = 1 − p.</translation>
    </message>
    <message>
        <source>now: q = 1 − {p} = {value}; shown as {shown}.</source>
        <translation>agora: q = 1 − {p} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A2A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequência do genótipo A2A2 no gene atual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A2A2) = q².</source>
        <translation>f(A2A2) = q².</translation>
    </message>
    <message>
        <source>now: q² = {q}² = {value}; shown as {shown}.</source>
        <translation>agora: q² = {q}² = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A2 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequência do genótipo A1A2 no gene atual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A2) = 2pq.</source>
        <translation>f(A1A2) = 2pq.</translation>
    </message>
    <message>
        <source>now: 2pq = 2 × {p} × {q} = {value}; shown as {shown}.</source>
        <translation>agora: 2pq = 2 × {p} × {q} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Frequency of genotype A1A1 in the current gene (Hardy–Weinberg).</source>
        <translation>Frequência do genótipo A1A1 no gene atual (Hardy–Weinberg).</translation>
    </message>
    <message>
        <source>f(A1A1) = p².</source>
        <translation>f(A1A1) = p².</translation>
    </message>
    <message>
        <source>now: p² = {p}² = {value}; shown as {shown}.</source>
        <translation>agora: p² = {p}² = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotype frequencies of the current gene.</source>
        <translation>Total das três frequências genotípicas do gene atual.</translation>
    </message>
    <message>
        <source>q² + 2pq + p² = (q + p)² = 1.</source>
        <translation>q² + 2pq + p² = (q + p)² = 1.</translation>
    </message>
    <message>
        <source>now: {fA2A2} + {fA1A2} + {fA1A1} = {value}; shown as {shown}.</source>
        <translation>agora: {fA2A2} + {fA1A2} + {fA1A1} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A2A2 in the current gene.</source>
        <translation>Valor genotípico de A2A2 no gene atual.</translation>
    </message>
    <message>
        <source>G(A2A2) = −a.</source>
        <translation>G(A2A2) = −a.</translation>
    </message>
    <message>
        <source>now: −a = −{a} = {value}; shown as {shown}.</source>
        <translation>agora: −a = −{a} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A2 in the current gene.</source>
        <translation>Valor genotípico de A1A2 no gene atual.</translation>
    </message>
    <message>
        <source>G(A1A2) = d.</source>
        <translation>G(A1A2) = d.</translation>
    </message>
    <message>
        <source>Genotypic value of A1A1 in the current gene.</source>
        <translation>Valor genotípico de A1A1 no gene atual.</translation>
    </message>
    <message>
        <source>G(A1A1) = +a.</source>
        <translation>G(A1A1) = +a.</translation>
    </message>
    <message>
        <source>now: +a = {value}; shown as {shown}.</source>
        <translation>agora: +a = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three genotypic values of the current gene.</source>
        <translation>Total dos três valores genotípicos do gene atual.</translation>
    </message>
    <message>
        <source>(−a) + d + a = d.</source>
        <translation>(−a) + d + a = d.</translation>
    </message>
    <message>
        <source>now: −{a} + {d} + {a} = {value}; shown as {shown}.</source>
        <translation>agora: −{a} + {d} + {a} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado na média de A2A2 no gene atual: seu valor genotípico menos a média M.</translation>
    </message>
    <message>
        <source>−a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>−a − M, com a média da população M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; shown as {shown}.</source>
        <translation>agora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; −a − M = −{a} − {M} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado na média de A1A2 no gene atual: seu valor genotípico menos a média M.</translation>
    </message>
    <message>
        <source>d − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>d − M, com a média da população M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; shown as {shown}.</source>
        <translation>agora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; d − M = {d} − {M} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 in the current gene: its genotypic value minus the mean M.</source>
        <translation>Valor centrado na média de A1A1 no gene atual: seu valor genotípico menos a média M.</translation>
    </message>
    <message>
        <source>a − M, with the population mean M = a(p − q) + 2pqd.</source>
        <translation>a − M, com a média da população M = a(p − q) + 2pqd.</translation>
    </message>
    <message>
        <source>now: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; shown as {shown}.</source>
        <translation>agora: M = {a} × ({p} − {q}) + 2 × {p} × {q} × {d} = {M}; a − M = {a} − {M} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Total of the three mean-centred values of the current gene.</source>
        <translation>Total dos três valores centrados na média do gene atual.</translation>
    </message>
    <message>
        <source>(−a − M) + (d − M) + (a − M) = d − 3M.</source>
        <translation>(−a − M) + (d − M) + (a − M) = d − 3M.</translation>
    </message>
    <message>
        <source>now: {mm} + {md} + {mp} = {value}; shown as {shown}.</source>
        <translation>agora: {mm} + {md} + {mp} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A2A2 times its frequency, in the current gene.</source>
        <translation>Valor centrado na média de A2A2 vezes sua frequência, no gene atual.</translation>
    </message>
    <message>
        <source>q² × (−a − M).</source>
        <translation>q² × (−a − M).</translation>
    </message>
    <message>
        <source>now: {fA2A2} × {mm} = {value}; shown as {shown}.</source>
        <translation>agora: {fA2A2} × {mm} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A2 times its frequency, in the current gene.</source>
        <translation>Valor centrado na média de A1A2 vezes sua frequência, no gene atual.</translation>
    </message>
    <message>
        <source>2pq × (d − M).</source>
        <translation>2pq × (d − M).</translation>
    </message>
    <message>
        <source>now: {fA1A2} × {md} = {value}; shown as {shown}.</source>
        <translation>agora: {fA1A2} × {md} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Mean-centred value of A1A1 times its frequency, in the current gene.</source>
        <translation>Valor centrado na média de A1A1 vezes sua frequência, no gene atual.</translation>
    </message>
    <message>
        <source>p² × (a − M).</source>
        <translation>p² × (a − M).</translation>
    </message>
    <message>
        <source>now: {fA1A1} × {mp} = {value}; shown as {shown}.</source>
        <translation>agora: {fA1A1} × {mp} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times their frequencies: their mean, which is 0.</source>
        <translation>Total dos valores centrados na média vezes suas frequências: sua média, que é 0.</translation>
    </message>
    <message>
        <source>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</source>
        <translation>q²(−a − M) + 2pq(d − M) + p²(a − M) = 0.</translation>
    </message>
    <message>
        <source>now: {gfm} + {gfd} + {gfp} = {value}; shown as {shown}.</source>
        <translation>agora: {gfm} + {gfd} + {gfp} = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene A.</source>
        <translation>Variância aditiva do Gene A.</translation>
    </message>
    <message>
        <source>VA = 2pqα² with α = a + d(q − p).</source>
        <translation>VA = 2pqα², com α = a + d(q − p).</translation>
    </message>
    <message>
        <source>now: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; shown as {shown}.</source>
        <translation>agora: α = {a} + {d} × ({q} − {p}) = {alpha}; VA = 2 × {p} × {q} × {alpha}² = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Additive variance of Gene B.</source>
        <translation>Variância aditiva do Gene B.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene A.</source>
        <translation>Variância de dominância do Gene A.</translation>
    </message>
    <message>
        <source>VD = (2pqd)².</source>
        <translation>VD = (2pqd)².</translation>
    </message>
    <message>
        <source>now: VD = (2 × {p} × {q} × {d})² = {value}; shown as {shown}.</source>
        <translation>agora: VD = (2 × {p} × {q} × {d})² = {value}; exibido como {shown}.</translation>
    </message>
    <message>
        <source>Dominance variance of Gene B.</source>
        <translation>Variância de dominância do Gene B.</translation>
    </message>
    <message>
        <source>Choice of the current gene, whose parameters, values and plot are shown.</source>
        <translation>Escolha do gene atual, cujos parâmetros, valores e gráfico são mostrados.</translation>
    </message>
    <message>
        <source>A phenotype = mean-centred value of Gene A + that of Gene B + environmental deviation.</source>
        <translation>Um fenótipo = valor centrado na média do Gene A + o do Gene B + desvio ambiental.</translation>
    </message>
    <message>
        <source>now: {gene}, with a = {a}, d = {d}, p = {p}.</source>
        <translation>agora: {gene}, com a = {a}, d = {d}, p = {p}.</translation>
    </message>
    <message>
        <source>Scroll bar for a, the additive genotypic value of the current gene.</source>
        <translation>Barra de rolagem de a, o valor genotípico aditivo do gene atual.</translation>
    </message>
    <message>
        <source>now: position {position}, a = {value} ({gene}).</source>
        <translation>agora: posição {position}, a = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for d, the dominance deviation of the current gene.</source>
        <translation>Barra de rolagem de d, o desvio de dominância do gene atual.</translation>
    </message>
    <message>
        <source>now: position {position}, d = {value} ({gene}).</source>
        <translation>agora: posição {position}, d = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Scroll bar for p, the frequency of allele A1 in the current gene.</source>
        <translation>Barra de rolagem de p, a frequência do alelo A1 no gene atual.</translation>
    </message>
    <message>
        <source>now: position {position}, p = {value} ({gene}).</source>
        <translation>agora: posição {position}, p = {value} ({gene}).</translation>
    </message>
    <message>
        <source>Track bar for the residual (environmental) variance Ve of the phenotypes.</source>
        <translation>Controle deslizante da variância residual (ambiental) Ve dos fenótipos.</translation>
    </message>
    <message>
        <source>now: position {position}, Ve = {value}.</source>
        <translation>agora: posição {position}, Ve = {value}.</translation>
    </message>
    <message>
        <source>Track bar for the scale s of the histogram&apos;s x-axis, which runs from −s to +s.</source>
        <translation>Controle deslizante da escala s do eixo x do histograma, que vai de −s a +s.</translation>
    </message>
    <message>
        <source>now: s = {position}; the classes run from {lo} to {hi}, each {width} wide.</source>
        <translation>agora: s = {position}; as classes vão de {lo} a {hi}, cada uma com largura {width}.</translation>
    </message>
    <message>
        <source>Shows every individual in the histogram.</source>
        <translation>Mostra todos os indivíduos no histograma.</translation>
    </message>
    <message>
        <source>now: {count} individuals.</source>
        <translation>agora: {count} indivíduos.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene A.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A2A2 no Gene A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene A.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A1A2 no Gene A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene A.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A1A1 no Gene A.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A2A2 at Gene B.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A2A2 no Gene B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A2 at Gene B.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A1A2 no Gene B.</translation>
    </message>
    <message>
        <source>Shows in the histogram only the individuals with genotype A1A1 at Gene B.</source>
        <translation>Mostra no histograma apenas os indivíduos com genótipo A1A1 no Gene B.</translation>
    </message>
    <message>
        <source>Plot of the true (red), regression (blue) and mean-centred (green) genotypic values of the current gene, for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1).</source>
        <translation>Gráfico dos valores genotípicos verdadeiros (vermelho), da regressão (azul) e centrados na média (verde) do gene atual, para os genótipos 22 (A2A2), 12 (A1A2) e 11 (A1A1).</translation>
    </message>
    <message>
        <source>The blue line is the ordinary least-squares line through the three true values −a, d, +a against the number of A1 alleles (0, 1, 2), each genotype with equal weight, so its slope is a at every p.</source>
        <translation>A linha azul é a reta de mínimos quadrados ordinários pelos três valores verdadeiros −a, d, +a em função do número de alelos A1 (0, 1, 2), com o mesmo peso para cada genótipo; por isso sua inclinação é a para qualquer p.</translation>
    </message>
    <message>
        <source>Weighted by the genotype frequencies q², 2pq, p², as quantitative genetics does, the slope is the average effect α = a + d(q − p) = {alpha}; the breeding values are −2pα, (q − p)α, 2qα and the dominance deviations −2p²d, 2pqd, −2q²d; mean-centred value = breeding value + dominance deviation.</source>
        <translation>Ponderando pelas frequências genotípicas q², 2pq, p², como faz a genética quantitativa, a inclinação é o efeito médio α = a + d(q − p) = {alpha}; os valores genéticos aditivos são −2pα, (q − p)α, 2qα e os desvios de dominância, −2p²d, 2pqd, −2q²d; valor centrado na média = valor genético aditivo + desvio de dominância.</translation>
    </message>
    <message>
        <source>Phenotype = mean-centred value of Gene A + that of Gene B + a normal deviation with variance Ve. All individuals: expected mean 0, expected variance VA + VD of both genes + Ve. One genotype class: that gene&apos;s mean-centred value + the other gene&apos;s expected contribution, variance VA + VD of the other gene + Ve.</source>
        <translation>Fenótipo = valor centrado na média do Gene A + o do Gene B + um desvio normal com variância Ve. Todos os indivíduos: média esperada 0, variância esperada VA + VD dos dois genes + Ve. Uma classe genotípica: valor centrado na média desse gene + contribuição esperada do outro gene, variância VA + VD do outro gene + Ve.</translation>
    </message>
    <message>
        <source>One class of the histogram and its bar.</source>
        <translation>Uma classe do histograma e sua barra.</translation>
    </message>
    <message>
        <source>a = position of the scroll bar a × {a.step}.</source>
        <translation>a = posição da barra de rolagem a × {a.step}.</translation>
    </message>
    <message>
        <source>d = (position of the scroll bar d − {d.offset}) × {d.step}.</source>
        <translation>d = (posição da barra de rolagem d − {d.offset}) × {d.step}.</translation>
    </message>
    <message>
        <source>p = position of the scroll bar p × {p.step}.</source>
        <translation>p = posição da barra de rolagem p × {p.step}.</translation>
    </message>
    <message>
        <source>a = position × {a.step}: from {a.min} to {a.max} in steps of {a.step}.</source>
        <translation>a = posição × {a.step}: de {a.min} a {a.max} em passos de {a.step}.</translation>
    </message>
    <message>
        <source>d = (position − {d.offset}) × {d.step}: from {d.min} to {d.max} in steps of {d.step}.</source>
        <translation>d = (posição − {d.offset}) × {d.step}: de {d.min} a {d.max} em passos de {d.step}.</translation>
    </message>
    <message>
        <source>p = position × {p.step}: from {p.min} to {p.max} in steps of {p.step}; q = 1 − p.</source>
        <translation>p = posição × {p.step}: de {p.min} a {p.max} em passos de {p.step}; q = 1 − p.</translation>
    </message>
    <message>
        <source>Ve = position × {Ve.step}: from {Ve.min} to {Ve.max} in steps of {Ve.step}.</source>
        <translation>Ve = posição × {Ve.step}: de {Ve.min} a {Ve.max} em passos de {Ve.step}.</translation>
    </message>
    <message>
        <source>s = position: from {s.min} to {s.max} in steps of {s.step}; the {classes} classes cover −1.1 × s to +1.1 × s.</source>
        <translation>s = posição: de {s.min} a {s.max} em passos de {s.step}; as {classes} classes cobrem de −1.1 × s a +1.1 × s.</translation>
    </message>
    <message>
        <source>All {population} individuals, whatever their genotypes.</source>
        <translation>Todos os {population} indivíduos, quaisquer que sejam seus genótipos.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene A.</source>
        <translation>Número esperado: {population} × q² (Hardy–Weinberg), com q do Gene A.</translation>
    </message>
    <message>
        <source>now: {population} × {q}² = {expected}; this population has {count}.</source>
        <translation>agora: {population} × {q}² = {expected}; esta população tem {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene A.</source>
        <translation>Número esperado: {population} × 2pq (Hardy–Weinberg), com p e q do Gene A.</translation>
    </message>
    <message>
        <source>now: {population} × 2 × {p} × {q} = {expected}; this population has {count}.</source>
        <translation>agora: {population} × 2 × {p} × {q} = {expected}; esta população tem {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene A.</source>
        <translation>Número esperado: {population} × p² (Hardy–Weinberg), com p do Gene A.</translation>
    </message>
    <message>
        <source>now: {population} × {p}² = {expected}; this population has {count}.</source>
        <translation>agora: {population} × {p}² = {expected}; esta população tem {count}.</translation>
    </message>
    <message>
        <source>Expected number: {population} × q² (Hardy–Weinberg), with q of Gene B.</source>
        <translation>Número esperado: {population} × q² (Hardy–Weinberg), com q do Gene B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × 2pq (Hardy–Weinberg), with p and q of Gene B.</source>
        <translation>Número esperado: {population} × 2pq (Hardy–Weinberg), com p e q do Gene B.</translation>
    </message>
    <message>
        <source>Expected number: {population} × p² (Hardy–Weinberg), with p of Gene B.</source>
        <translation>Número esperado: {population} × p² (Hardy–Weinberg), com p do Gene B.</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes of the {population} simulated individuals, in {classes} classes.</source>
        <translation>Histograma dos fenótipos dos {population} indivíduos simulados, em {classes} classes.</translation>
    </message>
    <message>
        <source>A bar&apos;s height is {fullBar} pixels × (individuals shown in the class) ÷ (individuals in the fullest class, counting all of them).</source>
        <translation>A altura de uma barra é {fullBar} pixels × (indivíduos mostrados na classe) ÷ (indivíduos na classe mais cheia, contando todos).</translation>
    </message>
    <message>
        <source>now: class {class} of {classes}, from {from} ({fromEnd}) to {to} ({toEnd}); {count} of the individuals shown fall in it ({all} of all individuals); the bar is {height} pixels high.</source>
        <translation>agora: classe {class} de {classes}, de {from} ({fromEnd}) a {to} ({toEnd}); {count} dos indivíduos mostrados caem nela ({all} de todos os indivíduos); a barra tem {height} pixels de altura.</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values.&lt;/b&gt; What each genotype adds to the trait, measured from the midpoint of the two homozygotes: −a for A2A2, d for A1A2, +a for A1A1. Their total is always d.&lt;/p&gt;&lt;p&gt;d = 0: the alleles act additively; d = a: A1 is dominant; d = −a: A2 is dominant; beyond ±a: overdominance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores genotípicos.&lt;/b&gt; O que cada genótipo acrescenta ao caráter, medido a partir do ponto médio entre os dois homozigotos: −a para A2A2, d para A1A2, +a para A1A1. Sua soma é sempre d.&lt;/p&gt;&lt;p&gt;d = 0: os alelos atuam de forma aditiva; d = a: A1 é dominante; d = −a: A2 é dominante; além de ±a: sobredominância.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values.&lt;/b&gt; Each genotypic value minus the population mean M = a(p − q) + 2pqd. They are what a genotype of this gene adds to a phenotype in the simulation, so the phenotypes centre on 0.&lt;/p&gt;&lt;p&gt;Each is the genotype&apos;s breeding value plus its dominance deviation (see the plot&apos;s tooltip). Their total is d − 3M.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores centrados na média.&lt;/b&gt; Cada valor genotípico menos a média da população M = a(p − q) + 2pqd. São o que um genótipo deste gene acrescenta a um fenótipo na simulação, e por isso os fenótipos ficam centrados em 0.&lt;/p&gt;&lt;p&gt;Cada um é o valor genético aditivo do genótipo mais o seu desvio de dominância (veja a dica do gráfico). Sua soma é d − 3M.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mean-centred values times genotype frequency.&lt;/b&gt; Each mean-centred value weighted by how often its genotype occurs. Their total is the mean of the mean-centred values, which is 0 by construction: the window shows 0.000 whatever the parameters.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores centrados na média vezes a frequência genotípica.&lt;/b&gt; Cada valor centrado na média ponderado pela frequência com que o seu genótipo ocorre. Sua soma é a média dos valores centrados na média, que é 0 por construção: a janela mostra 0.000 quaisquer que sejam os parâmetros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Additive variance&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² of the gene, with the average effect α = a + d(q − p).&lt;/p&gt;&lt;p&gt;It is the variance of the breeding values, the part of the genetic variance that parents pass on to their offspring and on which selection acts. It is computed from a, d and p, not from the sampled individuals, and is 0 when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variância aditiva&lt;/b&gt; V&lt;sub&gt;A&lt;/sub&gt; = 2pqα² do gene, com o efeito médio α = a + d(q − p).&lt;/p&gt;&lt;p&gt;É a variância dos valores genéticos aditivos, a parte da variância genética que os pais transmitem aos filhos e sobre a qual a seleção atua. É calculada a partir de a, d e p, não dos indivíduos amostrados, e vale 0 quando p é 0 ou 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Dominance variance&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² of the gene: the variance of the dominance deviations, the part of the genetic variance that is not passed on from parent to offspring. It is 0 when d = 0 or when p is 0 or 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variância de dominância&lt;/b&gt; V&lt;sub&gt;D&lt;/sub&gt; = (2pqd)² do gene: a variância dos desvios de dominância, a parte da variância genética que não é transmitida dos pais aos filhos. Vale 0 quando d = 0 ou quando p é 0 ou 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current gene.&lt;/b&gt; The model has two genes, Gene A and Gene B, each with two alleles. Choose here which gene&apos;s parameters the scroll bars set and which gene the table and the plot show.&lt;/p&gt;&lt;p&gt;Both genes always act on the phenotypes: each individual has a genotype at both, and its phenotype adds up the mean-centred values of the two genotypes and an environmental deviation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gene atual.&lt;/b&gt; O modelo tem dois genes, Gene A e Gene B, cada um com dois alelos. Escolha aqui de qual gene as barras de rolagem ajustam os parâmetros e qual gene a tabela e o gráfico mostram.&lt;/p&gt;&lt;p&gt;Os dois genes sempre atuam sobre os fenótipos: cada indivíduo tem um genótipo em cada um deles, e seu fenótipo soma os valores centrados na média dos dois genótipos e um desvio ambiental.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (the red circle) in the current gene, as set with the scroll bar p.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, a frequência do alelo A1&lt;/b&gt; (o círculo vermelho) no gene atual, conforme ajustada na barra de rolagem p.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;q = 1 − p, the frequency of allele A2&lt;/b&gt; (the white circle) in the current gene.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;q = 1 − p, a frequência do alelo A2&lt;/b&gt; (o círculo branco) no gene atual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; of the current gene, as set with the scroll bar a: A1A1 has +a, A2A2 has −a.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a&lt;/b&gt; do gene atual, conforme ajustado na barra de rolagem a: A1A1 tem +a, A2A2 tem −a.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; of the current gene, as set with the scroll bar d: the value of A1A2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d&lt;/b&gt; do gene atual, conforme ajustado na barra de rolagem d: o valor de A1A2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotypic values of the current gene&lt;/b&gt; for the genotypes 22 (A2A2), 12 (A1A2) and 11 (A1A1): red the true values −a, d, +a; blue the least-squares line through them, each genotype with equal weight, whose slope is a; green the mean-centred values.&lt;/p&gt;&lt;p&gt;Weighted by the genotype frequencies the line&apos;s slope would be the average effect α = a + d(q − p): the tooltip gives it, with the breeding values and dominance deviations of the three genotypes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valores genotípicos do gene atual&lt;/b&gt; para os genótipos 22 (A2A2), 12 (A1A2) e 11 (A1A1): em vermelho, os valores verdadeiros −a, d, +a; em azul, a reta de mínimos quadrados que passa por eles, com o mesmo peso para cada genótipo, cuja inclinação é a; em verde, os valores centrados na média.&lt;/p&gt;&lt;p&gt;Ponderando pelas frequências genotípicas, a inclinação da reta seria o efeito médio α = a + d(q − p): a dica o mostra, com os valores genéticos aditivos e os desvios de dominância dos três genótipos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype frequencies.&lt;/b&gt; With random mating the two alleles of an individual are drawn independently, so the genotypes occur with the Hardy–Weinberg frequencies q² (A2A2), 2pq (A1A2) and p² (A1A1), which add up to 1.&lt;/p&gt;&lt;p&gt;The histogram&apos;s genotype buttons show how many individuals of each genotype the present population holds, against {population} times these frequencies.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Frequências genotípicas.&lt;/b&gt; Com acasalamento ao acaso, os dois alelos de um indivíduo são sorteados de forma independente, e por isso os genótipos ocorrem com as frequências de Hardy–Weinberg q² (A2A2), 2pq (A1A2) e p² (A1A1), que somam 1.&lt;/p&gt;&lt;p&gt;Os botões de genótipo do histograma mostram quantos indivíduos de cada genótipo a população atual contém, comparados com {population} vezes essas frequências.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Genotype filter.&lt;/b&gt; Shows in the histogram only the individuals with the genotype that the circles beside the button show (white: allele A2, red: allele A1), at Gene A (left column) or Gene B (right column).&lt;/p&gt;&lt;p&gt;The bars keep the scale of the whole population, so a class with few individuals of the genotype has a low bar. The tooltip compares their number with {population} times the Hardy–Weinberg frequency; the histogram&apos;s tooltip compares their mean and variance with the theory. Choosing a button draws no new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Filtro de genótipo.&lt;/b&gt; Mostra no histograma apenas os indivíduos com o genótipo indicado pelos círculos ao lado do botão (branco: alelo A2, vermelho: alelo A1), no Gene A (coluna da esquerda) ou no Gene B (coluna da direita).&lt;/p&gt;&lt;p&gt;As barras mantêm a escala da população inteira, de modo que uma classe com poucos indivíduos do genótipo tem uma barra baixa. A dica compara o número deles com {population} vezes a frequência de Hardy–Weinberg; a dica do histograma compara sua média e sua variância com a teoria. Escolher um botão não sorteia uma nova população.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;a, the additive genotypic value&lt;/b&gt; of the current gene: A1A1 has the value +a and A2A2 the value −a, measured from their midpoint. From {a.min} to {a.max} in steps of {a.step}; the arrow keys and the scroll bar&apos;s arrows move one step.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;a, o valor genotípico aditivo&lt;/b&gt; do gene atual: A1A1 tem o valor +a e A2A2 o valor −a, medidos a partir do ponto médio entre os dois. De {a.min} a {a.max} em passos de {a.step}; as teclas de seta e as setas da barra de rolagem movem um passo.&lt;/p&gt;&lt;p&gt;Cada passo sorteia uma nova população.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;d, the dominance deviation&lt;/b&gt; of the current gene: the value of the heterozygote A1A2, measured from the midpoint of the homozygotes. From {d.min} to {d.max} in steps of {d.step}. d = 0 means no dominance, d = a complete dominance of A1.&lt;/p&gt;&lt;p&gt;Every step draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;d, o desvio de dominância&lt;/b&gt; do gene atual: o valor do heterozigoto A1A2, medido a partir do ponto médio entre os homozigotos. De {d.min} a {d.max} em passos de {d.step}. d = 0 significa ausência de dominância; d = a, dominância completa de A1.&lt;/p&gt;&lt;p&gt;Cada passo sorteia uma nova população.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;p, the frequency of allele A1&lt;/b&gt; (red) in the current gene; allele A2 (white) has q = 1 − p. From {p.min} to {p.max} in steps of {p.step}.&lt;/p&gt;&lt;p&gt;p changes the genotype frequencies, the mean, the mean-centred values and the variances, but not the genotypic values themselves: watch the green marks of the plot move while the red ones stay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;p, a frequência do alelo A1&lt;/b&gt; (vermelho) no gene atual; o alelo A2 (branco) tem q = 1 − p. De {p.min} a {p.max} em passos de {p.step}.&lt;/p&gt;&lt;p&gt;p altera as frequências genotípicas, a média, os valores centrados na média e as variâncias, mas não os próprios valores genotípicos: observe as marcas verdes do gráfico se moverem enquanto as vermelhas ficam paradas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Residual variance&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: the variance of the environmental deviations that the simulation adds to every individual&apos;s genetic value. From {Ve.min} to {Ve.max} in steps of {Ve.step}; the value stands above the track bar.&lt;/p&gt;&lt;p&gt;With V&lt;sub&gt;e&lt;/sub&gt; = 0 the phenotypes take at most nine values, one for each pair of genotypes; the larger V&lt;sub&gt;e&lt;/sub&gt;, the more the genotypes&apos; phenotypes overlap.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Variância residual&lt;/b&gt; V&lt;sub&gt;e&lt;/sub&gt;: a variância dos desvios ambientais que a simulação soma ao valor genético de cada indivíduo. De {Ve.min} a {Ve.max} em passos de {Ve.step}; o valor aparece acima do controle deslizante.&lt;/p&gt;&lt;p&gt;Com V&lt;sub&gt;e&lt;/sub&gt; = 0 os fenótipos assumem no máximo nove valores, um para cada par de genótipos; quanto maior V&lt;sub&gt;e&lt;/sub&gt;, mais os fenótipos dos genótipos se sobrepõem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scale of the histogram.&lt;/b&gt; The x-axis runs from −s to +s, s from {s.min} to {s.max}; the {classes} classes cover −1.1 s to +1.1 s. A phenotype beyond them is counted in no class.&lt;/p&gt;&lt;p&gt;Moving the scale also draws a new population.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Escala do histograma.&lt;/b&gt; O eixo x vai de −s a +s, com s de {s.min} a {s.max}; as {classes} classes cobrem de −1.1 s a +1.1 s. Um fenótipo fora delas não é contado em nenhuma classe.&lt;/p&gt;&lt;p&gt;Mover a escala também sorteia uma nova população.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;All individuals.&lt;/b&gt; Shows the phenotypes of all {population} individuals. Their mean is 0 in theory and their variance the sum of the four variance components and the residual variance; the histogram&apos;s tooltip compares this with the population drawn.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Todos os indivíduos.&lt;/b&gt; Mostra os fenótipos de todos os {population} indivíduos. Em teoria, sua média é 0 e sua variância é a soma dos quatro componentes de variância e da variância residual; a dica do histograma compara isso com a população sorteada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Histogram of the phenotypes&lt;/b&gt; of the {population} simulated individuals in {classes} classes. Every change of a, d, p, the residual variance or the scale draws a new population; the genotype buttons only choose which individuals are shown.&lt;/p&gt;&lt;p&gt;Point at a bar for its class and count; point beside the bars for the mean and variance of the individuals shown against what the theory expects. The difference is sampling variation: it changes from one population to the next.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Histograma dos fenótipos&lt;/b&gt; dos {population} indivíduos simulados, em {classes} classes. Cada mudança de a, d, p, da variância residual ou da escala sorteia uma nova população; os botões de genótipo apenas escolhem quais indivíduos são mostrados.&lt;/p&gt;&lt;p&gt;Aponte para uma barra para ver sua classe e sua contagem; aponte ao lado das barras para ver a média e a variância dos indivíduos mostrados comparadas com o que a teoria espera. A diferença é a variação amostral: ela muda de uma população para a seguinte.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Parameters of the current gene</source>
        <translation>Parâmetros do gene atual</translation>
    </message>
    <message>
        <source>QTL parameters</source>
        <translation>Parâmetros QTL</translation>
    </message>
    <message>
        <source>Current gene</source>
        <translation>Gene atual</translation>
    </message>
    <message>
        <source>a, additive genotypic value</source>
        <translation>a, valor genotípico aditivo</translation>
    </message>
    <message>
        <source>d, dominance deviation</source>
        <translation>d, desvio de dominância</translation>
    </message>
    <message>
        <source>p, frequency of allele A1</source>
        <translation>p, frequência do alelo A1</translation>
    </message>
    <message>
        <source>Genotypic values of the current gene</source>
        <translation>Valores genotípicos do gene atual</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequência</translation>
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
        <translation>Centrado </translation>
    </message>
    <message>
        <source>values times</source>
        <translation>× frequência</translation>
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
        <translation>Genótipos</translation>
    </message>
    <message>
        <source>Frequency of %1</source>
        <translation>Frequência de %1</translation>
    </message>
    <message>
        <source>Total of the frequencies</source>
        <translation>Total das frequências</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Total of the values</source>
        <translation>Total dos valores</translation>
    </message>
    <message>
        <source>Mean-centred value of %1</source>
        <translation>Valor centrado na média de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values</source>
        <translation>Total dos valores centrados na média</translation>
    </message>
    <message>
        <source>Mean-centred value times frequency of %1</source>
        <translation>Valor centrado na média vezes a frequência de %1</translation>
    </message>
    <message>
        <source>Total of the mean-centred values times frequencies</source>
        <translation>Total dos valores centrados na média vezes as frequências</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Legenda do gráfico</translation>
    </message>
    <message>
        <source>Genetic Values</source>
        <translation>Val. genéticos</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadeiro</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Regressão</translation>
    </message>
    <message>
        <source>Allele frequencies and genetic values</source>
        <translation>Frequências alélicas e valores genéticos</translation>
    </message>
    <message>
        <source>Allele</source>
        <extracomment>With &quot;frequencies&quot; below it, one heading on two lines; so are &quot;Genetic&quot; and &quot;values&quot;.</extracomment>
        <translation>Frequências</translation>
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
        <translation>Frequência do alelo A1</translation>
    </message>
    <message>
        <source>Frequency of allele A2</source>
        <translation>Frequência do alelo A2</translation>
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
        <translation>Gráfico dos valores genotípicos</translation>
    </message>
    <message>
        <source>Plot of the true, regression and mean-centred genotypic values</source>
        <translation>Gráfico dos valores genotípicos verdadeiros, da regressão e centrados na média</translation>
    </message>
    <message>
        <source>Genotypes shown in the histogram</source>
        <translation>Genótipos mostrados no histograma</translation>
    </message>
    <message>
        <source>Histogram of the phenotypes</source>
        <translation>Histograma dos fenótipos</translation>
    </message>
    <message>
        <source>Variance components</source>
        <translation>Componentes de variância</translation>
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
        <translation>de variância</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Variância</translation>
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
        <translation>Variância residual</translation>
    </message>
    <message>
        <source>Additive variance of %1</source>
        <translation>Variância aditiva do %1</translation>
    </message>
    <message>
        <source>Dominance variance of %1</source>
        <translation>Variância de dominância do %1</translation>
    </message>
    <message>
        <source>Scale of the histogram&apos;s x-axis</source>
        <translation>Escala do eixo x do histograma</translation>
    </message>
    <message>
        <source>Scale of histrogram x-axis</source>
        <translation>Escala do eixo x do histograma</translation>
    </message>
</context>
</TS>
