<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Too many blank cards (%1); at most %2 can be added</source>
        <translation>Слишком много пустых карт (%1): можно добавить не больше %2</translation>
    </message>
    <message>
        <source>not a saved reading: it names no cards</source>
        <translation>это не сохранённый расклад: в нём не названы карты</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The page is too large or too deeply nested to be read</source>
        <translation>Страница слишком велика или слишком глубоко вложена, чтобы её прочитать</translation>
    </message>
    <message>
        <source>The page&apos;s pictures are too large to be put into one page</source>
        <translation>Картинки страницы слишком велики, чтобы поместить их в одну страницу</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to read (%2; at most %3)</source>
        <translation>Файл &quot;%1&quot; слишком велик для чтения (%2; не больше %3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: an entry has no name</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: у одного из элементов нет имени</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has a control character in its name</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: в имени элемента &quot;%2&quot; есть управляющий символ</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an absolute path</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: у элемента &quot;%2&quot; абсолютный путь</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; uses &quot;\&quot; between its parts</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; разделяет части пути знаком &quot;\&quot;</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; names a drive</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; указывает диск</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; goes up out of its folder</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; выходит за пределы своей папки</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; has an empty or &quot;.&quot; part</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: в пути элемента &quot;%2&quot; есть пустая часть или &quot;.&quot;</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read (%2)</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: это не читаемый архив zip (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged (%2)</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: архив повреждён (%2)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it holds more than %2 entries</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: в нём больше %2 элементов</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is a link</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; — ссылка</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is neither a file nor a folder</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; не файл и не папка</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is encrypted</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; зашифрован</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: two entries are named &quot;%2&quot;</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: два элемента называются &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; lies in the file &quot;%3&quot;</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; лежит внутри файла &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged (%3)</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; повреждён (%3)</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: в распакованном виде он больше %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it unpacks to more than %2 times its own size</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: в распакованном виде он больше своего размера в %2 раз</translation>
    </message>
    <message>
        <source>A zip archive holds at most 65,535 entries</source>
        <translation>Архив zip вмещает не больше 65 535 элементов</translation>
    </message>
    <message>
        <source>A zip archive holds at most 4 GB</source>
        <translation>Архив zip вмещает не больше 4 ГБ</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: its manifest cannot be read (%2)</source>
        <translation>Резервная копия «%1» повреждена: не удаётся прочитать её опись (%2)</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made by a later version of the program (format %2); this version reads format %3 and earlier</source>
        <translation>Резервная копия «%1» создана более новой версией программы (формат %2); эта версия читает формат %3 и более ранние</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; has no manifest: it was not made by this program, or it is damaged</source>
        <translation>В резервной копии «%1» нет описи: она создана не этой программой или повреждена</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds &quot;%2&quot;, which is no part of a backup</source>
        <translation>Резервная копия «%1» содержит «%2», что не относится к резервной копии</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; is missing</source>
        <translation>Резервная копия «%1» повреждена: нет файла «%2»</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged: the file &quot;%2&quot; differs from its manifest</source>
        <translation>Резервная копия «%1» повреждена: файл «%2» не совпадает с описью</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; holds the file &quot;%2&quot;, which its manifest does not list</source>
        <translation>Резервная копия «%1» содержит файл «%2», которого нет в её описи</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash</source>
        <translation>Не удаётся переместить «%1» в корзину</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no meanings file: %2</source>
        <translation>Файл «%1» не является файлом значений: %2</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is no zip archive that can be read</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: это не читаемый архив zip</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: it is damaged</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: архив повреждён</translation>
    </message>
    <message>
        <source>Cannot unpack &quot;%1&quot;: the entry &quot;%2&quot; is damaged</source>
        <translation>Не удаётся распаковать &quot;%1&quot;: элемент &quot;%2&quot; повреждён</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; is too large (%2; a photo can be at most %3)</source>
        <translation>Фотография «%1» слишком велика (%2; фотография может занимать не более %3)</translation>
    </message>
    <message>
        <source>The file has more than %1 columns: it is no journal table</source>
        <translation>В файле больше %1 столбцов: это не таблица дневника</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts</source>
        <translation>В файле больше %1 строк; импортируйте его по частям</translation>
    </message>
    <message>
        <source>A field of the file is longer than %1 bytes: it is no journal table</source>
        <translation>Поле файла длиннее %1 байт: это не таблица дневника</translation>
    </message>
    <message>
        <source>The file is too large to import (at most %1 bytes)</source>
        <translation>Файл слишком велик для импорта (не более %1 байт)</translation>
    </message>
    <message>
        <source>The file is no CSV table: it holds binary data</source>
        <translation>Файл не является таблицей CSV: в нём двоичные данные</translation>
    </message>
    <message>
        <source>The file is no CSV table: no line of it holds columns separated by commas, semicolons or tabs</source>
        <translation>Файл не является таблицей CSV: ни в одной строке нет столбцов, разделённых запятыми, точками с запятой или табуляцией</translation>
    </message>
    <message>
        <source>The file is no CSV table: a quoted field is not closed</source>
        <translation>Файл не является таблицей CSV: поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>No spread is named</source>
        <translation>Расклад не указан</translation>
    </message>
    <message>
        <source>No date is named</source>
        <translation>Дата не указана</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; cannot be read</source>
        <translation>Не удаётся прочитать дату «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no card</source>
        <translation>«%1» — нет такой карты</translation>
    </message>
    <message>
        <source>No cards are named</source>
        <translation>Карты не указаны</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions, and %3 cards are named</source>
        <translation>В раскладе «%1» позиций: %2, а карт указано: %3</translation>
    </message>
    <message>
        <source>The outcome &quot;%1&quot; is none of came true, partly, did not</source>
        <translation>Исход «%1» — ни один из came true, partly, did not</translation>
    </message>
    <message>
        <source>The rating &quot;%1&quot; is not 1 to 5</source>
        <translation>Оценка «%1» — не от 1 до 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says neither yes nor no</source>
        <translation>«%1» — ни да, ни нет</translation>
    </message>
</context>
<context>
    <name>CardGroupName</name>
    <message>
        <source>Major</source>
        <translation>Старшие</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Жезлы</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Кубки</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Мечи</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Пентакли</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустая</translation>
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
        <translation>Расклады и значения карт есть и на русском языке.

Добавить их рядом с вашими? Ничего вашего не будет заменено или удалено. Стандартные названия карт и надписи на картах колоды Celestine станут русскими.</translation>
    </message>
</context>
<context>
    <name>DeckPictures</name>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>Картинка JPEG повреждена.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, larger than any card picture (at most %3 pixels a side and %4 million pixels).</source>
        <translation>Картинка размером %1 × %2 пикселей больше любой картинки карты (не больше %3 пикселей по стороне и %4 млн пикселей).</translation>
    </message>
    <message>
        <source>Compressed SVG pictures are not read; save it as plain SVG.</source>
        <translation>Сжатые картинки SVG не читаются; сохраните её как обычный SVG.</translation>
    </message>
    <message>
        <source>The SVG picture refers to &quot;%1&quot; outside itself, so it is not drawn.</source>
        <translation>Картинка SVG ссылается на &quot;%1&quot; вне себя, поэтому она не рисуется.</translation>
    </message>
    <message>
        <source>The SVG picture declares entities, so it is not drawn.</source>
        <translation>Картинка SVG объявляет сущности, поэтому она не рисуется.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: %1 (line %2).</source>
        <translation>Картинку SVG не удаётся прочитать: %1 (строка %2).</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Формат картинки неизвестен.</translation>
    </message>
</context>
<context>
    <name>DeckViewPage</name>
    <message>
        <source>Trumps</source>
        <translation>Старшие Арканы</translation>
    </message>
    <message>
        <source>Fire Suit</source>
        <translation>Масть Огня</translation>
    </message>
    <message>
        <source>Water Suit</source>
        <translation>Масть Воды</translation>
    </message>
    <message>
        <source>Air Suit</source>
        <translation>Масть Воздуха</translation>
    </message>
    <message>
        <source>Earth Suit</source>
        <translation>Масть Земли</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Deck File…</source>
        <translation>Файл колоды…</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Насколько совпало</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Настроение</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Сбылся</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Отчасти</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Не сбылся</translation>
    </message>
</context>
<context>
    <name>JournalMarkdown</name>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Дополнительные карты</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>прямая</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>перевёрнутая</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пустая</translation>
    </message>
</context>
<context>
    <name>JpegImage</name>
    <message>
        <source>The JPEG picture is empty.</source>
        <translation>Картинка JPEG пуста.</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged.</source>
        <translation>Картинка JPEG повреждена.</translation>
    </message>
    <message>
        <source>The JPEG picture is too large to decode.</source>
        <translation>Картинка JPEG слишком велика для декодирования.</translation>
    </message>
    <message>
        <source>The JPEG picture is cut short: its file ends before the picture does.</source>
        <translation>Картинка JPEG обрезана: файл кончается раньше картинки.</translation>
    </message>
</context>
<context>
    <name>LinkTarget</name>
    <message>
        <source>No program on this desktop opens &quot;%1&quot;.</source>
        <translation>На этом компьютере нет программы, которая открывает «%1».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>What to do?</source>
        <translation>Что делать?</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение расклада</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>PhotoImage</name>
    <message>
        <source>The compressed picture would inflate to more than %1, so it is not drawn.</source>
        <translation>Сжатое изображение после распаковки заняло бы больше %1, поэтому оно не показывается.</translation>
    </message>
    <message>
        <source>The compressed picture is damaged.</source>
        <translation>Сжатое изображение повреждено.</translation>
    </message>
    <message>
        <source>The picture&apos;s format is not known.</source>
        <translation>Формат изображения неизвестен.</translation>
    </message>
    <message>
        <source>The SVG picture is larger than %1, so it is not drawn.</source>
        <translation>Изображение SVG больше %1, поэтому оно не показывается.</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Assembly Version %1</source>
        <translation>Версия сборки %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Программа %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later; its cards, texts and spreads too.</source>
        <translation>Свободная программа под лицензией GNU GPL версии 3 или более поздней, как и её карты, тексты и расклады.</translation>
    </message>
    <message>
        <source>Sibylon - tarot readings on your desktop, Assembly Version %1</source>
        <translation>Sibylon — расклады Таро на вашем компьютере, версия сборки %1</translation>
    </message>
</context>
<context>
    <name>ProgramState</name>
    <message>
        <source>Cannot keep the interface language in &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить язык интерфейса в «%1».</translation>
    </message>
    <message>
        <source>Cannot keep the theme in &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить тему в «%1».</translation>
    </message>
    <message>
        <source>Cannot keep your answer in &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить ваш ответ в «%1».</translation>
    </message>
    <message>
        <source>Cannot keep your choice in &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить ваш выбор в «%1».</translation>
    </message>
</context>
<context>
    <name>TitleAlternatives</name>
    <message>
        <source>The Magician</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>The Mage</source>
        <translation>Чародей</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Верховная Жрица</translation>
    </message>
    <message>
        <source>The Popess</source>
        <translation>Папесса</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Императрица</translation>
    </message>
    <message>
        <source>The Nature</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>Император</translation>
    </message>
    <message>
        <source>The Master</source>
        <translation>Властелин</translation>
    </message>
    <message>
        <source>The High Priest</source>
        <translation>Верховный Жрец</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Иерофант</translation>
    </message>
    <message>
        <source>The Pope</source>
        <translation>Папа</translation>
    </message>
    <message>
        <source>The Lover</source>
        <translation>Влюблённый</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Влюблённые</translation>
    </message>
    <message>
        <source>The Two Ways</source>
        <translation>Два пути</translation>
    </message>
    <message>
        <source>The Two Roads</source>
        <translation>Две дороги</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Колесница</translation>
    </message>
    <message>
        <source>The Cart</source>
        <translation>Повозка</translation>
    </message>
    <message>
        <source>The Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>The Triumph</source>
        <translation>Триумф</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Справедливость</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Равновесие</translation>
    </message>
    <message>
        <source>Karma</source>
        <translation>Карма</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Отшельник</translation>
    </message>
    <message>
        <source>The Inner Light</source>
        <translation>Внутренний свет</translation>
    </message>
    <message>
        <source>The Wheel of Fortune</source>
        <translation>Колесо Фортуны</translation>
    </message>
    <message>
        <source>The Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>The Fortune</source>
        <translation>Фортуна</translation>
    </message>
    <message>
        <source>The Force</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила духа</translation>
    </message>
    <message>
        <source>Lust</source>
        <translation>Вожделение</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Повешенный</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Смерть</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Умеренность</translation>
    </message>
    <message>
        <source>The Harmony</source>
        <translation>Гармония</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Искусство</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Дьявол</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Башня</translation>
    </message>
    <message>
        <source>The House of God</source>
        <translation>Дом Божий</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>The Stars</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>The Hope</source>
        <translation>Надежда</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ра</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Суд</translation>
    </message>
    <message>
        <source>The Judgement Day</source>
        <translation>Судный день</translation>
    </message>
    <message>
        <source>The Last Judgement</source>
        <translation>Страшный суд</translation>
    </message>
    <message>
        <source>The Aeon</source>
        <translation>Эон</translation>
    </message>
    <message>
        <source>Resurrection</source>
        <translation>Воскресение</translation>
    </message>
    <message>
        <source>Rejuvenation</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>Шут</translation>
    </message>
    <message>
        <source>The Foolish Man</source>
        <translation>Дурак</translation>
    </message>
    <message>
        <source>The Madman</source>
        <translation>Безумец</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Вселенная</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>Принцесса</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Паж</translation>
    </message>
    <message>
        <source>Knave</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Дочь</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Сестра</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>Принц</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Рыцарь</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Сын</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Брат</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Королева</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Мать</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Отец</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Жезлов</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Посохов</translation>
    </message>
    <message>
        <source>Staffs</source>
        <translation>Скипетров</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земли</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Кубков</translation>
    </message>
    <message>
        <source>Chalices</source>
        <translation>Чаш</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Воды</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Мечей</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Knifes</source>
        <translation>Ножей</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветра</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздуха</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Монет</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Дисков</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Пентаклей</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Сфер</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Бубен</translation>
    </message>
</context>
<context>
    <name>WorkerProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>sibylon::AboutPage</name>
    <message>
        <source>Sibylon User Guide</source>
        <translation>Руководство пользователя Sibylon</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Компоненты:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language: english</source>
        <translation>Язык: Русский</translation>
    </message>
    <message>
        <source>Library %1</source>
        <translation>Библиотека %1</translation>
    </message>
    <message>
        <source>Card Descriptions Editor %1</source>
        <translation>Редактор значений карт %1</translation>
    </message>
    <message>
        <source>Card Titles Editor %1</source>
        <translation>Редактор названий карт %1</translation>
    </message>
    <message>
        <source>Card Spreads Editor %1</source>
        <translation>Редактор раскладов %1</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>База данных %1</translation>
    </message>
</context>
<context>
    <name>sibylon::CardDecksPage</name>
    <message>
        <source>View / Change Tarot Deck</source>
        <translation>Просмотр / смена колоды Таро</translation>
    </message>
    <message>
        <source>Deck information</source>
        <translation>Сведения о колоде</translation>
    </message>
    <message>
        <source>Import Deck…</source>
        <translation>Импорт колоды…</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Удалить колоду</translation>
    </message>
    <message>
        <source>The last deck cannot be removed: readings need a deck.</source>
        <translation>Последнюю колоду нельзя удалить: для раскладов нужна колода.</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Лицензия: %1</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Из: %1</translation>
    </message>
    <message>
        <source>Imported from %1</source>
        <translation>Импортирована из %1</translation>
    </message>
    <message>
        <source>Remove the deck &quot;%1&quot; with all its pictures?</source>
        <translation>Удалить колоду &quot;%1&quot; со всеми её картинками?</translation>
    </message>
    <message>
        <source>Cannot remove the deck &quot;%1&quot;. %2</source>
        <translation>Не удаётся удалить колоду &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Export Deck…</source>
        <translation>Экспорт колоды…</translation>
    </message>
    <message>
        <source>Saves the selected deck as one deck file that other tarot programs open</source>
        <translation>Сохраняет выбранную колоду одним файлом колоды, который открывают другие программы таро</translation>
    </message>
</context>
<context>
    <name>sibylon::CardLibraryDialog</name>
    <message>
        <source>reversed</source>
        <translation>перевёрнутая</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>прямо</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Библиотека карт</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Your own notes on this card, kept as you type:</source>
        <translation>Ваши собственные заметки об этой карте, сохраняются по мере ввода:</translation>
    </message>
    <message>
        <source>Card notes</source>
        <translation>Заметки о карте</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>&amp;Find a card:</source>
        <translation>&amp;Найти карту:</translation>
    </message>
    <message>
        <source>Find a card</source>
        <translation>Найти карту</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Daily Card</source>
        <translation>Карта дня</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Import Meanings…</source>
        <translation>Импорт значений…</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Импорт значений</translation>
    </message>
    <message>
        <source>Export Meanings…</source>
        <translation>Экспорт значений…</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Экспорт значений</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Прямо</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутая</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Колода:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Card texts</source>
        <translation>Тексты карты</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Edit the card&apos;s texts</source>
        <translation>Изменить тексты карты</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>История карты</translation>
    </message>
    <message>
        <source>Readings with this card</source>
        <translation>Расклады с этой картой</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>As it fell</source>
        <translation>Как выпала</translation>
    </message>
    <message>
        <source>Calendar of readings</source>
        <translation>Календарь раскладов</translation>
    </message>
    <message>
        <source>Readings of the day</source>
        <translation>Расклады дня</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(нет рисунка)</translation>
    </message>
    <message>
        <source>In this deck:</source>
        <translation>В этой колоде:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Reversed:</source>
        <translation>Перевёрнутая:</translation>
    </message>
    <message>
        <source>Element:</source>
        <translation>Стихия:</translation>
    </message>
    <message>
        <source>Astrology:</source>
        <translation>Астрология:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Hebrew letter:</source>
        <translation>Еврейская буква:</translation>
    </message>
    <message>
        <source>Texts from &quot;%1&quot;, licence: %2.</source>
        <translation>Тексты из «%1», лицензия: %2.</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>не указана</translation>
    </message>
    <message>
        <source>This card has not fallen in any stored reading yet.</source>
        <translation>Эта карта ещё не выпадала ни в одном сохранённом раскладе.</translation>
    </message>
    <message>
        <source>Fell in %1 of %2 stored readings (upright: %3, reversed: %4). By chance alone: about %5.</source>
        <translation>Выпадала в %1 из %2 сохранённых раскладов (прямо: %3, перевёрнутой: %4). По чистой случайности: около %5.</translation>
    </message>
    <message>
        <source>First: %1. Last: %2.</source>
        <translation>Впервые: %1. В последний раз: %2.</translation>
    </message>
    <message>
        <source>Where it fell:</source>
        <translation>Где выпадала:</translation>
    </message>
    <message>
        <source>%1, position %2 (%3): %4</source>
        <translation>%1, позиция %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1, position %2: %3</source>
        <translation>%1, позиция %2: %3</translation>
    </message>
    <message>
        <source>Fell most beside:</source>
        <translation>Чаще всего выпадала рядом с:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 in position %2</source>
        <translation>%1 в позиции %2</translation>
    </message>
    <message>
        <source>Daily cards in a row: %1 now, %2 at most. Bold days have readings, shaded ones a daily card.</source>
        <translation>Карт дня подряд: сейчас %1, наибольшее %2. Жирным отмечены дни с раскладами, заливкой — дни с картой дня.</translation>
    </message>
    <message>
        <source>Learned: %1 of %2. Due today: %3.</source>
        <translation>Выучено: %1 из %2. На сегодня: %3.</translation>
    </message>
    <message>
        <source>The practice progress cannot be read: %1</source>
        <translation>Прогресс упражнений не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>More often than chance, beyond doubt (%1 over all the cards).</source>
        <translation>Чаще, чем при случайности, вне сомнений (%1 по всем картам).</translation>
    </message>
    <message>
        <source>Not more often than chance can explain (%1 over all the cards).</source>
        <translation>Не чаще, чем объясняет случайность (%1 по всем картам).</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Личность</translation>
    </message>
    <message>
        <source>Approach</source>
        <translation>Подход</translation>
    </message>
    <message>
        <source>Affirmation</source>
        <translation>Аффирмация</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Отношения</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Spirituality</source>
        <translation>Духовность</translation>
    </message>
    <message>
        <source>Personal growth</source>
        <translation>Личностный рост</translation>
    </message>
    <message>
        <source>Fortune telling</source>
        <translation>Предсказание</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Сроки</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>From the source</source>
        <translation>Из источника</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Читаю журнал...</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictDialog</name>
    <message>
        <source>A sync tool kept two versions of this file. Lines that only one of them holds are highlighted. Keep one of them; the other goes to the trash.</source>
        <translation>Программа синхронизации сохранила две версии этого файла. Строки, которые есть только в одной из них, выделены. Оставьте одну из версий; другая отправится в корзину.</translation>
    </message>
    <message>
        <source>This version (%1)</source>
        <translation>Эта версия (%1)</translation>
    </message>
    <message>
        <source>Other version (%1)</source>
        <translation>Другая версия (%1)</translation>
    </message>
    <message>
        <source>Keep This Version</source>
        <translation>Оставить эту версию</translation>
    </message>
    <message>
        <source>Keep Other Version</source>
        <translation>Оставить другую версию</translation>
    </message>
    <message>
        <source>Merge Both</source>
        <translation>Объединить обе</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading. Lines that only one of them holds are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each. What is not kept goes to the trash.</source>
        <translation>Программа синхронизации сохранила две версии этого расклада. Строки, которые есть только в одной из них, выделены. Оставьте одну из версий или объедините обе: расклад сохранит заметки, дополнительные карты, метки и фото каждой. То, что не сохранено, отправится в корзину.</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (перевёрнута)</translation>
    </message>
    <message>
        <source> (blank)</source>
        <translation> (пустая)</translation>
    </message>
    <message>
        <source>%1, extra: %2</source>
        <translation>%1, дополнительная: %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Сбылся</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Отчасти</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Не сбылся</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Без оценки</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Насколько совпало</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Настроение</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Fields of the two versions</source>
        <translation>Поля двух версий</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Отличается</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (отличается)</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this reading; the fields that differ are highlighted. Keep one of them, or merge both: the reading keeps the notes, extra cards, tags and photos of each, and where the two hold different outcomes, ratings, moods or corrections, this version&apos;s stays and a note records the other&apos;s. What is not kept goes to the trash.</source>
        <translation>Программа синхронизации сохранила две версии этого расклада; поля, которые различаются, выделены. Оставьте одну из версий или объедините обе: расклад сохранит заметки, дополнительные карты, метки и фото каждой, а где у версий разные исходы, оценки, настроения или исправления, останется значение этой версии, а заметка сохранит значение другой. То, что не сохранено, отправится в корзину.</translation>
    </message>
    <message>
        <source>Show Raw Text</source>
        <translation>Показать исходный текст</translation>
    </message>
</context>
<context>
    <name>sibylon::ConflictMarks</name>
    <message>
        <source>%1 (Conflict)</source>
        <translation>%1 (конфликт)</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Разрешить конфликт…</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, конфликт</translation>
    </message>
</context>
<context>
    <name>sibylon::DatabasePage</name>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Unlock Button</source>
        <translation>Разблокировать кнопку</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Разрешить конфликт…</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Резервная копия…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this reading beside it.</source>
        <translation>Конфликт: программа синхронизации сохранила рядом другую версию этого расклада.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportDialog</name>
    <message>
        <source>this program&apos;s own layout (normal/, reversed/, blank/)</source>
        <translation>собственное устройство программы (normal/, reversed/, blank/)</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures beside deck.toml</source>
        <translation>открытый формат колоды (deck.toml), картинки рядом с deck.toml</translation>
    </message>
    <message>
        <source>open deck layout (deck.toml), pictures from %1/</source>
        <translation>открытый формат колоды (deck.toml), картинки из %1/</translation>
    </message>
    <message>
        <source>one folder numbered %1-%2 in the traditional order</source>
        <translation>одна папка с номерами %1-%2 в традиционном порядке</translation>
    </message>
    <message>
        <source>one folder named by card</source>
        <translation>одна папка с названиями карт</translation>
    </message>
    <message>
        <source>no card pictures recognised</source>
        <translation>картинки карт не найдены</translation>
    </message>
    <message>
        <source>Import Deck</source>
        <translation>Импорт колоды</translation>
    </message>
    <message>
        <source>Deck folder:</source>
        <translation>Папка колоды:</translation>
    </message>
    <message>
        <source>Deck folder</source>
        <translation>Папка колоды</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Deck name:</source>
        <translation>Название колоды:</translation>
    </message>
    <message>
        <source>Deck name</source>
        <translation>Название колоды</translation>
    </message>
    <message>
        <source>Trump order:</source>
        <translation>Порядок арканов:</translation>
    </message>
    <message>
        <source>Strength VIII, Justice XI</source>
        <translation>Сила VIII, Справедливость XI</translation>
    </message>
    <message>
        <source>Justice VIII, Strength XI</source>
        <translation>Справедливость VIII, Сила XI</translation>
    </message>
    <message>
        <source>Trump order</source>
        <translation>Порядок арканов</translation>
    </message>
    <message>
        <source>How the deck numbers Strength and Justice; the program&apos;s card 8 is always Justice and card 11 Force.</source>
        <translation>Как колода нумерует Силу и Справедливость; в программе карта 8 - всегда Справедливость, карта 11 - Сила.</translation>
    </message>
    <message>
        <source>Fill missing cards with the blank card</source>
        <translation>Заменить недостающие карты пустой картой</translation>
    </message>
    <message>
        <source>Cards and their pictures</source>
        <translation>Карты и их картинки</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>In the deck</source>
        <translation>В колоде</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Файл картинки</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Ход импорта</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>(blank card)</source>
        <translation>(пустая карта)</translation>
    </message>
    <message>
        <source>%1 - cannot be read: %2</source>
        <translation>%1 - не читается: %2</translation>
    </message>
    <message>
        <source>no card back: a plain card of the deck&apos;s size</source>
        <translation>нет рубашки: простая карта размера колоды</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>нет картинки</translation>
    </message>
    <message>
        <source> (reversed: %1)</source>
        <translation> (перевёрнутая: %1)</translation>
    </message>
    <message>
        <source>Choose the folder that holds the card pictures.</source>
        <translation>Выберите папку с картинками карт.</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Найдено: %1.</translation>
    </message>
    <message>
        <source>%1 of 78 cards have a picture.</source>
        <translation>Картинки есть у %1 карт из 78.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <translation>Нет картинки: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>cards</comment>
        <translation>Не читаются: %1.</translation>
    </message>
    <message>
        <source>Add the pictures, or choose to fill these cards with the blank card.</source>
        <translation>Добавьте картинки или замените эти карты пустой картой.</translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Не используются: %1.</translation>
    </message>
    <message>
        <source>Cannot be read: %1.</source>
        <comment>one file</comment>
        <translation>Не читается: %1.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Читаю картинки...</translation>
    </message>
    <message>
        <source>Cards without a picture that can be read: %1. Add their pictures to the folder, or choose &quot;Fill missing cards with the blank card&quot;.</source>
        <translation>Карты без картинки, которую можно прочитать: %1. Добавьте их картинки в папку или выберите &quot;Заменить недостающие карты пустой картой&quot;.</translation>
    </message>
    <message>
        <source>A deck named &quot;%1&quot; exists already.
Replace it with the imported deck?</source>
        <translation>Колода &quot;%1&quot; уже есть.
Заменить её импортируемой колодой?</translation>
    </message>
    <message>
        <source>Writing the deck...</source>
        <translation>Записываю колоду...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отменяю...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was written.</source>
        <translation>Импорт отменён; ничего не записано.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Папку не удаётся прочитать.</translation>
    </message>
    <message>
        <source>A folder of card pictures or a deck file: type it and press Enter, or choose it</source>
        <translation>Папка с картинками карт или файл колоды: введите путь и нажмите Enter или выберите</translation>
    </message>
    <message>
        <source>Installed decks:</source>
        <translation>Установленные колоды:</translation>
    </message>
    <message>
        <source>Installed decks</source>
        <translation>Установленные колоды</translation>
    </message>
    <message>
        <source>Decks installed for every tarot program on this computer</source>
        <translation>Колоды, установленные на этом компьютере для всех программ таро</translation>
    </message>
    <message>
        <source>Looking for installed decks…</source>
        <translation>Ищу установленные колоды…</translation>
    </message>
    <message>
        <source>Deck files (*%1 *.zip)</source>
        <translation>Файлы колод (*%1 *.zip)</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Картинку не удаётся прочитать.</translation>
    </message>
    <message>
        <source>No decks are installed for every program</source>
        <translation>Для всех программ не установлено ни одной колоды</translation>
    </message>
    <message>
        <source>Choose a deck (%1 installed)</source>
        <translation>Выберите колоду (установлено: %1)</translation>
    </message>
    <message>
        <source> - its deck.toml cannot be read</source>
        <translation> — её deck.toml не читается</translation>
    </message>
    <message>
        <source>no picture: the deck leaves this card out</source>
        <translation>нет картинки: в колоде этой карты нет намеренно</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Читаю %1…</translation>
    </message>
    <message>
        <source>%1, in the deck file %2</source>
        <translation>%1, в файле колоды %2</translation>
    </message>
    <message>
        <source>The deck leaves out: %1.</source>
        <translation>Колода намеренно пропускает: %1.</translation>
    </message>
    <message>
        <source>The folder holds more than %1 files or %2 folders: nothing is imported from it. Choose the folder that holds the deck itself.</source>
        <translation>В папке больше %1 файлов или %2 папок: из неё ничего не импортируется. Выберите папку, в которой лежит сама колода.</translation>
    </message>
</context>
<context>
    <name>sibylon::DeckImportJob</name>
    <message>
        <source>Card %1 has no picture that can be read.</source>
        <translation>У карты %1 нет картинки, которую можно прочитать.</translation>
    </message>
    <message>
        <source>The card %1 could not be written.</source>
        <translation>Карту %1 не удалось записать.</translation>
    </message>
    <message>
        <source>The deck could not be written.</source>
        <translation>Колоду не удалось записать.</translation>
    </message>
</context>
<context>
    <name>sibylon::DescriptionsEditorPage</name>
    <message>
        <source>Normal Position of the Card</source>
        <translation>Прямое положение карты</translation>
    </message>
    <message>
        <source>Reversed Card</source>
        <translation>Перевёрнутая карта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Note: to use these card&apos;s descriptions - You should select &quot;Custom Card Descriptions&quot; option in the Program Options Page.</source>
        <translation>* - чтобы значения карт сохранённые вами отображались в раскладах, выберите соответствующую опцию на странице настроек</translation>
    </message>
</context>
<context>
    <name>sibylon::EnterCardsDialog</name>
    <message>
        <source>Enter Cards: %1</source>
        <translation>Ввести карты: %1</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Позиции</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Стол расклада</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Карта:</translation>
    </message>
    <message>
        <source>Title, number or suit</source>
        <translation>Название, номер или масть</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Найденные карты</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Перевёрнута</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Position %1 of %2: %3</source>
        <translation>Позиция %1 из %2: %3</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (перевёрнута)</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>По&amp;дпись:</translation>
    </message>
    <message>
        <source>Clarifier, significator, jumped from the deck…</source>
        <translation>Уточняющая, сигнификатор, выпала из колоды…</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Type the card, then Enter.</source>
        <translation>Введите карту и нажмите Enter.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрана: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::HtmlView</name>
    <message>
        <source>Save HTML</source>
        <translation>Сохранить HTML</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Веб-страницы (*.html *.htm);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Расклад сохранён как %1.</translation>
    </message>
    <message>
        <source>Saved the page as %1.</source>
        <translation>Страница сохранена как %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalCharts</name>
    <message>
        <source>Cards that returned most</source>
        <translation>Чаще всего выпадали</translation>
    </message>
    <message>
        <source>Major cards and suits</source>
        <translation>Старшие арканы и масти</translation>
    </message>
    <message>
        <source>Readings per month</source>
        <translation>Раскладов в месяц</translation>
    </message>
    <message>
        <source>Fell</source>
        <translation>Выпало</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Расклады</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Все годы</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportDialog</name>
    <message>
        <source>Not imported</source>
        <translation>Не импортировать</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Дополнительные карты</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Как отозвался</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Настроение</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Import Readings</source>
        <translation>Импорт раскладов</translation>
    </message>
    <message>
        <source>Each row of “%1” becomes a stored reading. Choose above each column what it holds. Rows with problems are not imported; nothing is stored until you press Import.</source>
        <translation>Каждая строка «%1» станет сохранённым раскладом. Выберите над каждым столбцом, что в нём. Строки с ошибками не импортируются; ничего не сохраняется, пока вы не нажмёте «Импортировать».</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>Первая строка — названия столбцов</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Строки для импорта</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Сохранится как</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>What column %1 holds</source>
        <translation>Что в столбце %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Checking the rows…</source>
        <translation>Проверка строк…</translation>
    </message>
    <message>
        <source>(column names)</source>
        <translation>(названия столбцов)</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows are shown.</source>
        <translation>Показаны первые %1 из %2 строк.</translation>
    </message>
    <message>
        <source>Readings to import: %1</source>
        <translation>Раскладов к импорту: %1</translation>
    </message>
    <message>
        <source>rows left out for their problems: %1</source>
        <translation>строк пропущено из-за ошибок: %1</translation>
    </message>
    <message>
        <source>Import (%1)</source>
        <translation>Импортировать (%1)</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Не импортируется: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalImportWorkflow</name>
    <message>
        <source>Import Readings</source>
        <translation>Импорт раскладов</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Таблицы CSV (*.csv *.tsv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Storing the readings…</source>
        <translation>Сохранение раскладов…</translation>
    </message>
    <message>
        <source>Import Readings (%1)</source>
        <translation>Импорт раскладов (%1)</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalMarkdownWorkflow</name>
    <message>
        <source>Export Markdown</source>
        <translation>Экспорт в Markdown</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Запись заметок…</translation>
    </message>
    <message>
        <source>The notes are written without these files, which are no readings: %1</source>
        <translation>Заметки записаны без этих файлов — это не расклады: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings as notes to %1.</source>
        <translation>
            <numerusform>%n расклад экспортирован в заметки в %1.</numerusform>
            <numerusform>%n расклада экспортированы в заметки в %1.</numerusform>
            <numerusform>%n раскладов экспортировано в заметки в %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sibylon::JournalModel</name>
    <message>
        <source>unreadable: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (перевёрнута)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept other versions of this reading beside it:
%1</source>
        <translation>Конфликт: программа синхронизации сохранила рядом другие версии этого расклада:
%1</translation>
    </message>
    <message>
        <source>Conflict: %1</source>
        <translation>Конфликт: %1</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Сбылся</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Отчасти</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Не сбылся</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Заметки: %1</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <translation>Фотографии: %1</translation>
    </message>
    <message>
        <source>%1, Conflict</source>
        <translation>%1, конфликт</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPage</name>
    <message>
        <source>Search readings</source>
        <translation>Поиск раскладов</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Any way up</source>
        <translation>Любое положение</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Прямо</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнуто</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Расклады</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Statistics table</source>
        <translation>Таблица статистики</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Сколько</translation>
    </message>
    <message>
        <source>By chance</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Читаю журнал...</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Every spread</source>
        <translation>Все расклады</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Любая карта</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Раскладов: %1</translation>
    </message>
    <message>
        <source> (%1 to %2)</source>
        <translation> (с %1 по %2)</translation>
    </message>
    <message>
        <source>. Cards fallen reversed: %1%.</source>
        <translation>. Перевёрнутых карт: %1%.</translation>
    </message>
    <message>
        <source> Blank cards: %1.</source>
        <translation> Пустых карт: %1.</translation>
    </message>
    <message>
        <source> Files that are no readings, skipped: %1.</source>
        <translation> Файлов не раскладов, пропущено: %1.</translation>
    </message>
    <message>
        <source>%1 (upright %2, reversed %3)</source>
        <translation>%1 (прямо %2, перевёрнуто %3)</translation>
    </message>
    <message>
        <source>Readings in %1</source>
        <translation>Раскладов в %1</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <source>The readings shown, as a table for a spreadsheet</source>
        <translation>Показанные расклады — таблицей для электронных таблиц</translation>
    </message>
    <message>
        <source>Export JSON…</source>
        <translation>Экспорт в JSON…</translation>
    </message>
    <message>
        <source>The readings shown, as data for other programs</source>
        <translation>Показанные расклады — данными для других программ</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>Any outcome</source>
        <translation>Любой исход</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Сбылся</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Отчасти</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Не сбылся</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранные</translation>
    </message>
    <message>
        <source>With photos</source>
        <translation>С фото</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move the selected reading and its photos to the desktop&apos;s trash</source>
        <translation>Переместить выбранный расклад и его фотографии в корзину</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Any tag</source>
        <translation>Любая метка</translation>
    </message>
    <message>
        <source> Came true: %1 of %2 with an outcome (partly: %3).</source>
        <translation> Сбылось: %1 из %2 с известным исходом (отчасти: %3).</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Исход: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 из %2 (%3%)</translation>
    </message>
    <message>
        <source>Came true with %1</source>
        <translation>Сбылось, когда выпала %1</translation>
    </message>
    <message>
        <source>Came true in the spread %1</source>
        <translation>Сбылось в раскладе «%1»</translation>
    </message>
    <message>
        <source>Mondays</source>
        <translation>понедельникам</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>вторникам</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>средам</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>четвергам</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>пятницам</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>субботам</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>воскресеньям</translation>
    </message>
    <message>
        <source>Came true when read on %1</source>
        <translation>Сбылось в раскладах по %1</translation>
    </message>
    <message>
        <source>Came true when tagged %1</source>
        <translation>Сбылось с меткой «%1»</translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Метка: %1</translation>
    </message>
    <message>
        <source>Mood: %1</source>
        <translation>Настроение: %1</translation>
    </message>
    <message>
        <source>Resolve Conflict…</source>
        <translation>Разрешить конфликт…</translation>
    </message>
    <message>
        <source>Show both versions a sync tool kept and keep one or merge them</source>
        <translation>Показать обе версии, сохранённые программой синхронизации, и оставить одну или объединить их</translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Против случайности</translation>
    </message>
    <message>
        <source>More than chance (%1)</source>
        <translation>Больше, чем случайность (%1)</translation>
    </message>
    <message>
        <source>Export Markdown…</source>
        <translation>В Markdown…</translation>
    </message>
    <message>
        <source>The readings shown, as one note file each in a folder</source>
        <translation>Показанные расклады — каждый отдельной заметкой в папке</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Readings from a CSV table, such as a spreadsheet&apos;s or this program&apos;s</source>
        <translation>Расклады из таблицы CSV — например, из электронной таблицы или из этой программы</translation>
    </message>
    <message>
        <source>Go to First</source>
        <translation>К первому</translation>
    </message>
    <message>
        <source>Select the first reading in conflict</source>
        <translation>Выбрать первый расклад с конфликтом</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %2 readings</source>
        <translation>
            <numerusform>Показано %1 из %2 расклада</numerusform>
            <numerusform>Показано %1 из %2 раскладов</numerusform>
            <numerusform>Показано %1 из %2 раскладов</numerusform>
        </translation>
    </message>
    <message>
        <source>Readings in conflict: %1</source>
        <translation>Раскладов с конфликтом: %1</translation>
    </message>
</context>
<context>
    <name>sibylon::JournalPane</name>
    <message>
        <source>Choose a stored reading to keep notes with it.</source>
        <translation>Выберите сохранённый расклад, чтобы вести к нему заметки.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Заметки:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>Ne&amp;w note:</source>
        <translation>&amp;Новая заметка:</translation>
    </message>
    <message>
        <source>New note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <source>What you read in it, or how it unfolded (Ctrl+Enter adds)</source>
        <translation>Что вы увидели в раскладе или как всё сложилось (Ctrl+Enter — добавить)</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Came true</source>
        <translation>Сбылся</translation>
    </message>
    <message>
        <source>Partly</source>
        <translation>Отчасти</translation>
    </message>
    <message>
        <source>Did not</source>
        <translation>Не сбылся</translation>
    </message>
    <message>
        <source>Outcome:</source>
        <translation>Исход:</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Без оценки</translation>
    </message>
    <message>
        <source>How it landed:</source>
        <translation>Насколько совпало:</translation>
    </message>
    <message>
        <source>Mood:</source>
        <translation>Настроение:</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>через запятую</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Метки:</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранном</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Фотографии:</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Add Photo…</source>
        <translation>Добавить фото…</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Убрать фото</translation>
    </message>
    <message>
        <source>Extra cards:</source>
        <translation>Дополнительные карты:</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Дополнительные карты</translation>
    </message>
    <message>
        <source>Add Card…</source>
        <translation>Добавить карту…</translation>
    </message>
    <message>
        <source>Remove Card</source>
        <translation>Убрать карту</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Колода:</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Человек:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Set Outcome</source>
        <translation>Задать исход</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Исход</translation>
    </message>
    <message>
        <source>Set How It Landed</source>
        <translation>Оценить совпадение</translation>
    </message>
    <message>
        <source>How it landed</source>
        <translation>Насколько совпало</translation>
    </message>
    <message>
        <source>Mark as Favourite</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Unmark Favourite</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Save the reading to the database to keep notes, an outcome and photos with it.</source>
        <translation>Сохраните расклад в базу, чтобы вести к нему заметки, исход и фотографии.</translation>
    </message>
    <message>
        <source>The reading is no longer in the database.</source>
        <translation>Этого расклада больше нет в базе.</translation>
    </message>
    <message>
        <source>This file is no reading: nothing can be kept with it.</source>
        <translation>Этот файл не расклад: к нему ничего нельзя добавить.</translation>
    </message>
    <message>
        <source>%1 (cannot be shown)</source>
        <translation>%1 (не удаётся показать)</translation>
    </message>
    <message>
        <source> (reversed)</source>
        <translation> (перевёрнута)</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Сохранить заметку</translation>
    </message>
    <message>
        <source>This was changed elsewhere at the same time: both versions are kept.</source>
        <translation>Это одновременно изменили в другом месте: сохранены обе версии.</translation>
    </message>
    <message>
        <source>This was changed elsewhere meanwhile, so it is kept.</source>
        <translation>Это тем временем изменили в другом месте, поэтому оно сохранено.</translation>
    </message>
    <message>
        <source>This was also set elsewhere at the same time: yours is set, the other value is kept in a note.</source>
        <translation>Это одновременно задали и в другом месте: установлено ваше значение, другое сохранено в заметке.</translation>
    </message>
    <message>
        <source>The reading had been changed elsewhere meanwhile; both changes are kept.</source>
        <translation>Расклад тем временем изменили в другом месте; сохранены оба изменения.</translation>
    </message>
    <message>
        <source>Correct Person</source>
        <translation>Исправить имя</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Correct Question</source>
        <translation>Исправить вопрос</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Set Mood</source>
        <translation>Задать настроение</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Настроение</translation>
    </message>
    <message>
        <source>Set Tags</source>
        <translation>Задать метки</translation>
    </message>
    <message>
        <source>Set Deck</source>
        <translation>Задать колоду</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;All files (*)</source>
        <translation>Изображения (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Extra card</source>
        <translation>Дополнительная карта</translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Copying the photo</source>
        <translation>Копирование фотографии</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no picture that can be shown, so it is not added as a photo.</source>
        <translation>«%1» — не изображение, которое можно показать, поэтому оно не добавлено как фотография.</translation>
    </message>
</context>
<context>
    <name>sibylon::LinkLabel</name>
    <message>
        <source>Click to Visit WebSite</source>
        <translation>Перейти на сайт</translation>
    </message>
</context>
<context>
    <name>sibylon::MainWindow</name>
    <message>
        <source>Spread with same name already exists in DataBase.
Overwrite existing spread with new one?</source>
        <translation>Расклад с таким именем уже есть в базе данных.
Заменить его новым?</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the readings…</source>
        <translation>Готовлю расклады…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>None of the readings could be read.</source>
        <translation>Ни один расклад не удалось прочитать.</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Раскладываю страницы…</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>Записываю PDF…</translation>
    </message>
    <message>
        <source>The PDF is written without these files, which are no readings: %1</source>
        <translation>PDF записан без этих файлов, они не расклады: %1</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Колоды</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Card Titles Editor</source>
        <translation>Редактор названий карт</translation>
    </message>
    <message>
        <source>Card Descriptions Editor</source>
        <translation>Редактор значений карт</translation>
    </message>
    <message>
        <source>Card Spreads Editor</source>
        <translation>Редактор раскладов</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Редакторы</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)</source>
        <translation>Масштаб расклада (Ctrl+колесо, Ctrl++, Ctrl+-, Ctrl+0)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Save to Database</source>
        <translation>&amp;Сохранить в базу</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Сохранить в &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Export Page…</source>
        <translation>&amp;Экспорт страницы…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Find in Journal</source>
        <translation>&amp;Найти в журнале</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Во весь экран</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Исходный масштаб</translation>
    </message>
    <message>
        <source>Fi&amp;t to Window</source>
        <translation>Вписать в &amp;окно</translation>
    </message>
    <message>
        <source>T&amp;heme</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Как на &amp;рабочем столе</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светлая</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>&amp;Тёмная</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Расклад</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Тасовать колоду</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Разложить карты</translation>
    </message>
    <message>
        <source>Shuffle &amp;and Deal</source>
        <translation>Тасовать &amp;и разложить</translation>
    </message>
    <message>
        <source>&amp;Enter Cards…</source>
        <translation>&amp;Ввести карты…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>The spread &quot;%1&quot; has %2 positions now, and %3 cards were entered; nothing was dealt. Cancel, and enter the cards again</source>
        <translation>В раскладе «%1» теперь %2 позиций, а введено карт: %3; ничего не разложено. Нажмите «Отмена» и введите карты заново</translation>
    </message>
    <message>
        <source>Export Deck</source>
        <translation>Экспорт колоды</translation>
    </message>
    <message>
        <source>Deck files (*%1)</source>
        <translation>Файлы колод (*%1)</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is saved in %2.</source>
        <translation>Колода &quot;%1&quot; сохранена в %2.</translation>
    </message>
    <message>
        <source>No deck was chosen; the deck &quot;%1&quot; is used.</source>
        <translation>Колода не была выбрана; используется колода &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; is gone; the deck &quot;%2&quot; is used instead.</source>
        <translation>Колоды &quot;%1&quot; больше нет; вместо неё используется колода &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Move every reading of the database (%1), with its photos, to the desktop&apos;s trash?</source>
        <translation>Переместить все расклады базы (%1) вместе с фотографиями в корзину?</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Экспорт в JSON</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file is written without these files, which are no readings: %1</source>
        <translation>Файл записан без этих файлов — они не расклады: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Extra cards</source>
        <translation>Дополнительные карты</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Sibylon backup %1</source>
        <translation>Резервная копия Sibylon %1</translation>
    </message>
    <message>
        <source>Backups (*.zip)</source>
        <translation>Резервные копии (*.zip)</translation>
    </message>
    <message>
        <source>Backing up your readings and files…</source>
        <translation>Сохраняются ваши расклады и файлы…</translation>
    </message>
    <message>
        <source>Backed up to %1.</source>
        <translation>Резервная копия сохранена в %1.</translation>
    </message>
    <message>
        <source>Back up cancelled.</source>
        <translation>Резервное копирование отменено.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation>Проверка резервной копии…</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Восстановление отменено.</translation>
    </message>
    <message>
        <source>Sibylon before restore %1</source>
        <translation>Sibylon до восстановления %1</translation>
    </message>
    <message>
        <source>Saving what is there now…</source>
        <translation>Сохраняется то, что есть сейчас…</translation>
    </message>
    <message>
        <source>Restored from %1. What was there before is in %2.</source>
        <translation>Восстановлено из %1. Прежнее содержимое сохранено в %2.</translation>
    </message>
    <message>
        <source>Resolve Conflict</source>
        <translation>Разрешение конфликта</translation>
    </message>
    <message>
        <source>&amp;Import Deck…</source>
        <translation>&amp;Импорт колоды…</translation>
    </message>
    <message>
        <source>Export De&amp;ck…</source>
        <translation>Экспорт &amp;колоды…</translation>
    </message>
    <message>
        <source>&amp;Back Up…</source>
        <translation>&amp;Резервная копия…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>Восст&amp;ановить…</translation>
    </message>
    <message>
        <source>Card &amp;Library</source>
        <translation>&amp;Библиотека карт</translation>
    </message>
    <message>
        <source>&amp;Daily Card</source>
        <translation>Карта &amp;дня</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Карты</translation>
    </message>
    <message>
        <source>&amp;Practice…</source>
        <translation>&amp;Практика…</translation>
    </message>
    <message>
        <source>&amp;Import Meanings…</source>
        <translation>&amp;Импорт значений…</translation>
    </message>
    <message>
        <source>&amp;Export Meanings…</source>
        <translation>&amp;Экспорт значений…</translation>
    </message>
    <message>
        <source>Card Library</source>
        <translation>Библиотека карт</translation>
    </message>
    <message>
        <source>Card Library (%1)</source>
        <translation>Библиотека карт (%1)</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, перевёрнутая</translation>
    </message>
    <message>
        <source>Today&apos;s card is drawn already: %1.</source>
        <translation>Карта на сегодня уже вытянута: %1.</translation>
    </message>
    <message>
        <source>Your card for today: %1. It is stored in the Database as &quot;%2&quot;.</source>
        <translation>Ваша карта на сегодня: %1. Она сохранена в базе данных как «%2».</translation>
    </message>
    <message>
        <source>Import Meanings</source>
        <translation>Импорт значений</translation>
    </message>
    <message>
        <source>Meanings files (*.toml);;All files (*)</source>
        <translation>Файлы значений (*.toml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Imported meanings</source>
        <translation>Импортированные значения</translation>
    </message>
    <message>
        <source>%1 cards imported from &quot;%2&quot; (licence: %3) into the description set &quot;%4&quot;, now chosen for readings on the Preferences page.</source>
        <translation>Импортировано карт: %1 из «%2» (лицензия: %3) в набор описаний «%4»; он теперь выбран для раскладов на странице «Настройки».</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>не указана</translation>
    </message>
    <message>
        <source>Export Meanings</source>
        <translation>Экспорт значений</translation>
    </message>
    <message>
        <source>Meanings files (*.toml)</source>
        <translation>Файлы значений (*.toml)</translation>
    </message>
    <message>
        <source>The description set &quot;%1&quot; is written to &quot;%2&quot;.</source>
        <translation>Набор описаний «%1» записан в «%2».</translation>
    </message>
    <message>
        <source>Replace your readings, spreads, description sets, title sets, decks and settings with those of the backup &quot;%1&quot; (files: %2)?

What is there now has been saved to &quot;%3&quot;.</source>
        <translation>Заменить ваши расклады, схемы раскладов, наборы описаний, наборы названий, колоды и настройки содержимым резервной копии «%1» (файлов: %2)?

То, что есть сейчас, уже сохранено в «%3».</translation>
    </message>
    <message>
        <source>Restore cancelled. What is there now is also saved in %1.</source>
        <translation>Восстановление отменено. То, что есть сейчас, сохранено также в %1.</translation>
    </message>
    <message>
        <source>Putting the backup in place…</source>
        <translation>Резервная копия устанавливается на место…</translation>
    </message>
    <message>
        <source>The other version (%1) is no reading, so it cannot be kept.</source>
        <translation>Другая версия (%1) не является раскладом, поэтому её нельзя сохранить.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a spread. Add it to your spreads as &quot;%2&quot; and open it in the spread editor?</source>
        <translation>«%1» — схема расклада. Добавить её в ваши расклады как «%2» и открыть в редакторе раскладов?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a stored reading nor a spread of this program.</source>
        <translation>«%1» — не сохранённый расклад и не схема расклада этой программы.</translation>
    </message>
    <message>
        <source>Replace My Data</source>
        <translation>Заменить мои данные</translation>
    </message>
    <message>
        <source>Keep What I Have</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Saved “%1” to the database.</source>
        <translation>Расклад «%1» сохранён в базе данных.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove Deck</source>
        <translation>Удалить колоду</translation>
    </message>
    <message>
        <source>Keep Deck</source>
        <translation>Оставить колоду</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n readings to %1.</source>
        <translation>
            <numerusform>%n расклад экспортирован в %1.</numerusform>
            <numerusform>%n расклада экспортированы в %1.</numerusform>
            <numerusform>%n раскладов экспортировано в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add and Open</source>
        <translation>Добавить и открыть</translation>
    </message>
    <message>
        <source>Don&apos;t Add</source>
        <translation>Не добавлять</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Запись раскладов…</translation>
    </message>
</context>
<context>
    <name>sibylon::NewSpreadPage</name>
    <message>
        <source>Information for the spread</source>
        <translation>Информация для расклада</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Remember Name</source>
        <translation>Запомнить имя</translation>
    </message>
    <message>
        <source>Put a Question Before the Cards:</source>
        <translation>Ваш Вопрос картам ТАРО:</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Тасовать колоду</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Разложить карты</translation>
    </message>
    <message>
        <source>Shuffle and Deal</source>
        <translation>Тасовать и Разложить карты</translation>
    </message>
    <message>
        <source>Enter Cards…</source>
        <translation>Ввести карты…</translation>
    </message>
    <message>
        <source>Select a Spread</source>
        <translation>Выберите расклад</translation>
    </message>
    <message>
        <source>Shuffle [%1]</source>
        <translation>Тасовать колоду [%1]</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this spread beside it.</source>
        <translation>Конфликт: программа синхронизации сохранила рядом другую версию этой схемы расклада.</translation>
    </message>
</context>
<context>
    <name>sibylon::PhotoView</name>
    <message>
        <source>The photo cannot be shown: %1</source>
        <translation>Фото не удаётся показать: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Loading the photo…</source>
        <translation>Загрузка фотографии…</translation>
    </message>
</context>
<context>
    <name>sibylon::PracticeDialog</name>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Все карты</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Прямо</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Перевёрнутая</translation>
    </message>
    <message>
        <source>Upright and reversed</source>
        <translation>Прямо и перевёрнутой</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Карты:</translation>
    </message>
    <message>
        <source>&amp;Sides:</source>
        <translation>&amp;Положение:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Показывать:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Показать ответ</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показать ответ</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Снова</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудно</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Хорошо</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легко</translation>
    </message>
    <message>
        <source>Learned: %1. Due today: %2.</source>
        <translation>Выучено: %1. На сегодня: %2.</translation>
    </message>
    <message>
        <source>Nothing more is due today in this choice. Come back tomorrow, or choose other cards.</source>
        <translation>На сегодня в этом выборе больше ничего нет. Возвращайтесь завтра или выберите другие карты.</translation>
    </message>
    <message>
        <source>What does it mean reversed?</source>
        <translation>Что она значит перевёрнутой?</translation>
    </message>
    <message>
        <source>What does it mean upright?</source>
        <translation>Что она значит в прямом положении?</translation>
    </message>
    <message>
        <source>The card to name</source>
        <translation>Карта, которую нужно назвать</translation>
    </message>
</context>
<context>
    <name>sibylon::PreferencesPage</name>
    <message>
        <source>Cards Options</source>
        <comment>sub-page</comment>
        <translation>Cards Options</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>sub-page</comment>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Save Options</source>
        <comment>sub-page</comment>
        <translation>Save Options</translation>
    </message>
    <message>
        <source>Windows Settings</source>
        <comment>sub-page</comment>
        <translation>Windows Settings</translation>
    </message>
    <message>
        <source>Card Types</source>
        <translation>Типы карт</translation>
    </message>
    <message>
        <source> - Use only 22 Major Arcans (Trumps)</source>
        <translation> - Только 22 Старших Аркана (козыри)</translation>
    </message>
    <message>
        <source> - Use only 56 Minor Arcans</source>
        <translation> - Только 56 Младших Арканов</translation>
    </message>
    <message>
        <source> - Use All 78 Cards</source>
        <translation> - Все 78 карт</translation>
    </message>
    <message>
        <source> - Use Reversed Cards</source>
        <translation> - Перевёрнутые карты</translation>
    </message>
    <message>
        <source> - Use Additional Blank Cards:</source>
        <translation> - Добавить пустые карты:</translation>
    </message>
    <message>
        <source>Repeat Cards (default is OFF)</source>
        <translation>Повторять карты (по умолчанию ВЫКЛ)</translation>
    </message>
    <message>
        <source>Card Descriptions Type:</source>
        <translation>Тип описаний карт:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Add Name to Spread</source>
        <translation>Добавить имя в расклад</translation>
    </message>
    <message>
        <source>Add Date and Time to Spread</source>
        <translation>Добавить дату и время в расклад</translation>
    </message>
    <message>
        <source>Add Question to Spread</source>
        <translation>Добавить вопрос в расклад</translation>
    </message>
    <message>
        <source>Show Card Positions Numbers above cards</source>
        <translation>Показывать номера позиций над картами</translation>
    </message>
    <message>
        <source>Show Card Titles under cards</source>
        <translation>Показывать названия карт под картами</translation>
    </message>
    <message>
        <source>Show Frames around Cards</source>
        <translation>Показывать рамки вокруг карт</translation>
    </message>
    <message>
        <source>Show Meanings</source>
        <translation>Показывать значения позиций</translation>
    </message>
    <message>
        <source>Show Reading (Texts)</source>
        <translation>Показывать толкование (тексты)</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Blank Card Text:</source>
        <translation>Текст пустой карты:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Normal Card Text:</source>
        <translation>Текст прямой карты:</translation>
    </message>
    <message>
        <source>Reversed Card Text:</source>
        <translation>Текст перевёрнутой карты:</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Параметры сохранения</translation>
    </message>
    <message>
        <source>Default File Name:</source>
        <translation>Имя файла по умолчанию:</translation>
    </message>
    <message>
        <source>#N - Name</source>
        <translation>#N - Имя</translation>
    </message>
    <message>
        <source>#S - Spread</source>
        <translation>#S - Расклад</translation>
    </message>
    <message>
        <source>#D - Date, Time</source>
        <translation>#D - Дата</translation>
    </message>
    <message>
        <source>Date and Time Format Template:</source>
        <translation>Шаблон даты и времени:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>Restricted symbols:</source>
        <translation>Запрещённые символы:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Параметры окна</translation>
    </message>
    <message>
        <source>Always Full Screen Mode for Reading Table</source>
        <translation>Всегда показывать расклад во весь экран</translation>
    </message>
    <message>
        <source>Remember position of the window</source>
        <translation>Запоминать положение окна</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Вернуть стандартные значения</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Язык интерфейса:</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>As built</source>
        <translation>Как при сборке</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>A change applies when the program starts again.</source>
        <translation>Изменение вступит в силу при следующем запуске программы.</translation>
    </message>
    <message>
        <source>Codepage Settings</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>ПРИМЕЧАНИЕ:</translation>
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
        <translation>Для английского языка — кодировка UTF-8.
Если UTF-8 работает неправильно — iso-8859-1.
Если не помогает и она — windows-1250.
Для русского языка — кодировка windows-1251.
Если windows-1251 не работает — koi8-r.

Если на вашем языке шрифты или картинки
отображаются неправильно, напишите нам,
и мы постараемся помочь.</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Как на рабочем столе</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Conflict: a sync tool kept another version of this description set beside it.</source>
        <translation>Конфликт: программа синхронизации сохранила рядом другую версию этого набора описаний.</translation>
    </message>
    <message>
        <source>Offer the spreads and card texts of every language</source>
        <translation>Предлагать расклады и тексты карт на всех языках</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingEdits</name>
    <message>
        <source>Add Photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Убрать фото</translation>
    </message>
    <message>
        <source>The desktop has no trash for these readings: %1.
Delete them for good? This cannot be undone.</source>
        <translation>Для этих раскладов на рабочем столе нет корзины: %1.
Удалить их навсегда? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Удаление «%1»</translation>
    </message>
    <message>
        <source>Delete Readings (%1)</source>
        <translation>Удаление раскладов (%1)</translation>
    </message>
    <message>
        <source>Moving the readings to the trash...</source>
        <translation>Перемещаю расклады в корзину...</translation>
    </message>
    <message>
        <source>Bringing the readings back from the trash...</source>
        <translation>Возвращаю расклады из корзины...</translation>
    </message>
</context>
<context>
    <name>sibylon::ReadingPage</name>
    <message>
        <source>Name of the Spread:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>Сохр. HTML</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>New Spread</source>
        <translation>Новый расклад</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>В PDF</translation>
    </message>
    <message>
        <source>Save the reading as a PDF document</source>
        <translation>Сохранить расклад в документ PDF</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save the reading as one web page with its pictures inside</source>
        <translation>Сохранить расклад одной веб-страницей вместе с картинками</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Вернуться в окно</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>file name</comment>
        <translation>Расклад</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>file dialog</comment>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Page</source>
        <comment>file dialog</comment>
        <translation>Экспорт страницы</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Веб-страницы (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Заметки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Notes, outcome, tags and photos of this reading</source>
        <translation>Заметки, исход, метки и фотографии этого расклада</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>Zoom the reading so that the whole card table is in view</source>
        <translation>Изменить масштаб так, чтобы был виден весь стол с картами</translation>
    </message>
    <message>
        <source>Saved the reading as %1.</source>
        <translation>Расклад сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>sibylon::SplashWindow</name>
    <message>
        <source>Loading .... Please wait</source>
        <translation>Загрузка... Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>sibylon::SpreadEditorPage</name>
    <message>
        <source>Spread Title:</source>
        <translation>Название расклада:</translation>
    </message>
    <message>
        <source>Spread Description:</source>
        <translation>Описание расклада:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Set Number of Cards</source>
        <translation>Число карт</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Spreads List:</source>
        <translation>Список раскладов:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Meaning of the card in the Spread</source>
        <translation>Значение карты в раскладе</translation>
    </message>
    <message>
        <source>Spread with same name already exists.
Overwrite existing spread with new one?</source>
        <translation>Расклад с таким названием уже существует.
Заменить существующий расклад новым?</translation>
    </message>
</context>
<context>
    <name>sibylon::StatusConfirmation</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Show the folder of this file</source>
        <translation>Показать папку этого файла</translation>
    </message>
</context>
<context>
    <name>sibylon::TitlesEditorPage</name>
    <message>
        <source>Major Arcans (Trumps)</source>
        <translation>Старшие Арканы (козыри)</translation>
    </message>
    <message>
        <source>Empty Card</source>
        <translation>Пустая карта</translation>
    </message>
    <message>
        <source>Minor Arcans</source>
        <translation>Младшие Арканы</translation>
    </message>
    <message>
        <source>Ace (1)</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Use special divider</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>Save New Settings</source>
        <translation>Сохранить новые настройки</translation>
    </message>
    <message>
        <source>Save Current Set as Custom</source>
        <translation>Сохранить названия</translation>
    </message>
    <message>
        <source>Default Card Titles</source>
        <translation>Стандартные названия карт</translation>
    </message>
    <message>
        <source>Custom Card Titles</source>
        <translation>Свои названия карт</translation>
    </message>
</context>
</TS>
