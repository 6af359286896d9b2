<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Too many blank cards (%1); at most %2 can be added</source>
        <translation>Zu viele leere Karten (%1); höchstens %2 können hinzukommen</translation>
    </message>
    <message>
        <source>not a saved reading: it names no cards</source>
        <translation>keine gespeicherte Legung: sie nennt keine Karten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The page is too large or too deeply nested to be read</source>
        <translation>Die Seite ist zu groß oder zu tief verschachtelt, um sie zu lesen</translation>
    </message>
    <message>
        <source>The page&apos;s pictures are too large to be put into one page</source>
        <translation>Die Bilder der Seite sind zu groß für eine einzige Seite</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to read (%2; at most %3)</source>
        <translation>Die Datei „%1“ ist zu groß zum Lesen (%2; höchstens %3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: an entry has no name</source>
        <translation>„%1“ kann nicht entpackt werden: ein Eintrag hat keinen Namen</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has a control character in its name</source>
        <translation>„%1“ kann nicht entpackt werden: der Name des Eintrags „%2“ enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an absolute path</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ hat einen absoluten Pfad</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; uses &quot;\&quot; between its parts</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ trennt seine Teile mit „\“</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; names a drive</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ nennt ein Laufwerk</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; goes up out of its folder</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ führt aus seinem Ordner hinaus</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an empty or &quot;.&quot; part</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ hat einen leeren Teil oder „.“</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read (%2)</source>
        <translation>„%1“ kann nicht entpackt werden: es ist kein lesbares Zip-Archiv (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged (%2)</source>
        <translation>„%1“ kann nicht entpackt werden: es ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it holds more than %2 entries</source>
        <translation>„%1“ kann nicht entpackt werden: es enthält mehr als %2 Einträge</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is a link</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is neither a file nor a folder</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ ist weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is encrypted</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ ist verschlüsselt</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: two entries are named &quot;%2&quot;</source>
        <translation>„%1“ kann nicht entpackt werden: zwei Einträge heißen „%2“</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; lies in the file &quot;%3&quot;</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ liegt in der Datei „%3“</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged (%3)</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ ist beschädigt (%3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2</source>
        <translation>„%1“ kann nicht entpackt werden: entpackt ist es größer als %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2 times its own size</source>
        <translation>„%1“ kann nicht entpackt werden: entpackt ist es mehr als %2-mal so groß wie selbst</translation>
    </message>
    <message>
        <source>A zip archive holds at most 65,535 entries</source>
        <translation>Ein Zip-Archiv fasst höchstens 65.535 Einträge</translation>
    </message>
    <message>
        <source>A zip archive holds at most 4 GB</source>
        <translation>Ein Zip-Archiv fasst höchstens 4 GB</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: its manifest cannot be read (%2)</source>
        <translation>Die Sicherung „%1“ ist beschädigt: Ihr Inhaltsverzeichnis ist nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made by a later version of the program (format %2); this version reads format %3 and earlier</source>
        <translation>Die Sicherung „%1“ stammt von einer neueren Version des Programms (Format %2); diese Version liest Format %3 und ältere</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has no manifest: it was not made by this program, or it is damaged</source>
        <translation>Die Sicherung „%1“ hat kein Inhaltsverzeichnis: Sie stammt nicht von diesem Programm oder ist beschädigt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds &quot;%2&quot;, which is no part of a backup</source>
        <translation>Die Sicherung „%1“ enthält „%2“, das zu keiner Sicherung gehört</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; is missing</source>
        <translation>Die Sicherung „%1“ ist beschädigt: Die Datei „%2“ fehlt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; differs from its manifest</source>
        <translation>Die Sicherung „%1“ ist beschädigt: Die Datei „%2“ weicht vom Inhaltsverzeichnis ab</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds the file &quot;%2&quot;, which its manifest does not list</source>
        <translation>Die Sicherung „%1“ enthält die Datei „%2“, die ihr Inhaltsverzeichnis nicht nennt</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no meanings file: %2</source>
        <translation>Die Datei „%1“ ist keine Bedeutungsdatei: %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read</source>
        <translation>„%1“ kann nicht entpackt werden: es ist kein lesbares Zip-Archiv</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged</source>
        <translation>„%1“ kann nicht entpackt werden: es ist beschädigt</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged</source>
        <translation>„%1“ kann nicht entpackt werden: der Eintrag „%2“ ist beschädigt</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; is too large (%2; a photo can be at most %3)</source>
        <translation>Das Foto „%1“ ist zu groß (%2; ein Foto darf höchstens %3 groß sein)</translation>
    </message>
    <message>
        <source>The file has more than %1 columns: it is no journal table</source>
        <translation>Die Datei hat mehr als %1 Spalten: Sie ist keine Tabelle eines Tagebuchs</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts</source>
        <translation>Die Datei hat mehr als %1 Zeilen; importieren Sie sie in Teilen</translation>
    </message>
    <message>
        <source>A field of the file is longer than %1 bytes: it is no journal table</source>
        <translation>Ein Feld der Datei ist länger als %1 Bytes: Sie ist keine Tabelle eines Tagebuchs</translation>
    </message>
    <message>
        <source>The file is too large to import (at most %1 bytes)</source>
        <translation>Die Datei ist zu groß zum Importieren (höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>The file is no CSV table: it holds binary data</source>
        <translation>Die Datei ist keine CSV-Tabelle: Sie enthält Binärdaten</translation>
    </message>
    <message>
        <source>The file is no CSV table: no line of it holds columns separated by commas, semicolons or tabs</source>
        <translation>Die Datei ist keine CSV-Tabelle: Keine ihrer Zeilen hat durch Kommas, Semikolons oder Tabulatoren getrennte Spalten</translation>
    </message>
    <message>
        <source>The file is no CSV table: a quoted field is not closed</source>
        <translation>Die Datei ist keine CSV-Tabelle: Ein Feld in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>No spread is named</source>
        <translation>Kein Legesystem angegeben</translation>
    </message>
    <message>
        <source>No date is named</source>
        <translation>Kein Datum angegeben</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; cannot be read</source>
        <translation>Das Datum „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no card</source>
        <translation>„%1“ ist keine Karte</translation>
    </message>
    <message>
        <source>No cards are named</source>
        <translation>Keine Karten angegeben</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions, and %3 cards are named</source>
        <translation>Das Legesystem „%1“ hat %2 Positionen, angegeben sind %3 Karten</translation>
    </message>
    <message>
        <source>The outcome &quot;%1&quot; is none of came true, partly, did not</source>
        <translation>Der Ausgang „%1“ ist keiner von came true, partly, did not</translation>
    </message>
    <message>
        <source>The rating &quot;%1&quot; is not 1 to 5</source>
        <translation>Die Bewertung „%1“ liegt nicht zwischen 1 und 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says neither yes nor no</source>
        <translation>„%1“ sagt weder ja noch nein</translation>
    </message>
</context>
<context>
    <name>CardGroupName</name>
    <message>
        <source>Major</source>
        <translation>Trümpfe</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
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
        <translation>Die Legesysteme und Kartendeutungen gibt es auch auf Deutsch.

Sollen sie neben Ihren eigenen hinzugefügt werden? Nichts von Ihnen wird ersetzt oder entfernt. Die Standard-Kartennamen und die Namen auf den Karten des Celestine-Decks werden deutsch.</translation>
    </message>
</context>
<context>
    <name>DeckPictures</name>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>Das JPEG-Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, larger than any card picture (at most %3 pixels a side and %4 million pixels).</source>
        <translation>Das Bild hat %1 × %2 Pixel, mehr als jedes Kartenbild (höchstens %3 Pixel je Seite und %4 Millionen Pixel).</translation>
    </message>
    <message>
        <source>Compressed SVG pictures are not read; save it as plain SVG.</source>
        <translation>Komprimierte SVG-Bilder werden nicht gelesen; speichern Sie es als einfaches SVG.</translation>
    </message>
    <message>
        <source>The SVG picture refers to &quot;%1&quot; outside itself, so it is not drawn.</source>
        <translation>Das SVG-Bild verweist auf „%1“ außerhalb seiner selbst und wird daher nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The SVG picture declares entities, so it is not drawn.</source>
        <translation>Das SVG-Bild deklariert Entitäten und wird daher nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: %1 (line %2).</source>
        <translation>Das SVG-Bild kann nicht gelesen werden: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Das Format des Bildes ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>DeckViewPage</name>
    <message>
        <source>Trumps</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Fire Suit</source>
        <translation>Farbe Feuer</translation>
    </message>
    <message>
        <source>Water Suit</source>
        <translation>Farbe Wasser</translation>
    </message>
    <message>
        <source>Air Suit</source>
        <translation>Farbe Luft</translation>
    </message>
    <message>
        <source>Earth Suit</source>
        <translation>Farbe Erde</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Deck File…</source>
        <translation>Deck-Datei…</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Wie es traf</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetroffen</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Nicht eingetroffen</translation>
    </message>
</context>
<context>
    <name>JournalMarkdown</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Zusätzliche Karten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>JpegImage</name>
    <message>
        <source>The JPEG picture is empty.</source>
        <translation>Das JPEG-Bild ist leer.</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>Das JPEG-Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>The JPEG picture is too large to decode.</source>
        <translation>Das JPEG-Bild ist zu groß zum Dekodieren.</translation>
    </message>
    <message>
        <source>The JPEG picture is cut short: its file ends before the picture does.</source>
        <translation>Das JPEG-Bild ist abgeschnitten: Die Datei endet vor dem Bild.</translation>
    </message>
</context>
<context>
    <name>LinkTarget</name>
    <message>
        <source>No program on this desktop opens &quot;%1&quot;.</source>
        <translation>Auf diesem Rechner öffnet kein Programm „%1“.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>What to do?</source>
        <translation>Was tun?</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>PhotoImage</name>
    <message>
        <source>The compressed picture would inflate to more than %1, so it is not drawn.</source>
        <translation>Das komprimierte Bild würde entpackt mehr als %1 belegen und wird daher nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The compressed picture is damaged.</source>
        <translation>Das komprimierte Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Das Format des Bildes ist unbekannt.</translation>
    </message>
    <message>
        <source>The SVG picture is larger than %1, so it is not drawn.</source>
        <translation>Das SVG-Bild ist größer als %1 und wird daher nicht gezeichnet.</translation>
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
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; its cards, texts and spreads too.</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer – ihre Karten, Texte und Legesysteme ebenso.</translation>
    </message>
    <message>
        <source>Sibylon - tarot readings on your desktop, Assembly Version %1</source>
        <translation>Sibylon – Tarot-Legungen auf Ihrem Rechner, Version %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>Cannot keep the interface language in &quot;%1&quot;.</source>
        <translation>Die Oberflächensprache kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot keep the theme in &quot;%1&quot;.</source>
        <translation>Das Design kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot keep your answer in &quot;%1&quot;.</source>
        <translation>Ihre Antwort kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot keep your choice in &quot;%1&quot;.</source>
        <translation>Ihre Auswahl kann nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TitleAlternatives</name>
    <message>
        <source>The Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <source>The Mage</source>
        <translation>Der Magus</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <source>The Popess</source>
        <translation>Die Päpstin</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>The Nature</source>
        <translation>Die Natur</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <source>The Master</source>
        <translation>Der Gebieter</translation>
    </message>
    <message>
        <source>The High Priest</source>
        <translation>Der Hohepriester</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <source>The Pope</source>
        <translation>Der Papst</translation>
    </message>
    <message>
        <source>The Lover</source>
        <translation>Der Liebende</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <source>The Two Ways</source>
        <translation>Die zwei Wege</translation>
    </message>
    <message>
        <source>The Two Roads</source>
        <translation>Die zwei Straßen</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <source>The Cart</source>
        <translation>Der Karren</translation>
    </message>
    <message>
        <source>The Victory</source>
        <translation>Der Sieg</translation>
    </message>
    <message>
        <source>The Triumph</source>
        <translation>Der Triumph</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Die Ausgleichung</translation>
    </message>
    <message>
        <source>Karma</source>
        <translation>Das Karma</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Der Eremit</translation>
    </message>
    <message>
        <source>The Inner Light</source>
        <translation>Das innere Licht</translation>
    </message>
    <message>
        <source>The Wheel of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <source>The Wheel</source>
        <translation>Das Rad</translation>
    </message>
    <message>
        <source>The Fortune</source>
        <translation>Das Glück</translation>
    </message>
    <message>
        <source>The Force</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Die Stärke</translation>
    </message>
    <message>
        <source>Lust</source>
        <translation>Die Lust</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Der Tod</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Die Mäßigkeit</translation>
    </message>
    <message>
        <source>The Harmony</source>
        <translation>Die Harmonie</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Die Kunst</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>The House of God</source>
        <translation>Das Haus Gottes</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <source>The Stars</source>
        <translation>Die Sterne</translation>
    </message>
    <message>
        <source>The Hope</source>
        <translation>Die Hoffnung</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Das Gericht</translation>
    </message>
    <message>
        <source>The Judgement Day</source>
        <translation>Der Jüngste Tag</translation>
    </message>
    <message>
        <source>The Last Judgement</source>
        <translation>Das Jüngste Gericht</translation>
    </message>
    <message>
        <source>The Aeon</source>
        <translation>Das Äon</translation>
    </message>
    <message>
        <source>Resurrection</source>
        <translation>Die Auferstehung</translation>
    </message>
    <message>
        <source>Rejuvenation</source>
        <translation>Die Erneuerung</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>Der Narr</translation>
    </message>
    <message>
        <source>The Foolish Man</source>
        <translation>Der Tor</translation>
    </message>
    <message>
        <source>The Madman</source>
        <translation>Der Verrückte</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Die Welt</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Das Universum</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>Prinzessin</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Knave</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Tochter</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>Prinz</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sohn</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Königin</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Ruten</translation>
    </message>
    <message>
        <source>Staffs</source>
        <translation>Zepter</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Chalices</source>
        <translation>Pokale</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Knifes</source>
        <translation>Messer</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Pentakel</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Sphären</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
</context>
<context>
    <name>WorkerProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sibylon::AboutPage</name>
    <message>
        <source>Sibylon User Guide</source>
        <translation>Sibylon-Handbuch</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Komponenten:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language: english</source>
        <translation>Sprache: Deutsch</translation>
    </message>
    <message>
        <source>Library %1</source>
        <translation>Bibliothek %1</translation>
    </message>
    <message>
        <source>Card Descriptions Editor %1</source>
        <translation>Editor für Kartendeutungen %1</translation>
    </message>
    <message>
        <source>Card Titles Editor %1</source>
        <translation>Editor für Kartennamen %1</translation>
    </message>
    <message>
        <source>Card Spreads Editor %1</source>
        <translation>Editor für Legesysteme %1</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>Datenbank %1</translation>
    </message>
</context>
<context>
    <name>sibylon::CardDecksPage</name>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Tarotdeck ansehen / wechseln</translation>
    </message>
    <message>
        <source>Deck information</source>
        <translation>Angaben zum Deck</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Deck importieren…</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Deck entfernen</translation>
    </message>
    <message>
        <source>The last deck cannot be removed: readings need a deck.</source>
        <translation>Das letzte Deck kann nicht entfernt werden: Legungen brauchen ein Deck.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Künstler: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Aus: %1</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Importiert aus %1</translation>
    </message>
    <message>
        <source>Remove the deck &quot;%1&quot; with all its pictures?</source>
        <translation>Das Deck „%1“ mit allen seinen Bildern entfernen?</translation>
    </message>
    <message>
        <source>Cannot remove the deck &quot;%1&quot;. %2</source>
        <translation>Das Deck „%1“ kann nicht entfernt werden. %2</translation>
    </message>
    <message>
        <source>Export Deck…</source>
        <translation>Deck exportieren…</translation>
    </message>
    <message>
        <source>Saves the selected deck as one deck file that other tarot programs open</source>
        <translation>Speichert das gewählte Deck als eine Deck-Datei, die andere Tarotprogramme öffnen</translation>
    </message>
</context>
<context>
    <name>sibylon::CardLibraryDialog</name>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Kartenbibliothek</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Your own notes on this card, kept as you type:</source>
        <translation>Ihre eigenen Notizen zu dieser Karte, gespeichert, während Sie schreiben:</translation>
    </message>
    <message>
        <source>Card notes</source>
        <translation>Notizen zur Karte</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Find a card:</source>
        <translation>Karte &amp;finden:</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Karte finden</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Daily Card</source>
        <translation>Tageskarte</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Import Meanings…</source>
        <translation>Bedeutungen importieren…</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Bedeutungen importieren</translation>
    </message>
    <message>
        <source>Export Meanings…</source>
        <translation>Bedeutungen exportieren…</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Bedeutungen exportieren</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Deck:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Card texts</source>
        <translation>Texte der Karte</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Edit the card&apos;s texts</source>
        <translation>Texte der Karte bearbeiten</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Verlauf der Karte</translation>
    </message>
    <message>
        <source>Readings with this card</source>
        <translation>Legungen mit dieser Karte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legemuster</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>As it fell</source>
        <translation>Wie sie fiel</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Kalender der Legungen</translation>
    </message>
    <message>
        <source>Readings of the day</source>
        <translation>Legungen des Tages</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source>In this deck:</source>
        <translation>In diesem Deck:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Stichworte:</translation>
    </message>
    <message>
        <source>Reversed:</source>
        <translation>Umgekehrt:</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Astrology:</source>
        <translation>Astrologie:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <source>Hebrew letter:</source>
        <translation>Hebräischer Buchstabe:</translation>
    </message>
    <message>
        <source>Texts from &quot;%1&quot;, licence: %2.</source>
        <translation>Texte aus „%1“, Lizenz: %2.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>This card has not fallen in any stored reading yet.</source>
        <translation>Diese Karte ist noch in keiner gespeicherten Legung gefallen.</translation>
    </message>
    <message>
        <source>Fell in %1 of %2 stored readings (upright: %3, reversed: %4). By chance alone: about %5.</source>
        <translation>Fiel in %1 von %2 gespeicherten Legungen (aufrecht: %3, umgekehrt: %4). Nach reinem Zufall: etwa %5.</translation>
    </message>
    <message>
        <source>First: %1. Last: %2.</source>
        <translation>Zuerst: %1. Zuletzt: %2.</translation>
    </message>
    <message>
        <source>Where it fell:</source>
        <translation>Wo sie fiel:</translation>
    </message>
    <message>
        <source>%1, position %2 (%3): %4</source>
        <translation>%1, Position %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1, position %2: %3</source>
        <translation>%1, Position %2: %3</translation>
    </message>
    <message>
        <source>Fell most beside:</source>
        <translation>Fiel am häufigsten neben:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in position %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>Daily cards in a row: %1 now, %2 at most. Bold days have readings, shaded ones a daily card.</source>
        <translation>Tageskarten in Folge: jetzt %1, höchstens %2. Fette Tage haben Legungen, hinterlegte eine Tageskarte.</translation>
    </message>
    <message>
        <source>Learned: %1 of %2. Due today: %3.</source>
        <translation>Gelernt: %1 von %2. Heute fällig: %3.</translation>
    </message>
    <message>
        <source>The practice progress cannot be read: %1</source>
        <translation>Der Übungsfortschritt kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>More often than chance, beyond doubt (%1 over all the cards).</source>
        <translation>Öfter als durch Zufall, ohne Zweifel (%1 über alle Karten).</translation>
    </message>
    <message>
        <source>Not more often than chance can explain (%1 over all the cards).</source>
        <translation>Nicht öfter, als der Zufall erklären kann (%1 über alle Karten).</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Persönlichkeit</translation>
    </message>
    <message>
        <source>Approach</source>
        <translation>Herangehensweise</translation>
    </message>
    <message>
        <source>Affirmation</source>
        <translation>Affirmation</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Beziehungen</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Spirituality</source>
        <translation>Spiritualität</translation>
    </message>
    <message>
        <source>Personal growth</source>
        <translation>Persönliches Wachstum</translation>
    </message>
    <message>
        <source>Fortune telling</source>
        <translation>Wahrsagen</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>From the source</source>
        <translation>Aus der Quelle</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Das Journal wird gelesen …</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictDialog</name>
    <message>
        <source>A sync tool kept two versions of this file. Lines that only one of them holds are highlighted. Keep one of them; the other goes to the trash.</source>
        <translation>Ein Synchronisationsprogramm hat zwei Fassungen dieser Datei behalten. Zeilen, die nur eine von beiden enthält, sind hervorgehoben. Behalten Sie eine; die andere kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>This version (%1)</source>
        <translation>Diese Fassung (%1)</translation>
    </message>
    <message>
        <source>Other version (%1)</source>
        <translation>Andere Fassung (%1)</translation>
    </message>
    <message>
        <source>Keep This Version</source>
        <translation>Diese Fassung behalten</translation>
    </message>
    <message>
        <source>Keep Other Version</source>
        <translation>Andere Fassung behalten</translation>
    </message>
    <message>
        <source>Merge Both</source>
        <translation>Beide zusammenführen</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading. Lines that only one of them holds are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each. What is not kept goes to the trash.</source>
        <translation>Ein Synchronisationsprogramm hat zwei Fassungen dieser Legung behalten. Zeilen, die nur eine von beiden enthält, sind hervorgehoben. Behalten Sie eine oder führen Sie beide zusammen: Die Legung behält die Notizen, Zusatzkarten, Schlagwörter und Fotos beider. Was nicht behalten wird, kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (umgekehrt)</translation>
    </message>
    <message>
        <source> (blank)</source>
        <translation> (leer)</translation>
    </message>
    <message>
        <source>%1, extra: %2</source>
        <translation>%1, Zusatzkarte: %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetroffen</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Nicht eingetroffen</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Wie es traf</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Fields of the two versions</source>
        <translation>Felder der beiden Fassungen</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Unterschiedlich</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (unterschiedlich)</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading; the fields that differ are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each, and where the two hold different outcomes, ratings, moods or corrections, this version&apos;s stays and a note records the other&apos;s. What is not kept goes to the trash.</source>
        <translation>Ein Synchronisationsprogramm hat zwei Fassungen dieser Legung behalten; die Felder, die sich unterscheiden, sind hervorgehoben. Behalten Sie eine oder führen Sie beide zusammen: Die Legung behält die Notizen, Zusatzkarten, Schlagwörter und Fotos beider, und wo beide verschiedene Ausgänge, Bewertungen, Stimmungen oder Korrekturen enthalten, bleibt die Angabe dieser Fassung, und eine Notiz hält die der anderen fest. Was nicht behalten wird, kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>Show Raw Text</source>
        <translation>Rohtext zeigen</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictMarks</name>
    <message>
        <source>%1 (Conflict)</source>
        <translation>%1 (Konflikt)</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Konflikt lösen…</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, Konflikt</translation>
    </message>
</context>
<context>
    <name>sibylon::DatabasePage</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Knopf freigeben</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Konflikt lösen…</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this reading beside it.</source>
        <translation>Konflikt: Ein Synchronisationsprogramm hat eine andere Fassung dieser Legung daneben abgelegt.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportDialog</name>
    <message>
        <source>this program&apos;s own layout (normal/, reversed/, blank/)</source>
        <translation>der eigene Aufbau dieses Programms (normal/, reversed/, blank/)</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures beside deck.toml</source>
        <translation>offenes Deckformat (deck.toml), Bilder neben deck.toml</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures from %1/</source>
        <translation>offenes Deckformat (deck.toml), Bilder aus %1/</translation>
    </message>
    <message>
        <source>one folder numbered %1-%2 in the traditional order</source>
        <translation>ein Ordner, nummeriert %1-%2 in der üblichen Reihenfolge</translation>
    </message>
    <message>
        <source>one folder named by card</source>
        <translation>ein Ordner, Dateien nach Karten benannt</translation>
    </message>
    <message>
        <source>no card pictures recognised</source>
        <translation>keine Kartenbilder erkannt</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Deck importieren</translation>
    </message>
    <message>
        <source>Deck folder:</source>
        <translation>Deck-Ordner:</translation>
    </message>
    <message>
        <source>Deck folder</source>
        <translation>Deck-Ordner</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Name des Decks:</translation>
    </message>
    <message>
        <source>Deck name</source>
        <translation>Name des Decks</translation>
    </message>
    <message>
        <source>Trump order:</source>
        <translation>Reihenfolge der Trümpfe:</translation>
    </message>
    <message>
        <source>Strength VIII, Justice XI</source>
        <translation>Kraft VIII, Gerechtigkeit XI</translation>
    </message>
    <message>
        <source>Justice VIII, Strength XI</source>
        <translation>Gerechtigkeit VIII, Kraft XI</translation>
    </message>
    <message>
        <source>Trump order</source>
        <translation>Reihenfolge der Trümpfe</translation>
    </message>
    <message>
        <source>How the deck numbers Strength and Justice; the program&apos;s card 8 is always Justice and card 11 Force.</source>
        <translation>Wie das Deck Kraft und Gerechtigkeit nummeriert; im Programm ist Karte 8 immer die Gerechtigkeit und Karte 11 die Kraft.</translation>
    </message>
    <message>
        <source>Fill missing cards with the blank card</source>
        <translation>Fehlende Karten durch die leere Karte ersetzen</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Karten und ihre Bilder</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>In the deck</source>
        <translation>Im Deck</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt des Imports</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(blank card)</source>
        <translation>(leere Karte)</translation>
    </message>
    <message>
        <source>%1 - cannot be read: %2</source>
        <translation>%1 – nicht lesbar: %2</translation>
    </message>
    <message>
        <source>no card back: a plain card of the deck&apos;s size</source>
        <translation>keine Rückseite: eine schlichte Karte in der Größe des Decks</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source> (reversed: %1)</source>
        <translation> (umgekehrt: %1)</translation>
    </message>
    <message>
        <source>Choose the folder that holds the card pictures.</source>
        <translation>Wählen Sie den Ordner mit den Kartenbildern.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Gefunden: %1.</translation>
    </message>
    <message>
        <source>%1 of 78 cards have a picture.</source>
        <translation>%1 von 78 Karten haben ein Bild.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <translation>Kein Bild: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>cards</comment>
        <translation>Nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Add the pictures, or choose to fill these cards with the blank card.</source>
        <translation>Fügen Sie die Bilder hinzu oder lassen Sie diese Karten durch die leere Karte ersetzen.</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Nicht verwendet: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>one file</comment>
        <translation>Nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Bilder werden gelesen …</translation>
    </message>
    <message>
        <source>Cards without a picture that can be read: %1. Add their pictures to the folder, or choose &quot;Fill missing cards with the blank card&quot;.</source>
        <translation>Karten ohne lesbares Bild: %1. Legen Sie ihre Bilder in den Ordner oder wählen Sie „Fehlende Karten durch die leere Karte ersetzen“.</translation>
    </message>
    <message>
        <source>A deck named &quot;%1&quot; exists already.
Replace it with the imported deck?</source>
        <translation>Es gibt schon ein Deck namens „%1“.
Durch das importierte Deck ersetzen?</translation>
    </message>
    <message>
        <source>Writing the deck...</source>
        <translation>Das Deck wird geschrieben …</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was written.</source>
        <translation>Der Import wurde abgebrochen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A folder of card pictures or a deck file: type it and press Enter, or choose it</source>
        <translation>Ein Ordner mit Kartenbildern oder eine Deck-Datei: eingeben und Enter drücken oder auswählen</translation>
    </message>
    <message>
        <source>Installed decks:</source>
        <translation>Installierte Decks:</translation>
    </message>
    <message>
        <source>Installed decks</source>
        <translation>Installierte Decks</translation>
    </message>
    <message>
        <source>Decks installed for every tarot program on this computer</source>
        <translation>Auf diesem Computer für alle Tarotprogramme installierte Decks</translation>
    </message>
    <message>
        <source>Looking for installed decks…</source>
        <translation>Installierte Decks werden gesucht…</translation>
    </message>
    <message>
        <source>Deck files (*%1 *.zip)</source>
        <translation>Deck-Dateien (*%1 *.zip)</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No decks are installed for every program</source>
        <translation>Für alle Programme ist kein Deck installiert</translation>
    </message>
    <message>
        <source>Choose a deck (%1 installed)</source>
        <translation>Deck auswählen (%1 installiert)</translation>
    </message>
    <message>
        <source> - its deck.toml cannot be read</source>
        <translation> – seine deck.toml ist nicht lesbar</translation>
    </message>
    <message>
        <source>no picture: the deck leaves this card out</source>
        <translation>kein Bild: das Deck lässt diese Karte aus</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>%1, in the deck file %2</source>
        <translation>%1, in der Deck-Datei %2</translation>
    </message>
    <message>
        <source>The deck leaves out: %1.</source>
        <translation>Das Deck lässt aus: %1.</translation>
    </message>
    <message>
        <source>The folder holds more than %1 files or %2 folders: nothing is imported from it. Choose the folder that holds the deck itself.</source>
        <translation>Der Ordner enthält mehr als %1 Dateien oder %2 Ordner: aus ihm wird nichts importiert. Wählen Sie den Ordner, der das Deck selbst enthält.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportJob</name>
    <message>
        <source>Card %1 has no picture that can be read.</source>
        <translation>Karte %1 hat kein lesbares Bild.</translation>
    </message>
    <message>
        <source>The card %1 could not be written.</source>
        <translation>Die Karte %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The deck could not be written.</source>
        <translation>Das Deck konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>sibylon::DescriptionsEditorPage</name>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Karte aufrecht</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Karte umgekehrt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>Hinweis: Damit Ihre eigenen Kartendeutungen in den Legungen erscheinen, wählen Sie auf der Seite „Einstellungen“ die Option „Custom“.</translation>
    </message>
</context>
<context>
    <name>sibylon::EnterCardsDialog</name>
    <message>
        <source>Enter Cards: %1</source>
        <translation>Karten eingeben: %1</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Legebild</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>Title, number or suit</source>
        <translation>Name, Nummer oder Farbe</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Gefundene Karten</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Umgekehrt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Position %1 of %2: %3</source>
        <translation>Position %1 von %2: %3</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (umgekehrt)</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Bezeichnung:</translation>
    </message>
    <message>
        <source>Clarifier, significator, jumped from the deck…</source>
        <translation>Klärungskarte, Signifikator, aus dem Deck gesprungen…</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Type the card, then Enter.</source>
        <translation>Karte eingeben, dann Enter.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::HtmlView</name>
    <message>
        <source>Save HTML</source>
        <translation>HTML speichern</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Webseiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Die Legung ist gespeichert als %1.</translation>
    </message>
    <message>
        <source>Saved the page as %1.</source>
        <translation>Die Seite ist gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalCharts</name>
    <message>
        <source>Cards that returned most</source>
        <translation>Am häufigsten gezogene Karten</translation>
    </message>
    <message>
        <source>Major cards and suits</source>
        <translation>Trümpfe und Farben</translation>
    </message>
    <message>
        <source>Readings per month</source>
        <translation>Legungen pro Monat</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Zufällig erwartet</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Legungen</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportDialog</name>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Zusätzliche Karten</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Wie es traf</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Import Readings</source>
        <translation>Legungen importieren</translation>
    </message>
    <message>
        <source>Each row of “%1” becomes a stored reading. Choose above each column what it holds. Rows with problems are not imported; nothing is stored until you press Import.</source>
        <translation>Jede Zeile von „%1“ wird eine gespeicherte Legung. Wählen Sie über jeder Spalte, was sie enthält. Zeilen mit Problemen werden nicht importiert; gespeichert wird erst, wenn Sie „Importieren“ drücken.</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>Die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Zu importierende Zeilen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>What column %1 holds</source>
        <translation>Was Spalte %1 enthält</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking the rows…</source>
        <translation>Die Zeilen werden geprüft…</translation>
    </message>
    <message>
        <source>(column names)</source>
        <translation>(Spaltennamen)</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows are shown.</source>
        <translation>Die ersten %1 von %2 Zeilen werden gezeigt.</translation>
    </message>
    <message>
        <source>Readings to import: %1</source>
        <translation>Zu importierende Legungen: %1</translation>
    </message>
    <message>
        <source>rows left out for their problems: %1</source>
        <translation>wegen Problemen ausgelassene Zeilen: %1</translation>
    </message>
    <message>
        <source>Import (%1)</source>
        <translation>Importieren (%1)</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportWorkflow</name>
    <message>
        <source>Import Readings</source>
        <translation>Legungen importieren</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Storing the readings…</source>
        <translation>Die Legungen werden gespeichert…</translation>
    </message>
    <message>
        <source>Import Readings (%1)</source>
        <translation>Legungen importieren (%1)</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalMarkdownWorkflow</name>
    <message>
        <source>Export Markdown</source>
        <translation>Markdown exportieren</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Die Notizen werden geschrieben…</translation>
    </message>
    <message>
        <source>The notes are written without these files, which are no readings: %1</source>
        <translation>Die Notizen sind ohne diese Dateien geschrieben, die keine Legungen sind: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings as notes to %1.</source>
        <translation>
            <numerusform>%n Legung als Notiz nach %1 exportiert.</numerusform>
            <numerusform>%n Legungen als Notizen nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::JournalModel</name>
    <message>
        <source>unreadable: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (umgekehrt)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept other versions of this reading beside it:
%1</source>
        <translation>Konflikt: Ein Synchronisationsprogramm hat andere Fassungen dieser Legung daneben abgelegt:
%1</translation>
    </message>
    <message>
        <source>Conflict: %1</source>
        <translation>Konflikt: %1</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetroffen</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Nicht eingetroffen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, Konflikt</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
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
        <translation>Legungen durchsuchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Legesystem</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Any way up</source>
        <translation>Beliebige Lage</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Legungen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics table</source>
        <translation>Statistiktabelle</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Zufällig erwartet</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Das Journal wird gelesen …</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle Personen</translation>
    </message>
    <message>
        <source>Every spread</source>
        <translation>Alle Legesysteme</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Jede Karte</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Legungen: %1</translation>
    </message>
    <message>
        <source> (%1 to %2)</source>
        <translation> (%1 bis %2)</translation>
    </message>
    <message>
        <source>. Cards fallen reversed: %1%.</source>
        <translation>. Umgekehrt gefallene Karten: %1 %.</translation>
    </message>
    <message>
        <source> Blank cards: %1.</source>
        <translation> Leere Karten: %1.</translation>
    </message>
    <message>
        <source> Files that are no readings, skipped: %1.</source>
        <translation> Übersprungene Dateien, die keine Legungen sind: %1.</translation>
    </message>
    <message>
        <source>%1 (upright %2, reversed %3)</source>
        <translation>%1 (aufrecht %2, umgekehrt %3)</translation>
    </message>
    <message>
        <source>Readings in %1</source>
        <translation>Legungen im %1</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>The readings shown, as a table for a spreadsheet</source>
        <translation>Die angezeigten Legungen als Tabelle für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>JSON exportieren…</translation>
    </message>
    <message>
        <source>The readings shown, as data for other programs</source>
        <translation>Die angezeigten Legungen als Daten für andere Programme</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Any outcome</source>
        <translation>Jeder Ausgang</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetroffen</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Nicht eingetroffen</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>With photos</source>
        <translation>Mit Fotos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move the selected reading and its photos to the desktop&apos;s trash</source>
        <translation>Die gewählte Legung und ihre Fotos in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Jedes Schlagwort</translation>
    </message>
    <message>
        <source> Came true: %1 of %2 with an outcome (partly: %3).</source>
        <translation> Eingetroffen: %1 von %2 mit Ausgang (teilweise: %3).</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Ausgang: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3%)</translation>
    </message>
    <message>
        <source>Came true with %1</source>
        <translation>Eingetroffen mit %1</translation>
    </message>
    <message>
        <source>Came true in the spread %1</source>
        <translation>Eingetroffen im Legesystem %1</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Came true when read on %1</source>
        <translation>Eingetroffen bei Legungen am %1</translation>
    </message>
    <message>
        <source>Came true when tagged %1</source>
        <translation>Eingetroffen mit Schlagwort %1</translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Schlagwort: %1</translation>
    </message>
    <message>
        <source>Mood: %1</source>
        <translation>Stimmung: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Konflikt lösen…</translation>
    </message>
    <message>
        <source>Show both versions a sync tool kept and keep one or merge them</source>
        <translation>Beide Fassungen zeigen, die ein Synchronisationsprogramm behalten hat, und eine behalten oder beide zusammenführen</translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Gegen den Zufall</translation>
    </message>
    <message>
        <source>More than chance (%1)</source>
        <translation>Mehr als Zufall (%1)</translation>
    </message>
    <message>
        <source>Export Markdown…</source>
        <translation>Als Markdown…</translation>
    </message>
    <message>
        <source>The readings shown, as one note file each in a folder</source>
        <translation>Die angezeigten Legungen als je eine Notizdatei in einem Ordner</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Readings from a CSV table, such as a spreadsheet&apos;s or this program&apos;s</source>
        <translation>Legungen aus einer CSV-Tabelle, etwa einer Tabellenkalkulation oder dieses Programms</translation>
    </message>
    <message>
        <source>Go to First</source>
        <translation>Zum ersten</translation>
    </message>
    <message>
        <source>Select the first reading in conflict</source>
        <translation>Die erste Legung im Konflikt auswählen</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %2 readings</source>
        <translation>
            <numerusform>%1 von %2 Legung angezeigt</numerusform>
            <numerusform>%1 von %2 Legungen angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings in conflict: %1</source>
        <translation>Legungen im Konflikt: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPane</name>
    <message>
        <source>Choose a stored reading to keep notes with it.</source>
        <translation>Wählen Sie eine gespeicherte Legung, um Notizen dazu zu führen.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Notiz entfernen</translation>
    </message>
    <message>
        <source>Ne&amp;w note:</source>
        <translation>&amp;Neue Notiz:</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>What you read in it, or how it unfolded (Ctrl+Enter adds)</source>
        <translation>Was Sie darin lasen oder wie es kam (Strg+Enter fügt hinzu)</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Eingetroffen</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Nicht eingetroffen</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Ausgang:</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <source>How it landed:</source>
        <translation>Wie es traf:</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Stimmung:</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Schlagwörter:</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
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
        <translation>Foto hinzufügen…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>Extra cards:</source>
        <translation>Zusätzliche Karten:</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Zusätzliche Karten</translation>
    </message>
    <message>
        <source>Add Card…</source>
        <translation>Karte hinzufügen…</translation>
    </message>
    <message>
        <source>Remove Card</source>
        <translation>Karte entfernen</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Deck:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Person:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Set Outcome</source>
        <translation>Ausgang setzen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Set How It Landed</source>
        <translation>Treffer bewerten</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Wie es traf</translation>
    </message>
    <message>
        <source>Mark as Favourite</source>
        <translation>Als Favorit markieren</translation>
    </message>
    <message>
        <source>Unmark Favourite</source>
        <translation>Favorit aufheben</translation>
    </message>
    <message>
        <source>Save the reading to the database to keep notes, an outcome and photos with it.</source>
        <translation>Speichern Sie die Legung in der Datenbank, um Notizen, Ausgang und Fotos dazu zu führen.</translation>
    </message>
    <message>
        <source>The reading is no longer in the database.</source>
        <translation>Die Legung ist nicht mehr in der Datenbank.</translation>
    </message>
    <message>
        <source>This file is no reading: nothing can be kept with it.</source>
        <translation>Diese Datei ist keine Legung: dazu lässt sich nichts festhalten.</translation>
    </message>
    <message>
        <source>%1 (cannot be shown)</source>
        <translation>%1 (kann nicht angezeigt werden)</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (umgekehrt)</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>This was changed elsewhere at the same time: both versions are kept.</source>
        <translation>Das wurde zugleich anderswo geändert: beide Fassungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>This was changed elsewhere meanwhile, so it is kept.</source>
        <translation>Das wurde inzwischen anderswo geändert und bleibt deshalb erhalten.</translation>
    </message>
    <message>
        <source>This was also set elsewhere at the same time: yours is set, the other value is kept in a note.</source>
        <translation>Das wurde zugleich auch anderswo gesetzt: Ihr Wert gilt, der andere steht in einer Notiz.</translation>
    </message>
    <message>
        <source>The reading had been changed elsewhere meanwhile; both changes are kept.</source>
        <translation>Die Legung wurde inzwischen anderswo geändert; beide Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Correct Person</source>
        <translation>Person berichtigen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Correct Question</source>
        <translation>Frage berichtigen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Set Mood</source>
        <translation>Stimmung setzen</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Set Tags</source>
        <translation>Schlagwörter setzen</translation>
    </message>
    <message>
        <source>Set Deck</source>
        <translation>Deck setzen</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Extra card</source>
        <translation>Zusätzliche Karte</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Copying the photo</source>
        <translation>Foto wird kopiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no picture that can be shown, so it is not added as a photo.</source>
        <translation>„%1“ ist kein Bild, das angezeigt werden kann, und wird daher nicht als Foto hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>sibylon::LinkLabel</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Klicken, um die Website zu besuchen</translation>
    </message>
</context>
<context>
    <name>sibylon::MainWindow</name>
    <message>
        <source>Spread with same name already exists in DataBase.
Overwrite existing spread with new one?</source>
        <translation>In der Datenbank gibt es schon eine Legung mit diesem Namen.
Soll sie durch die neue ersetzt werden?</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the readings…</source>
        <translation>Die Legungen werden vorbereitet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None of the readings could be read.</source>
        <translation>Keine der Legungen konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Die Seiten werden gesetzt …</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>Das PDF wird geschrieben …</translation>
    </message>
    <message>
        <source>The PDF is written without these files, which are no readings: %1</source>
        <translation>Das PDF wurde ohne diese Dateien geschrieben, die keine Legungen sind: %1</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Neue Legung</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Legung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Kartennamen</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Kartendeutungen</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Legesysteme</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Editoren</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Über Sibylon</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)</source>
        <translation>Zoom der Legung (Strg+Mausrad, Strg++, Strg+-, Strg+0)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save to Database</source>
        <translation>In der Datenbank &amp;speichern</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>&amp;Export Page…</source>
        <translation>Seite e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Find in Journal</source>
        <translation>Im Journal &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Fi&amp;t to Window</source>
        <translation>An Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>T&amp;heme</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>D&amp;unkel</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Legung</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Legen</translation>
    </message>
    <message>
        <source>Shuffle &amp;and Deal</source>
        <translation>Mischen &amp;und legen</translation>
    </message>
    <message>
        <source>&amp;Enter Cards…</source>
        <translation>Karten &amp;eingeben…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions now, and %3 cards were entered; nothing was dealt. Cancel, and enter the cards again</source>
        <translation>Das Legesystem „%1“ hat jetzt %2 Positionen, eingegeben wurden %3 Karten; es wurde nichts gelegt. Brechen Sie ab und geben Sie die Karten neu ein</translation>
    </message>
    <message>
        <source>Export Deck</source>
        <translation>Deck exportieren</translation>
    </message>
    <message>
        <source>Deck files (*%1)</source>
        <translation>Deck-Dateien (*%1)</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is saved in %2.</source>
        <translation>Das Deck „%1“ ist in %2 gespeichert.</translation>
    </message>
    <message>
        <source>No deck was chosen; the deck &quot;%1&quot; is used.</source>
        <translation>Es war kein Deck gewählt; das Deck „%1“ wird verwendet.</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is gone; the deck &quot;%2&quot; is used instead.</source>
        <translation>Das Deck „%1“ ist nicht mehr da; stattdessen wird das Deck „%2“ verwendet.</translation>
    </message>
    <message>
        <source>Move every reading of the database (%1), with its photos, to the desktop&apos;s trash?</source>
        <translation>Alle Legungen der Datenbank (%1) mit ihren Fotos in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON exportieren</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file is written without these files, which are no readings: %1</source>
        <translation>Die Datei ist ohne diese Dateien geschrieben, die keine Legungen sind: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Zusätzliche Karten</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Sibylon backup %1</source>
        <translation>Sibylon-Sicherung %1</translation>
    </message>
    <message>
        <source>Backups (*.zip)</source>
        <translation>Sicherungen (*.zip)</translation>
    </message>
    <message>
        <source>Backing up your readings and files…</source>
        <translation>Ihre Legungen und Dateien werden gesichert…</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Gesichert in %1.</translation>
    </message>
    <message>
        <source>Back up cancelled.</source>
        <translation>Sicherung abgebrochen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Die Sicherung wird geprüft…</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Wiederherstellung abgebrochen.</translation>
    </message>
    <message>
        <source>Sibylon before restore %1</source>
        <translation>Sibylon vor der Wiederherstellung %1</translation>
    </message>
    <message>
        <source>Saving what is there now…</source>
        <translation>Der jetzige Stand wird gesichert…</translation>
    </message>
    <message>
        <source>Restored from %1. What was there before is in %2.</source>
        <translation>Aus %1 wiederhergestellt. Der vorige Stand liegt in %2.</translation>
    </message>
    <message>
        <source>Resolve Conflict</source>
        <translation>Konflikt lösen</translation>
    </message>
    <message>
        <source>&amp;Import Deck…</source>
        <translation>Deck &amp;importieren…</translation>
    </message>
    <message>
        <source>Export De&amp;ck…</source>
        <translation>Deck expor&amp;tieren…</translation>
    </message>
    <message>
        <source>&amp;Back Up…</source>
        <translation>Si&amp;chern…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>&amp;Wiederherstellen…</translation>
    </message>
    <message>
        <source>Card &amp;Library</source>
        <translation>Karten&amp;bibliothek</translation>
    </message>
    <message>
        <source>&amp;Daily Card</source>
        <translation>&amp;Tageskarte</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Practice…</source>
        <translation>&amp;Üben…</translation>
    </message>
    <message>
        <source>&amp;Import Meanings…</source>
        <translation>Bedeutungen &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export Meanings…</source>
        <translation>Bedeutungen &amp;exportieren…</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Kartenbibliothek</translation>
    </message>
    <message>
        <source>Card Library (%1)</source>
        <translation>Kartenbibliothek (%1)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, umgekehrt</translation>
    </message>
    <message>
        <source>Today&apos;s card is drawn already: %1.</source>
        <translation>Die Karte für heute ist schon gezogen: %1.</translation>
    </message>
    <message>
        <source>Your card for today: %1. It is stored in the Database as &quot;%2&quot;.</source>
        <translation>Ihre Karte für heute: %1. Sie ist in der Datenbank als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Bedeutungen importieren</translation>
    </message>
    <message>
        <source>Meanings files (*.toml);;All files (*)</source>
        <translation>Bedeutungsdateien (*.toml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Imported meanings</source>
        <translation>Importierte Bedeutungen</translation>
    </message>
    <message>
        <source>%1 cards imported from &quot;%2&quot; (licence: %3) into the description set &quot;%4&quot;, now chosen for readings on the Preferences page.</source>
        <translation>%1 Karten aus „%2“ (Lizenz: %3) in den Beschreibungssatz „%4“ importiert; er ist jetzt auf der Seite „Einstellungen“ für Legungen gewählt.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Bedeutungen exportieren</translation>
    </message>
    <message>
        <source>Meanings files (*.toml)</source>
        <translation>Bedeutungsdateien (*.toml)</translation>
    </message>
    <message>
        <source>The description set &quot;%1&quot; is written to &quot;%2&quot;.</source>
        <translation>Der Beschreibungssatz „%1“ ist in „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>Replace your readings, spreads, description sets, title sets, decks and settings with those of the backup &quot;%1&quot; (files: %2)?

What is there now has been saved to &quot;%3&quot;.</source>
        <translation>Ihre Legungen, Legemuster, Beschreibungssätze, Titelsätze, Decks und Einstellungen durch die der Sicherung „%1“ ersetzen (Dateien: %2)?

Der jetzige Stand ist bereits in „%3“ gesichert.</translation>
    </message>
    <message>
        <source>Restore cancelled. What is there now is also saved in %1.</source>
        <translation>Wiederherstellung abgebrochen. Der jetzige Stand ist zusätzlich in %1 gesichert.</translation>
    </message>
    <message>
        <source>Putting the backup in place…</source>
        <translation>Die Sicherung wird eingesetzt…</translation>
    </message>
    <message>
        <source>The other version (%1) is no reading, so it cannot be kept.</source>
        <translation>Die andere Version (%1) ist keine Legung und kann daher nicht behalten werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a spread. Add it to your spreads as &quot;%2&quot; and open it in the spread editor?</source>
        <translation>„%1“ ist ein Legesystem. Als „%2“ zu Ihren Legesystemen hinzufügen und im Editor der Legesysteme öffnen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a stored reading nor a spread of this program.</source>
        <translation>„%1“ ist weder eine gespeicherte Legung noch ein Legesystem dieses Programms.</translation>
    </message>
    <message>
        <source>Replace My Data</source>
        <translation>Meine Daten ersetzen</translation>
    </message>
    <message>
        <source>Keep What I Have</source>
        <translation>Behalten, was ich habe</translation>
    </message>
    <message>
        <source>Saved “%1” to the database.</source>
        <translation>„%1“ ist in der Datenbank gespeichert.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Deck entfernen</translation>
    </message>
    <message>
        <source>Keep Deck</source>
        <translation>Deck behalten</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings to %1.</source>
        <translation>
            <numerusform>%n Legung nach %1 exportiert.</numerusform>
            <numerusform>%n Legungen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add and Open</source>
        <translation>Hinzufügen und öffnen</translation>
    </message>
    <message>
        <source>Don&apos;t Add</source>
        <translation>Nicht hinzufügen</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Die Legungen werden geschrieben…</translation>
    </message>
</context>
<context>
    <name>sibylon::NewSpreadPage</name>
    <message>
        <source>Information for the spread</source>
        <translation>Angaben zur Legung</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Remember Name</source>
        <translation>Namen merken</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards:</source>
        <translation>Stellen Sie den Karten eine Frage:</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Legen</translation>
    </message>
    <message>
        <source>Shuffle and Deal</source>
        <translation>Mischen &amp;&amp; legen</translation>
    </message>
    <message>
        <source>Enter Cards…</source>
        <translation>Karten eingeben…</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Legesystem wählen</translation>
    </message>
    <message>
        <source>Shuffle [%1]</source>
        <translation>Mischen [%1]</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this spread beside it.</source>
        <translation>Konflikt: Ein Synchronisationsprogramm hat eine andere Fassung dieses Legemusters daneben abgelegt.</translation>
    </message>
</context>
<context>
    <name>sibylon::PhotoView</name>
    <message>
        <source>The photo cannot be shown: %1</source>
        <translation>Das Foto kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loading the photo…</source>
        <translation>Foto wird geladen…</translation>
    </message>
</context>
<context>
    <name>sibylon::PracticeDialog</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Upright and reversed</source>
        <translation>Aufrecht und umgekehrt</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Den Namen</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Karten:</translation>
    </message>
    <message>
        <source>&amp;Sides:</source>
        <translation>&amp;Lage:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Aufdecken</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Nochmal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Gut</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>Learned: %1. Due today: %2.</source>
        <translation>Gelernt: %1. Heute fällig: %2.</translation>
    </message>
    <message>
        <source>Nothing more is due today in this choice. Come back tomorrow, or choose other cards.</source>
        <translation>In dieser Auswahl ist heute nichts mehr fällig. Kommen Sie morgen wieder oder wählen Sie andere Karten.</translation>
    </message>
    <message>
        <source>What does it mean reversed?</source>
        <translation>Was bedeutet sie umgekehrt?</translation>
    </message>
    <message>
        <source>What does it mean upright?</source>
        <translation>Was bedeutet sie aufrecht?</translation>
    </message>
    <message>
        <source>The card to name</source>
        <translation>Die zu benennende Karte</translation>
    </message>
</context>
<context>
    <name>sibylon::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <comment>sub-page</comment>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>sub-page</comment>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Save Options</source>
        <comment>sub-page</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <comment>sub-page</comment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Card Types</source>
        <translation>Kartenarten</translation>
    </message>
    <message>
        <source> - Use only 22 Major Arcans (Trumps)</source>
        <translation> - Nur die 22 Großen Arkana (Trümpfe)</translation>
    </message>
    <message>
        <source> - Use only 56 Minor Arcans</source>
        <translation> - Nur die 56 Kleinen Arkana</translation>
    </message>
    <message>
        <source> - Use All 78 Cards</source>
        <translation> - Alle 78 Karten</translation>
    </message>
    <message>
        <source> - Use Reversed Cards</source>
        <translation> - Umgekehrte Karten</translation>
    </message>
    <message>
        <source> - Use Additional Blank Cards:</source>
        <translation> - Leere Karten hinzufügen:</translation>
    </message>
    <message>
        <source>Repeat Cards (default is OFF)</source>
        <translation>Karten wiederholen (Standard: AUS)</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Art der Kartendeutungen:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Namen in die Legung übernehmen</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Datum und Uhrzeit in die Legung übernehmen</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Frage in die Legung übernehmen</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Positionsnummern über den Karten zeigen</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Kartennamen unter den Karten zeigen</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Rahmen um die Karten zeigen</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Bedeutungen der Positionen zeigen</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Deutung (Texte) zeigen</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Text der leeren Karte:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Text aufrechter Karten:</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Text umgekehrter Karten:</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Standard-Dateiname:</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Name</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Legesystem</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Datum, Uhrzeit</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Vorlage für Datum und Uhrzeit:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Unzulässige Zeichen:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Fenstereinstellungen</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Reading Table</source>
        <translation>Legungen immer im Vollbild zeigen</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Fensterposition merken</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Oberflächensprache:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Oberflächensprache</translation>
    </message>
    <message>
        <source>As built</source>
        <translation>Wie ausgeliefert</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>A change applies when the program starts again.</source>
        <translation>Eine Änderung gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>HINWEIS:</translation>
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
        <translation>Für Englisch und Deutsch ist UTF-8 die übliche Kodierung.
Funktioniert UTF-8 nicht richtig, nehmen Sie iso-8859-1.
Geht auch das nicht, nehmen Sie windows-1250.
Für Russisch ist windows-1251 die übliche Kodierung.
Funktioniert windows-1251 nicht richtig, nehmen Sie koi8-r.

Wenn Schriften oder Bilder in Ihrer Sprache
nicht richtig erscheinen, schreiben Sie uns –
wir versuchen zu helfen.</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this description set beside it.</source>
        <translation>Konflikt: Ein Synchronisationsprogramm hat eine andere Fassung dieses Beschreibungssatzes daneben abgelegt.</translation>
    </message>
    <message>
        <source>Offer the spreads and card texts of every language</source>
        <translation>Legesysteme und Kartentexte aller Sprachen anbieten</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingEdits</name>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>The desktop has no trash for these readings: %1.
Delete them for good? This cannot be undone.</source>
        <translation>Der Desktop hat für diese Legungen keinen Papierkorb: %1.
Endgültig löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>Delete Readings (%1)</source>
        <translation>Legungen löschen (%1)</translation>
    </message>
    <message>
        <source>Moving the readings to the trash...</source>
        <translation>Die Legungen werden in den Papierkorb verschoben …</translation>
    </message>
    <message>
        <source>Bringing the readings back from the trash...</source>
        <translation>Die Legungen werden aus dem Papierkorb zurückgeholt …</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingPage</name>
    <message>
        <source>Name of the Spread:</source>
        <translation>Name der Legung:</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>HTML speichern</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Neue Legung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF</translation>
    </message>
    <message>
        <source>Save the reading as a PDF document</source>
        <translation>Die Legung als PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save the reading as one web page with its pictures inside</source>
        <translation>Die Legung als eine Webseite mit eingebetteten Bildern speichern</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Zurück ins Fenster</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>file name</comment>
        <translation>Legung</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>file dialog</comment>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Export Page</source>
        <comment>file dialog</comment>
        <translation>Seite exportieren</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>N&amp;otizen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes, outcome, tags and photos of this reading</source>
        <translation>Notizen, Ausgang, Schlagwörter und Fotos dieser Legung</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom the reading so that the whole card table is in view</source>
        <translation>Die Legung so zoomen, dass der ganze Kartentisch zu sehen ist</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Die Legung ist gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Wird geladen … Bitte warten</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>sibylon::SpreadEditorPage</name>
    <message>
        <source>Spread Title:</source>
        <translation>Name des Legesystems:</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Kartenzahl setzen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Legesysteme:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Meaning of the card in the Spread</source>
        <translation>Bedeutung der Karte im Legesystem</translation>
    </message>
    <message>
        <source>Spread with same name already exists.
Overwrite existing spread with new one?</source>
        <translation>Ein Legesystem mit diesem Namen gibt es schon.
Soll es durch das neue ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>sibylon::StatusConfirmation</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show the folder of this file</source>
        <translation>Den Ordner dieser Datei zeigen</translation>
    </message>
</context>
<context>
    <name>sibylon::TitlesEditorPage</name>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Große Arkana (Trümpfe)</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Leere Karte</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Kleine Arkana</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>Ass (1)</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Eigener Trenner</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Neue Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Als eigene Namen speichern</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Übliche Kartennamen</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Eigene Kartennamen</translation>
    </message>
</context>
</TS>
