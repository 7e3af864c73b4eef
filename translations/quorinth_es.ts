<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation>notas de Anki</translation>
    </message>
</context>
<context>
    <name>quorinth::BiffRecords</name>
    <message>
        <source>a sheet is said to begin past the end</source>
        <translation>una hoja debería empezar después del final</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>termina en medio de un registro</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>un registro está cortado</translation>
    </message>
    <message>
        <source>it is damaged: %1 (byte %2 of its workbook)</source>
        <translation>está dañado: %1 (byte %2 de su libro)</translation>
    </message>
    <message>
        <source>a record is shorter than its contents</source>
        <translation>un registro es más corto que su contenido</translation>
    </message>
    <message>
        <source>a character is split between records</source>
        <translation>un carácter está partido entre dos registros</translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation>no es ni una carpeta de contenido ni un archivo</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>no se puede reemplazar</translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation>no hay ninguna carpeta donde guardar la importación (ni XDG_CACHE_HOME ni HOME indican la ruta absoluta de una carpeta)</translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>no se puede escribir en</translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la respuesta «%1» solo se distingue de «%2», en la fila %3, por las mayúsculas: dan lugar a dos botones, y cada uno vale solo para sus propias pistas; escríbalas igual si son la misma respuesta</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la respuesta «%1» solo se distingue de «%2», en la línea %3, por las mayúsculas: dan lugar a dos botones, y cada uno vale solo para sus propias pistas; escríbalas igual si son la misma respuesta</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 fila %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ChangeSince</name>
    <message>
        <source>a new error at %1</source>
        <translation>un error nuevo en la %1</translation>
    </message>
    <message>
        <source>a new error about the whole file</source>
        <translation>un error nuevo sobre todo el archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first at %1</source>
        <comment>%n new error, the first at %1</comment>
        <translation>
            <numerusform>%n error nuevo, el primero en la %1</numerusform>
            <numerusform>%n errores nuevos, el primero en la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first about the whole file</source>
        <comment>%n new error, the first about the whole file</comment>
        <translation>
            <numerusform>%n error nuevo, el primero sobre todo el archivo</numerusform>
            <numerusform>%n errores nuevos, el primero sobre todo el archivo</numerusform>
        </translation>
    </message>
    <message>
        <source>a new warning at %1</source>
        <translation>un aviso nuevo en la %1</translation>
    </message>
    <message>
        <source>a new warning about the whole file</source>
        <translation>un aviso nuevo sobre todo el archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first at %1</source>
        <comment>%n new warning, the first at %1</comment>
        <translation>
            <numerusform>%n aviso nuevo, el primero en la %1</numerusform>
            <numerusform>%n avisos nuevos, el primero en la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first about the whole file</source>
        <comment>%n new warning, the first about the whole file</comment>
        <translation>
            <numerusform>%n aviso nuevo, el primero sobre todo el archivo</numerusform>
            <numerusform>%n avisos nuevos, el primero sobre todo el archivo</numerusform>
        </translation>
    </message>
    <message>
        <source>the file cannot be read now</source>
        <translation>ahora el archivo no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>the table has %n columns now, %1 before</source>
        <comment>the table has %n column now, %1 before</comment>
        <translation>
            <numerusform>la tabla tiene ahora %n columna, antes %1</numerusform>
            <numerusform>la tabla tiene ahora %n columnas, antes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the column titles changed</source>
        <translation>los títulos de las columnas han cambiado</translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation>desbordamiento: %1 no cabe en un entero de 16 bits</translation>
    </message>
