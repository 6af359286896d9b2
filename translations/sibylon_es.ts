<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Too many blank cards (%1); at most %2 can be added</source>
        <translation>Demasiadas cartas en blanco (%1); se pueden añadir %2 como máximo</translation>
    </message>
    <message>
        <source>not a saved reading: it names no cards</source>
        <translation>no es una tirada guardada: no nombra ninguna carta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The page is too large or too deeply nested to be read</source>
        <translation>La página es demasiado grande o está anidada a demasiada profundidad para leerla</translation>
    </message>
    <message>
        <source>The page&apos;s pictures are too large to be put into one page</source>
        <translation>Las imágenes de la página son demasiado grandes para caber en una sola página</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to read (%2; at most %3)</source>
        <translation>El archivo «%1» es demasiado grande para leerlo (%2; como máximo %3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: an entry has no name</source>
        <translation>No se puede descomprimir «%1»: una entrada no tiene nombre</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has a control character in its name</source>
        <translation>No se puede descomprimir «%1»: el nombre de la entrada «%2» contiene un carácter de control</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an absolute path</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» tiene una ruta absoluta</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; uses &quot;\&quot; between its parts</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» separa sus partes con «\»</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; names a drive</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» indica una unidad</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; goes up out of its folder</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» sale de su carpeta</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an empty or &quot;.&quot; part</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» tiene una parte vacía o «.»</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read (%2)</source>
        <translation>No se puede descomprimir «%1»: no es un archivo zip legible (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged (%2)</source>
        <translation>No se puede descomprimir «%1»: está dañado (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it holds more than %2 entries</source>
        <translation>No se puede descomprimir «%1»: contiene más de %2 entradas</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is a link</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» es un enlace</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is neither a file nor a folder</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» no es ni un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is encrypted</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» está cifrada</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: two entries are named &quot;%2&quot;</source>
        <translation>No se puede descomprimir «%1»: dos entradas se llaman «%2»</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; lies in the file &quot;%3&quot;</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» está dentro del archivo «%3»</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged (%3)</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» está dañada (%3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2</source>
        <translation>No se puede descomprimir «%1»: descomprimido ocupa más de %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2 times its own size</source>
        <translation>No se puede descomprimir «%1»: descomprimido ocupa más de %2 veces su propio tamaño</translation>
    </message>
    <message>
        <source>A zip archive holds at most 65,535 entries</source>
        <translation>Un archivo zip contiene como máximo 65.535 entradas</translation>
    </message>
    <message>
        <source>A zip archive holds at most 4 GB</source>
        <translation>Un archivo zip contiene como máximo 4 GB</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: its manifest cannot be read (%2)</source>
        <translation>La copia «%1» está dañada: no se puede leer su manifiesto (%2)</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made by a later version of the program (format %2); this version reads format %3 and earlier</source>
        <translation>La copia «%1» fue creada por una versión más reciente del programa (formato %2); esta versión lee el formato %3 y anteriores</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has no manifest: it was not made by this program, or it is damaged</source>
        <translation>La copia «%1» no tiene manifiesto: no la creó este programa o está dañada</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds &quot;%2&quot;, which is no part of a backup</source>
        <translation>La copia «%1» contiene «%2», que no forma parte de una copia de seguridad</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; is missing</source>
        <translation>La copia «%1» está dañada: falta el archivo «%2»</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; differs from its manifest</source>
        <translation>La copia «%1» está dañada: el archivo «%2» no coincide con su manifiesto</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds the file &quot;%2&quot;, which its manifest does not list</source>
        <translation>La copia «%1» contiene el archivo «%2», que su manifiesto no menciona</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash</source>
        <translation>No se puede mover «%1» a la papelera</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no meanings file: %2</source>
        <translation>El archivo «%1» no es un archivo de significados: %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read</source>
        <translation>No se puede descomprimir «%1»: no es un archivo zip legible</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged</source>
        <translation>No se puede descomprimir «%1»: está dañado</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged</source>
        <translation>No se puede descomprimir «%1»: la entrada «%2» está dañada</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; is too large (%2; a photo can be at most %3)</source>
        <translation>La foto «%1» es demasiado grande (%2; una foto puede ocupar como máximo %3)</translation>
    </message>
    <message>
        <source>The file has more than %1 columns: it is no journal table</source>
        <translation>El archivo tiene más de %1 columnas: no es una tabla de diario</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts</source>
        <translation>El archivo tiene más de %1 filas; impórtelo por partes</translation>
    </message>
    <message>
        <source>A field of the file is longer than %1 bytes: it is no journal table</source>
        <translation>Un campo del archivo ocupa más de %1 bytes: no es una tabla de diario</translation>
    </message>
    <message>
        <source>The file is too large to import (at most %1 bytes)</source>
        <translation>El archivo es demasiado grande para importarlo (como máximo %1 bytes)</translation>
    </message>
    <message>
        <source>The file is no CSV table: it holds binary data</source>
        <translation>El archivo no es una tabla CSV: contiene datos binarios</translation>
    </message>
    <message>
        <source>The file is no CSV table: no line of it holds columns separated by commas, semicolons or tabs</source>
        <translation>El archivo no es una tabla CSV: ninguna línea tiene columnas separadas por comas, puntos y comas o tabuladores</translation>
    </message>
    <message>
        <source>The file is no CSV table: a quoted field is not closed</source>
        <translation>El archivo no es una tabla CSV: un campo entre comillas no se cierra</translation>
    </message>
    <message>
        <source>No spread is named</source>
        <translation>No se indica ninguna tirada</translation>
    </message>
    <message>
        <source>No date is named</source>
        <translation>No se indica ninguna fecha</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; cannot be read</source>
        <translation>No se puede leer la fecha «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no card</source>
        <translation>«%1» no es ninguna carta</translation>
    </message>
    <message>
        <source>No cards are named</source>
        <translation>No se indica ninguna carta</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions, and %3 cards are named</source>
        <translation>La tirada «%1» tiene %2 posiciones y se indican %3 cartas</translation>
    </message>
    <message>
        <source>The outcome &quot;%1&quot; is none of came true, partly, did not</source>
        <translation>El resultado «%1» no es ninguno de came true, partly, did not</translation>
    </message>
    <message>
        <source>The rating &quot;%1&quot; is not 1 to 5</source>
        <translation>La valoración «%1» no está entre 1 y 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says neither yes nor no</source>
        <translation>«%1» no dice ni sí ni no</translation>
    </message>
</context>
<context>
    <name>CardGroupName</name>
    <message>
        <source>Major</source>
        <translation>Mayores</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Oros</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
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
        <translation>Las tiradas y los significados de las cartas también están en español.

¿Desea añadirlos junto a los suyos? No se sustituye ni se elimina nada suyo. Los nombres predeterminados de las cartas y los que aparecen en las cartas de la baraja Celestine pasarán al español.</translation>
    </message>
</context>
<context>
    <name>DeckPictures</name>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>La imagen JPEG está dañada.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, larger than any card picture (at most %3 pixels a side and %4 million pixels).</source>
        <translation>La imagen mide %1 × %2 píxeles, más que cualquier imagen de carta (como máximo %3 píxeles por lado y %4 millones de píxeles).</translation>
    </message>
    <message>
        <source>Compressed SVG pictures are not read; save it as plain SVG.</source>
        <translation>Las imágenes SVG comprimidas no se leen; guárdela como SVG normal.</translation>
    </message>
    <message>
        <source>The SVG picture refers to &quot;%1&quot; outside itself, so it is not drawn.</source>
        <translation>La imagen SVG remite a «%1» fuera de sí misma, así que no se dibuja.</translation>
    </message>
    <message>
        <source>The SVG picture declares entities, so it is not drawn.</source>
        <translation>La imagen SVG declara entidades, así que no se dibuja.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: %1 (line %2).</source>
        <translation>No se puede leer la imagen SVG: %1 (línea %2).</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>El formato de la imagen es desconocido.</translation>
    </message>
</context>
<context>
    <name>DeckViewPage</name>
    <message>
        <source>Trumps</source>
        <translation>Arcanos mayores</translation>
    </message>
    <message>
        <source>Fire Suit</source>
        <translation>Palo de Fuego</translation>
    </message>
    <message>
        <source>Water Suit</source>
        <translation>Palo de Agua</translation>
    </message>
    <message>
        <source>Air Suit</source>
        <translation>Palo de Aire</translation>
    </message>
    <message>
        <source>Earth Suit</source>
        <translation>Palo de Tierra</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Deck File…</source>
        <translation>Archivo de baraja…</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Cuánto acertó</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ánimo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En parte</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>No se cumplió</translation>
    </message>
</context>
<context>
    <name>JournalMarkdown</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartas adicionales</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>al derecho</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
</context>
<context>
    <name>JpegImage</name>
    <message>
        <source>The JPEG picture is empty.</source>
        <translation>La imagen JPEG está vacía.</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>La imagen JPEG está dañada.</translation>
    </message>
    <message>
        <source>The JPEG picture is too large to decode.</source>
        <translation>La imagen JPEG es demasiado grande para decodificarla.</translation>
    </message>
    <message>
        <source>The JPEG picture is cut short: its file ends before the picture does.</source>
        <translation>La imagen JPEG está cortada: su archivo termina antes que la imagen.</translation>
    </message>
</context>
<context>
    <name>LinkTarget</name>
    <message>
        <source>No program on this desktop opens &quot;%1&quot;.</source>
        <translation>Ningún programa de este escritorio abre «%1».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>What to do?</source>
        <translation>¿Qué hacer?</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>back</source>
        <translation>volver</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>PhotoImage</name>
    <message>
        <source>The compressed picture would inflate to more than %1, so it is not drawn.</source>
        <translation>La imagen comprimida ocuparía más de %1 al descomprimirse, así que no se dibuja.</translation>
    </message>
    <message>
        <source>The compressed picture is damaged.</source>
        <translation>La imagen comprimida está dañada.</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>El formato de la imagen es desconocido.</translation>
    </message>
    <message>
        <source>The SVG picture is larger than %1, so it is not drawn.</source>
        <translation>La imagen SVG ocupa más de %1, así que no se dibuja.</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Assembly Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programa %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; its cards, texts and spreads too.</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior; también sus cartas, textos y tiradas.</translation>
    </message>
    <message>
        <source>Sibylon - tarot readings on your desktop, Assembly Version %1</source>
        <translation>Sibylon: tiradas de tarot en su escritorio, versión %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>Cannot keep the interface language in &quot;%1&quot;.</source>
        <translation>No se puede guardar el idioma de la interfaz en «%1».</translation>
    </message>
    <message>
        <source>Cannot keep the theme in &quot;%1&quot;.</source>
        <translation>No se puede guardar el tema en «%1».</translation>
    </message>
    <message>
        <source>Cannot keep your answer in &quot;%1&quot;.</source>
        <translation>No se puede guardar su respuesta en «%1».</translation>
    </message>
    <message>
        <source>Cannot keep your choice in &quot;%1&quot;.</source>
        <translation>No se puede guardar su elección en «%1».</translation>
    </message>
</context>
<context>
    <name>TitleAlternatives</name>
    <message>
        <source>The Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <source>The Mage</source>
        <translation>El Hechicero</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Suma Sacerdotisa</translation>
    </message>
    <message>
        <source>The Popess</source>
        <translation>La Papisa</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>The Nature</source>
        <translation>La Naturaleza</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>El Emperador</translation>
    </message>
    <message>
        <source>The Master</source>
        <translation>El Señor</translation>
    </message>
    <message>
        <source>The High Priest</source>
        <translation>El Sumo Sacerdote</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <source>The Pope</source>
        <translation>El Papa</translation>
    </message>
    <message>
        <source>The Lover</source>
        <translation>El Enamorado</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <source>The Two Ways</source>
        <translation>Los Dos Caminos</translation>
    </message>
    <message>
        <source>The Two Roads</source>
        <translation>Las Dos Sendas</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <source>The Cart</source>
        <translation>La Carreta</translation>
    </message>
    <message>
        <source>The Victory</source>
        <translation>La Victoria</translation>
    </message>
    <message>
        <source>The Triumph</source>
        <translation>El Triunfo</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>El Ajuste</translation>
    </message>
    <message>
        <source>Karma</source>
        <translation>El Karma</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>El Ermitaño</translation>
    </message>
    <message>
        <source>The Inner Light</source>
        <translation>La Luz interior</translation>
    </message>
    <message>
        <source>The Wheel of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <source>The Wheel</source>
        <translation>La Rueda</translation>
    </message>
    <message>
        <source>The Fortune</source>
        <translation>La Fortuna</translation>
    </message>
    <message>
        <source>The Force</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Fortaleza</translation>
    </message>
    <message>
        <source>Lust</source>
        <translation>La Lujuria</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>El Colgado</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Muerte</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Templanza</translation>
    </message>
    <message>
        <source>The Harmony</source>
        <translation>La Armonía</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>El Arte</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>The House of God</source>
        <translation>La Casa de Dios</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <source>The Stars</source>
        <translation>Las Estrellas</translation>
    </message>
    <message>
        <source>The Hope</source>
        <translation>La Esperanza</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>El Juicio</translation>
    </message>
    <message>
        <source>The Judgement Day</source>
        <translation>El Día del Juicio</translation>
    </message>
    <message>
        <source>The Last Judgement</source>
        <translation>El Juicio Final</translation>
    </message>
    <message>
        <source>The Aeon</source>
        <translation>El Eón</translation>
    </message>
    <message>
        <source>Resurrection</source>
        <translation>La Resurrección</translation>
    </message>
    <message>
        <source>Rejuvenation</source>
        <translation>El Renacer</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>El Loco</translation>
    </message>
    <message>
        <source>The Foolish Man</source>
        <translation>El Necio</translation>
    </message>
    <message>
        <source>The Madman</source>
        <translation>El Insensato</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>El Mundo</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>El Universo</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>Princesa</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sota</translation>
    </message>
    <message>
        <source>Knave</source>
        <translation>Paje</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Hija</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Hermana</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>Príncipe</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballero</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Varas</translation>
    </message>
    <message>
        <source>Staffs</source>
        <translation>Cetros</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Chalices</source>
        <translation>Cálices</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Knifes</source>
        <translation>Cuchillos</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Oros</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Pentáculos</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Esferas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
</context>
<context>
    <name>WorkerProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sibylon::AboutPage</name>
    <message>
        <source>Sibylon User Guide</source>
        <translation>Guía de Sibylon</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Componentes:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language: english</source>
        <translation>Idioma: español</translation>
    </message>
    <message>
        <source>Library %1</source>
        <translation>Biblioteca %1</translation>
    </message>
    <message>
        <source>Card Descriptions Editor %1</source>
        <translation>Editor de significados %1</translation>
    </message>
    <message>
        <source>Card Titles Editor %1</source>
        <translation>Editor de nombres de cartas %1</translation>
    </message>
    <message>
        <source>Card Spreads Editor %1</source>
        <translation>Editor de tiradas %1</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>Base de datos %1</translation>
    </message>
</context>
<context>
    <name>sibylon::CardDecksPage</name>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Ver / cambiar la baraja de tarot</translation>
    </message>
    <message>
        <source>Deck information</source>
        <translation>Información de la baraja</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Importar baraja…</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Quitar baraja</translation>
    </message>
    <message>
        <source>The last deck cannot be removed: readings need a deck.</source>
        <translation>La última baraja no se puede quitar: las tiradas necesitan una baraja.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importada de %1</translation>
    </message>
    <message>
        <source>Remove the deck &quot;%1&quot; with all its pictures?</source>
        <translation>¿Quitar la baraja «%1» con todas sus imágenes?</translation>
    </message>
    <message>
        <source>Cannot remove the deck &quot;%1&quot;. %2</source>
        <translation>No se puede quitar la baraja «%1». %2</translation>
    </message>
    <message>
        <source>Export Deck…</source>
        <translation>Exportar baraja…</translation>
    </message>
    <message>
        <source>Saves the selected deck as one deck file that other tarot programs open</source>
        <translation>Guarda la baraja elegida en un solo archivo de baraja que otros programas de tarot abren</translation>
    </message>
</context>
<context>
    <name>sibylon::CardLibraryDialog</name>
    <message>
        <source>reversed</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>al derecho</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Biblioteca de cartas</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Your own notes on this card, kept as you type:</source>
        <translation>Sus propias notas sobre esta carta, guardadas mientras escribe:</translation>
    </message>
    <message>
        <source>Card notes</source>
        <translation>Notas sobre la carta</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Find a card:</source>
        <translation>&amp;Buscar una carta:</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Buscar una carta</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Daily Card</source>
        <translation>Carta del día</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Import Meanings…</source>
        <translation>Importar significados…</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Importar significados</translation>
    </message>
    <message>
        <source>Export Meanings…</source>
        <translation>Exportar significados…</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Exportar significados</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Al derecho</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Baraja:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Card texts</source>
        <translation>Textos de la carta</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Edit the card&apos;s texts</source>
        <translation>Editar los textos de la carta</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Historial de la carta</translation>
    </message>
    <message>
        <source>Readings with this card</source>
        <translation>Tiradas con esta carta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>As it fell</source>
        <translation>Cómo salió</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Calendario de tiradas</translation>
    </message>
    <message>
        <source>Readings of the day</source>
        <translation>Tiradas del día</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source>In this deck:</source>
        <translation>En esta baraja:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Reversed:</source>
        <translation>Invertida:</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Astrology:</source>
        <translation>Astrología:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Hebrew letter:</source>
        <translation>Letra hebrea:</translation>
    </message>
    <message>
        <source>Texts from &quot;%1&quot;, licence: %2.</source>
        <translation>Textos de «%1», licencia: %2.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>no indicada</translation>
    </message>
    <message>
        <source>This card has not fallen in any stored reading yet.</source>
        <translation>Esta carta aún no ha salido en ninguna tirada guardada.</translation>
    </message>
    <message>
        <source>Fell in %1 of %2 stored readings (upright: %3, reversed: %4). By chance alone: about %5.</source>
        <translation>Salió en %1 de %2 tiradas guardadas (al derecho: %3, invertida: %4). Por puro azar: unas %5.</translation>
    </message>
    <message>
        <source>First: %1. Last: %2.</source>
        <translation>Primera vez: %1. Última vez: %2.</translation>
    </message>
    <message>
        <source>Where it fell:</source>
        <translation>Dónde salió:</translation>
    </message>
    <message>
        <source>%1, position %2 (%3): %4</source>
        <translation>%1, posición %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1, position %2: %3</source>
        <translation>%1, posición %2: %3</translation>
    </message>
    <message>
        <source>Fell most beside:</source>
        <translation>Salió más a menudo junto a:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in position %2</source>
        <translation>%1 en la posición %2</translation>
    </message>
    <message>
        <source>Daily cards in a row: %1 now, %2 at most. Bold days have readings, shaded ones a daily card.</source>
        <translation>Cartas del día seguidas: %1 ahora, %2 como máximo. Los días en negrita tienen tiradas; los sombreados, una carta del día.</translation>
    </message>
    <message>
        <source>Learned: %1 of %2. Due today: %3.</source>
        <translation>Aprendidas: %1 de %2. Para hoy: %3.</translation>
    </message>
    <message>
        <source>The practice progress cannot be read: %1</source>
        <translation>No se puede leer el progreso de la práctica: %1</translation>
    </message>
    <message>
        <source>More often than chance, beyond doubt (%1 over all the cards).</source>
        <translation>Más a menudo que el azar, sin lugar a dudas (%1 sobre todas las cartas).</translation>
    </message>
    <message>
        <source>Not more often than chance can explain (%1 over all the cards).</source>
        <translation>No más a menudo de lo que el azar puede explicar (%1 sobre todas las cartas).</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personalidad</translation>
    </message>
    <message>
        <source>Approach</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Affirmation</source>
        <translation>Afirmación</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relaciones</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Spirituality</source>
        <translation>Espiritualidad</translation>
    </message>
    <message>
        <source>Personal growth</source>
        <translation>Crecimiento personal</translation>
    </message>
    <message>
        <source>Fortune telling</source>
        <translation>Adivinación</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>From the source</source>
        <translation>De la fuente</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Leyendo el diario…</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictDialog</name>
    <message>
        <source>A sync tool kept two versions of this file. Lines that only one of them holds are highlighted. Keep one of them; the other goes to the trash.</source>
        <translation>Una herramienta de sincronización guardó dos versiones de este archivo. Las líneas que solo tiene una de ellas están resaltadas. Conserve una; la otra va a la papelera.</translation>
    </message>
    <message>
        <source>This version (%1)</source>
        <translation>Esta versión (%1)</translation>
    </message>
    <message>
        <source>Other version (%1)</source>
        <translation>Otra versión (%1)</translation>
    </message>
    <message>
        <source>Keep This Version</source>
        <translation>Conservar esta versión</translation>
    </message>
    <message>
        <source>Keep Other Version</source>
        <translation>Conservar la otra versión</translation>
    </message>
    <message>
        <source>Merge Both</source>
        <translation>Combinar ambas</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading. Lines that only one of them holds are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each. What is not kept goes to the trash.</source>
        <translation>Una herramienta de sincronización guardó dos versiones de esta tirada. Las líneas que solo tiene una de ellas están resaltadas. Conserve una o combine ambas: la tirada conserva las notas, cartas adicionales, etiquetas y fotos de cada una. Lo que no se conserva va a la papelera.</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (invertida)</translation>
    </message>
    <message>
        <source> (blank)</source>
        <translation> (en blanco)</translation>
    </message>
    <message>
        <source>%1, extra: %2</source>
        <translation>%1, adicional: %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En parte</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>No se cumplió</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Cuánto acertó</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ánimo</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Fields of the two versions</source>
        <translation>Campos de las dos versiones</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Difiere</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (difiere)</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading; the fields that differ are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each, and where the two hold different outcomes, ratings, moods or corrections, this version&apos;s stays and a note records the other&apos;s. What is not kept goes to the trash.</source>
        <translation>Una herramienta de sincronización guardó dos versiones de esta tirada; los campos que difieren están resaltados. Conserve una o combine ambas: la tirada conserva las notas, cartas adicionales, etiquetas y fotos de cada una y, donde las dos tienen desenlaces, valoraciones, ánimos o correcciones distintos, se queda el de esta versión y una nota recoge el de la otra. Lo que no se conserva va a la papelera.</translation>
    </message>
    <message>
        <source>Show Raw Text</source>
        <translation>Mostrar el texto sin procesar</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictMarks</name>
    <message>
        <source>%1 (Conflict)</source>
        <translation>%1 (conflicto)</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Resolver conflicto…</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, conflicto</translation>
    </message>
</context>
<context>
    <name>sibylon::DatabasePage</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Resolver conflicto…</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this reading beside it.</source>
        <translation>Conflicto: una herramienta de sincronización guardó otra versión de esta tirada a su lado.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportDialog</name>
    <message>
        <source>this program&apos;s own layout (normal/, reversed/, blank/)</source>
        <translation>la estructura propia de este programa (normal/, reversed/, blank/)</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures beside deck.toml</source>
        <translation>formato abierto de baraja (deck.toml), imágenes junto a deck.toml</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures from %1/</source>
        <translation>formato abierto de baraja (deck.toml), imágenes en %1/</translation>
    </message>
    <message>
        <source>one folder numbered %1-%2 in the traditional order</source>
        <translation>una carpeta numerada del %1 al %2 en el orden tradicional</translation>
    </message>
    <message>
        <source>one folder named by card</source>
        <translation>una carpeta con los nombres de las cartas</translation>
    </message>
    <message>
        <source>no card pictures recognised</source>
        <translation>no se reconocen imágenes de cartas</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Importar baraja</translation>
    </message>
    <message>
        <source>Deck folder:</source>
        <translation>Carpeta de la baraja:</translation>
    </message>
    <message>
        <source>Deck folder</source>
        <translation>Carpeta de la baraja</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Nombre de la baraja:</translation>
    </message>
    <message>
        <source>Deck name</source>
        <translation>Nombre de la baraja</translation>
    </message>
    <message>
        <source>Trump order:</source>
        <translation>Orden de los triunfos:</translation>
    </message>
    <message>
        <source>Strength VIII, Justice XI</source>
        <translation>La Fuerza VIII, la Justicia XI</translation>
    </message>
    <message>
        <source>Justice VIII, Strength XI</source>
        <translation>La Justicia VIII, la Fuerza XI</translation>
    </message>
    <message>
        <source>Trump order</source>
        <translation>Orden de los triunfos</translation>
    </message>
    <message>
        <source>How the deck numbers Strength and Justice; the program&apos;s card 8 is always Justice and card 11 Force.</source>
        <translation>Cómo numera la baraja la Fuerza y la Justicia; en el programa la carta 8 es siempre la Justicia y la 11 la Fuerza.</translation>
    </message>
    <message>
        <source>Fill missing cards with the blank card</source>
        <translation>Sustituir las cartas que faltan por la carta en blanco</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Cartas y sus imágenes</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>In the deck</source>
        <translation>En la baraja</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progreso de la importación</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(blank card)</source>
        <translation>(carta en blanco)</translation>
    </message>
    <message>
        <source>%1 - cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>no card back: a plain card of the deck&apos;s size</source>
        <translation>sin reverso: una carta lisa del tamaño de la baraja</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sin imagen</translation>
    </message>
    <message>
        <source> (reversed: %1)</source>
        <translation> (invertida: %1)</translation>
    </message>
    <message>
        <source>Choose the folder that holds the card pictures.</source>
        <translation>Elija la carpeta que contiene las imágenes de las cartas.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Encontrado: %1.</translation>
    </message>
    <message>
        <source>%1 of 78 cards have a picture.</source>
        <translation>%1 de 78 cartas tienen imagen.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <translation>Sin imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>cards</comment>
        <translation>No se pueden leer: %1.</translation>
    </message>
    <message>
        <source>Add the pictures, or choose to fill these cards with the blank card.</source>
        <translation>Añada las imágenes o elija sustituir estas cartas por la carta en blanco.</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Sin usar: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>one file</comment>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Leyendo las imágenes…</translation>
    </message>
    <message>
        <source>Cards without a picture that can be read: %1. Add their pictures to the folder, or choose &quot;Fill missing cards with the blank card&quot;.</source>
        <translation>Cartas sin una imagen legible: %1. Añada sus imágenes a la carpeta o elija «Sustituir las cartas que faltan por la carta en blanco».</translation>
    </message>
    <message>
        <source>A deck named &quot;%1&quot; exists already.
Replace it with the imported deck?</source>
        <translation>Ya existe una baraja llamada «%1».
¿Sustituirla por la baraja importada?</translation>
    </message>
    <message>
        <source>Writing the deck...</source>
        <translation>Escribiendo la baraja…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was written.</source>
        <translation>La importación se canceló; no se escribió nada.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>No se puede leer la carpeta.</translation>
    </message>
    <message>
        <source>A folder of card pictures or a deck file: type it and press Enter, or choose it</source>
        <translation>Una carpeta de imágenes de cartas o un archivo de baraja: escríbalo y pulse Intro, o elíjalo</translation>
    </message>
    <message>
        <source>Installed decks:</source>
        <translation>Barajas instaladas:</translation>
    </message>
    <message>
        <source>Installed decks</source>
        <translation>Barajas instaladas</translation>
    </message>
    <message>
        <source>Decks installed for every tarot program on this computer</source>
        <translation>Barajas instaladas en este ordenador para todos los programas de tarot</translation>
    </message>
    <message>
        <source>Looking for installed decks…</source>
        <translation>Buscando barajas instaladas…</translation>
    </message>
    <message>
        <source>Deck files (*%1 *.zip)</source>
        <translation>Archivos de baraja (*%1 *.zip)</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>No se puede leer la imagen.</translation>
    </message>
    <message>
        <source>No decks are installed for every program</source>
        <translation>No hay barajas instaladas para todos los programas</translation>
    </message>
    <message>
        <source>Choose a deck (%1 installed)</source>
        <translation>Elija una baraja (%1 instaladas)</translation>
    </message>
    <message>
        <source> - its deck.toml cannot be read</source>
        <translation> – su deck.toml no se puede leer</translation>
    </message>
    <message>
        <source>no picture: the deck leaves this card out</source>
        <translation>sin imagen: la baraja omite esta carta</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>%1, in the deck file %2</source>
        <translation>%1, en el archivo de baraja %2</translation>
    </message>
    <message>
        <source>The deck leaves out: %1.</source>
        <translation>La baraja omite: %1.</translation>
    </message>
    <message>
        <source>The folder holds more than %1 files or %2 folders: nothing is imported from it. Choose the folder that holds the deck itself.</source>
        <translation>La carpeta contiene más de %1 archivos o %2 carpetas: no se importa nada de ella. Elija la carpeta que contiene la baraja en sí.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportJob</name>
    <message>
        <source>Card %1 has no picture that can be read.</source>
        <translation>La carta %1 no tiene una imagen legible.</translation>
    </message>
    <message>
        <source>The card %1 could not be written.</source>
        <translation>No se pudo escribir la carta %1.</translation>
    </message>
    <message>
        <source>The deck could not be written.</source>
        <translation>No se pudo escribir la baraja.</translation>
    </message>
</context>
<context>
    <name>sibylon::DescriptionsEditorPage</name>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Carta al derecho</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Carta invertida</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>Nota: para que sus propios significados aparezcan en las tiradas, elija la opción «Custom» en la página Preferencias.</translation>
    </message>
</context>
<context>
    <name>sibylon::EnterCardsDialog</name>
    <message>
        <source>Enter Cards: %1</source>
        <translation>Introducir cartas: %1</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de la tirada</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>Title, number or suit</source>
        <translation>Nombre, número o palo</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Cartas encontradas</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Invertida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Position %1 of %2: %3</source>
        <translation>Posición %1 de %2: %3</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (invertida)</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Añadir carta</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>Clarifier, significator, jumped from the deck…</source>
        <translation>Aclaratoria, significador, saltó de la baraja…</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type the card, then Enter.</source>
        <translation>Escriba la carta y pulse Intro.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegida: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::HtmlView</name>
    <message>
        <source>Save HTML</source>
        <translation>Guardar HTML</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Tirada guardada como %1.</translation>
    </message>
    <message>
        <source>Saved the page as %1.</source>
        <translation>Página guardada como %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalCharts</name>
    <message>
        <source>Cards that returned most</source>
        <translation>Cartas que más salieron</translation>
    </message>
    <message>
        <source>Major cards and suits</source>
        <translation>Arcanos mayores y palos</translation>
    </message>
    <message>
        <source>Readings per month</source>
        <translation>Tiradas por mes</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Salieron</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Por azar</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Todos los años</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportDialog</name>
    <message>
        <source>Not imported</source>
        <translation>No se importa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartas adicionales</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Cómo resultó</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Estado de ánimo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Import Readings</source>
        <translation>Importar tiradas</translation>
    </message>
    <message>
        <source>Each row of “%1” becomes a stored reading. Choose above each column what it holds. Rows with problems are not imported; nothing is stored until you press Import.</source>
        <translation>Cada fila de «%1» se convierte en una tirada guardada. Elija encima de cada columna lo que contiene. Las filas con problemas no se importan; no se guarda nada hasta que pulse Importar.</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>La primera fila nombra las columnas</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Filas que importar</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Se guarda como</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>What column %1 holds</source>
        <translation>Lo que contiene la columna %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking the rows…</source>
        <translation>Comprobando las filas…</translation>
    </message>
    <message>
        <source>(column names)</source>
        <translation>(nombres de columna)</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows are shown.</source>
        <translation>Se muestran las primeras %1 de %2 filas.</translation>
    </message>
    <message>
        <source>Readings to import: %1</source>
        <translation>Tiradas que importar: %1</translation>
    </message>
    <message>
        <source>rows left out for their problems: %1</source>
        <translation>filas omitidas por sus problemas: %1</translation>
    </message>
    <message>
        <source>Import (%1)</source>
        <translation>Importar (%1)</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>No se importa: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportWorkflow</name>
    <message>
        <source>Import Readings</source>
        <translation>Importar tiradas</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Tablas CSV (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Storing the readings…</source>
        <translation>Guardando las tiradas…</translation>
    </message>
    <message>
        <source>Import Readings (%1)</source>
        <translation>Importar tiradas (%1)</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalMarkdownWorkflow</name>
    <message>
        <source>Export Markdown</source>
        <translation>Exportar Markdown</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Escribiendo las notas…</translation>
    </message>
    <message>
        <source>The notes are written without these files, which are no readings: %1</source>
        <translation>Las notas se han escrito sin estos archivos, que no son tiradas: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings as notes to %1.</source>
        <translation>
            <numerusform>%n tirada exportada como nota a %1.</numerusform>
            <numerusform>%n tiradas exportadas como notas a %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::JournalModel</name>
    <message>
        <source>unreadable: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (invertida)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept other versions of this reading beside it:
%1</source>
        <translation>Conflicto: una herramienta de sincronización guardó otras versiones de esta tirada a su lado:
%1</translation>
    </message>
    <message>
        <source>Conflict: %1</source>
        <translation>Conflicto: %1</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En parte</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>No se cumplió</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, conflicto</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPage</name>
    <message>
        <source>Search readings</source>
        <translation>Buscar tiradas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Posición de la carta</translation>
    </message>
    <message>
        <source>Any way up</source>
        <translation>Cualquier posición</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Al derecho</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Statistics table</source>
        <translation>Tabla de estadística</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cuántas</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Por azar</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Leyendo el diario…</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Every spread</source>
        <translation>Todas las tiradas</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Cualquier carta</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Tiradas: %1</translation>
    </message>
    <message>
        <source> (%1 to %2)</source>
        <translation> (del %1 al %2)</translation>
    </message>
    <message>
        <source>. Cards fallen reversed: %1%.</source>
        <translation>. Cartas salidas invertidas: %1 %.</translation>
    </message>
    <message>
        <source> Blank cards: %1.</source>
        <translation> Cartas en blanco: %1.</translation>
    </message>
    <message>
        <source> Files that are no readings, skipped: %1.</source>
        <translation> Archivos omitidos que no son tiradas: %1.</translation>
    </message>
    <message>
        <source>%1 (upright %2, reversed %3)</source>
        <translation>%1 (al derecho %2, invertida %3)</translation>
    </message>
    <message>
        <source>Readings in %1</source>
        <translation>Tiradas en %1</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>The readings shown, as a table for a spreadsheet</source>
        <translation>Las tiradas mostradas, como tabla para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Exportar JSON…</translation>
    </message>
    <message>
        <source>The readings shown, as data for other programs</source>
        <translation>Las tiradas mostradas, como datos para otros programas</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>Any outcome</source>
        <translation>Cualquier desenlace</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En parte</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>No se cumplió</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>With photos</source>
        <translation>Con fotos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Move the selected reading and its photos to the desktop&apos;s trash</source>
        <translation>Mover la tirada elegida y sus fotos a la papelera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Cualquier etiqueta</translation>
    </message>
    <message>
        <source> Came true: %1 of %2 with an outcome (partly: %3).</source>
        <translation> Se cumplieron: %1 de %2 con desenlace (en parte: %3).</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Desenlace: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Came true with %1</source>
        <translation>Se cumplió con %1</translation>
    </message>
    <message>
        <source>Came true in the spread %1</source>
        <translation>Se cumplió en la tirada %1</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>sábados</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>domingos</translation>
    </message>
    <message>
        <source>Came true when read on %1</source>
        <translation>Se cumplió en tiradas hechas los %1</translation>
    </message>
    <message>
        <source>Came true when tagged %1</source>
        <translation>Se cumplió con la etiqueta %1</translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Etiqueta: %1</translation>
    </message>
    <message>
        <source>Mood: %1</source>
        <translation>Ánimo: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Resolver conflicto…</translation>
    </message>
    <message>
        <source>Show both versions a sync tool kept and keep one or merge them</source>
        <translation>Mostrar las dos versiones que guardó una herramienta de sincronización y conservar una o combinarlas</translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Frente al azar</translation>
    </message>
    <message>
        <source>More than chance (%1)</source>
        <translation>Más que el azar (%1)</translation>
    </message>
    <message>
        <source>Export Markdown…</source>
        <translation>En Markdown…</translation>
    </message>
    <message>
        <source>The readings shown, as one note file each in a folder</source>
        <translation>Las tiradas mostradas, cada una como archivo de notas en una carpeta</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Readings from a CSV table, such as a spreadsheet&apos;s or this program&apos;s</source>
        <translation>Tiradas de una tabla CSV, como la de una hoja de cálculo o la de este programa</translation>
    </message>
    <message>
        <source>Go to First</source>
        <translation>Ir a la primera</translation>
    </message>
    <message>
        <source>Select the first reading in conflict</source>
        <translation>Seleccionar la primera tirada en conflicto</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %2 readings</source>
        <translation>
            <numerusform>Se muestran %1 de %2 tirada</numerusform>
            <numerusform>Se muestran %1 de %2 tiradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings in conflict: %1</source>
        <translation>Tiradas en conflicto: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPane</name>
    <message>
        <source>Choose a stored reading to keep notes with it.</source>
        <translation>Elija una tirada guardada para llevar notas con ella.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Quitar nota</translation>
    </message>
    <message>
        <source>Ne&amp;w note:</source>
        <translation>&amp;Nueva nota:</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <source>What you read in it, or how it unfolded (Ctrl+Enter adds)</source>
        <translation>Lo que leyó en ella o cómo se desarrolló (Ctrl+Intro añade)</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Se cumplió</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>En parte</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>No se cumplió</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Desenlace:</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>How it landed:</source>
        <translation>Cuánto acertó:</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Ánimo:</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>separadas por comas</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Add Photo…</source>
        <translation>Añadir foto…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message>
        <source>Extra cards:</source>
        <translation>Cartas extra:</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartas extra</translation>
    </message>
    <message>
        <source>Add Card…</source>
        <translation>Añadir carta…</translation>
    </message>
    <message>
        <source>Remove Card</source>
        <translation>Quitar carta</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Baraja:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Persona:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Set Outcome</source>
        <translation>Fijar desenlace</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Desenlace</translation>
    </message>
    <message>
        <source>Set How It Landed</source>
        <translation>Valorar el acierto</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Cuánto acertó</translation>
    </message>
    <message>
        <source>Mark as Favourite</source>
        <translation>Marcar como favorita</translation>
    </message>
    <message>
        <source>Unmark Favourite</source>
        <translation>Quitar de favoritas</translation>
    </message>
    <message>
        <source>Save the reading to the database to keep notes, an outcome and photos with it.</source>
        <translation>Guarde la tirada en la base de datos para llevar notas, desenlace y fotos con ella.</translation>
    </message>
    <message>
        <source>The reading is no longer in the database.</source>
        <translation>La tirada ya no está en la base de datos.</translation>
    </message>
    <message>
        <source>This file is no reading: nothing can be kept with it.</source>
        <translation>Este archivo no es una tirada: no se puede guardar nada con él.</translation>
    </message>
    <message>
        <source>%1 (cannot be shown)</source>
        <translation>%1 (no se puede mostrar)</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (invertida)</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>This was changed elsewhere at the same time: both versions are kept.</source>
        <translation>Esto se cambió a la vez en otro lugar: se conservan las dos versiones.</translation>
    </message>
    <message>
        <source>This was changed elsewhere meanwhile, so it is kept.</source>
        <translation>Esto se cambió mientras tanto en otro lugar, así que se conserva.</translation>
    </message>
    <message>
        <source>This was also set elsewhere at the same time: yours is set, the other value is kept in a note.</source>
        <translation>Esto también se fijó a la vez en otro lugar: se aplica su valor y el otro se guarda en una nota.</translation>
    </message>
    <message>
        <source>The reading had been changed elsewhere meanwhile; both changes are kept.</source>
        <translation>La tirada se había cambiado mientras tanto en otro lugar; se conservan ambos cambios.</translation>
    </message>
    <message>
        <source>Correct Person</source>
        <translation>Corregir la persona</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Correct Question</source>
        <translation>Corregir la pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Set Mood</source>
        <translation>Fijar ánimo</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ánimo</translation>
    </message>
    <message>
        <source>Set Tags</source>
        <translation>Fijar etiquetas</translation>
    </message>
    <message>
        <source>Set Deck</source>
        <translation>Fijar baraja</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Añadir foto</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Extra card</source>
        <translation>Carta extra</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Añadir carta</translation>
    </message>
    <message>
        <source>Copying the photo</source>
        <translation>Copiando la foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no picture that can be shown, so it is not added as a photo.</source>
        <translation>«%1» no es una imagen que se pueda mostrar, así que no se añade como foto.</translation>
    </message>
</context>
<context>
    <name>sibylon::LinkLabel</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Haga clic para visitar el sitio web</translation>
    </message>
</context>
<context>
    <name>sibylon::MainWindow</name>
    <message>
        <source>Spread with same name already exists in DataBase.
Overwrite existing spread with new one?</source>
        <translation>Ya existe una tirada con el mismo nombre en la base de datos.
¿Sustituirla por la nueva?</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the readings…</source>
        <translation>Preparando las tiradas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None of the readings could be read.</source>
        <translation>No se pudo leer ninguna de las tiradas.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Componiendo las páginas…</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>Escribiendo el PDF…</translation>
    </message>
    <message>
        <source>The PDF is written without these files, which are no readings: %1</source>
        <translation>El PDF se escribió sin estos archivos, que no son tiradas: %1</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Nueva tirada</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Nombres de cartas</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Significados</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Editores</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)</source>
        <translation>Zoom de la tirada (Ctrl+rueda, Ctrl++, Ctrl+-, Ctrl+0)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save to Database</source>
        <translation>&amp;Guardar en la base de datos</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export Page…</source>
        <translation>E&amp;xportar página…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Find in Journal</source>
        <translation>&amp;Buscar en el diario</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>Fi&amp;t to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>T&amp;heme</source>
        <translation>T&amp;ema</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Como el &amp;escritorio</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Tirada</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Barajar</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>Shuffle &amp;and Deal</source>
        <translation>Barajar &amp;y repartir</translation>
    </message>
    <message>
        <source>&amp;Enter Cards…</source>
        <translation>&amp;Introducir cartas…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions now, and %3 cards were entered; nothing was dealt. Cancel, and enter the cards again</source>
        <translation>La tirada «%1» tiene ahora %2 posiciones y se introdujeron %3 cartas; no se ha echado nada. Cancele y vuelva a introducir las cartas</translation>
    </message>
    <message>
        <source>Export Deck</source>
        <translation>Exportar baraja</translation>
    </message>
    <message>
        <source>Deck files (*%1)</source>
        <translation>Archivos de baraja (*%1)</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is saved in %2.</source>
        <translation>La baraja «%1» se ha guardado en %2.</translation>
    </message>
    <message>
        <source>No deck was chosen; the deck &quot;%1&quot; is used.</source>
        <translation>No había ninguna baraja elegida; se usa la baraja «%1».</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is gone; the deck &quot;%2&quot; is used instead.</source>
        <translation>La baraja «%1» ya no existe; se usa en su lugar la baraja «%2».</translation>
    </message>
    <message>
        <source>Move every reading of the database (%1), with its photos, to the desktop&apos;s trash?</source>
        <translation>¿Mover todas las tiradas de la base de datos (%1), con sus fotos, a la papelera?</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file is written without these files, which are no readings: %1</source>
        <translation>El archivo se escribió sin estos archivos, que no son tiradas: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Cartas extra</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Sibylon backup %1</source>
        <translation>Copia de seguridad de Sibylon %1</translation>
    </message>
    <message>
        <source>Backups (*.zip)</source>
        <translation>Copias de seguridad (*.zip)</translation>
    </message>
    <message>
        <source>Backing up your readings and files…</source>
        <translation>Guardando sus tiradas y archivos…</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Copia guardada en %1.</translation>
    </message>
    <message>
        <source>Back up cancelled.</source>
        <translation>Copia de seguridad cancelada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Comprobando la copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Restauración cancelada.</translation>
    </message>
    <message>
        <source>Sibylon before restore %1</source>
        <translation>Sibylon antes de restaurar %1</translation>
    </message>
    <message>
        <source>Saving what is there now…</source>
        <translation>Guardando lo que hay ahora…</translation>
    </message>
    <message>
        <source>Restored from %1. What was there before is in %2.</source>
        <translation>Restaurado desde %1. Lo anterior está en %2.</translation>
    </message>
    <message>
        <source>Resolve Conflict</source>
        <translation>Resolver conflicto</translation>
    </message>
    <message>
        <source>&amp;Import Deck…</source>
        <translation>Importar &amp;baraja…</translation>
    </message>
    <message>
        <source>Export De&amp;ck…</source>
        <translation>Exportar bara&amp;ja…</translation>
    </message>
    <message>
        <source>&amp;Back Up…</source>
        <translation>&amp;Copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>&amp;Restaurar…</translation>
    </message>
    <message>
        <source>Card &amp;Library</source>
        <translation>&amp;Biblioteca de cartas</translation>
    </message>
    <message>
        <source>&amp;Daily Card</source>
        <translation>Carta del &amp;día</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Cartas</translation>
    </message>
    <message>
        <source>&amp;Practice…</source>
        <translation>&amp;Practicar…</translation>
    </message>
    <message>
        <source>&amp;Import Meanings…</source>
        <translation>&amp;Importar significados…</translation>
    </message>
    <message>
        <source>&amp;Export Meanings…</source>
        <translation>&amp;Exportar significados…</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Biblioteca de cartas</translation>
    </message>
    <message>
        <source>Card Library (%1)</source>
        <translation>Biblioteca de cartas (%1)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, invertida</translation>
    </message>
    <message>
        <source>Today&apos;s card is drawn already: %1.</source>
        <translation>La carta de hoy ya está sacada: %1.</translation>
    </message>
    <message>
        <source>Your card for today: %1. It is stored in the Database as &quot;%2&quot;.</source>
        <translation>Su carta de hoy: %1. Está guardada en la base de datos como «%2».</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Importar significados</translation>
    </message>
    <message>
        <source>Meanings files (*.toml);;All files (*)</source>
        <translation>Archivos de significados (*.toml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Imported meanings</source>
        <translation>Significados importados</translation>
    </message>
    <message>
        <source>%1 cards imported from &quot;%2&quot; (licence: %3) into the description set &quot;%4&quot;, now chosen for readings on the Preferences page.</source>
        <translation>%1 cartas importadas de «%2» (licencia: %3) al conjunto de descripciones «%4», elegido ahora para las tiradas en Preferencias.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>no indicada</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Exportar significados</translation>
    </message>
    <message>
        <source>Meanings files (*.toml)</source>
        <translation>Archivos de significados (*.toml)</translation>
    </message>
    <message>
        <source>The description set &quot;%1&quot; is written to &quot;%2&quot;.</source>
        <translation>El conjunto de descripciones «%1» se ha escrito en «%2».</translation>
    </message>
    <message>
        <source>Replace your readings, spreads, description sets, title sets, decks and settings with those of the backup &quot;%1&quot; (files: %2)?

What is there now has been saved to &quot;%3&quot;.</source>
        <translation>¿Reemplazar sus tiradas, esquemas de tirada, conjuntos de descripciones, conjuntos de títulos, barajas y ajustes por los de la copia «%1» (archivos: %2)?

Lo que hay ahora ya está guardado en «%3».</translation>
    </message>
    <message>
        <source>Restore cancelled. What is there now is also saved in %1.</source>
        <translation>Restauración cancelada. Lo que hay ahora también está guardado en %1.</translation>
    </message>
    <message>
        <source>Putting the backup in place…</source>
        <translation>Colocando la copia de seguridad…</translation>
    </message>
    <message>
        <source>The other version (%1) is no reading, so it cannot be kept.</source>
        <translation>La otra versión (%1) no es una tirada, así que no se puede conservar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a spread. Add it to your spreads as &quot;%2&quot; and open it in the spread editor?</source>
        <translation>«%1» es una tirada. ¿Añadirla a sus tiradas como «%2» y abrirla en el editor de tiradas?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a stored reading nor a spread of this program.</source>
        <translation>«%1» no es una tirada guardada ni una tirada del editor de tiradas de este programa.</translation>
    </message>
    <message>
        <source>Replace My Data</source>
        <translation>Reemplazar mis datos</translation>
    </message>
    <message>
        <source>Keep What I Have</source>
        <translation>Conservar lo que tengo</translation>
    </message>
    <message>
        <source>Saved “%1” to the database.</source>
        <translation>Tirada «%1» guardada en la base de datos.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Conservarlas</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Quitar la baraja</translation>
    </message>
    <message>
        <source>Keep Deck</source>
        <translation>Conservar la baraja</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings to %1.</source>
        <translation>
            <numerusform>%n tirada exportada a %1.</numerusform>
            <numerusform>%n tiradas exportadas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add and Open</source>
        <translation>Añadir y abrir</translation>
    </message>
    <message>
        <source>Don&apos;t Add</source>
        <translation>No añadir</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Escribiendo las tiradas…</translation>
    </message>
</context>
<context>
    <name>sibylon::NewSpreadPage</name>
    <message>
        <source>Information for the spread</source>
        <translation>Datos de la tirada</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>Remember Name</source>
        <translation>Recordar el nombre</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards:</source>
        <translation>Haga su pregunta a las cartas:</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Barajar</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Shuffle and Deal</source>
        <translation>Barajar y repartir</translation>
    </message>
    <message>
        <source>Enter Cards…</source>
        <translation>Introducir cartas…</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Elija una tirada</translation>
    </message>
    <message>
        <source>Shuffle [%1]</source>
        <translation>Barajar [%1]</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this spread beside it.</source>
        <translation>Conflicto: una herramienta de sincronización guardó otra versión de este esquema de tirada a su lado.</translation>
    </message>
</context>
<context>
    <name>sibylon::PhotoView</name>
    <message>
        <source>The photo cannot be shown: %1</source>
        <translation>No se puede mostrar la foto: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Loading the photo…</source>
        <translation>Cargando la foto…</translation>
    </message>
</context>
<context>
    <name>sibylon::PracticeDialog</name>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Todas las cartas</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Al derecho</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>Upright and reversed</source>
        <translation>Al derecho e invertida</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartas:</translation>
    </message>
    <message>
        <source>&amp;Sides:</source>
        <translation>&amp;Posición:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Revelar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Bien</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>Learned: %1. Due today: %2.</source>
        <translation>Aprendidas: %1. Para hoy: %2.</translation>
    </message>
    <message>
        <source>Nothing more is due today in this choice. Come back tomorrow, or choose other cards.</source>
        <translation>Hoy no queda nada pendiente en esta selección. Vuelva mañana o elija otras cartas.</translation>
    </message>
    <message>
        <source>What does it mean reversed?</source>
        <translation>¿Qué significa invertida?</translation>
    </message>
    <message>
        <source>What does it mean upright?</source>
        <translation>¿Qué significa al derecho?</translation>
    </message>
    <message>
        <source>The card to name</source>
        <translation>La carta que hay que nombrar</translation>
    </message>
</context>
<context>
    <name>sibylon::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <comment>sub-page</comment>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>sub-page</comment>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Save Options</source>
        <comment>sub-page</comment>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <comment>sub-page</comment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Card Types</source>
        <translation>Tipos de cartas</translation>
    </message>
    <message>
        <source> - Use only 22 Major Arcans (Trumps)</source>
        <translation> - Solo los 22 arcanos mayores (triunfos)</translation>
    </message>
    <message>
        <source> - Use only 56 Minor Arcans</source>
        <translation> - Solo los 56 arcanos menores</translation>
    </message>
    <message>
        <source> - Use All 78 Cards</source>
        <translation> - Las 78 cartas</translation>
    </message>
    <message>
        <source> - Use Reversed Cards</source>
        <translation> - Cartas invertidas</translation>
    </message>
    <message>
        <source> - Use Additional Blank Cards:</source>
        <translation> - Añadir cartas en blanco:</translation>
    </message>
    <message>
        <source>Repeat Cards (default is OFF)</source>
        <translation>Repetir cartas (desactivado por defecto)</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Tipo de significados:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Añadir el nombre a la tirada</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Añadir fecha y hora a la tirada</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Añadir la pregunta a la tirada</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Mostrar el número de posición sobre las cartas</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Mostrar los nombres bajo las cartas</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Mostrar un marco alrededor de las cartas</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Mostrar los significados de las posiciones</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Mostrar la lectura (textos)</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Texto carta en blanco:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Texto al derecho:</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Texto invertida:</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Opciones de guardado</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Nombre de archivo por defecto:</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Nombre</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Tirada</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Fecha, hora</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Plantilla de fecha y hora:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Caracteres no permitidos:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Ajustes de la ventana</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Reading Table</source>
        <translation>Mostrar siempre la tirada a pantalla completa</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Recordar la posición de la ventana</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer valores por defecto</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>As built</source>
        <translation>Como se entrega</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>A change applies when the program starts again.</source>
        <translation>Un cambio se aplica la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Codificación de caracteres</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>NOTA:</translation>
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
        <translation>Para el español y el inglés, use la codificación UTF-8.
Si UTF-8 no funciona bien, use iso-8859-1.
Si iso-8859-1 tampoco funciona, use windows-1250.
Para el ruso, use la codificación windows-1251.
Si windows-1251 no funciona bien, use koi8-r.

Si en su idioma las fuentes o las imágenes
no se muestran correctamente,
escríbanos e intentaremos ayudarle.</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this description set beside it.</source>
        <translation>Conflicto: una herramienta de sincronización guardó otra versión de este conjunto de descripciones a su lado.</translation>
    </message>
    <message>
        <source>Offer the spreads and card texts of every language</source>
        <translation>Ofrecer las tiradas y los textos de las cartas de todos los idiomas</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingEdits</name>
    <message>
        <source>Add Photo</source>
        <translation>Añadir foto</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message>
        <source>The desktop has no trash for these readings: %1.
Delete them for good? This cannot be undone.</source>
        <translation>El escritorio no tiene papelera para estas tiradas: %1.
¿Borrarlas para siempre? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Borrar «%1»</translation>
    </message>
    <message>
        <source>Delete Readings (%1)</source>
        <translation>Borrar tiradas (%1)</translation>
    </message>
    <message>
        <source>Moving the readings to the trash...</source>
        <translation>Moviendo las tiradas a la papelera…</translation>
    </message>
    <message>
        <source>Bringing the readings back from the trash...</source>
        <translation>Recuperando las tiradas de la papelera…</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingPage</name>
    <message>
        <source>Name of the Spread:</source>
        <translation>Nombre de la tirada:</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>Guardar HTML</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Nueva tirada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>A PDF</translation>
    </message>
    <message>
        <source>Save the reading as a PDF document</source>
        <translation>Guardar la tirada como documento PDF</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save the reading as one web page with its pictures inside</source>
        <translation>Guardar la tirada como una sola página web con sus imágenes dentro</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Volver a la ventana</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>file name</comment>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>file dialog</comment>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Page</source>
        <comment>file dialog</comment>
        <translation>Exportar página</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>No&amp;tas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes, outcome, tags and photos of this reading</source>
        <translation>Notas, desenlace, etiquetas y fotos de esta tirada</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom the reading so that the whole card table is in view</source>
        <translation>Ajustar el zoom para ver toda la mesa de cartas</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Tirada guardada como %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Cargando… Espere, por favor</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>sibylon::SpreadEditorPage</name>
    <message>
        <source>Spread Title:</source>
        <translation>Nombre de la tirada:</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Descripción de la tirada:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Lista de tiradas:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Meaning of the card in the Spread</source>
        <translation>Significado de la carta en la tirada</translation>
    </message>
    <message>
        <source>Spread with same name already exists.
Overwrite existing spread with new one?</source>
        <translation>Ya existe una tirada con el mismo nombre.
¿Sustituir la tirada existente por la nueva?</translation>
    </message>
</context>
<context>
    <name>sibylon::StatusConfirmation</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Show the folder of this file</source>
        <translation>Mostrar la carpeta de este archivo</translation>
    </message>
</context>
<context>
    <name>sibylon::TitlesEditorPage</name>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Arcanos mayores (triunfos)</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Carta en blanco</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Arcanos menores</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>As (1)</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Separador especial</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Guardar como nombres propios</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Nombres habituales</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Nombres propios</translation>
    </message>
</context>
</TS>
