<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue : « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Il manque une valeur après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quorinth::AnkiNotes</name>
    <message>
        <source>Anki notes</source>
        <translation>des notes Anki</translation>
    </message>
</context>
<context>
    <name>quorinth::BiffRecords</name>
    <message>
        <source>a sheet is said to begin past the end</source>
        <translation>une feuille est censée commencer après la fin</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>il s&apos;arrête au milieu d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>un enregistrement est tronqué</translation>
    </message>
    <message>
        <source>it is damaged: %1 (byte %2 of its workbook)</source>
        <translation>il est endommagé : %1 (octet %2 de son classeur)</translation>
    </message>
    <message>
        <source>a record is shorter than its contents</source>
        <translation>un enregistrement est plus court que son contenu</translation>
    </message>
    <message>
        <source>a character is split between records</source>
        <translation>un caractère est coupé entre deux enregistrements</translation>
    </message>
</context>
<context>
    <name>quorinth::CachedImport</name>
    <message>
        <source>cannot open</source>
        <translation>impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>it is neither a folder of content nor a file</source>
        <translation>ce n&apos;est ni un dossier de contenu ni un fichier</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossible de remplacer</translation>
    </message>
    <message>
        <source>no folder to keep the import in (neither XDG_CACHE_HOME nor HOME names an absolute path to a folder)</source>
        <translation>aucun dossier où garder l&apos;import (ni XDG_CACHE_HOME ni HOME ne donne le chemin absolu d&apos;un dossier)</translation>
    </message>
    <message>
        <source>cannot make</source>
        <translation>impossible de créer</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>impossible d&apos;écrire dans</translation>
    </message>