</context>
<context>
    <name>quorinth::CodePage</name>
    <message>
        <source>its text is in code page %1, which cannot be read here</source>
        <translation>su texto está en la página de códigos %1, que aquí no se puede leer</translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation>Jugar con los archivos de contenido y los sonidos de &lt;dir&gt; en lugar de los del juego.</translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation>Comprobar los archivos de contenido de [file], una carpeta o un archivo que importar (por omisión: el contenido que usaría el juego), informar de cada problema y salir: 0 si el juego puede jugar las dos series, 1 si no puede, 2 si algún archivo no se puede leer en absoluto.</translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation>Dibujar la ventana &lt;n&gt; veces más grande, letra incluida: un número del 1 al 4, con decimales si se quiere, o «fit» para la ventana más grande que quepa en la pantalla (para un proyector). Un número demasiado grande para la pantalla se reduce hasta que quepa.</translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation>Crear una serie de contenido a partir de &lt;file&gt;, reconocido por su contenido: %1. Las pistas salen de la primera columna y las respuestas de la segunda, o de las preguntas de un banco de preguntas y sus respuestas. Requiere --to. Sale con 0 si se escribe, 1 si se rechaza el contenido del archivo, 2 si no se puede leer.</translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation>Con --import: la carpeta donde escribir los archivos de contenido (se crea si no existe).</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation>Con un archivo que importar, jugar o comprobar: la primera fila contiene los títulos de las columnas y se salta. Sin --header ni --no-header, se adivina.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation>Con un archivo que importar, jugar o comprobar: la primera fila es una pregunta como las demás.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation>Con un archivo que importar, jugar o comprobar: las columnas de la pista y de la respuesta, en letras o en números («B,C» o «2,3»).</translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation>Con --import: las respuestas están en la primera columna y las pistas en la segunda.</translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation>Con --import: reemplazar los archivos de contenido que haya en la carpeta.</translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation>Un juego de preguntas: haga clic en el nombre que describe la pista.

Habla el idioma del escritorio. Para elegir otro, inícielo así:
LANGUAGE=fr quorinth (de, es, fr, it, nl, o en para el inglés).</translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation>Una carpeta de archivos de contenido para jugar, o un archivo que admite --import, que se importa en ~/.cache/quorinth y se juega; con --check, se comprueba.</translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation>--import admite un archivo y --to &lt;dir&gt;, y ningún otro contenido</translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation>--import necesita --to &lt;dir&gt;, la carpeta donde escribir el contenido</translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation>--to, --swap y --force van con --import &lt;file&gt;</translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation>--header y --no-header dicen lo contrario: indique solo uno</translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation>una sola carpeta cada vez</translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation>indique la carpeta una sola vez: como argumento o con --content</translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation>--content necesita una carpeta, no un nombre vacío</translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation>la carpeta que jugar necesita un nombre, no uno vacío</translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation>--columns admite dos columnas distintas, la de la pista y la de la respuesta, en letras o números como B,C o 2,3, hasta ZZZ o %1, no «%2»</translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation>--zoom admite un número del 1 al 4, como 2 o 1.5, o «fit», no «%1»</translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard: no sound, or the output muted or at zero volume.</source>
        <translation>Mostrar también en la ventana cada señal sonora: una respuesta correcta enmarca el botón y una incorrecta lo tacha. Sin esta opción, las señales solo se muestran cuando no se pueden oír: sin sonido, o con la salida silenciada o a volumen cero.</translation>
    </message>
    <message>
        <source>End each round with &quot;Game Over - Please Reset&quot; and the score alone. Without this, a window opens at the end with the clues missed, their answers and the wrong tries, to play the missed clues again, copy or save them.</source>
        <translation>Terminar cada ronda solo con «Game Over - Please Reset» y la puntuación. Sin esta opción, al final se abre una ventana con las pistas falladas, sus respuestas y los intentos fallidos, para volver a jugar las pistas falladas, copiarlas o guardarlas.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: leave the wrong options of multiple-choice questions off the board, which otherwise fill its buttons beside the answers.</source>
        <translation>Con un archivo para importar, jugar o comprobar: dejar fuera del tablero las opciones incorrectas de las preguntas de opción múltiple, que si no llenan sus botones junto a las respuestas.</translation>
    </message>
    <message>
        <source>In the game, Tab and the arrow keys move between the controls, and Space or
Enter presses the one that has the focus.</source>
        <translation>En el juego, Tab y las flechas pasan de un control a otro, y Espacio o
