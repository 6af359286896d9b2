<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Too many blank cards (%1); at most %2 can be added</source>
        <translation>Trop de cartes vierges (%1) ; on peut en ajouter %2 au plus</translation>
    </message>
    <message>
        <source>not a saved reading: it names no cards</source>
        <translation>ce n’est pas un tirage enregistré : il ne nomme aucune carte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The page is too large or too deeply nested to be read</source>
        <translation>La page est trop grande ou trop profondément imbriquée pour être lue</translation>
    </message>
    <message>
        <source>The page&apos;s pictures are too large to be put into one page</source>
        <translation>Les images de la page sont trop grandes pour tenir dans une seule page</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to read (%2; at most %3)</source>
        <translation>Le fichier « %1 » est trop volumineux pour être lu (%2 ; au plus %3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: an entry has no name</source>
        <translation>Impossible de décompresser « %1 » : une entrée n’a pas de nom</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has a control character in its name</source>
        <translation>Impossible de décompresser « %1 » : le nom de l’entrée « %2 » contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an absolute path</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » a un chemin absolu</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; uses &quot;\&quot; between its parts</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » sépare ses parties par « \ »</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; names a drive</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » désigne un lecteur</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; goes up out of its folder</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » sort de son dossier</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an empty or &quot;.&quot; part</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » a une partie vide ou « . »</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read (%2)</source>
        <translation>Impossible de décompresser « %1 » : ce n’est pas une archive zip lisible (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged (%2)</source>
        <translation>Impossible de décompresser « %1 » : elle est endommagée (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it holds more than %2 entries</source>
        <translation>Impossible de décompresser « %1 » : elle contient plus de %2 entrées</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is a link</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » est un lien</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is neither a file nor a folder</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » n’est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is encrypted</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » est chiffrée</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: two entries are named &quot;%2&quot;</source>
        <translation>Impossible de décompresser « %1 » : deux entrées s’appellent « %2 »</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; lies in the file &quot;%3&quot;</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » se trouve dans le fichier « %3 »</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged (%3)</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » est endommagée (%3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2</source>
        <translation>Impossible de décompresser « %1 » : décompressée, elle dépasse %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2 times its own size</source>
        <translation>Impossible de décompresser « %1 » : décompressée, elle dépasse %2 fois sa propre taille</translation>
    </message>
    <message>
        <source>A zip archive holds at most 65,535 entries</source>
        <translation>Une archive zip contient au plus 65 535 entrées</translation>
    </message>
    <message>
        <source>A zip archive holds at most 4 GB</source>
        <translation>Une archive zip contient au plus 4 Go</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: its manifest cannot be read (%2)</source>
        <translation>La sauvegarde « %1 » est endommagée : son manifeste est illisible (%2)</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made by a later version of the program (format %2); this version reads format %3 and earlier</source>
        <translation>La sauvegarde « %1 » a été créée par une version plus récente du programme (format %2) ; cette version lit le format %3 et les précédents</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has no manifest: it was not made by this program, or it is damaged</source>
        <translation>La sauvegarde « %1 » n’a pas de manifeste : elle n’a pas été créée par ce programme, ou elle est endommagée</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds &quot;%2&quot;, which is no part of a backup</source>
        <translation>La sauvegarde « %1 » contient « %2 », qui ne fait pas partie d’une sauvegarde</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; is missing</source>
        <translation>La sauvegarde « %1 » est endommagée : le fichier « %2 » manque</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; differs from its manifest</source>
        <translation>La sauvegarde « %1 » est endommagée : le fichier « %2 » ne correspond pas à son manifeste</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds the file &quot;%2&quot;, which its manifest does not list</source>
        <translation>La sauvegarde « %1 » contient le fichier « %2 », que son manifeste ne mentionne pas</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash</source>
        <translation>Impossible de mettre « %1 » à la corbeille</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no meanings file: %2</source>
        <translation>Le fichier « %1 » n’est pas un fichier de significations : %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read</source>
        <translation>Impossible de décompresser « %1 » : ce n’est pas une archive zip lisible</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged</source>
        <translation>Impossible de décompresser « %1 » : elle est endommagée</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged</source>
        <translation>Impossible de décompresser « %1 » : l’entrée « %2 » est endommagée</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; is too large (%2; a photo can be at most %3)</source>
        <translation>La photo « %1 » est trop volumineuse (%2 ; une photo peut faire au plus %3)</translation>
    </message>
    <message>
        <source>The file has more than %1 columns: it is no journal table</source>
        <translation>Le fichier a plus de %1 colonnes : ce n’est pas un tableau de journal</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts</source>
        <translation>Le fichier a plus de %1 lignes ; importez-le en plusieurs parties</translation>
    </message>
    <message>
        <source>A field of the file is longer than %1 bytes: it is no journal table</source>
        <translation>Un champ du fichier dépasse %1 octets : ce n’est pas un tableau de journal</translation>
    </message>
    <message>
        <source>The file is too large to import (at most %1 bytes)</source>
        <translation>Le fichier est trop volumineux pour être importé (au plus %1 octets)</translation>
    </message>
    <message>
        <source>The file is no CSV table: it holds binary data</source>
        <translation>Le fichier n’est pas un tableau CSV : il contient des données binaires</translation>
    </message>
    <message>
        <source>The file is no CSV table: no line of it holds columns separated by commas, semicolons or tabs</source>
        <translation>Le fichier n’est pas un tableau CSV : aucune ligne n’a de colonnes séparées par des virgules, des points-virgules ou des tabulations</translation>
    </message>
    <message>
        <source>The file is no CSV table: a quoted field is not closed</source>
        <translation>Le fichier n’est pas un tableau CSV : un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>No spread is named</source>
        <translation>Aucun tirage n’est indiqué</translation>
    </message>
    <message>
        <source>No date is named</source>
        <translation>Aucune date n’est indiquée</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; cannot be read</source>
        <translation>La date « %1 » est illisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no card</source>
        <translation>« %1 » n’est pas une carte</translation>
    </message>
    <message>
        <source>No cards are named</source>
        <translation>Aucune carte n’est indiquée</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions, and %3 cards are named</source>
        <translation>Le tirage « %1 » a %2 positions, et %3 cartes sont indiquées</translation>
    </message>
    <message>
        <source>The outcome &quot;%1&quot; is none of came true, partly, did not</source>
        <translation>L’issue « %1 » n’est aucune de came true, partly, did not</translation>
    </message>
    <message>
        <source>The rating &quot;%1&quot; is not 1 to 5</source>
        <translation>La note « %1 » n’est pas de 1 à 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says neither yes nor no</source>
        <translation>« %1 » ne dit ni oui ni non</translation>
    </message>
</context>
<context>
    <name>CardGroupName</name>
    <message>
        <source>Major</source>
        <translation>Majeurs</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Deniers</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
</context>
<context>
    <name>ChanceText</name>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
</context>
<context>
    <name>ContentStart</name>
    <message>
        <source>The spreads and card texts also come in English.

Add them beside yours? Nothing of yours is replaced or removed. The default card titles and the names on the cards of the Celestine deck become English.</source>
        <translation>Les tirages et les significations des cartes existent aussi en français.

Les ajouter à côté des vôtres ? Rien de ce qui vous appartient n’est remplacé ni supprimé. Les noms des cartes par défaut et ceux inscrits sur les cartes du jeu Celestine passeront en français.</translation>
    </message>
</context>
<context>
    <name>DeckPictures</name>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>L’image JPEG est endommagée.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, larger than any card picture (at most %3 pixels a side and %4 million pixels).</source>
        <translation>L’image fait %1 × %2 pixels, plus qu’aucune image de carte (au plus %3 pixels de côté et %4 millions de pixels).</translation>
    </message>
    <message>
        <source>Compressed SVG pictures are not read; save it as plain SVG.</source>
        <translation>Les images SVG compressées ne sont pas lues ; enregistrez-la en SVG simple.</translation>
    </message>
    <message>
        <source>The SVG picture refers to &quot;%1&quot; outside itself, so it is not drawn.</source>
        <translation>L’image SVG renvoie à « %1 » hors d’elle-même ; elle n’est donc pas dessinée.</translation>
    </message>
    <message>
        <source>The SVG picture declares entities, so it is not drawn.</source>
        <translation>L’image SVG déclare des entités ; elle n’est donc pas dessinée.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: %1 (line %2).</source>
        <translation>Impossible de lire l’image SVG : %1 (ligne %2).</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Le format de l’image est inconnu.</translation>
    </message>
</context>
<context>
    <name>DeckViewPage</name>
    <message>
        <source>Trumps</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Fire Suit</source>
        <translation>Suite du Feu</translation>
    </message>
    <message>
        <source>Water Suit</source>
        <translation>Suite de l’Eau</translation>
    </message>
    <message>
        <source>Air Suit</source>
        <translation>Suite de l’Air</translation>
    </message>
    <message>
        <source>Earth Suit</source>
        <translation>Suite de la Terre</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Deck File…</source>
        <translation>Fichier de jeu…</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Justesse</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humeur</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Non réalisé</translation>
    </message>
</context>
<context>
    <name>JournalMarkdown</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartes supplémentaires</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>à l’endroit</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>renversée</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vierge</translation>
    </message>
</context>
<context>
    <name>JpegImage</name>
    <message>
        <source>The JPEG picture is empty.</source>
        <translation>L’image JPEG est vide.</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>L’image JPEG est endommagée.</translation>
    </message>
    <message>
        <source>The JPEG picture is too large to decode.</source>
        <translation>L’image JPEG est trop grande pour être décodée.</translation>
    </message>
    <message>
        <source>The JPEG picture is cut short: its file ends before the picture does.</source>
        <translation>L’image JPEG est tronquée : son fichier s’arrête avant l’image.</translation>
    </message>
</context>
<context>
    <name>LinkTarget</name>
    <message>
        <source>No program on this desktop opens &quot;%1&quot;.</source>
        <translation>Aucun programme de ce bureau n’ouvre « %1 ».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>What to do?</source>
        <translation>Que faire ?</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>PhotoImage</name>
    <message>
        <source>The compressed picture would inflate to more than %1, so it is not drawn.</source>
        <translation>L&apos;image compressée dépasserait %1 une fois décompressée ; elle n&apos;est donc pas affichée.</translation>
    </message>
    <message>
        <source>The compressed picture is damaged.</source>
        <translation>L&apos;image compressée est endommagée.</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Le format de l&apos;image est inconnu.</translation>
    </message>
    <message>
        <source>The SVG picture is larger than %1, so it is not drawn.</source>
        <translation>L&apos;image SVG dépasse %1 ; elle n&apos;est donc pas affichée.</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Assembly Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programme %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; its cards, texts and spreads too.</source>
        <translation>Logiciel libre sous licence GNU GPL, version 3 ou ultérieure ; ses cartes, textes et tirages aussi.</translation>
    </message>
    <message>
        <source>Sibylon - tarot readings on your desktop, Assembly Version %1</source>
        <translation>Sibylon – le tarot sur votre ordinateur, version %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>Cannot keep the interface language in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer la langue de l’interface dans « %1 ».</translation>
    </message>
    <message>
        <source>Cannot keep the theme in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer le thème dans « %1 ».</translation>
    </message>
    <message>
        <source>Cannot keep your answer in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer votre réponse dans « %1 ».</translation>
    </message>
    <message>
        <source>Cannot keep your choice in &quot;%1&quot;.</source>
        <translation>Impossible d’enregistrer votre choix dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>TitleAlternatives</name>
    <message>
        <source>The Magician</source>
        <translation>Le Magicien</translation>
    </message>
    <message>
        <source>The Mage</source>
        <translation>Le Mage</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Grande Prêtresse</translation>
    </message>
    <message>
        <source>The Popess</source>
        <translation>La Papesse</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L&apos;Impératrice</translation>
    </message>
    <message>
        <source>The Nature</source>
        <translation>La Nature</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>L&apos;Empereur</translation>
    </message>
    <message>
        <source>The Master</source>
        <translation>Le Maître</translation>
    </message>
    <message>
        <source>The High Priest</source>
        <translation>Le Grand Prêtre</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Le Hiérophante</translation>
    </message>
    <message>
        <source>The Pope</source>
        <translation>Le Pape</translation>
    </message>
    <message>
        <source>The Lover</source>
        <translation>L&apos;Amoureux</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Les Amoureux</translation>
    </message>
    <message>
        <source>The Two Ways</source>
        <translation>Les Deux Chemins</translation>
    </message>
    <message>
        <source>The Two Roads</source>
        <translation>Les Deux Routes</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <source>The Cart</source>
        <translation>La Charrette</translation>
    </message>
    <message>
        <source>The Victory</source>
        <translation>La Victoire</translation>
    </message>
    <message>
        <source>The Triumph</source>
        <translation>Le Triomphe</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>L&apos;Ajustement</translation>
    </message>
    <message>
        <source>Karma</source>
        <translation>Le Karma</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L&apos;Ermite</translation>
    </message>
    <message>
        <source>The Inner Light</source>
        <translation>La Lumière intérieure</translation>
    </message>
    <message>
        <source>The Wheel of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <source>The Wheel</source>
        <translation>La Roue</translation>
    </message>
    <message>
        <source>The Fortune</source>
        <translation>La Fortune</translation>
    </message>
    <message>
        <source>The Force</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>Lust</source>
        <translation>La Passion</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Mort</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Tempérance</translation>
    </message>
    <message>
        <source>The Harmony</source>
        <translation>L&apos;Harmonie</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>L&apos;Art</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Tour</translation>
    </message>
    <message>
        <source>The House of God</source>
        <translation>La Maison Dieu</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>L&apos;Étoile</translation>
    </message>
    <message>
        <source>The Stars</source>
        <translation>Les Étoiles</translation>
    </message>
    <message>
        <source>The Hope</source>
        <translation>L&apos;Espérance</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Râ</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Le Jugement</translation>
    </message>
    <message>
        <source>The Judgement Day</source>
        <translation>Le Jour du Jugement</translation>
    </message>
    <message>
        <source>The Last Judgement</source>
        <translation>Le Jugement dernier</translation>
    </message>
    <message>
        <source>The Aeon</source>
        <translation>L&apos;Éon</translation>
    </message>
    <message>
        <source>Resurrection</source>
        <translation>La Résurrection</translation>
    </message>
    <message>
        <source>Rejuvenation</source>
        <translation>Le Renouveau</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>Le Mat</translation>
    </message>
    <message>
        <source>The Foolish Man</source>
        <translation>Le Fou</translation>
    </message>
    <message>
        <source>The Madman</source>
        <translation>L&apos;Insensé</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Le Monde</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>L&apos;Univers</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>Princesse</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Knave</source>
        <translation>Écuyer</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Fille</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Sœur</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>Prince</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Frère</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reine</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>de Bâtons</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>de Baguettes</translation>
    </message>
    <message>
        <source>Staffs</source>
        <translation>de Sceptres</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>de Terre</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>de Coupes</translation>
    </message>
    <message>
        <source>Chalices</source>
        <translation>de Calices</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>d&apos;Eau</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>d&apos;Épées</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>de Piques</translation>
    </message>
    <message>
        <source>Knifes</source>
        <translation>de Couteaux</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>de Vent</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>d&apos;Air</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>de Deniers</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>de Disques</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>de Pentacles</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>de Sphères</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>de Carreaux</translation>
    </message>
</context>
<context>
    <name>WorkerProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sibylon::AboutPage</name>
    <message>
        <source>Sibylon User Guide</source>
        <translation>Guide de Sibylon</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Composants :</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language: english</source>
        <translation>Langue : français</translation>
    </message>
    <message>
        <source>Library %1</source>
        <translation>Bibliothèque %1</translation>
    </message>
    <message>
        <source>Card Descriptions Editor %1</source>
        <translation>Éditeur des significations %1</translation>
    </message>
    <message>
        <source>Card Titles Editor %1</source>
        <translation>Éditeur des noms de cartes %1</translation>
    </message>
    <message>
        <source>Card Spreads Editor %1</source>
        <translation>Éditeur des tirages %1</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>Base de données %1</translation>
    </message>
</context>
<context>
    <name>sibylon::CardDecksPage</name>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Voir / changer de jeu de tarot</translation>
    </message>
    <message>
        <source>Deck information</source>
        <translation>Informations sur le jeu</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Importer un jeu…</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Supprimer le jeu</translation>
    </message>
    <message>
        <source>The last deck cannot be removed: readings need a deck.</source>
        <translation>Le dernier jeu ne peut pas être supprimé : les tirages ont besoin d’un jeu.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Auteur : %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Provenance : %1</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importé depuis %1</translation>
    </message>
    <message>
        <source>Remove the deck &quot;%1&quot; with all its pictures?</source>
        <translation>Supprimer le jeu « %1 » et toutes ses images ?</translation>
    </message>
    <message>
        <source>Cannot remove the deck &quot;%1&quot;. %2</source>
        <translation>Impossible de supprimer le jeu « %1 ». %2</translation>
    </message>
    <message>
        <source>Export Deck…</source>
        <translation>Exporter le jeu…</translation>
    </message>
    <message>
        <source>Saves the selected deck as one deck file that other tarot programs open</source>
        <translation>Enregistre le jeu choisi dans un seul fichier de jeu que d’autres programmes de tarot ouvrent</translation>
    </message>
</context>
<context>
    <name>sibylon::CardLibraryDialog</name>
    <message>
        <source>reversed</source>
        <translation>renversée</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vierge</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>à l’endroit</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Bibliothèque des cartes</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Your own notes on this card, kept as you type:</source>
        <translation>Vos propres notes sur cette carte, gardées au fil de la frappe :</translation>
    </message>
    <message>
        <source>Card notes</source>
        <translation>Notes sur la carte</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Find a card:</source>
        <translation>&amp;Trouver une carte :</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Trouver une carte</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Daily Card</source>
        <translation>Carte du jour</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Import Meanings…</source>
        <translation>Importer des significations…</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Importer des significations</translation>
    </message>
    <message>
        <source>Export Meanings…</source>
        <translation>Exporter les significations…</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Exporter les significations</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>À l’endroit</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Renversée</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Card texts</source>
        <translation>Textes de la carte</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Edit the card&apos;s texts</source>
        <translation>Modifier les textes de la carte</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Historique de la carte</translation>
    </message>
    <message>
        <source>Readings with this card</source>
        <translation>Tirages avec cette carte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>As it fell</source>
        <translation>Comment elle est tombée</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Calendrier des tirages</translation>
    </message>
    <message>
        <source>Readings of the day</source>
        <translation>Tirages du jour</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(pas d’image)</translation>
    </message>
    <message>
        <source>In this deck:</source>
        <translation>Dans ce jeu :</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Reversed:</source>
        <translation>Renversée :</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Élément :</translation>
    </message>
    <message>
        <source>Astrology:</source>
        <translation>Astrologie :</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Hebrew letter:</source>
        <translation>Lettre hébraïque :</translation>
    </message>
    <message>
        <source>Texts from &quot;%1&quot;, licence: %2.</source>
        <translation>Textes tirés de « %1 », licence : %2.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>non indiquée</translation>
    </message>
    <message>
        <source>This card has not fallen in any stored reading yet.</source>
        <translation>Cette carte n’est encore tombée dans aucun tirage enregistré.</translation>
    </message>
    <message>
        <source>Fell in %1 of %2 stored readings (upright: %3, reversed: %4). By chance alone: about %5.</source>
        <translation>Tombée dans %1 des %2 tirages enregistrés (à l’endroit : %3, renversée : %4). Par le seul hasard : environ %5.</translation>
    </message>
    <message>
        <source>First: %1. Last: %2.</source>
        <translation>Première fois : %1. Dernière fois : %2.</translation>
    </message>
    <message>
        <source>Where it fell:</source>
        <translation>Où elle est tombée :</translation>
    </message>
    <message>
        <source>%1, position %2 (%3): %4</source>
        <translation>%1, position %2 (%3) : %4</translation>
    </message>
    <message>
        <source>%1, position %2: %3</source>
        <translation>%1, position %2 : %3</translation>
    </message>
    <message>
        <source>Fell most beside:</source>
        <translation>Tombée le plus souvent à côté de :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 in position %2</source>
        <translation>%1 en position %2</translation>
    </message>
    <message>
        <source>Daily cards in a row: %1 now, %2 at most. Bold days have readings, shaded ones a daily card.</source>
        <translation>Cartes du jour d’affilée : %1 en ce moment, %2 au plus. Les jours en gras ont des tirages, les jours ombrés une carte du jour.</translation>
    </message>
    <message>
        <source>Learned: %1 of %2. Due today: %3.</source>
        <translation>Apprises : %1 sur %2. À revoir aujourd’hui : %3.</translation>
    </message>
    <message>
        <source>The practice progress cannot be read: %1</source>
        <translation>La progression des exercices ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>More often than chance, beyond doubt (%1 over all the cards).</source>
        <translation>Plus souvent que le hasard, sans doute possible (%1 sur l’ensemble des cartes).</translation>
    </message>
    <message>
        <source>Not more often than chance can explain (%1 over all the cards).</source>
        <translation>Pas plus souvent que le hasard ne peut l’expliquer (%1 sur l’ensemble des cartes).</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personnalité</translation>
    </message>
    <message>
        <source>Approach</source>
        <translation>Approche</translation>
    </message>
    <message>
        <source>Affirmation</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relations</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Spirituality</source>
        <translation>Spiritualité</translation>
    </message>
    <message>
        <source>Personal growth</source>
        <translation>Développement personnel</translation>
    </message>
    <message>
        <source>Fortune telling</source>
        <translation>Divination</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>From the source</source>
        <translation>De la source</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Lecture du journal…</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictDialog</name>
    <message>
        <source>A sync tool kept two versions of this file. Lines that only one of them holds are highlighted. Keep one of them; the other goes to the trash.</source>
        <translation>Un outil de synchronisation a gardé deux versions de ce fichier. Les lignes qu’une seule d’entre elles contient sont surlignées. Gardez-en une ; l’autre va à la corbeille.</translation>
    </message>
    <message>
        <source>This version (%1)</source>
        <translation>Cette version (%1)</translation>
    </message>
    <message>
        <source>Other version (%1)</source>
        <translation>Autre version (%1)</translation>
    </message>
    <message>
        <source>Keep This Version</source>
        <translation>Garder cette version</translation>
    </message>
    <message>
        <source>Keep Other Version</source>
        <translation>Garder l’autre version</translation>
    </message>
    <message>
        <source>Merge Both</source>
        <translation>Fusionner les deux</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading. Lines that only one of them holds are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each. What is not kept goes to the trash.</source>
        <translation>Un outil de synchronisation a gardé deux versions de ce tirage. Les lignes qu’une seule d’entre elles contient sont surlignées. Gardez-en une, ou fusionnez les deux : le tirage garde les notes, cartes supplémentaires, étiquettes et photos de chacune. Ce qui n’est pas gardé va à la corbeille.</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (renversée)</translation>
    </message>
    <message>
        <source> (blank)</source>
        <translation> (vierge)</translation>
    </message>
    <message>
        <source>%1, extra: %2</source>
        <translation>%1, en plus : %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Non réalisé</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Non noté</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Justesse</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humeur</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Fields of the two versions</source>
        <translation>Champs des deux versions</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Diffère</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (diffère)</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading; the fields that differ are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each, and where the two hold different outcomes, ratings, moods or corrections, this version&apos;s stays and a note records the other&apos;s. What is not kept goes to the trash.</source>
        <translation>Un outil de synchronisation a gardé deux versions de ce tirage ; les champs qui diffèrent sont surlignés. Gardez-en une, ou fusionnez les deux : le tirage garde les notes, cartes supplémentaires, étiquettes et photos de chacune, et là où les deux ont une issue, une note, une humeur ou une correction différentes, celle de cette version reste et une note consigne celle de l’autre. Ce qui n’est pas gardé va à la corbeille.</translation>
    </message>
    <message>
        <source>Show Raw Text</source>
        <translation>Afficher le texte brut</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictMarks</name>
    <message>
        <source>%1 (Conflict)</source>
        <translation>%1 (conflit)</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Résoudre le conflit…</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, conflit</translation>
    </message>
</context>
<context>
    <name>sibylon::DatabasePage</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Défaire : %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Résoudre le conflit…</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this reading beside it.</source>
        <translation>Conflit : un outil de synchronisation a gardé une autre version de ce tirage à côté.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportDialog</name>
    <message>
        <source>this program&apos;s own layout (normal/, reversed/, blank/)</source>
        <translation>la disposition propre à ce programme (normal/, reversed/, blank/)</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures beside deck.toml</source>
        <translation>format de jeu ouvert (deck.toml), images à côté de deck.toml</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures from %1/</source>
        <translation>format de jeu ouvert (deck.toml), images dans %1/</translation>
    </message>
    <message>
        <source>one folder numbered %1-%2 in the traditional order</source>
        <translation>un dossier numéroté de %1 à %2 dans l’ordre traditionnel</translation>
    </message>
    <message>
        <source>one folder named by card</source>
        <translation>un dossier nommé d’après les cartes</translation>
    </message>
    <message>
        <source>no card pictures recognised</source>
        <translation>aucune image de carte reconnue</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Importer un jeu</translation>
    </message>
    <message>
        <source>Deck folder:</source>
        <translation>Dossier du jeu :</translation>
    </message>
    <message>
        <source>Deck folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Nom du jeu :</translation>
    </message>
    <message>
        <source>Deck name</source>
        <translation>Nom du jeu</translation>
    </message>
    <message>
        <source>Trump order:</source>
        <translation>Ordre des atouts :</translation>
    </message>
    <message>
        <source>Strength VIII, Justice XI</source>
        <translation>La Force VIII, la Justice XI</translation>
    </message>
    <message>
        <source>Justice VIII, Strength XI</source>
        <translation>La Justice VIII, la Force XI</translation>
    </message>
    <message>
        <source>Trump order</source>
        <translation>Ordre des atouts</translation>
    </message>
    <message>
        <source>How the deck numbers Strength and Justice; the program&apos;s card 8 is always Justice and card 11 Force.</source>
        <translation>Comment le jeu numérote la Force et la Justice ; dans le programme, la carte 8 est toujours la Justice et la carte 11 la Force.</translation>
    </message>
    <message>
        <source>Fill missing cards with the blank card</source>
        <translation>Remplacer les cartes manquantes par la carte vierge</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Cartes et leurs images</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>In the deck</source>
        <translation>Dans le jeu</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progression de l’import</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(blank card)</source>
        <translation>(carte vierge)</translation>
    </message>
    <message>
        <source>%1 - cannot be read: %2</source>
        <translation>%1 – illisible : %2</translation>
    </message>
    <message>
        <source>no card back: a plain card of the deck&apos;s size</source>
        <translation>pas de dos : une carte unie à la taille du jeu</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d’image</translation>
    </message>
    <message>
        <source> (reversed: %1)</source>
        <translation> (renversée : %1)</translation>
    </message>
    <message>
        <source>Choose the folder that holds the card pictures.</source>
        <translation>Choisissez le dossier qui contient les images des cartes.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Trouvé : %1.</translation>
    </message>
    <message>
        <source>%1 of 78 cards have a picture.</source>
        <translation>%1 cartes sur 78 ont une image.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <translation>Sans image : %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>cards</comment>
        <translation>Illisibles : %1.</translation>
    </message>
    <message>
        <source>Add the pictures, or choose to fill these cards with the blank card.</source>
        <translation>Ajoutez les images, ou choisissez de remplacer ces cartes par la carte vierge.</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Non utilisés : %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>one file</comment>
        <translation>Illisible : %1.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Lecture des images…</translation>
    </message>
    <message>
        <source>Cards without a picture that can be read: %1. Add their pictures to the folder, or choose &quot;Fill missing cards with the blank card&quot;.</source>
        <translation>Cartes sans image lisible : %1. Ajoutez leurs images au dossier, ou choisissez « Remplacer les cartes manquantes par la carte vierge ».</translation>
    </message>
    <message>
        <source>A deck named &quot;%1&quot; exists already.
Replace it with the imported deck?</source>
        <translation>Un jeu nommé « %1 » existe déjà.
Le remplacer par le jeu importé ?</translation>
    </message>
    <message>
        <source>Writing the deck...</source>
        <translation>Écriture du jeu…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was written.</source>
        <translation>L’import a été annulé ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Impossible de lire le dossier.</translation>
    </message>
    <message>
        <source>A folder of card pictures or a deck file: type it and press Enter, or choose it</source>
        <translation>Un dossier d’images de cartes ou un fichier de jeu : tapez-le et appuyez sur Entrée, ou choisissez-le</translation>
    </message>
    <message>
        <source>Installed decks:</source>
        <translation>Jeux installés :</translation>
    </message>
    <message>
        <source>Installed decks</source>
        <translation>Jeux installés</translation>
    </message>
    <message>
        <source>Decks installed for every tarot program on this computer</source>
        <translation>Jeux installés sur cet ordinateur pour tous les programmes de tarot</translation>
    </message>
    <message>
        <source>Looking for installed decks…</source>
        <translation>Recherche des jeux installés…</translation>
    </message>
    <message>
        <source>Deck files (*%1 *.zip)</source>
        <translation>Fichiers de jeu (*%1 *.zip)</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Impossible de lire l’image.</translation>
    </message>
    <message>
        <source>No decks are installed for every program</source>
        <translation>Aucun jeu n’est installé pour tous les programmes</translation>
    </message>
    <message>
        <source>Choose a deck (%1 installed)</source>
        <translation>Choisissez un jeu (%1 installés)</translation>
    </message>
    <message>
        <source> - its deck.toml cannot be read</source>
        <translation> – son deck.toml est illisible</translation>
    </message>
    <message>
        <source>no picture: the deck leaves this card out</source>
        <translation>pas d’image : le jeu omet cette carte</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>%1, in the deck file %2</source>
        <translation>%1, dans le fichier de jeu %2</translation>
    </message>
    <message>
        <source>The deck leaves out: %1.</source>
        <translation>Le jeu omet : %1.</translation>
    </message>
    <message>
        <source>The folder holds more than %1 files or %2 folders: nothing is imported from it. Choose the folder that holds the deck itself.</source>
        <translation>Le dossier contient plus de %1 fichiers ou %2 dossiers : rien n’en est importé. Choisissez le dossier qui contient le jeu lui-même.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportJob</name>
    <message>
        <source>Card %1 has no picture that can be read.</source>
        <translation>La carte %1 n’a pas d’image lisible.</translation>
    </message>
    <message>
        <source>The card %1 could not be written.</source>
        <translation>La carte %1 n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The deck could not be written.</source>
        <translation>Le jeu n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>sibylon::DescriptionsEditorPage</name>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Carte à l’endroit</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Carte renversée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>Remarque : pour que vos propres significations apparaissent dans les tirages, choisissez l’option « Custom » dans la page Préférences.</translation>
    </message>
</context>
<context>
    <name>sibylon::EnterCardsDialog</name>
    <message>
        <source>Enter Cards: %1</source>
        <translation>Saisir les cartes : %1</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table du tirage</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Carte :</translation>
    </message>
    <message>
        <source>Title, number or suit</source>
        <translation>Nom, numéro ou couleur</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Cartes trouvées</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Renversée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Position %1 of %2: %3</source>
        <translation>Position %1 sur %2 : %3</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (renversée)</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Libellé :</translation>
    </message>
    <message>
        <source>Clarifier, significator, jumped from the deck…</source>
        <translation>Clarification, significateur, sortie du jeu…</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Type the card, then Enter.</source>
        <translation>Tapez la carte, puis Entrée.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisie : %1</translation>
    </message>
</context>
<context>
    <name>sibylon::HtmlView</name>
    <message>
        <source>Save HTML</source>
        <translation>Enregistrer en HTML</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Pages web (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Tirage enregistré sous %1.</translation>
    </message>
    <message>
        <source>Saved the page as %1.</source>
        <translation>Page enregistrée sous %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalCharts</name>
    <message>
        <source>Cards that returned most</source>
        <translation>Cartes les plus fréquentes</translation>
    </message>
    <message>
        <source>Major cards and suits</source>
        <translation>Arcanes majeurs et couleurs</translation>
    </message>
    <message>
        <source>Readings per month</source>
        <translation>Tirages par mois</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Attendu par hasard</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Toutes les années</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportDialog</name>
    <message>
        <source>Not imported</source>
        <translation>Non importé</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartes supplémentaires</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Ce qu’il en fut</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humeur</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Import Readings</source>
        <translation>Importer des tirages</translation>
    </message>
    <message>
        <source>Each row of “%1” becomes a stored reading. Choose above each column what it holds. Rows with problems are not imported; nothing is stored until you press Import.</source>
        <translation>Chaque ligne de « %1 » devient un tirage enregistré. Choisissez au-dessus de chaque colonne ce qu’elle contient. Les lignes qui posent problème ne sont pas importées ; rien n’est enregistré avant que vous n’appuyiez sur Importer.</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>La première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Lignes à importer</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>What column %1 holds</source>
        <translation>Ce que contient la colonne %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking the rows…</source>
        <translation>Vérification des lignes…</translation>
    </message>
    <message>
        <source>(column names)</source>
        <translation>(noms des colonnes)</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows are shown.</source>
        <translation>Les %1 premières lignes sur %2 sont affichées.</translation>
    </message>
    <message>
        <source>Readings to import: %1</source>
        <translation>Tirages à importer : %1</translation>
    </message>
    <message>
        <source>rows left out for their problems: %1</source>
        <translation>lignes laissées de côté pour leurs problèmes : %1</translation>
    </message>
    <message>
        <source>Import (%1)</source>
        <translation>Importer (%1)</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importé : %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportWorkflow</name>
    <message>
        <source>Import Readings</source>
        <translation>Importer des tirages</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tableaux CSV (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Storing the readings…</source>
        <translation>Enregistrement des tirages…</translation>
    </message>
    <message>
        <source>Import Readings (%1)</source>
        <translation>Importer des tirages (%1)</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalMarkdownWorkflow</name>
    <message>
        <source>Export Markdown</source>
        <translation>Exporter en Markdown</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Écriture des notes…</translation>
    </message>
    <message>
        <source>The notes are written without these files, which are no readings: %1</source>
        <translation>Les notes sont écrites sans ces fichiers, qui ne sont pas des tirages : %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings as notes to %1.</source>
        <translation>
            <numerusform>%n tirage exporté en note dans %1.</numerusform>
            <numerusform>%n tirages exportés en notes dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::JournalModel</name>
    <message>
        <source>unreadable: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (renversée)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept other versions of this reading beside it:
%1</source>
        <translation>Conflit : un outil de synchronisation a gardé d’autres versions de ce tirage à côté :
%1</translation>
    </message>
    <message>
        <source>Conflict: %1</source>
        <translation>Conflit : %1</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Non réalisé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes : %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <translation>Photos : %1</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, conflit</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPage</name>
    <message>
        <source>Search readings</source>
        <translation>Rechercher dans les tirages</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Any way up</source>
        <translation>Dans les deux sens</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>À l’endroit</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Renversée</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics table</source>
        <translation>Tableau des statistiques</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Attendu par hasard</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Lecture du journal…</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>Every spread</source>
        <translation>Tous les tirages</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Toutes les cartes</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Tirages : %1</translation>
    </message>
    <message>
        <source> (%1 to %2)</source>
        <translation> (du %1 au %2)</translation>
    </message>
    <message>
        <source>. Cards fallen reversed: %1%.</source>
        <translation>. Cartes sorties renversées : %1 %.</translation>
    </message>
    <message>
        <source> Blank cards: %1.</source>
        <translation> Cartes vierges : %1.</translation>
    </message>
    <message>
        <source> Files that are no readings, skipped: %1.</source>
        <translation> Fichiers ignorés qui ne sont pas des tirages : %1.</translation>
    </message>
    <message>
        <source>%1 (upright %2, reversed %3)</source>
        <translation>%1 (à l’endroit %2, renversée %3)</translation>
    </message>
    <message>
        <source>Readings in %1</source>
        <translation>Tirages en %1</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>The readings shown, as a table for a spreadsheet</source>
        <translation>Les tirages affichés, en tableau pour un tableur</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exporter en JSON…</translation>
    </message>
    <message>
        <source>The readings shown, as data for other programs</source>
        <translation>Les tirages affichés, en données pour d&apos;autres programmes</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Any outcome</source>
        <translation>Toute issue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Non réalisé</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>With photos</source>
        <translation>Avec photos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move the selected reading and its photos to the desktop&apos;s trash</source>
        <translation>Mettre le tirage choisi et ses photos à la corbeille</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Défaire : %1</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Toute étiquette</translation>
    </message>
    <message>
        <source> Came true: %1 of %2 with an outcome (partly: %3).</source>
        <translation> Réalisés : %1 sur %2 dont l&apos;issue est connue (en partie : %3).</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Issue : %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3%)</translation>
    </message>
    <message>
        <source>Came true with %1</source>
        <translation>Réalisé avec %1</translation>
    </message>
    <message>
        <source>Came true in the spread %1</source>
        <translation>Réalisé dans le tirage %1</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Came true when read on %1</source>
        <translation>Réalisé pour les tirages du %1</translation>
    </message>
    <message>
        <source>Came true when tagged %1</source>
        <translation>Réalisé avec l&apos;étiquette %1</translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Étiquette : %1</translation>
    </message>
    <message>
        <source>Mood: %1</source>
        <translation>Humeur : %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Résoudre le conflit…</translation>
    </message>
    <message>
        <source>Show both versions a sync tool kept and keep one or merge them</source>
        <translation>Afficher les deux versions gardées par un outil de synchronisation, puis en garder une ou les fusionner</translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Face au hasard</translation>
    </message>
    <message>
        <source>More than chance (%1)</source>
        <translation>Plus que le hasard (%1)</translation>
    </message>
    <message>
        <source>Export Markdown…</source>
        <translation>En Markdown…</translation>
    </message>
    <message>
        <source>The readings shown, as one note file each in a folder</source>
        <translation>Les tirages affichés, chacun en fichier de notes dans un dossier</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Readings from a CSV table, such as a spreadsheet&apos;s or this program&apos;s</source>
        <translation>Des tirages d’un tableau CSV, comme celui d’un tableur ou de ce programme</translation>
    </message>
    <message>
        <source>Go to First</source>
        <translation>Aller au premier</translation>
    </message>
    <message>
        <source>Select the first reading in conflict</source>
        <translation>Sélectionner le premier tirage en conflit</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %2 readings</source>
        <translation>
            <numerusform>Affichage : %1 sur %2 tirage</numerusform>
            <numerusform>Affichage : %1 sur %2 tirages</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings in conflict: %1</source>
        <translation>Tirages en conflit : %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPane</name>
    <message>
        <source>Choose a stored reading to keep notes with it.</source>
        <translation>Choisissez un tirage enregistré pour y garder des notes.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Retirer la note</translation>
    </message>
    <message>
        <source>Ne&amp;w note:</source>
        <translation>&amp;Nouvelle note :</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>What you read in it, or how it unfolded (Ctrl+Enter adds)</source>
        <translation>Ce que vous y avez lu, ou comment cela s&apos;est passé (Ctrl+Entrée ajoute)</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter la note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Non réalisé</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Issue :</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Non noté</translation>
    </message>
    <message>
        <source>How it landed:</source>
        <translation>Justesse :</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Humeur :</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>séparées par des virgules</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Étiquettes :</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Photos :</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Add Photo…</source>
        <translation>Ajouter une photo…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>Extra cards:</source>
        <translation>Cartes en plus :</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartes en plus</translation>
    </message>
    <message>
        <source>Add Card…</source>
        <translation>Ajouter une carte…</translation>
    </message>
    <message>
        <source>Remove Card</source>
        <translation>Retirer la carte</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Jeu :</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Personne :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Set Outcome</source>
        <translation>Fixer l&apos;issue</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Set How It Landed</source>
        <translation>Noter la justesse</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Justesse</translation>
    </message>
    <message>
        <source>Mark as Favourite</source>
        <translation>Marquer comme favori</translation>
    </message>
    <message>
        <source>Unmark Favourite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Save the reading to the database to keep notes, an outcome and photos with it.</source>
        <translation>Enregistrez le tirage dans la base pour y garder des notes, une issue et des photos.</translation>
    </message>
    <message>
        <source>The reading is no longer in the database.</source>
        <translation>Le tirage n&apos;est plus dans la base.</translation>
    </message>
    <message>
        <source>This file is no reading: nothing can be kept with it.</source>
        <translation>Ce fichier n&apos;est pas un tirage : rien ne peut y être gardé.</translation>
    </message>
    <message>
        <source>%1 (cannot be shown)</source>
        <translation>%1 (impossible à afficher)</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (renversée)</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>This was changed elsewhere at the same time: both versions are kept.</source>
        <translation>Cela a été modifié ailleurs en même temps : les deux versions sont gardées.</translation>
    </message>
    <message>
        <source>This was changed elsewhere meanwhile, so it is kept.</source>
        <translation>Cela a été modifié ailleurs entre-temps, donc c&apos;est gardé.</translation>
    </message>
    <message>
        <source>This was also set elsewhere at the same time: yours is set, the other value is kept in a note.</source>
        <translation>Cela a aussi été fixé ailleurs en même temps : votre valeur est retenue, l&apos;autre est gardée dans une note.</translation>
    </message>
    <message>
        <source>The reading had been changed elsewhere meanwhile; both changes are kept.</source>
        <translation>Le tirage avait été modifié ailleurs entre-temps ; les deux modifications sont gardées.</translation>
    </message>
    <message>
        <source>Correct Person</source>
        <translation>Corriger la personne</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Correct Question</source>
        <translation>Corriger la question</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Set Mood</source>
        <translation>Fixer l&apos;humeur</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humeur</translation>
    </message>
    <message>
        <source>Set Tags</source>
        <translation>Fixer les étiquettes</translation>
    </message>
    <message>
        <source>Set Deck</source>
        <translation>Fixer le jeu</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Extra card</source>
        <translation>Carte en plus</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Copying the photo</source>
        <translation>Copie de la photo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no picture that can be shown, so it is not added as a photo.</source>
        <translation>« %1 » n&apos;est pas une image affichable ; elle n&apos;est donc pas ajoutée comme photo.</translation>
    </message>
</context>
<context>
    <name>sibylon::LinkLabel</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Cliquer pour visiter le site</translation>
    </message>
</context>
<context>
    <name>sibylon::MainWindow</name>
    <message>
        <source>Spread with same name already exists in DataBase.
Overwrite existing spread with new one?</source>
        <translation>Un tirage du même nom existe déjà dans la base de données.
Le remplacer par le nouveau ?</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the readings…</source>
        <translation>Préparation des tirages…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>None of the readings could be read.</source>
        <translation>Aucun des tirages n’a pu être lu.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>Écriture du PDF…</translation>
    </message>
    <message>
        <source>The PDF is written without these files, which are no readings: %1</source>
        <translation>Le PDF a été écrit sans ces fichiers, qui ne sont pas des tirages : %1</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Noms des cartes</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Significations</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Éditeurs</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)</source>
        <translation>Zoom du tirage (Ctrl+molette, Ctrl++, Ctrl+-, Ctrl+0)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save to Database</source>
        <translation>&amp;Enregistrer dans la base</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export Page…</source>
        <translation>E&amp;xporter la page…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Find in Journal</source>
        <translation>&amp;Chercher dans le journal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Fi&amp;t to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>T&amp;heme</source>
        <translation>Thè&amp;me</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Tirage</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>Shuffle &amp;and Deal</source>
        <translation>Mélanger &amp;et tirer</translation>
    </message>
    <message>
        <source>&amp;Enter Cards…</source>
        <translation>&amp;Saisir les cartes…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guide d’utilisation</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions now, and %3 cards were entered; nothing was dealt. Cancel, and enter the cards again</source>
        <translation>Le tirage « %1 » a maintenant %2 positions, et %3 cartes ont été saisies ; rien n&apos;a été tiré. Annulez, puis saisissez à nouveau les cartes</translation>
    </message>
    <message>
        <source>Export Deck</source>
        <translation>Exporter le jeu</translation>
    </message>
    <message>
        <source>Deck files (*%1)</source>
        <translation>Fichiers de jeu (*%1)</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is saved in %2.</source>
        <translation>Le jeu « %1 » est enregistré dans %2.</translation>
    </message>
    <message>
        <source>No deck was chosen; the deck &quot;%1&quot; is used.</source>
        <translation>Aucun jeu n’était choisi ; le jeu « %1 » est utilisé.</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is gone; the deck &quot;%2&quot; is used instead.</source>
        <translation>Le jeu « %1 » n’existe plus ; le jeu « %2 » est utilisé à sa place.</translation>
    </message>
    <message>
        <source>Move every reading of the database (%1), with its photos, to the desktop&apos;s trash?</source>
        <translation>Mettre tous les tirages de la base (%1), avec leurs photos, à la corbeille ?</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file is written without these files, which are no readings: %1</source>
        <translation>Le fichier est écrit sans ces fichiers, qui ne sont pas des tirages : %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartes en plus</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Sibylon backup %1</source>
        <translation>Sauvegarde Sibylon %1</translation>
    </message>
    <message>
        <source>Backups (*.zip)</source>
        <translation>Sauvegardes (*.zip)</translation>
    </message>
    <message>
        <source>Backing up your readings and files…</source>
        <translation>Sauvegarde de vos tirages et fichiers…</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>Back up cancelled.</source>
        <translation>Sauvegarde annulée.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Vérification de la sauvegarde…</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Restauration annulée.</translation>
    </message>
    <message>
        <source>Sibylon before restore %1</source>
        <translation>Sibylon avant restauration %1</translation>
    </message>
    <message>
        <source>Saving what is there now…</source>
        <translation>Enregistrement de l’état actuel…</translation>
    </message>
    <message>
        <source>Restored from %1. What was there before is in %2.</source>
        <translation>Restauré depuis %1. L’état précédent se trouve dans %2.</translation>
    </message>
    <message>
        <source>Resolve Conflict</source>
        <translation>Résoudre le conflit</translation>
    </message>
    <message>
        <source>&amp;Import Deck…</source>
        <translation>Importer un &amp;jeu…</translation>
    </message>
    <message>
        <source>Export De&amp;ck…</source>
        <translation>Exp&amp;orter le jeu…</translation>
    </message>
    <message>
        <source>&amp;Back Up…</source>
        <translation>&amp;Sauvegarder…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>&amp;Restaurer…</translation>
    </message>
    <message>
        <source>Card &amp;Library</source>
        <translation>&amp;Bibliothèque des cartes</translation>
    </message>
    <message>
        <source>&amp;Daily Card</source>
        <translation>Carte du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>&amp;Practice…</source>
        <translation>&amp;S’exercer…</translation>
    </message>
    <message>
        <source>&amp;Import Meanings…</source>
        <translation>&amp;Importer des significations…</translation>
    </message>
    <message>
        <source>&amp;Export Meanings…</source>
        <translation>&amp;Exporter les significations…</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Bibliothèque des cartes</translation>
    </message>
    <message>
        <source>Card Library (%1)</source>
        <translation>Bibliothèque des cartes (%1)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, renversée</translation>
    </message>
    <message>
        <source>Today&apos;s card is drawn already: %1.</source>
        <translation>La carte du jour est déjà tirée : %1.</translation>
    </message>
    <message>
        <source>Your card for today: %1. It is stored in the Database as &quot;%2&quot;.</source>
        <translation>Votre carte du jour : %1. Elle est enregistrée dans la base sous « %2 ».</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Importer des significations</translation>
    </message>
    <message>
        <source>Meanings files (*.toml);;All files (*)</source>
        <translation>Fichiers de significations (*.toml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Imported meanings</source>
        <translation>Significations importées</translation>
    </message>
    <message>
        <source>%1 cards imported from &quot;%2&quot; (licence: %3) into the description set &quot;%4&quot;, now chosen for readings on the Preferences page.</source>
        <translation>%1 cartes importées de « %2 » (licence : %3) dans le jeu de descriptions « %4 », désormais choisi pour les tirages dans les Préférences.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>non indiquée</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Exporter les significations</translation>
    </message>
    <message>
        <source>Meanings files (*.toml)</source>
        <translation>Fichiers de significations (*.toml)</translation>
    </message>
    <message>
        <source>The description set &quot;%1&quot; is written to &quot;%2&quot;.</source>
        <translation>Le jeu de descriptions « %1 » est écrit dans « %2 ».</translation>
    </message>
    <message>
        <source>Replace your readings, spreads, description sets, title sets, decks and settings with those of the backup &quot;%1&quot; (files: %2)?

What is there now has been saved to &quot;%3&quot;.</source>
        <translation>Remplacer vos tirages, modèles de tirage, jeux de descriptions, jeux de titres, jeux de cartes et réglages par ceux de la sauvegarde « %1 » (fichiers : %2) ?

Ce qui existe maintenant est déjà enregistré dans « %3 ».</translation>
    </message>
    <message>
        <source>Restore cancelled. What is there now is also saved in %1.</source>
        <translation>Restauration annulée. Ce qui existe maintenant est aussi enregistré dans %1.</translation>
    </message>
    <message>
        <source>Putting the backup in place…</source>
        <translation>Mise en place de la sauvegarde…</translation>
    </message>
    <message>
        <source>The other version (%1) is no reading, so it cannot be kept.</source>
        <translation>L&apos;autre version (%1) n&apos;est pas un tirage ; elle ne peut donc pas être conservée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a spread. Add it to your spreads as &quot;%2&quot; and open it in the spread editor?</source>
        <translation>« %1 » est un tirage. L’ajouter à vos tirages sous le nom « %2 » et l’ouvrir dans l’éditeur de tirages ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a stored reading nor a spread of this program.</source>
        <translation>« %1 » n’est ni un tirage enregistré ni un tirage de l’éditeur de tirages de ce programme.</translation>
    </message>
    <message>
        <source>Replace My Data</source>
        <translation>Remplacer mes données</translation>
    </message>
    <message>
        <source>Keep What I Have</source>
        <translation>Garder ce que j’ai</translation>
    </message>
    <message>
        <source>Saved “%1” to the database.</source>
        <translation>Tirage « %1 » enregistré dans la base de données.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Les garder</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Supprimer le jeu</translation>
    </message>
    <message>
        <source>Keep Deck</source>
        <translation>Garder le jeu</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings to %1.</source>
        <translation>
            <numerusform>%n tirage exporté dans %1.</numerusform>
            <numerusform>%n tirages exportés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add and Open</source>
        <translation>Ajouter et ouvrir</translation>
    </message>
    <message>
        <source>Don&apos;t Add</source>
        <translation>Ne pas ajouter</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Écriture des tirages…</translation>
    </message>
</context>
<context>
    <name>sibylon::NewSpreadPage</name>
    <message>
        <source>Information for the spread</source>
        <translation>Informations du tirage</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Remember Name</source>
        <translation>Retenir le nom</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards:</source>
        <translation>Posez votre question aux cartes :</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Shuffle and Deal</source>
        <translation>Mélanger et tirer</translation>
    </message>
    <message>
        <source>Enter Cards…</source>
        <translation>Saisir les cartes…</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Choisir un tirage</translation>
    </message>
    <message>
        <source>Shuffle [%1]</source>
        <translation>Mélanger [%1]</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this spread beside it.</source>
        <translation>Conflit : un outil de synchronisation a gardé une autre version de ce modèle de tirage à côté.</translation>
    </message>
</context>
<context>
    <name>sibylon::PhotoView</name>
    <message>
        <source>The photo cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher la photo : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loading the photo…</source>
        <translation>Chargement de la photo…</translation>
    </message>
</context>
<context>
    <name>sibylon::PracticeDialog</name>
    <message>
        <source>Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Toutes les cartes</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>À l’endroit</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Renversée</translation>
    </message>
    <message>
        <source>Upright and reversed</source>
        <translation>À l’endroit et renversée</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L’image</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartes :</translation>
    </message>
    <message>
        <source>&amp;Sides:</source>
        <translation>&amp;Sens :</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Montrer :</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Révéler</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Encore</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Bien</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>Learned: %1. Due today: %2.</source>
        <translation>Apprises : %1. À revoir aujourd’hui : %2.</translation>
    </message>
    <message>
        <source>Nothing more is due today in this choice. Come back tomorrow, or choose other cards.</source>
        <translation>Plus rien à revoir aujourd’hui dans ce choix. Revenez demain, ou choisissez d’autres cartes.</translation>
    </message>
    <message>
        <source>What does it mean reversed?</source>
        <translation>Que signifie-t-elle renversée ?</translation>
    </message>
    <message>
        <source>What does it mean upright?</source>
        <translation>Que signifie-t-elle à l’endroit ?</translation>
    </message>
    <message>
        <source>The card to name</source>
        <translation>La carte à nommer</translation>
    </message>
</context>
<context>
    <name>sibylon::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <comment>sub-page</comment>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>sub-page</comment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Save Options</source>
        <comment>sub-page</comment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <comment>sub-page</comment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Card Types</source>
        <translation>Types de cartes</translation>
    </message>
    <message>
        <source> - Use only 22 Major Arcans (Trumps)</source>
        <translation> - Seulement les 22 arcanes majeurs (atouts)</translation>
    </message>
    <message>
        <source> - Use only 56 Minor Arcans</source>
        <translation> - Seulement les 56 arcanes mineurs</translation>
    </message>
    <message>
        <source> - Use All 78 Cards</source>
        <translation> - Les 78 cartes</translation>
    </message>
    <message>
        <source> - Use Reversed Cards</source>
        <translation> - Cartes renversées</translation>
    </message>
    <message>
        <source> - Use Additional Blank Cards:</source>
        <translation> - Ajouter des cartes vierges :</translation>
    </message>
    <message>
        <source>Repeat Cards (default is OFF)</source>
        <translation>Répéter les cartes (désactivé par défaut)</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Type de significations :</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Ajouter le nom au tirage</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Ajouter la date et l’heure au tirage</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Ajouter la question au tirage</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Afficher les numéros de position au-dessus des cartes</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Afficher les noms sous les cartes</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Afficher un cadre autour des cartes</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Afficher les significations des positions</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Afficher la lecture (textes)</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Texte carte vierge :</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Texte à l’endroit :</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Texte renversée :</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Options d’enregistrement</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Nom de fichier par défaut :</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Nom</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Tirage</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Date, heure</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Modèle de date et d’heure :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Caractères interdits :</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Réglages de la fenêtre</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Reading Table</source>
        <translation>Toujours afficher le tirage en plein écran</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Retenir la position de la fenêtre</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue de l’interface :</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>As built</source>
        <translation>Comme livré</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>A change applies when the program starts again.</source>
        <translation>Un changement prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Codage des caractères</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>REMARQUE :</translation>
    </message>
    <message>
        <source>Use UTF-8 as Default CodePage for english Language.
Use iso-8859-1 if UTF-8 does not work correctly.
Use windows-1250 if iso-8859-1 does not work too.
Use windows-1251 as Default CodePage for Russian Language.
Use koi8-r if windows-1251 does not work correctly.

At this time Program works with two languages (Russian and english),
and if You work with program under other language
and the fonts and images do not appear correctly, 
contact us and we&apos;ll try to help You.</source>
        <translation>Pour le français et l’anglais, utilisez le codage UTF-8.
Si UTF-8 ne fonctionne pas bien, utilisez iso-8859-1.
Sinon, utilisez windows-1250.
Pour le russe, utilisez le codage windows-1251.
Si windows-1251 ne fonctionne pas bien, utilisez koi8-r.

Si, dans votre langue, les polices ou les images
ne s’affichent pas correctement,
écrivez-nous : nous essaierons de vous aider.</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this description set beside it.</source>
        <translation>Conflit : un outil de synchronisation a gardé une autre version de ce jeu de descriptions à côté.</translation>
    </message>
    <message>
        <source>Offer the spreads and card texts of every language</source>
        <translation>Proposer les tirages et les textes des cartes de toutes les langues</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingEdits</name>
    <message>
        <source>Add Photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>The desktop has no trash for these readings: %1.
Delete them for good? This cannot be undone.</source>
        <translation>Le bureau n&apos;a pas de corbeille pour ces tirages : %1.
Les supprimer définitivement ? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message>
        <source>Delete Readings (%1)</source>
        <translation>Supprimer des tirages (%1)</translation>
    </message>
    <message>
        <source>Moving the readings to the trash...</source>
        <translation>Mise des tirages à la corbeille…</translation>
    </message>
    <message>
        <source>Bringing the readings back from the trash...</source>
        <translation>Récupération des tirages dans la corbeille…</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingPage</name>
    <message>
        <source>Name of the Spread:</source>
        <translation>Nom du tirage :</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>Enreg. HTML</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>En PDF</translation>
    </message>
    <message>
        <source>Save the reading as a PDF document</source>
        <translation>Enregistrer le tirage dans un document PDF</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save the reading as one web page with its pictures inside</source>
        <translation>Enregistrer le tirage dans une seule page web, images comprises</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Revenir à la fenêtre</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>file name</comment>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>file dialog</comment>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Page</source>
        <comment>file dialog</comment>
        <translation>Exporter la page</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>No&amp;tes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes, outcome, tags and photos of this reading</source>
        <translation>Notes, issue, étiquettes et photos de ce tirage</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom the reading so that the whole card table is in view</source>
        <translation>Zoomer le tirage pour voir toute la table des cartes</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Tirage enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Chargement… Veuillez patienter</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>sibylon::SpreadEditorPage</name>
    <message>
        <source>Spread Title:</source>
        <translation>Nom du tirage :</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Description du tirage :</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Nombre de cartes</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Liste des tirages :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Meaning of the card in the Spread</source>
        <translation>Signification de la carte dans le tirage</translation>
    </message>
    <message>
        <source>Spread with same name already exists.
Overwrite existing spread with new one?</source>
        <translation>Un tirage du même nom existe déjà.
Le remplacer par le nouveau ?</translation>
    </message>
</context>
<context>
    <name>sibylon::StatusConfirmation</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the folder of this file</source>
        <translation>Afficher le dossier de ce fichier</translation>
    </message>
</context>
<context>
    <name>sibylon::TitlesEditorPage</name>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Arcanes majeurs (atouts)</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Carte vierge</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Arcanes mineurs</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>As (1)</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Séparateur spécial</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Enregistrer comme noms personnels</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Noms usuels des cartes</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Noms personnels des cartes</translation>
    </message>
</context>
</TS>