</context>
<context>
    <name>quorinth::CaptionButton</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>quorinth::CaseTwins</name>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on row %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la réponse « %1 » ne diffère de « %2 », ligne %3, que par les majuscules : elles donnent deux boutons, et chacun ne vaut que pour ses propres indices ; écrivez-les de la même façon s&apos;il s&apos;agit de la même réponse</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; differs from &quot;%2&quot; on line %3 only in capitals: they make two buttons, and each counts only for its own clues; write them alike if they are one answer</source>
        <translation>la réponse « %1 » ne diffère de « %2 », ligne %3, que par les majuscules : elles donnent deux boutons, et chacun ne vaut que pour ses propres indices ; écrivez-les de la même façon s&apos;il s&apos;agit de la même réponse</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 ligne %2 : %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ChangeSince</name>
    <message>
        <source>a new error at %1</source>
        <translation>une nouvelle erreur (%1)</translation>
    </message>
    <message>
        <source>a new error about the whole file</source>
        <translation>une nouvelle erreur sur l&apos;ensemble du fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first at %1</source>
        <comment>%n new error, the first at %1</comment>
        <translation>
            <numerusform>%n nouvelle erreur (la première : %1)</numerusform>
            <numerusform>%n nouvelles erreurs (la première : %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new errors, the first about the whole file</source>
        <comment>%n new error, the first about the whole file</comment>
        <translation>
            <numerusform>%n nouvelle erreur, la première sur l&apos;ensemble du fichier</numerusform>
            <numerusform>%n nouvelles erreurs, la première sur l&apos;ensemble du fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>a new warning at %1</source>
        <translation>un nouvel avertissement (%1)</translation>
    </message>
    <message>
        <source>a new warning about the whole file</source>
        <translation>un nouvel avertissement sur l&apos;ensemble du fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first at %1</source>
        <comment>%n new warning, the first at %1</comment>
        <translation>
            <numerusform>%n nouvel avertissement (le premier : %1)</numerusform>
            <numerusform>%n nouveaux avertissements (le premier : %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new warnings, the first about the whole file</source>
        <comment>%n new warning, the first about the whole file</comment>
        <translation>
            <numerusform>%n nouvel avertissement, le premier sur l&apos;ensemble du fichier</numerusform>
            <numerusform>%n nouveaux avertissements, le premier sur l&apos;ensemble du fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>the file cannot be read now</source>
        <translation>le fichier ne peut plus être lu</translation>
    </message>
    <message numerus="yes">
        <source>the table has %n columns now, %1 before</source>
        <comment>the table has %n column now, %1 before</comment>
        <translation>
            <numerusform>le tableau a maintenant %n colonne, contre %1 avant</numerusform>
            <numerusform>le tableau a maintenant %n colonnes, contre %1 avant</numerusform>
        </translation>
    </message>
    <message>
        <source>the column titles changed</source>
        <translation>les titres des colonnes ont changé</translation>
    </message>
</context>
<context>
    <name>quorinth::Checked16</name>
    <message>
        <source>overflow: %1 does not fit in a 16-bit integer</source>
        <translation>dépassement : %1 ne tient pas dans un entier de 16 bits</translation>
    </message>
</context>
<context>
    <name>quorinth::CodePage</name>
    <message>
        <source>its text is in code page %1, which cannot be read here</source>
        <translation>son texte est dans la page de codes %1, qui ne peut pas être lue ici</translation>
    </message>
</context>
<context>
    <name>quorinth::CommandLine</name>
    <message>
        <source>Play the content files and sounds of &lt;dir&gt; instead of the game&apos;s own.</source>
        <translation>Jouer avec les fichiers de contenu et les sons de &lt;dir&gt; au lieu de ceux du jeu.</translation>
    </message>
    <message>
        <source>Check the content files of [file], a folder or a file to import (default: the content the game would play), report every problem and exit: 0 when the game can play both sets, 1 when it cannot, 2 when a file cannot be read at all.</source>
        <translation>Vérifier les fichiers de contenu de [file], un dossier ou un fichier à importer (par défaut : le contenu que le jeu utiliserait), signaler chaque problème et quitter : 0 si le jeu peut jouer les deux séries, 1 s&apos;il ne le peut pas, 2 si un fichier est illisible.</translation>
    </message>
    <message>
        <source>Draw the window &lt;n&gt; times larger, fonts included: a number from 1 to 4, decimals allowed, or &quot;fit&quot; for the largest window that fits the screen (for a projector). A number too large for the screen is lowered to fit.</source>
        <translation>Agrandir la fenêtre &lt;n&gt; fois, polices comprises : un nombre de 1 à 4, décimales permises, ou « fit » pour la plus grande fenêtre que l&apos;écran peut contenir (pour un vidéoprojecteur). Un nombre trop grand pour l&apos;écran est réduit à ce qui tient.</translation>
    </message>
    <message>
        <source>Make a content set of &lt;file&gt;, told by its content: %1. Clues come from the first column, answers from the second, or a question bank&apos;s questions and their answers. Needs --to. Exits with 0 when written, 1 when the file&apos;s content is refused, 2 when it cannot be read.</source>
        <translation>Faire une série de contenu à partir de &lt;file&gt;, reconnu à son contenu : %1. Les indices viennent de la première colonne et les réponses de la deuxième, ou des questions d&apos;une banque de questions et de leurs réponses. Demande --to. Quitte avec 0 une fois écrit, 1 si le contenu du fichier est refusé, 2 s&apos;il est illisible.</translation>
    </message>
    <message>
        <source>With --import: the folder to write the content files in (made if missing).</source>
        <translation>Avec --import : le dossier où écrire les fichiers de contenu (créé s&apos;il n&apos;existe pas).</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row holds column titles; skip it. Without --header or --no-header this is guessed.</source>
        <translation>Avec un fichier à importer, à jouer ou à vérifier : la première ligne contient les titres des colonnes ; on la saute. Sans --header ni --no-header, c&apos;est deviné.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the first row is a question like the others.</source>
        <translation>Avec un fichier à importer, à jouer ou à vérifier : la première ligne est une question comme les autres.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: the columns of the clue and the answer, as letters or numbers (&quot;B,C&quot; or &quot;2,3&quot;).</source>
        <translation>Avec un fichier à importer, à jouer ou à vérifier : les colonnes de l&apos;indice et de la réponse, en lettres ou en chiffres (« B,C » ou « 2,3 »).</translation>
    </message>
    <message>
        <source>With --import: the answers are in the first column and the clues in the second.</source>
        <translation>Avec --import : les réponses sont dans la première colonne et les indices dans la deuxième.</translation>
    </message>
    <message>
        <source>With --import: replace the content files the folder holds.</source>
        <translation>Avec --import : remplacer les fichiers de contenu que le dossier contient.</translation>
    </message>
    <message>
        <source>A quiz game: click the name that the clue describes.

It speaks the desktop&apos;s language. To pick another, start it as
LANGUAGE=fr quorinth (de, es, fr, it, nl, or en for English).</source>
        <translation>Un jeu de quiz : cliquez sur le nom que décrit l&apos;indice.

Il parle la langue du bureau. Pour en choisir une autre, lancez-le ainsi :
LANGUAGE=de quorinth (de, es, fr, it, nl, ou en pour l&apos;anglais).</translation>
    </message>
    <message>
        <source>A folder of content files to play, or a file that --import takes, imported into ~/.cache/quorinth and played; with --check: checked.</source>
        <translation>Un dossier de fichiers de contenu à jouer, ou un fichier que --import accepte, importé dans ~/.cache/quorinth puis joué ; avec --check : vérifié.</translation>
    </message>
    <message>
        <source>--import takes a file and --to &lt;dir&gt;, and no other content</source>
        <translation>--import prend un fichier et --to &lt;dir&gt;, et aucun autre contenu</translation>
    </message>
    <message>
        <source>--import needs --to &lt;dir&gt;, the folder to write the content in</source>
        <translation>--import demande --to &lt;dir&gt;, le dossier où écrire le contenu</translation>
    </message>
    <message>
        <source>--to, --swap and --force go with --import &lt;file&gt;</source>
        <translation>--to, --swap et --force vont avec --import &lt;file&gt;</translation>
    </message>
    <message>
        <source>--header and --no-header say opposite things: give one</source>
        <translation>--header et --no-header disent le contraire l&apos;un de l&apos;autre : n&apos;en donnez qu&apos;un</translation>
    </message>
    <message>
        <source>one folder at a time</source>
        <translation>un seul dossier à la fois</translation>
    </message>
    <message>
        <source>name the folder once: as an argument or with --content</source>
        <translation>nommez le dossier une seule fois : en argument ou avec --content</translation>
    </message>
    <message>
        <source>--content needs a folder, not an empty name</source>
        <translation>--content demande un dossier, pas un nom vide</translation>
    </message>
    <message>
        <source>the folder to play needs a name, not an empty one</source>
        <translation>le dossier à jouer doit avoir un nom, pas un nom vide</translation>
    </message>
    <message>
        <source>--columns takes two different columns, the clue&apos;s and the answer&apos;s, as letters or numbers such as B,C or 2,3, up to ZZZ or %1, not &quot;%2&quot;</source>
        <translation>--columns prend deux colonnes différentes, celle de l&apos;indice et celle de la réponse, en lettres ou en chiffres comme B,C ou 2,3, jusqu&apos;à ZZZ ou %1, et non « %2 »</translation>
    </message>
    <message>
        <source>--zoom takes a number from 1 to 4, such as 2 or 1.5, or &quot;fit&quot;, not &quot;%1&quot;</source>
        <translation>--zoom prend un nombre de 1 à 4, comme 2 ou 1.5, ou « fit », et non « %1 »</translation>
    </message>
    <message>
        <source>Show each sound cue on the window too: a right answer frames the button, a wrong one crosses it out. Without this, cues are shown only when they cannot be heard: no sound, or the output muted or at zero volume.</source>
        <translation>Montrer aussi chaque signal sonore dans la fenêtre : une bonne réponse encadre le bouton, une mauvaise le barre. Sans cette option, les signaux ne sont montrés que s&apos;ils ne peuvent pas être entendus : pas de son, ou une sortie coupée ou au volume zéro.</translation>
    </message>
    <message>
        <source>End each round with &quot;Game Over - Please Reset&quot; and the score alone. Without this, a window opens at the end with the clues missed, their answers and the wrong tries, to play the missed clues again, copy or save them.</source>
        <translation>Terminer chaque partie par « Game Over - Please Reset » et le score seul. Sans cette option, une fenêtre s&apos;ouvre à la fin avec les indices manqués, leurs réponses et les erreurs, pour rejouer les indices manqués, les copier ou les enregistrer.</translation>
    </message>
    <message>
        <source>With a file to import, play or check: leave the wrong options of multiple-choice questions off the board, which otherwise fill its buttons beside the answers.</source>
        <translation>Avec un fichier à importer, à jouer ou à vérifier : laisser hors de la grille les mauvaises options des questions à choix multiples, qui sinon remplissent ses boutons à côté des réponses.</translation>
    </message>
    <message>
        <source>In the game, Tab and the arrow keys move between the controls, and Space or
Enter presses the one that has the focus.</source>
        <translation>Dans le jeu, Tab et les flèches passent d&apos;un contrôle à l&apos;autre, et Espace ou
Entrée appuie sur celui qui a le focus.</translation>
    </message>
    <message>
        <source>Ctrl+O (or the window&apos;s context menu) opens another list or content folder, as does dropping one on the window; Ctrl+Shift+O shows again how the list in play is read.</source>
        <translation>Ctrl+O (ou le menu contextuel de la fenêtre) ouvre une autre liste ou un autre dossier de contenu, tout comme le fait d&apos;en déposer un sur la fenêtre ; Ctrl+Shift+O montre de nouveau comment la liste en cours est lue.</translation>
    </message>
    <message>
        <source>--header, --no-header, --columns and --no-wrong-options go with a file to import, play or check</source>
        <translation>--header, --no-header, --columns et --no-wrong-options vont avec un fichier à importer, à jouer ou à vérifier</translation>
    </message>
</context>
<context>
    <name>quorinth::CompoundFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>it lists no stream that can be read</source>
        <translation>il ne contient aucun flux lisible</translation>
    </message>
    <message>
        <source>it is a damaged Office file (%1)</source>
        <translation>c&apos;est un fichier Office endommagé (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream cannot be found</source>
        <translation>il est endommagé : son flux %1 est introuvable</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream claims %2 bytes, more than the whole file has</source>
        <translation>il est endommagé : son flux %1 annonce %2 octets, plus que le fichier entier n&apos;en a</translation>
    </message>
    <message>
        <source>it is damaged: its %1 stream ends before its size</source>
        <translation>il est endommagé : son flux %1 s&apos;arrête avant sa taille annoncée</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheck</name>
    <message>
        <source>; this file seems to use &apos;;&apos; between clue and answer; save it with commas, or bring it in with --import</source>
        <translation> ; ce fichier semble séparer l&apos;indice et la réponse par « ; » : enregistrez-le avec des virgules, ou faites-le entrer avec --import</translation>
    </message>
    <message>
        <source>; this file seems to use tabs between clue and answer; save it with commas, or bring it in with --import</source>
        <translation> ; ce fichier semble séparer l&apos;indice et la réponse par des tabulations : enregistrez-le avec des virgules, ou faites-le entrer avec --import</translation>
    </message>
    <message>
        <source>read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that accents show the same everywhere</source>
        <translation>lu en Windows-1252 parce qu&apos;il n&apos;est pas en UTF-8 ; enregistrez-le en UTF-8 pour que les accents s&apos;affichent partout de la même façon</translation>
    </message>
    <message>
        <source>text after a closing double quote starts a new field, which shifts every field after it; put that text inside the quotes</source>
        <translation>le texte qui suit un guillemet fermant commence un nouveau champ, ce qui décale tous les champs suivants ; mettez ce texte entre les guillemets</translation>
    </message>
    <message>
        <source>&quot;&quot; in a field that does not start with a double quote stays two quotes; enclose the whole field in double quotes to show one</source>
        <translation>&quot;&quot; dans un champ qui ne commence pas par un guillemet reste deux guillemets ; mettez tout le champ entre guillemets pour n&apos;en afficher qu&apos;un</translation>
    </message>
    <message>
        <source>an empty name leaves its button blank (an empty line counts as a name)</source>
        <translation>un nom vide laisse son bouton sans texte (une ligne vide compte comme un nom)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins or ends with a blank, which its answers must repeat exactly</source>
        <translation>le nom « %1 » commence ou finit par une espace, que ses réponses doivent reprendre exactement</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its button</source>
        <translation>le nom « %1 » est trop large pour son bouton</translation>
    </message>
    <message>
        <source>no pairs: the game shows no clue, and the first click on a name ends it</source>
        <translation>aucune paire : le jeu n&apos;affiche aucun indice, et le premier clic sur un nom le termine</translation>
    </message>
    <message>
        <source>an empty clue</source>
        <translation>un indice vide</translation>
    </message>
    <message>
        <source>the clue does not fit in the two lines of the clue box, so the player sees only part of it</source>
        <translation>l&apos;indice ne tient pas sur les deux lignes de la zone d&apos;indice : le joueur n&apos;en voit qu&apos;une partie</translation>
    </message>
    <message>
        <source>an empty answer needs a blank button: there is one at start-up, but after the second set none is blank, so the toggle will refuse to bring this set back</source>
        <translation>une réponse vide demande un bouton sans texte : il y en a un au démarrage, mais plus aucun après la deuxième série, si bien que le bouton de bascule refusera de revenir à cette série</translation>
    </message>
    <message>
        <source>missing, and so is %1: the game plays the first set alone, with the toggle greyed out</source>
        <translation>absent, tout comme %1 : le jeu ne joue que la première série, avec le bouton de bascule grisé</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1 : erreur : %2</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1 : avertissement : %2</translation>
    </message>
    <message>
        <source>on line %1</source>
        <translation>à la ligne %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already %2: two buttons show it</source>
        <translation>le nom « %1 » figure déjà %2 : deux boutons l&apos;affichent</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; looks like &quot;%2&quot; %3: they differ only in capitals, blanks or invisible characters, so two buttons look alike and only one answers each clue</source>
        <translation>le nom « %1 » ressemble à « %2 », %3 : ils ne diffèrent que par les majuscules, les espaces ou des caractères invisibles ; deux boutons se ressemblent donc, et un seul répond à chaque indice</translation>
    </message>
    <message>
        <source>the same clue as %1</source>
        <translation>le même indice qu&apos;%1</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentCheckCommand</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3: %4</source>
        <translation>%1 : %2, %3 : %4</translation>
    </message>
    <message>
        <source>the game cannot play this content</source>
        <translation>le jeu ne peut pas jouer ce contenu</translation>
    </message>
    <message>
        <source>the game can play the first set</source>
        <translation>le jeu peut jouer la première série</translation>
    </message>
    <message>
        <source>the game can play both sets</source>
        <translation>le jeu peut jouer les deux séries</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentFile</name>
    <message>
        <source>a content file</source>
        <translation>un fichier de contenu</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentImport</name>
    <message>
        <source>already holds %1; nothing was written (--force replaces them)</source>
        <translation>contient déjà %1 ; rien n&apos;a été écrit (--force les remplace)</translation>
    </message>
    <message>
        <source>holds %1, which is not a file; nothing was written or removed</source>
        <translation>contient %1, qui n&apos;est pas un fichier ; rien n&apos;a été écrit ni supprimé</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentLocation</name>
    <message>
        <source>no content to play: none of these folders holds %1: %2</source>
        <translation>aucun contenu à jouer : aucun de ces dossiers ne contient %1 : %2</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentSet</name>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>a %1 name; a names file holds at most %2 names, one for each button (an empty line counts as an empty name)</source>
        <translation>un %1 nom ; un fichier de noms contient au plus %2 noms, un par bouton (une ligne vide compte comme un nom vide)</translation>
    </message>
    <message>
        <source>a %1 pair; a pairs file holds at most %2 pairs</source>
        <translation>une %1 paire ; un fichier de paires contient au plus %2 paires</translation>
    </message>
    <message>
        <source>the last clue has no answer: the file ends after it (write the clue, a comma, then the answer)</source>
        <translation>le dernier indice n&apos;a pas de réponse : le fichier s&apos;arrête après lui (écrivez l&apos;indice, une virgule, puis la réponse)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names (did you mean &quot;%2&quot;?)</source>
        <translation>la réponse « %1 » ne figure pas parmi les noms (vouliez-vous dire « %2 » ?)</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the names</source>
        <translation>la réponse « %1 » ne figure pas parmi les noms</translation>
    </message>
</context>
<context>
    <name>quorinth::ContentWriter</name>
    <message>
        <source>the name &quot;%1&quot;</source>
        <translation>le nom « %1 »</translation>
    </message>
    <message>
        <source>this row</source>
        <translation>cette ligne</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly; remove control characters such as Ctrl-Z</source>
        <translation>le jeu ne relirait pas %1 à l&apos;identique ; retirez les caractères de contrôle comme Ctrl-Z</translation>
    </message>
    <message>
        <source>the game would not read %1 back exactly (%2); remove control characters such as Ctrl-Z</source>
        <translation>le jeu ne relirait pas %1 à l&apos;identique (%2) ; retirez les caractères de contrôle comme Ctrl-Z</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>les noms</translation>
    </message>
    <message>
        <source>the rows</source>
        <translation>les lignes</translation>
    </message>
</context>
<context>
    <name>quorinth::DeckShuffle</name>
    <message>
        <source>the random generator gave %1, which is outside 0 to 1</source>
        <translation>le générateur aléatoire a donné %1, hors de l&apos;intervalle de 0 à 1</translation>
    </message>
</context>
<context>
    <name>quorinth::DelimitedText</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>un guillemet ouvre ici un champ qui n&apos;est jamais refermé</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>des espaces</translation>
    </message>
    <message>
        <source>%1 in %2, separated by %3</source>
        <translation>%1 en %2, séparé par %3</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
</context>
<context>
    <name>quorinth::DisplayCheck</name>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage : DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage « %1 »</translation>
    </message>
</context>
<context>
    <name>quorinth::FieldReader</name>
    <message>
        <source>a double quote opens a field here but is never closed</source>
        <translation>un guillemet ouvre ici un champ qui n&apos;est jamais refermé</translation>
    </message>
</context>
<context>
    <name>quorinth::FixedArray</name>
    <message>
        <source>subscript out of range: %1(%2) is outside 1 to %3</source>
        <translation>indice hors limites : %1(%2) est hors de l&apos;intervalle de 1 à %3</translation>
    </message>
</context>
<context>
    <name>quorinth::FolderOfLists</name>
    <message>
        <source>%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the file manager, right-click it and choose Open With Quorinth, or type quorinth followed by its name, as in quorinth &quot;%5&quot;</source>
        <translation>%1 ne contient pas de %2 à jouer, mais %3 listes : %4. Ouvrez-en une : dans le gestionnaire de fichiers, faites un clic droit dessus et choisissez Ouvrir avec Quorinth, ou tapez quorinth suivi de son nom, par exemple quorinth &quot;%5&quot;</translation>
    </message>
</context>
<context>
    <name>quorinth::Form1</name>
    <message>
        <source>Clue</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name button %1</source>
        <translation>Bouton de nom %1</translation>
    </message>
</context>
<context>
    <name>quorinth::FormatTable</name>
    <message>
        <source>Anki notes</source>
        <translation>notes Anki</translation>
    </message>
    <message>
        <source>spreadsheet text (CSV)</source>
        <translation>texte de tableur (CSV)</translation>
    </message>
    <message>
        <source>Moodle question bank (GIFT)</source>
        <translation>banque de questions Moodle (GIFT)</translation>
    </message>
    <message>
        <source>KDE vocabulary (KWordQuiz)</source>
        <translation>vocabulaire KDE (KWordQuiz)</translation>
    </message>
    <message>
        <source>Moodle question bank (Moodle XML)</source>
        <translation>banque de questions Moodle (Moodle XML)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>classeur OpenDocument</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbook</source>
        <translation>classeur Excel 97-2003</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>classeur Excel</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Toutes les listes</translation>
    </message>
</context>
<context>
    <name>quorinth::Game</name>
    <message>
        <source>Only one set: this content has no other set to switch to</source>
        <translation>Une seule série : ce contenu n&apos;a pas d&apos;autre série vers laquelle basculer</translation>
    </message>
</context>
<context>
    <name>quorinth::GameShortcuts</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1 presses Reset and %2 the set toggle, wherever the focus is.</source>
        <translation>%1 appuie sur Reset et %2 sur le bouton de série, où que soit le focus.</translation>
    </message>
</context>
<context>
    <name>quorinth::GiftQuestions</name>
    <message>
        <source>this question&apos;s answers begin with &quot;{&quot; but no &quot;}&quot; ends them before the next blank line (a brace in a question&apos;s text is written &quot;\{&quot;)</source>
        <translation>les réponses de cette question commencent par « { » mais aucune « } » ne les termine avant la ligne vide suivante (une accolade dans le texte d&apos;une question s&apos;écrit « \{ »)</translation>
    </message>
    <message>
        <source>a Moodle question bank in GIFT format</source>
        <translation>une banque de questions Moodle au format GIFT</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>essay</source>
        <translation>composition</translation>
    </message>
    <message>
        <source>numerical</source>
        <translation>numérique</translation>
    </message>
    <message>
        <source>multiple choice without a correct option</source>
        <translation>choix multiple sans option correcte</translation>
    </message>
    <message>
        <source>short answer without a fully correct answer</source>
        <translation>réponse courte sans réponse entièrement correcte</translation>
    </message>
</context>
<context>
    <name>quorinth::HeaderColumns</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 « %2 »</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2</source>
        <translation>indices tirés de la colonne %1, réponses de la colonne %2</translation>
    </message>
    <message>
        <source>clues from column %1, answers from column %2 (by the number, letter or text of an option in columns %3 to %4)</source>
        <translation>indices tirés de la colonne %1, réponses de la colonne %2 (par le numéro, la lettre ou le texte d&apos;une option des colonnes %3 à %4)</translation>
    </message>
</context>
<context>
    <name>quorinth::Iconv</name>
    <message>
        <source>cannot convert text from %1 to %2: %3</source>
        <translation>impossible de convertir le texte de %1 en %2 : %3</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportCommand</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message>
        <source>wrote set %1: %2 (%3) and %4 (%5)</source>
        <translation>série %1 écrite : %2 (%3) et %4 (%5)</translation>
    </message>
    <message>
        <source>more different answers than the %1 buttons of one board: two sets, which the New/Old button switches between</source>
        <translation>plus de réponses différentes que les %1 boutons d&apos;une grille : deux séries, entre lesquelles le bouton New/Old bascule</translation>
    </message>
    <message>
        <source>removed %1, which belonged to the content replaced</source>
        <translation>supprimé %1, qui faisait partie du contenu remplacé</translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1 : lu comme %2</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>le jeu peut le jouer</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <extracomment>how many names: how many of them are answers and how many wrong options</extracomment>
        <translation>%1 : %2 et %3</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <translation>
            <numerusform>%n mauvaise option</numerusform>
            <numerusform>%n mauvaises options</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportPreview</name>
    <message>
        <source>the game&apos;s %1 made from it: %2</source>
        <translation>le %1 du jeu qui en est tiré : %2</translation>
    </message>
    <message>
        <source>the clue and the answer are in the same column: choose two different columns</source>
        <translation>l&apos;indice et la réponse sont dans la même colonne : choisissez deux colonnes différentes</translation>
    </message>
    <message>
        <source>Nothing can be played until the errors below are mended.</source>
        <translation>Rien ne peut être joué tant que les erreurs ci-dessous ne sont pas corrigées.</translation>
    </message>
    <message>
        <source>%1, %2: one board</source>
        <translation>%1, %2 : une grille</translation>
    </message>
    <message>
        <source>%1, %2: two boards of %3 and %4 names; New/Old switches between them</source>
        <translation>%1, %2 : deux grilles de %3 et %4 noms ; New/Old bascule de l&apos;une à l&apos;autre</translation>
    </message>
    <message>
        <source>row %1 holds the column titles</source>
        <translation>la ligne %1 contient les titres des colonnes</translation>
    </message>
    <message>
        <source>line %1 holds the column titles</source>
        <translation>la ligne %1 contient les titres des colonnes</translation>
    </message>
    <message>
        <source>no column titles: row %1 is the first question</source>
        <translation>pas de titres de colonnes : la ligne %1 est la première question</translation>
    </message>
    <message>
        <source>no column titles: line %1 is the first question</source>
        <translation>pas de titres de colonnes : la ligne %1 est la première question</translation>
    </message>
    <message numerus="yes">
        <source>%n clues</source>
        <comment>%n clue</comment>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <comment>%n name</comment>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n rows above the table left out</source>
        <comment>%1; %n row above the table left out</comment>
        <translation>
            <numerusform>%1 ; %n ligne au-dessus du tableau laissée de côté</numerusform>
            <numerusform>%1 ; %n lignes au-dessus du tableau laissées de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>in row %1</source>
        <translation>à la ligne %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <comment>%n answer</comment>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong options</source>
        <comment>%n wrong option</comment>
        <translation>
            <numerusform>%n mauvaise option</numerusform>
            <numerusform>%n mauvaises options</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 and %3 on one board</source>
        <translation>%1 ; %2 et %3 sur une grille</translation>
    </message>
    <message>
        <source>%1; %2 and %3 on two boards of %4 and %5 names; New/Old switches between them</source>
        <translation>%1 ; %2 et %3 sur deux grilles de %4 et %5 noms ; New/Old bascule de l&apos;une à l&apos;autre</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n more wrong options left out, as a board has %2 buttons</source>
        <comment>%1; %n more wrong option left out, as a board has %2 buttons</comment>
        <translation>
            <numerusform>%1 ; %n mauvaise option de plus laissée de côté, car une grille a %2 boutons</numerusform>
            <numerusform>%1 ; %n mauvaises options de plus laissées de côté, car une grille a %2 boutons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::ImportRefusal</name>
    <message>
        <source>cannot import</source>
        <translation>impossible d&apos;importer</translation>
    </message>
    <message>
        <source>it is encrypted (protected by a password); save it without a password</source>
        <translation>il est chiffré (protégé par un mot de passe) ; enregistrez-le sans mot de passe</translation>
    </message>
    <message>
        <source>it has more than %1 sheets, far more than any quiz</source>
        <translation>il a plus de %1 feuilles, bien plus qu&apos;aucun quiz</translation>
    </message>
    <message>
        <source>none of its sheets has cells</source>
        <translation>aucune de ses feuilles n&apos;a de cellules</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>sa partie %1 manque</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>sa partie %1 est endommagée (%2)</translation>
    </message>
</context>
<context>
    <name>quorinth::ImportSource</name>
    <message>
        <source>it is not text, nor a workbook or anything else this import reads</source>
        <translation>ce n&apos;est ni du texte, ni un classeur, ni rien d&apos;autre que cet import sait lire</translation>
    </message>
    <message>
        <source>this row has no clue (the clue goes in the first column and the answer in the second)</source>
        <translation>cette ligne n&apos;a pas d&apos;indice (l&apos;indice va dans la première colonne et la réponse dans la deuxième)</translation>
    </message>
    <message>
        <source>this row has no answer (the clue goes in the first column and the answer in the second)</source>
        <translation>cette ligne n&apos;a pas de réponse (l&apos;indice va dans la première colonne et la réponse dans la deuxième)</translation>
    </message>
    <message>
        <source>this row has no clue (in column %1)</source>
        <translation>cette ligne n&apos;a pas d&apos;indice (dans la colonne %1)</translation>
    </message>
    <message>
        <source>this row has no answer (in column %1)</source>
        <translation>cette ligne n&apos;a pas de réponse (dans la colonne %1)</translation>
    </message>
    <message>
        <source>more than %1 rows, more than two sets of %2 pairs hold; the rest is not read</source>
        <translation>plus de %1 lignes, plus que n&apos;en contiennent deux séries de %2 paires ; le reste n&apos;est pas lu</translation>
    </message>
    <message>
        <source>this row has more than two columns; only the clue&apos;s and the answer&apos;s are read, here and in every row</source>
        <translation>cette ligne a plus de deux colonnes ; seules celles de l&apos;indice et de la réponse sont lues, ici comme dans toutes les lignes</translation>
    </message>
    <message>
        <source>the rows of its sheet &quot;%1&quot;, the first of %2 sheets with cells</source>
        <translation>les lignes de sa feuille « %1 », la première de %2 feuilles qui ont des cellules</translation>
    </message>
    <message>
        <source>a workbook</source>
        <translation>un classeur</translation>
    </message>
    <message>
        <source>a list to import</source>
        <translation>une liste à importer</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>a Ctrl-Z here ends the text, as old editors marked the end of a file; what follows it is left out</source>
        <translation>un Ctrl-Z termine ici le texte, comme les anciens éditeurs marquaient la fin d&apos;un fichier ; ce qui suit est laissé de côté</translation>
    </message>
    <message>
        <source>%1, sheet &quot;%2&quot;</source>
        <translation>%1, feuille « %2 »</translation>
    </message>
    <message>
        <source>cannot import it: it is too large to import (reading it took more memory than there is)</source>
        <translation>impossible de l&apos;importer : il est trop gros (sa lecture demandait plus de mémoire qu&apos;il n&apos;y en a)</translation>
    </message>
    <message>
        <source>this row has text only beside the clue&apos;s and the answer&apos;s columns (%1 and %2); it is left out, and so is every other such row</source>
        <translation>cette ligne n&apos;a de texte qu&apos;à côté des colonnes de l&apos;indice et de la réponse (%1 et %2) ; elle est laissée de côté, comme toute autre ligne de ce genre</translation>
    </message>
    <message>
        <source>the correct answer names option %1, which this row does not fill in</source>
        <translation>la bonne réponse désigne l&apos;option %1, que cette ligne ne remplit pas</translation>
    </message>
    <message>
        <source>the correct answer is a number, taken as the number of an option, though another option reads the same; here and in every such row</source>
        <translation>la bonne réponse est un nombre, pris comme numéro d&apos;une option, alors qu&apos;une autre option s&apos;écrit pareil ; ici comme dans toutes les lignes de ce genre</translation>
    </message>
</context>
<context>
    <name>quorinth::KvtmlReader</name>
    <message>
        <source>the entity &amp;%1; is not defined in the file and is left out</source>
        <translation>l&apos;entité &amp;%1; n&apos;est pas définie dans le fichier et est laissée de côté</translation>
    </message>
    <message>
        <source>it is XML but no vocabulary file that can be read (%1)</source>
        <translation>c&apos;est du XML, mais pas un fichier de vocabulaire lisible (%1)</translation>
    </message>
    <message>
        <source>a KDE vocabulary file (kvtml)</source>
        <translation>un fichier de vocabulaire KDE (kvtml)</translation>
    </message>
    <message>
        <source>its top element is not &lt;kvtml&gt;</source>
        <translation>son élément racine n&apos;est pas &lt;kvtml&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::ListChooser</name>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth : %1</translation>
    </message>
    <message numerus="yes">
        <source>The folder “%1” holds no content files, but %n lists. Which one shall be &amp;played?</source>
        <translation>
            <numerusform>Le dossier « %1 » ne contient pas de fichiers de contenu, mais %n liste. Laquelle faut-il &amp;jouer ?</numerusform>
            <numerusform>Le dossier « %1 » ne contient pas de fichiers de contenu, mais %n listes. Laquelle faut-il &amp;jouer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists in %1</source>
        <translation>Listes dans %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
</context>
<context>
    <name>quorinth::ListOpening</name>
    <message>
        <source>&amp;Open a list…</source>
        <translation>&amp;Ouvrir une liste…</translation>
    </message>
    <message>
        <source>&amp;Change how this list is read…</source>
        <translation>&amp;Changer la façon de lire cette liste…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Content folder (%1)</source>
        <translation>Dossier de contenu (%1)</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Ouvrir une liste</translation>
    </message>
</context>
<context>
    <name>quorinth::ListPreview</name>
    <message>
        <source>First row holds column &amp;titles</source>
        <translation>La première ligne contient les &amp;titres des colonnes</translation>
    </message>
    <message>
        <source>&amp;Clue column:</source>
        <translation>Colonne des &amp;indices :</translation>
    </message>
    <message>
        <source>&amp;Answer column:</source>
        <translation>Colonne des &amp;réponses :</translation>
    </message>
    <message>
        <source>Quorinth: %1</source>
        <translation>Quorinth : %1</translation>
    </message>
    <message>
        <source>First row holds column titles</source>
        <translation>La première ligne contient les titres des colonnes</translation>
    </message>
    <message>
        <source>Clue column</source>
        <translation>Colonne des indices</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Colonne des réponses</translation>
    </message>
    <message>
        <source>What will be played</source>
        <translation>Ce qui sera joué</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Lu comme %1.</translation>
    </message>
    <message>
        <source>No errors and no warnings.</source>
        <translation>Ni erreur ni avertissement.</translation>
    </message>
    <message>
        <source>Clue column: %1</source>
        <translation>Colonne des indices : %1</translation>
    </message>
    <message>
        <source>Answer column: %1</source>
        <translation>Colonne des réponses : %1</translation>
    </message>
    <message>
        <source>Clue column %1, answer column %2. %3</source>
        <translation>Colonne des indices %1, colonne des réponses %2. %3</translation>
    </message>
    <message>
        <source>Put the &amp;wrong options on the board</source>
        <translation>Mettre les &amp;mauvaises options sur la grille</translation>
    </message>
    <message>
        <source>&amp;Swap clue and answer</source>
        <translation>&amp;Inverser indice et réponse</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Lignes du fichier</translation>
    </message>
    <message>
        <source>Put the wrong options on the board</source>
        <translation>Mettre les mauvaises options sur la grille</translation>
    </message>
    <message>
        <source>Swap clue and answer</source>
        <translation>Inverser indice et réponse</translation>
    </message>
    <message>
        <source>This list changed since you last played it: %1.</source>
        <translation>Cette liste a changé depuis votre dernière partie : %1.</translation>
    </message>
</context>
<context>
    <name>quorinth::LoadedFormats</name>
    <message>
        <source>cannot load</source>
        <translation>impossible de charger</translation>
    </message>
    <message>
        <source>%1 (the program reads a teacher&apos;s lists with it)</source>
        <translation>%1 (le programme s&apos;en sert pour lire les listes des enseignants)</translation>
    </message>
    <message>
        <source>there is no such file (the program reads a teacher&apos;s lists with it)</source>
        <translation>ce fichier n&apos;existe pas (le programme s&apos;en sert pour lire les listes des enseignants)</translation>
    </message>
</context>
<context>
    <name>quorinth::MissedCluesModel</name>
    <message>
        <source>Clue</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Erreurs</translation>
    </message>
</context>
<context>
    <name>quorinth::MoodleXmlQuestions</name>
    <message>
        <source>it is a Moodle XML question bank that cannot be read (%1)</source>
        <translation>c&apos;est une banque de questions Moodle XML illisible (%1)</translation>
    </message>
    <message>
        <source>a Moodle question bank in Moodle XML format</source>
        <translation>une banque de questions Moodle au format Moodle XML</translation>
    </message>
    <message>
        <source>untyped</source>
        <translation>sans type</translation>
    </message>
    <message>
        <source>%1 without a correct answer</source>
        <translation>%1 sans réponse correcte</translation>
    </message>
    <message>
        <source>its top element is not &lt;quiz&gt;</source>
        <translation>son élément racine n&apos;est pas &lt;quiz&gt;</translation>
    </message>
</context>
<context>
    <name>quorinth::OdsWorkbook</name>
    <message>
        <source>its sheet %1 has text past row %2, the last a sheet can have</source>
        <translation>sa feuille %1 a du texte au-delà de la ligne %2, la dernière qu&apos;une feuille puisse avoir</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>un classeur OpenDocument (.ods)</translation>
    </message>
</context>
<context>
    <name>quorinth::OpenedFile</name>
    <message>
        <source>cannot import it</source>
        <translation>impossible de l&apos;importer</translation>
    </message>
    <message>
        <source> (%1: quorinth --check %2 lists them)</source>
        <translation> (%1 : quorinth --check %2 les énumère)</translation>
    </message>
    <message numerus="yes">
        <source>%n more errors</source>
        <translation>
            <numerusform>%n autre erreur</numerusform>
            <numerusform>%n autres erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: read as %2</source>
        <translation>%1 : lu comme %2</translation>
    </message>
    <message>
        <source>%1: %2; clues from column %3, answers from column %4</source>
        <translation>%1 : %2 ; indices tirés de la colonne %3, réponses de la colonne %4</translation>
    </message>
    <message>
        <source>%1: to be played: %2</source>
        <translation>%1 : à jouer : %2</translation>
    </message>
    <message>
        <source>the game cannot play it</source>
        <translation>le jeu ne peut pas le jouer</translation>
    </message>
    <message>
        <source>the game can play it</source>
        <translation>le jeu peut le jouer</translation>
    </message>
</context>
<context>
    <name>quorinth::OptionColumns</name>
    <message>
        <source>the answers in column %1 are only numbers from %2 to %3, beside columns of options: they would be played as buttons named by those numbers instead of the options; title the option columns &quot;Answer 1&quot;, &quot;Answer 2&quot; ... and this one &quot;Correct answer&quot;, or choose the column that holds the answers</source>
        <translation>les réponses de la colonne %1 ne sont que des nombres de %2 à %3, à côté de colonnes d&apos;options : elles seraient jouées comme des boutons portant ces nombres au lieu des options ; intitulez les colonnes d&apos;options « Réponse 1 », « Réponse 2 »… et celle-ci « Bonne réponse », ou choisissez la colonne qui contient les réponses</translation>
    </message>
</context>
<context>
    <name>quorinth::QuestionBank</name>
    <message>
        <source>this question has more than one correct option; the first is the answer</source>
        <translation>cette question a plus d&apos;une option correcte ; la première est retenue comme réponse</translation>
    </message>
    <message numerus="yes">
        <source>%n questions are left out, of types a board of names cannot ask: %1</source>
        <comment>%n question is left out, of types a board of names cannot ask: %1</comment>
        <translation>
            <numerusform>%n question est laissée de côté, d&apos;un type qu&apos;une grille de noms ne peut pas poser : %1</numerusform>
            <numerusform>%n questions sont laissées de côté, de types qu&apos;une grille de noms ne peut pas poser : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorinth::RecordPlace</name>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
</context>
<context>
    <name>quorinth::RecordTable</name>
    <message>
        <source> (clue)</source>
        <translation> (indice)</translation>
    </message>
    <message>
        <source> (answer)</source>
        <translation> (réponse)</translation>
    </message>
</context>
<context>
    <name>quorinth::RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (%1)</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>impossible de lire</translation>
    </message>
    <message>
        <source>%1 MiB is too large for %2 (at most %3 MiB)</source>
        <translation>%1 Mio, c&apos;est trop gros pour %2 (au plus %3 Mio)</translation>
    </message>
</context>
<context>
    <name>quorinth::RuntimeError</name>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>%1 it: %2</source>
        <translation>%1 ce fichier : %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>an unexpected failure: %1</source>
        <translation>une panne inattendue : %1</translation>
    </message>
</context>
<context>
    <name>quorinth::SafeXml</name>
    <message>
        <source>it declares a document type (DTD) of its own, which is refused: its entities could expand without end</source>
        <translation>il déclare son propre type de document (DTD), ce qui est refusé : ses entités pourraient se développer sans fin</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes, far more than any real file has</source>
        <translation>un élément a plus de %1 attributs, bien plus qu&apos;aucun vrai fichier</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep, far deeper than any real file</source>
        <translation>des éléments imbriqués sur plus de %1 niveaux, bien plus qu&apos;aucun vrai fichier</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in force at once, far more than any real file has</source>
        <translation>plus de %1 déclarations d&apos;espaces de noms en vigueur à la fois, bien plus qu&apos;aucun vrai fichier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>quorinth::SetSplit</name>
    <message>
        <source>it holds no clue and answer to import</source>
        <translation>il ne contient aucun indice ni aucune réponse à importer</translation>
    </message>
    <message>
        <source>%1 different answers, and a game holds at most %2 (two boards of %3): split the list into files of at most %2 different answers each; the %4rd new answer begins at row %5</source>
        <translation>%1 réponses différentes, alors qu&apos;une partie en contient au plus %2 (deux grilles de %3) : partagez la liste en fichiers d&apos;au plus %2 réponses différentes chacun ; la %4e nouvelle réponse commence à la ligne %5</translation>
    </message>
    <message>
        <source>set %1 would hold %2 pairs (with %3 names); a set holds at most %4</source>
        <translation>la série %1 contiendrait %2 paires (avec %3 noms) ; une série en contient au plus %4</translation>
    </message>
</context>
<context>
    <name>quorinth::SheetCells</name>
    <message>
        <source>its cells add up to more than %1 MiB of text, far more than any quiz: it is too large to import</source>
        <translation>ses cellules totalisent plus de %1 Mio de texte, bien plus qu&apos;aucun quiz : il est trop gros pour être importé</translation>
    </message>
    <message>
        <source>its sheet %1 has more than %2 cells, far more than any quiz</source>
        <translation>sa feuille %1 a plus de %2 cellules, bien plus qu&apos;aucun quiz</translation>
    </message>
    <message>
        <source>its formula has no saved value; open the workbook in its spreadsheet program and save it again</source>
        <translation>sa formule n&apos;a pas de valeur enregistrée ; ouvrez le classeur dans son tableur et enregistrez-le de nouveau</translation>
    </message>
    <message>
        <source>it refers to shared text number %1, which the workbook does not have; the workbook is damaged</source>
        <translation>elle renvoie au texte partagé numéro %1, que le classeur n&apos;a pas ; le classeur est endommagé</translation>
    </message>
</context>
<context>
    <name>quorinth::StagedContent</name>
    <message>
        <source>cannot make</source>
        <translation>impossible de créer</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>cannot lock</source>
        <translation>impossible de verrouiller</translation>
    </message>
    <message>
        <source>cannot write in</source>
        <translation>impossible d&apos;écrire dans</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossible de remplacer</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryText</name>
    <message>
        <source>Missed at least once:</source>
        <translation>Manqués au moins une fois :</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Tous les indices ont été trouvés du premier coup.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>a missed clue, its answer and how many wrong tries it had</extracomment>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <translation>Indices : %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Trouvés du premier coup : %1</translation>
    </message>
    <message>
        <source>Wrong tries: %1</source>
        <translation>Erreurs : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong tries</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3.</source>
        <translation>Partie terminée. Indices : %1. Trouvés du premier coup : %2. Erreurs : %3.</translation>
    </message>
    <message>
        <source>cannot save the summary as</source>
        <translation>impossible d&apos;enregistrer le bilan sous</translation>
    </message>
</context>
<context>
    <name>quorinth::SummaryWindow</name>
    <message>
        <source>Quorinth: summary</source>
        <translation>Quorinth : bilan</translation>
    </message>
    <message>
        <source>Missed clues</source>
        <translation>Indices manqués</translation>
    </message>
    <message>
        <source>&amp;Play the missed clues</source>
        <translation>&amp;Rejouer les indices manqués</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Missed at least once:</source>
        <translation>&amp;Manqués au moins une fois :</translation>
    </message>
    <message>
        <source>Every clue was right at the first try.</source>
        <translation>Tous les indices ont été trouvés du premier coup.</translation>
    </message>
    <message>
        <source>The summary is on the clipboard.</source>
        <translation>Le bilan est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Save the missed clues</source>
        <translation>Enregistrer les indices manqués</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>missed-clues.csv</source>
        <translation>indices-manques.csv</translation>
    </message>
</context>
<context>
    <name>quorinth::TextDecoding</name>
    <message>
        <source>a NUL byte, which no text holds; save the file as UTF-8</source>
        <translation>un octet NUL, qu&apos;aucun texte ne contient ; enregistrez le fichier en UTF-8</translation>
    </message>
    <message>
        <source>byte %1 %2; save the file as UTF-8</source>
        <translation>l&apos;octet %1 %2 ; enregistrez le fichier en UTF-8</translation>
    </message>
    <message>
        <source>is not valid UTF-16</source>
        <translation>n&apos;est pas de l&apos;UTF-16 valide</translation>
    </message>
    <message>
        <source>looks like UTF-16 without a byte-order mark (a NUL byte at every other position); save it as UTF-8, or as &quot;Unicode&quot; with its byte-order mark</source>
        <translation>ressemble à de l&apos;UTF-16 sans indicateur d&apos;ordre des octets (un octet NUL une position sur deux) ; enregistrez-le en UTF-8, ou en « Unicode » avec son indicateur d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>is neither UTF-8 nor Windows-1252 text</source>
        <translation>n&apos;est ni du texte UTF-8 ni du Windows-1252</translation>
    </message>
</context>
<context>
    <name>quorinth::TextHazards</name>
    <message>
        <source>the name has a line end inside, which its button cannot show</source>
        <translation>le nom contient un saut de ligne, que son bouton ne peut pas afficher</translation>
    </message>
    <message>
        <source>the name has a control character (%1), which shows as a box or not at all</source>
        <translation>le nom contient un caractère de contrôle (%1), qui s&apos;affiche comme un carré ou pas du tout</translation>
    </message>
    <message>
        <source>the clue has a control character (%1), which shows as a box or not at all</source>
        <translation>l&apos;indice contient un caractère de contrôle (%1), qui s&apos;affiche comme un carré ou pas du tout</translation>
    </message>
    <message>
        <source>the name has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>le nom contient un caractère de contrôle bidirectionnel (%1), qui réordonne le texte autour de lui</translation>
    </message>
    <message>
        <source>the clue has a bidirectional control character (%1), which reorders the text around it</source>
        <translation>l&apos;indice contient un caractère de contrôle bidirectionnel (%1), qui réordonne le texte autour de lui</translation>
    </message>
</context>
<context>
    <name>quorinth::WorkbookSource</name>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>c&apos;est un document Word, pas un classeur</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>c&apos;est une présentation PowerPoint, pas un classeur</translation>
    </message>
    <message>
        <source>it is an Anki package (.apkg); in Anki, export the deck as &quot;Notes in Plain Text&quot; and open that</source>
        <translation>c&apos;est un paquet Anki (.apkg) ; dans Anki, exportez le paquet en « Notes en texte brut » et ouvrez ce fichier</translation>
    </message>
    <message>
        <source>it is an OpenDocument file other than a spreadsheet (%1)</source>
        <translation>c&apos;est un fichier OpenDocument qui n&apos;est pas un classeur (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive that holds no workbook</source>
        <translation>c&apos;est une archive ZIP qui ne contient aucun classeur</translation>
    </message>
    <message>
        <source>it is an encrypted ZIP archive (protected by a password)</source>
        <translation>c&apos;est une archive ZIP chiffrée (protégée par un mot de passe)</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsWorkbook</name>
    <message>
        <source>it is an encrypted workbook (protected by a password); save it without a password</source>
        <translation>c&apos;est un classeur chiffré (protégé par un mot de passe) ; enregistrez-le sans mot de passe</translation>
    </message>
    <message>
        <source>an Excel 97-2003 workbook (.xls)</source>
        <translation>un classeur Excel 97-2003 (.xls)</translation>
    </message>
    <message>
        <source>an Excel 5.0/95 workbook (.xls)</source>
        <translation>un classeur Excel 5.0/95 (.xls)</translation>
    </message>
    <message>
        <source>its sheet %1 is said to begin inside another part</source>
        <translation>sa feuille %1 est censée commencer à l&apos;intérieur d&apos;une autre partie</translation>
    </message>
    <message>
        <source>it is an Excel 4 (or older) workbook: save it in a newer format</source>
        <translation>c&apos;est un classeur Excel 4 (ou plus ancien) : enregistrez-le dans un format plus récent</translation>
    </message>
    <message>
        <source>it does not begin as a workbook does</source>
        <translation>il ne commence pas comme un classeur</translation>
    </message>
    <message>
        <source>its list of sheets has no end</source>
        <translation>sa liste de feuilles n&apos;a pas de fin</translation>
    </message>
    <message>
        <source>its sheet %1 is not where the workbook says</source>
        <translation>sa feuille %1 n&apos;est pas là où le classeur l&apos;indique</translation>
    </message>
    <message>
        <source>its sheet %1 has no end</source>
        <translation>sa feuille %1 n&apos;a pas de fin</translation>
    </message>
    <message>
        <source>a row of numbers has the wrong length</source>
        <translation>une ligne de nombres n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>it is a Word document, not a workbook</source>
        <translation>c&apos;est un document Word, pas un classeur</translation>
    </message>
    <message>
        <source>it is a PowerPoint presentation, not a workbook</source>
        <translation>c&apos;est une présentation PowerPoint, pas un classeur</translation>
    </message>
    <message>
        <source>it is an Office file that holds no workbook</source>
        <translation>c&apos;est un fichier Office qui ne contient aucun classeur</translation>
    </message>
</context>
<context>
    <name>quorinth::XlsxWorkbook</name>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>un classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <source>its sheet %1 has a row numbered %2, past the last row a sheet can have (%3)</source>
        <translation>sa feuille %1 a une ligne numérotée %2, au-delà de la dernière ligne qu&apos;une feuille puisse avoir (%3)</translation>
    </message>
</context>
<context>
    <name>quorinth::ZipArchive</name>
    <message>
        <source>it is a damaged or incomplete ZIP archive (%1)</source>
        <translation>c&apos;est une archive ZIP endommagée ou incomplète (%1)</translation>
    </message>
    <message>
        <source>its part %1 has no size in the ZIP directory</source>
        <translation>sa partie %1 n&apos;a pas de taille dans le répertoire ZIP</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2, far more than any quiz (at most %3 for the parts read); it may be a ZIP bomb</source>
        <translation>sa partie %1 se décompresse en %2, bien plus qu&apos;aucun quiz (au plus %3 pour les parties lues) ; c&apos;est peut-être une bombe ZIP</translation>
    </message>
    <message>
        <source>its part %1 cannot be unpacked (%2)</source>
        <translation>sa partie %1 ne peut pas être décompressée (%2)</translation>
    </message>
    <message>
        <source>its part %1 does not unpack to the size its ZIP directory gives</source>
        <translation>sa partie %1 ne se décompresse pas à la taille qu&apos;indique son répertoire ZIP</translation>
    </message>
</context>
<context>
    <name>quorinth::main</name>
    <message>
        <source>--zoom %1 does not fit the screen&apos;s free area of %2 x %3 pixels: zoom %4 instead</source>
        <translation>--zoom %1 ne tient pas dans l&apos;espace libre de l&apos;écran, %2 x %3 pixels : zoom %4 à la place</translation>
    </message>
    <message>
        <source>--zoom fit cannot measure the screen here: the window keeps its size</source>
        <translation>--zoom fit ne peut pas mesurer l&apos;écran ici : la fenêtre garde sa taille</translation>
    </message>
    <message>
        <source>cannot tell the program&apos;s own folder from /proc/self/exe: its content and modules are not looked for beside it</source>
        <translation>impossible de connaître le dossier du programme par /proc/self/exe : son contenu et ses modules ne sont pas cherchés à côté de lui</translation>
    </message>
</context>
</TS>