Intro pulsa el que tiene el foco.</translation>
    </message>
    <message>
        <source>Ctrl+O (or the window&apos;s context menu) opens another list or content folder, as does dropping one on the window; Ctrl+Shift+O shows again how the list in play is read.</source>
        <translation>Ctrl+O (o el menú contextual de la ventana) abre otra lista u otra carpeta de contenido, igual que soltar una sobre la ventana; Ctrl+Shift+O vuelve a mostrar cómo se lee la lista en juego.</translation>
    </message>
    <message>
        <source>--header, --no-header, --columns and --no-wrong-options go with a file to import, play or check</source>
        <translation>--header, --no-header, --columns y --no-wrong-options van con un archivo para importar, jugar o comprobar</translation>
    </message>
</context>
<context>
    <name>quorinth::CompoundFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>it lists no stream that can be read</source>
        <translation>no contiene ningún flujo que se pueda leer</translation>
    </message>
    <message>
        <source>it is a damaged Office file (%1)</source>
        <translation>es un archivo de Office dañado (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream cannot be found</source>
        <translation>está dañado: no se encuentra su flujo %1</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream claims %2 bytes, more than the whole file has</source>
        <translation>está dañado: su flujo %1 dice tener %2 bytes, más que el archivo entero</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream ends before its size</source>
        <translation>está dañado: su flujo %1 termina antes de su tamaño</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; parece que este archivo separa la pista y la respuesta con «;»: guárdelo con comas, o tráigalo con --import</translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation>; parece que este archivo separa la pista y la respuesta con tabuladores: guárdelo con comas, o tráigalo con --import</translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation>leído como Windows-1252 porque no está en UTF-8; guárdelo en UTF-8 para que las tildes se vean igual en todas partes</translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation>el texto que sigue a unas comillas de cierre empieza un campo nuevo, lo que desplaza todos los campos siguientes; ponga ese texto dentro de las comillas</translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation>&quot;&quot; en un campo que no empieza con comillas se queda en dos comillas; ponga todo el campo entre comillas para que se vea una sola</translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation>un nombre vacío deja su botón en blanco (una línea vacía cuenta como nombre)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation>el nombre «%1» empieza o termina con un espacio, que sus respuestas deben repetir exactamente</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation>el nombre «%1» es demasiado ancho para su botón</translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation>no hay parejas: el juego no muestra ninguna pista y el primer clic en un nombre lo termina</translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation>una pista vacía</translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation>la pista no cabe en las dos líneas del cuadro de pistas, así que el jugador solo ve una parte</translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation>una respuesta vacía necesita un botón en blanco: al empezar hay uno, pero después de la segunda serie ya no queda ninguno, así que el botón de cambio se negará a volver a esta serie</translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation>falta, y también %1: el juego solo juega la primera serie, con el botón de cambio desactivado</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>en la línea %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already %2: two buttons show it</source>
        <translation>el nombre «%1» ya está %2: dos botones lo muestran</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation>el nombre «%1» se parece a «%2», %3: solo se distinguen por mayúsculas, espacios o caracteres invisibles, así que dos botones se ven iguales y solo uno responde a cada pista</translation>
    </message>
    <message>
        <source>the same clue as %1</source>
        <translation>la misma pista que %1</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1: %2, %3: %4</translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation>el juego no puede jugar este contenido</translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation>el juego puede jugar la primera serie</translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation>el juego puede jugar las dos series</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation>un archivo de contenido</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation>ya contiene %1; no se ha escrito nada (--force los reemplaza)</translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation>contiene %1, que no es un archivo; no se ha escrito ni borrado nada</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation>no hay contenido que jugar: ninguna de estas carpetas contiene %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation>un %1 nombre; un archivo de nombres contiene como mucho %2 nombres, uno por botón (una línea vacía cuenta como un nombre vacío)</translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation>una %1 pareja; un archivo de parejas contiene como mucho %2 parejas</translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation>la última pista no tiene respuesta: el archivo termina después de ella (escriba la pista, una coma y luego la respuesta)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation>la respuesta «%1» no es ninguno de los nombres (¿quería decir «%2»?)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation>la respuesta «%1» no es ninguno de los nombres</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation>el nombre «%1»</translation>
    </message>
    <message>
        <source>this row</source>
        <translation>esta fila</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation>el juego no volvería a leer %1 tal cual; quite los caracteres de control como Ctrl-Z</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation>el juego no volvería a leer %1 tal cual (%2); quite los caracteres de control como Ctrl-Z</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>los nombres</translation>
    </message>
    <message>
        <source>the rows</source>
        <translation>las filas</translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation>el generador aleatorio dio %1, que está fuera del intervalo de 0 a 1</translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>unas comillas abren aquí un campo que nunca se cierra</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>espacios</translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation>%1 en %2, separado por %3</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
</context>
<context>
    <name>quorinth::DisplayCheck</name>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>no se puede abrir la pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>unas comillas abren aquí un campo que nunca se cierra</translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation>índice fuera de rango: %1(%2) está fuera del intervalo de 1 a %3</translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation>%1 no contiene ningún %2 que jugar, sino %3 listas: %4. Abra una de ellas: en el gestor de archivos, haga clic derecho sobre ella y elija Abrir con Quorinth, o escriba quorinth seguido de su nombre, por ejemplo quorinth &quot;%5&quot;</translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation>Botón de nombre %1</translation>
    </message>
</context>
<context>
    <name>quorinth::FormatTable</name>
    <message>
        <source>Anki notes</source>
        <translation>notas de Anki</translation>
    </message>
    <message>
        <source>spreadsheet text (CSV)</source>
        <translation>texto de hoja de cálculo (CSV)</translation>
    </message>
    <message>
        <source>Moodle question bank (GIFT)</source>
        <translation>banco de preguntas de Moodle (GIFT)</translation>
    </message>
    <message>
        <source>KDE vocabulary (KWordQuiz)</source>
        <translation>vocabulario de KDE (KWordQuiz)</translation>
    </message>
    <message>
        <source>Moodle question bank (Moodle XML)</source>
        <translation>banco de preguntas de Moodle (Moodle XML)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>hoja de cálculo OpenDocument</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>libro de Excel 97-2003</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>libro de Excel</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas las listas</translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation>Solo una serie: este contenido no tiene otra serie a la que cambiar</translation>
    </message>
</context>
<context>
    <name>quorinth::GameShortcuts</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 presses Reset and %2 the set toggle, wherever the focus is.</source>
        <translation>%1 pulsa Reset y %2 el botón de serie, esté donde esté el foco.</translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation>las respuestas de esta pregunta empiezan con «{» pero ninguna «}» las cierra antes de la siguiente línea en blanco (una llave en el texto de una pregunta se escribe «\{»)</translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation>un banco de preguntas de Moodle en formato GIFT</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>ensayo</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numérica</translation>
    </message>
    <message>
        <source>multiple choice without a correct option</source>
        <translation>opción múltiple sin opción correcta</translation>
    </message>
    <message>
        <source>short answer without a fully correct answer</source>
        <translation>respuesta corta sin una respuesta del todo correcta</translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2</source>
        <translation>pistas de la columna %1, respuestas de la columna %2</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2 (by the number, letter or text of an option in columns %3 to %4)</source>
        <translation>pistas de la columna %1, respuestas de la columna %2 (por el número, la letra o el texto de una opción de las columnas %3 a %4)</translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation>no se puede convertir el texto de %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n pareja</numerusform>
            <numerusform>%n parejas</numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation>serie %1 escrita: %2 (%3) y %4 (%5)</translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation>más respuestas distintas que los %1 botones de un tablero: dos series, entre las que cambia el botón New/Old</translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation>se ha borrado %1, que formaba parte del contenido reemplazado</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: leído como %2</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>el juego puede jugarlo</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <extracomment>how many names: how many of them are answers and how many wrong options</extracomment>
        <translation>%1: %2 y %3</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <translation>
            <numerusform>%n opción incorrecta</numerusform>
            <numerusform>%n opciones incorrectas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation>el %1 del juego hecho a partir de él: %2</translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation>la pista y la respuesta están en la misma columna: elija dos columnas distintas</translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation>No se puede jugar nada hasta que se corrijan los errores de abajo.</translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation>%1, %2: un tablero</translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation>%1, %2: dos tableros de %3 y %4 nombres; New/Old cambia de uno a otro</translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation>la fila %1 contiene los títulos de las columnas</translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation>la línea %1 contiene los títulos de las columnas</translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation>sin títulos de columnas: la fila %1 es la primera pregunta</translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation>sin títulos de columnas: la línea %1 es la primera pregunta</translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation>
            <numerusform>%n nombre</numerusform>
            <numerusform>%n nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation>
            <numerusform>%1; se deja fuera %n fila por encima de la tabla</numerusform>
            <numerusform>%1; se dejan fuera %n filas por encima de la tabla</numerusform>
        </translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>en la fila %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <comment>%n answer</comment>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <comment>%n wrong option</comment>
        <translation>
            <numerusform>%n opción incorrecta</numerusform>
            <numerusform>%n opciones incorrectas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 and %3 on one board</source>
        <translation>%1; %2 y %3 en un tablero</translation>
    </message>
    <message>
        <source>%1; %2 and %3 on two boards of %4 and %5 names; New/Old switches between them</source>
        <translation>%1; %2 y %3 en dos tableros de %4 y %5 nombres; New/Old cambia de uno a otro</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n more wrong options left out, as a board has %2 buttons</source>
        <comment>%1; %n more wrong option left out, as a board has %2 buttons</comment>
        <translation>
            <numerusform>%1; %n opción incorrecta más queda fuera, porque un tablero tiene %2 botones</numerusform>
            <numerusform>%1; %n opciones incorrectas más quedan fuera, porque un tablero tiene %2 botones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation>no se puede importar</translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation>está cifrado (protegido con contraseña); guárdelo sin contraseña</translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation>tiene más de %1 hojas, muchas más que cualquier cuestionario</translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation>ninguna de sus hojas tiene celdas</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>falta su parte %1</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>su parte %1 está dañada (%2)</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation>no es texto, ni un libro de cálculo, ni nada que esta importación sepa leer</translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation>esta fila no tiene pista (la pista va en la primera columna y la respuesta en la segunda)</translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation>esta fila no tiene respuesta (la pista va en la primera columna y la respuesta en la segunda)</translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation>esta fila no tiene pista (en la columna %1)</translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation>esta fila no tiene respuesta (en la columna %1)</translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation>más de %1 filas, más de las que caben en dos series de %2 parejas; el resto no se lee</translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation>esta fila tiene más de dos columnas; solo se leen la de la pista y la de la respuesta, aquí y en todas las filas</translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation>las filas de su hoja «%1», la primera de %2 hojas con celdas</translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation>un libro de cálculo</translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation>una lista que importar</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation>aquí un Ctrl-Z termina el texto, como marcaban el final de un archivo los editores antiguos; lo que sigue se deja fuera</translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation>%1, hoja «%2»</translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation>no se puede importar: es demasiado grande (leerlo requería más memoria de la que hay)</translation>
    </message>
    <message>
        <source>this row has text only beside the clue&apos;s and the answer&apos;s columns (%1 and %2); it is left out, and so is every other such row</source>
        <translation>esta fila solo tiene texto fuera de las columnas de la pista y de la respuesta (%1 y %2); se deja fuera, igual que cualquier otra fila así</translation>
    </message>
    <message>
        <source>the correct answer names option %1, which this row does not fill in</source>
        <translation>la respuesta correcta indica la opción %1, que esta fila no rellena</translation>
    </message>
    <message>
        <source>the correct answer is a number, taken as the number of an option, though another option reads the same; here and in every such row</source>
        <translation>la respuesta correcta es un número, tomado como el número de una opción, aunque otra opción dice lo mismo; aquí y en todas las filas así</translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation>la entidad &amp;%1; no está definida en el archivo y se deja fuera</translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation>es XML, pero no un archivo de vocabulario legible (%1)</translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation>un archivo de vocabulario de KDE (kvtml)</translation>
    </message>
    <message>
        <source>its top element is not &lt;kvtml&gt;</source>
        <translation>su elemento raíz no es &lt;kvtml&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::ListChooser</name>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message numerus="yes">
        <source>The folder “%1” holds no content files, but %n lists. Which one shall be &amp;played?</source>
        <translation>
            <numerusform>La carpeta «%1» no contiene archivos de contenido, sino %n lista. ¿Cuál se va a &amp;jugar?</numerusform>
            <numerusform>La carpeta «%1» no contiene archivos de contenido, sino %n listas. ¿Cuál se va a &amp;jugar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists in %1</source>
        <translation>Listas en %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>quorinth::ListOpening</name>
    <message>
        <source>&amp;Open a list…</source>
        <translation>&amp;Abrir una lista…</translation>
    </message>
    <message>
        <source>&amp;Change how this list is read…</source>
        <translation>&amp;Cambiar cómo se lee esta lista…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Content folder (%1)</source>
        <translation>Carpeta de contenido (%1)</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Abrir una lista</translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation>La primera fila contiene los &amp;títulos de las columnas</translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation>Columna de &amp;pistas:</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>Columna de &amp;respuestas:</translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth: %1</translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation>La primera fila contiene los títulos de las columnas</translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation>Columna de pistas</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Columna de respuestas</translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation>Lo que se jugará</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errores y avisos</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Leído como %1.</translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation>Ningún error ni aviso.</translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation>Columna de pistas: %1</translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation>Columna de respuestas: %1</translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation>Columna de pistas %1, columna de respuestas %2. %3</translation>
    </message>
    <message>
        <source>Put the &amp;wrong options on the board</source>
        <translation>Poner las opciones &amp;incorrectas en el tablero</translation>
    </message>
    <message>
        <source>&amp;Swap clue and answer</source>
        <translation>Intercam&amp;biar pista y respuesta</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Filas del archivo</translation>
    </message>
    <message>
        <source>Put the wrong options on the board</source>
        <translation>Poner las opciones incorrectas en el tablero</translation>
    </message>
    <message>
        <source>Swap clue and answer</source>
        <translation>Intercambiar pista y respuesta</translation>
    </message>
    <message>
        <source>This list changed since you last played it: %1.</source>
        <translation>Esta lista ha cambiado desde la última vez que la jugó: %1.</translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation>no se puede cargar</translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation>%1 (el programa lo usa para leer las listas del profesorado)</translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation>ese archivo no existe (el programa lo usa para leer las listas del profesorado)</translation>
    </message>
</context>
<context>
    <name>quorinth::MissedCluesModel</name>
    <message>
        <source>Clue</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Intentos fallidos</translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation>es un banco de preguntas Moodle XML que no se puede leer (%1)</translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation>un banco de preguntas de Moodle en formato Moodle XML</translation>
    </message>
    <message>
        <source>untyped</source>
        <translation>sin tipo</translation>
    </message>
    <message>
        <source>%1 without a correct answer</source>
        <translation>%1 sin respuesta correcta</translation>
    </message>
    <message>
        <source>its top element is not &lt;quiz&gt;</source>
        <translation>su elemento raíz no es &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation>su hoja %1 tiene texto más allá de la fila %2, la última que puede tener una hoja</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>una hoja de cálculo OpenDocument (.ods)</translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation>no se puede importar</translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation> (%1: quorinth --check %2 los enumera)</translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation>
            <numerusform>%n error más</numerusform>
            <numerusform>%n errores más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1: leído como %2</translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation>%1: %2; pistas de la columna %3, respuestas de la columna %4</translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation>%1: se jugará: %2</translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation>el juego no puede jugarlo</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>el juego puede jugarlo</translation>
    </message>
</context>
<context>
    <name>quorinth::OptionColumns</name>
    <message>
        <source>the answers in column %1 are only numbers from %2 to %3, beside columns of options: they would be played as buttons named by those numbers instead of the options; title the option columns &quot;Answer 1&quot;, &quot;Answer 2&quot; ... and this one &quot;Correct answer&quot;, or choose the column that holds the answers</source>
        <translation>las respuestas de la columna %1 son solo números del %2 al %3, junto a columnas de opciones: se jugarían como botones con esos números en lugar de las opciones; titule las columnas de opciones «Respuesta 1», «Respuesta 2»… y esta «Respuesta correcta», o elija la columna que contiene las respuestas</translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation>esta pregunta tiene más de una opción correcta; la primera se toma como respuesta</translation>
    </message>
    <message numerus="yes">
        <source>%n questions are left out, of types a board of names cannot ask: %1</source>
        <comment>%n question is left out, of types a board of names cannot ask: %1</comment>
        <translation>
            <numerusform>se deja fuera %n pregunta, de un tipo que un tablero de nombres no puede plantear: %1</numerusform>
            <numerusform>se dejan fuera %n preguntas, de tipos que un tablero de nombres no puede plantear: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::RecordPlace</name>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>pregunta %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
</context>
<context>
    <name>quorinth::RecordTable</name>
    <message>
        <source> (clue)</source>
        <translation> (pista)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (respuesta)</translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>no es un archivo normal (%1)</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation>%1 MiB es demasiado para %2 (como mucho %3 MiB)</translation>
    </message>
</context>
<context>
    <name>quorinth::RuntimeError</name>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 it: %2</source>
        <translation>%1 el archivo: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation>un fallo inesperado: %1</translation>
    </message>
</context>
<context>
    <name>quorinth::SafeXml</name>
    <message>
        <source>it declares a document type (DTD) of its own, which is refused: its entities could expand without end</source>
        <translation>declara un tipo de documento (DTD) propio, lo que se rechaza: sus entidades podrían expandirse sin fin</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes, far more than any real file has</source>
        <translation>un elemento tiene más de %1 atributos, muchos más que cualquier archivo real</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep, far deeper than any real file</source>
        <translation>elementos anidados a más de %1 niveles, mucho más que en cualquier archivo real</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in force at once, far more than any real file has</source>
        <translation>más de %1 declaraciones de espacios de nombres vigentes a la vez, muchas más que en cualquier archivo real</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation>no contiene ninguna pista ni respuesta que importar</translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation>%1 respuestas distintas, y una partida admite como mucho %2 (dos tableros de %3): divida la lista en archivos de como mucho %2 respuestas distintas cada uno; la %4.ª respuesta nueva empieza en la fila %5</translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation>la serie %1 tendría %2 parejas (con %3 nombres); una serie admite como mucho %4</translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation>sus celdas suman más de %1 MiB de texto, mucho más que cualquier cuestionario: es demasiado grande para importarlo</translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation>su hoja %1 tiene más de %2 celdas, muchas más que cualquier cuestionario</translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation>su fórmula no tiene ningún valor guardado; abra el libro en su programa de hojas de cálculo y vuelva a guardarlo</translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation>remite al texto compartido número %1, que el libro no tiene; el libro está dañado</translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation>no se puede bloquear</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>no se puede escribir en</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>no se puede reemplazar</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryText</name>
    <message>
        <source>Missed at least once:</source>
        <translation>Falladas al menos una vez:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Todas las pistas se acertaron al primer intento.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>a missed clue, its answer and how many wrong tries it had</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <translation>Pistas: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Acertadas al primer intento: %1</translation>
    </message>
    <message>
        <source>Wrong tries: %1</source>
        <translation>Intentos fallidos: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n intento fallido</numerusform>
            <numerusform>%n intentos fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3.</source>
        <translation>Fin de la partida. Pistas: %1. Acertadas al primer intento: %2. Intentos fallidos: %3.</translation>
    </message>
    <message>
        <source>cannot save the summary as</source>
        <translation>no se puede guardar el resumen como</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryWindow</name>
    <message>
        <source>Quorinth: summary</source>
        <translation>Quorinth: resumen</translation>
    </message>
    <message>
        <source>Missed clues</source>
        <translation>Pistas falladas</translation>
    </message>
    <message>
        <source>&amp;Play the missed clues</source>
        <translation>&amp;Jugar las pistas falladas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Missed at least once:</source>
        <translation>&amp;Falladas al menos una vez:</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Todas las pistas se acertaron al primer intento.</translation>
    </message>
    <message>
        <source>The summary is on the clipboard.</source>
        <translation>El resumen está en el portapapeles.</translation>
    </message>
    <message>
        <source>Save the missed clues</source>
        <translation>Guardar las pistas falladas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>missed-clues.csv</source>
        <translation>pistas-falladas.csv</translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation>un byte NUL, que ningún texto contiene; guarde el archivo en UTF-8</translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation>el byte %1 %2; guarde el archivo en UTF-8</translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation>no es UTF-16 válido</translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation>parece UTF-16 sin marca de orden de bytes (un byte NUL cada dos posiciones); guárdelo en UTF-8, o como «Unicode» con su marca de orden de bytes</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>no es UTF-8 válido</translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation>no es texto ni en UTF-8 ni en Windows-1252</translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation>el nombre contiene un salto de línea, que su botón no puede mostrar</translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation>el nombre contiene un carácter de control (%1), que se ve como un cuadrado o no se ve</translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation>la pista contiene un carácter de control (%1), que se ve como un cuadrado o no se ve</translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>el nombre contiene un carácter de control bidireccional (%1), que reordena el texto que lo rodea</translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>la pista contiene un carácter de control bidireccional (%1), que reordena el texto que lo rodea</translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>es un documento de Word, no un libro de cálculo</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>es una presentación de PowerPoint, no un libro de cálculo</translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation>es un paquete de Anki (.apkg); en Anki, exporte el mazo como «Notas en texto plano» y abra ese archivo</translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation>es un archivo OpenDocument que no es una hoja de cálculo (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation>es un archivo ZIP que no contiene ningún libro de cálculo</translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation>es un archivo ZIP cifrado (protegido con contraseña)</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation>es un libro cifrado (protegido con contraseña); guárdelo sin contraseña</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>un libro de Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>an Excel 5.0/95 workbook (.xls)</source>
        <translation>un libro de Excel 5.0/95 (.xls)</translation>
    </message>
    <message>
        <source>its sheet %1 is said to begin inside another part</source>
        <translation>su hoja %1 debería empezar dentro de otra parte</translation>
    </message>
    <message>
        <source>it is an Excel 4 (or older) workbook: save it in a newer format</source>
        <translation>es un libro de Excel 4 (o anterior): guárdelo en un formato más reciente</translation>
    </message>
    <message>
        <source>it does not begin as a workbook does</source>
        <translation>no empieza como un libro de cálculo</translation>
    </message>
    <message>
        <source>its list of sheets has no end</source>
        <translation>su lista de hojas no tiene final</translation>
    </message>
    <message>
        <source>its sheet %1 is not where the workbook says</source>
        <translation>su hoja %1 no está donde indica el libro</translation>
    </message>
    <message>
        <source>its sheet %1 has no end</source>
        <translation>su hoja %1 no tiene final</translation>
    </message>
    <message>
        <source>a row of numbers has the wrong length</source>
        <translation>una fila de números tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>es un documento de Word, no un libro de cálculo</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>es una presentación de PowerPoint, no un libro de cálculo</translation>
    </message>
    <message>
        <source>it is an Office file that holds no workbook</source>
        <translation>es un archivo de Office que no contiene ningún libro de cálculo</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>un libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation>su hoja %1 tiene una fila con el número %2, más allá de la última fila que puede tener una hoja (%3)</translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation>es un archivo ZIP dañado o incompleto (%1)</translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation>su parte %1 no tiene tamaño en el directorio ZIP</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation>su parte %1 ocupa %2 al descomprimirla, mucho más que cualquier cuestionario (como mucho %3 para las partes leídas); puede ser una bomba ZIP</translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation>su parte %1 no se puede descomprimir (%2)</translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation>su parte %1 no ocupa al descomprimirla el tamaño que indica su directorio ZIP</translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation>--zoom %1 no cabe en el área libre de la pantalla, de %2 x %3 píxeles: se usa el zoom %4</translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation>--zoom fit no puede medir la pantalla aquí: la ventana conserva su tamaño</translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation>no se puede saber la carpeta del programa a partir de /proc/self/exe: su contenido y sus módulos no se buscan a su lado</translation>
    </message>
</context>
</TS>
