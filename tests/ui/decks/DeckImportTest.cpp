// Importing a deck: every layout from small pictures made here, the trump order, a cancel, pictures
// that are missing or cannot be read, replacing a deck, and the Card Decks page around it.

#include <fcntl.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>
#include <functional>

#include "app/MainWindow.h"
#include "deck/CardTitles.h"
#include "deckimport/CardFileNames.h"
#include "support/Controls.h"
#include "support/GzipBomb.h"
#include "support/TestAppFolder.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/JpegImage.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/StatusConfirmation.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <sys/resource.h>
#include <zlib.h>

#include <QBuffer>
#include <csignal>
#include <string>
#include <vector>

#include "archive/StoredZip.h"
#include "base/AppError.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckInfo.h"
#include "ui/widgets/TextCodec.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// A picture tells which file it came from by its colour: identity i (0..80) is a colour of a
// coarse grid that JPEG keeps. Its top-left quarter is black, so a turned picture shows it
// bottom-right.
QColor IdentityColour(int identity) {
  return QColor(40 + (identity % 9) * 24, 40 + (identity / 9) * 24, 200);
}

// The identity of an upright picture, or of a turned one.
int IdentityOf(const QImage& image, bool turned = false) {
  const int x = turned ? image.width() / 4 : image.width() * 3 / 4;
  const int y = turned ? image.height() / 4 : image.height() * 3 / 4;
  const QColor colour = image.pixelColor(x, y);
  const int column = qRound((colour.red() - 40) / 24.0);
  const int row = qRound((colour.green() - 40) / 24.0);
  return row * 9 + column;
}

bool DarkAt(const QImage& image, double x, double y) {
  return image.pixelColor(int(image.width() * x), int(image.height() * y)).lightness() < 40;
}

QImage CardPicture(int identity, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(IdentityColour(identity));
  QPainter painter(&image);
  painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::black);
  return image;
}

void WritePicture(const QString& path, int identity, QSize size = QSize(70, 120)) {
  QDir().mkpath(QFileInfo(path).path());
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "svg") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QColor colour = IdentityColour(identity);
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                              "height=\"%2\"><rect width=\"100%\" height=\"100%\" fill=\"%3\"/>"
                              "<rect width=\"50%\" height=\"50%\" fill=\"black\"/></svg>")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(colour.name())
                   .toUtf8());
    return;
  }
  QVERIFY2(CardPicture(identity, size).save(path, nullptr, 95), qPrintable(path));
}

QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const char* const kTrumpFiles[22] = {
    "the_fool",         "the_magician", "the_high_priestess", "the_empress", "the_emperor",
    "the_hierophant",   "the_lovers",   "the_chariot",        "strength",    "the_hermit",
    "wheel_of_fortune", "justice",      "the_hanged_man",     "death",       "temperance",
    "the_devil",        "the_tower",    "the_star",           "the_moon",    "the_sun",
    "judgement",        "the_world"};

// A deck in one layout; the picture of traditional position p (0 the Fool .. 77 the King of
// Pentacles) has identity p + 1, the card back identity 79.
struct Layout {
  QString found;  // what the dialog says it found
  std::function<void(const QString& root)> make;
  bool own_numbers = false;  // the program's numbers: identity n is card n
  bool has_back = true;      // a card back (identity 79) for the blank card
};

// The traditional position of the program's card under Strength VIII (the default order).
int PositionOfCard(int card) {
  for (int position = 0; position < 78; ++position) {
    if (PlaceCard(CardOfPosition(position), TrumpOrder::kStrengthEight) == card) return position;
  }
  return -1;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QImage Picture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

CardTitleList Titles() {
  CardTitleList titles;
  for (int card = 0; card < 79; ++card) titles.push_back("Title " + std::to_string(card));
  return titles;
}

// The dialog with `folder` read and its pictures seen.
void ReadFolder(DeckImportDialog& dialog, const QString& folder) {
  auto* edit = Find<QLineEdit>(dialog, "DeckImportFolder");
  edit->setText(folder);
  QTest::keyClick(edit, Qt::Key_Return);
  QTRY_VERIFY(dialog.PreviewReady());
}

void Import(DeckImportDialog& dialog, const QString& name) {
  auto* edit = Find<QLineEdit>(dialog, "DeckImportName");
  edit->clear();
  QTest::keyClicks(edit, name);
  QVERIFY(Find<QPushButton>(dialog, "DeckImportStart")->isEnabled());
  // The main window's dialog is deleted once it closes.
  const QPointer<DeckImportDialog> alive(&dialog);
  Click(dialog, "DeckImportStart");
  QTRY_VERIFY_WITH_TIMEOUT(!alive || !alive->Importing(), 20000);
}

// A progressive JPEG of `image` (libjpeg), whose header then claims `claimed` pixels: a few
// hundred bytes that a decoder would turn into gigabytes.
QByteArray ProgressiveJpeg(const QImage& image, QSize claimed = QSize()) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  if (claimed.isValid()) {
    const qsizetype sof = bytes.indexOf("\xFF\xC2");  // the progressive frame's header
    bytes[sof + 5] = static_cast<char>(claimed.height() >> 8);
    bytes[sof + 6] = static_cast<char>(claimed.height() & 0xff);
    bytes[sof + 7] = static_cast<char>(claimed.width() >> 8);
    bytes[sof + 8] = static_cast<char>(claimed.width() & 0xff);
  }
  return bytes;
}

// A CMYK JPEG of `image` as print software writes it (Adobe's inverted inks): no black ink, the
// colours in the other three.
QByteArray CmykJpeg(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(rgb.width()) * 4);
  while (info.next_scanline < info.image_height) {
    const uchar* line = rgb.constScanLine(static_cast<int>(info.next_scanline));
    for (int x = 0; x < rgb.width(); ++x) {
      for (int channel = 0; channel < 3; ++channel) row[x * 4 + channel] = line[x * 3 + channel];
      row[x * 4 + 3] = 255;
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

// A PNG whose header claims `claimed` pixels (with the header's checksum made right).
QByteArray PngClaiming(QSize claimed) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  CardPicture(1, QSize(8, 8)).save(&buffer, "PNG");
  auto put32 = [&bytes](int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
  };
  put32(16, static_cast<quint32>(claimed.width()));
  put32(20, static_cast<quint32>(claimed.height()));
  put32(29,
        static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + 12), 17)));
  return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

long MaxResidentMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

long ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

QString PreviewFile(DeckImportDialog& dialog, int card) {
  return Find<QTableWidget>(dialog, "DeckImportPreview")->item(card, 4)->text();
}

}  // namespace

class DeckImportTest : public QObject {
  Q_OBJECT

 private slots:
  // One main window for the tests of the Card Decks page: it starts with the settings naming a deck
  // that was removed by hand, and with what an unfinished import of an earlier run left.
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_ = std::make_unique<test::TestAppFolder>("basic");
    QByteArray settings = app_->Read("xfiles/sibylon.dll");
    settings.replace("\r\nTestDeck\r\n", "\r\nGone\r\n");
    app_->Write("xfiles/sibylon.dll", settings);
    app_->Write("cards/.Half_Deck.sibylon-tmp-Ab12Cd/normal/1.jpg", "x");
    leftover_ = app_->Path("cards/.Half_Deck.sibylon-tmp-Ab12Cd");
    const timespec earlier[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(leftover_).constData(), earlier, 0) == 0);
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    start_errors_ = MessageBox::TakeShownErrors();
    // Read now: the message goes after its time, which the tests before the one that looks at it
    // may outlast on a loaded machine.
    start_message_ = window_->statusBar()->currentMessage();
  }
  void cleanupTestCase() {
    window_.reset();
    app_.reset();
  }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    MessageBox::TakeAskedQuestions();
  }

  void EveryLayoutIsRecognisedAndImported_data() {
    QTest::addColumn<int>("layout");
    int index = 0;
    for (const char* name :
         {"own", "open deck", "numbered 0-77", "numbered 1-78", "named", "scan names"}) {
      QTest::newRow(name) << index++;
    }
  }

  void EveryLayoutIsRecognisedAndImported() {
    QFETCH(int, layout);
    static const char* suits[] = {"wands", "cups", "swords", "pentacles"};
    static const char* codes[] = {"wa", "cu", "sw", "pe"};
    static const char* courts[] = {"PA", "KN", "QU", "KI"};
    const std::vector<Layout> layouts = {
        {"this program's own layout",
         [](const QString& root) {
           for (int card = 1; card <= 78; ++card) {
             WritePicture(root + "/normal/" + QString::number(card) + ".jpg", card);
           }
           // One picture taller than a deck's, its own reversed picture, and the blank card.
           WritePicture(root + "/normal/3.png", 3, QSize(400, 900));
           QFile::remove(root + "/normal/3.jpg");
           WritePicture(root + "/reversed/5.jpg", 80);
           WritePicture(root + "/blank/0.jpg", 79);
         },
         true},
        {"open deck layout (deck.toml), pictures from h750/",
         [](const QString& root) {
           QFile toml(root + "/deck.toml");
           QDir().mkpath(root);
           QVERIFY(toml.open(QIODevice::WriteOnly));
           toml.write(
               "[deck]\nid = \"t\"\nname = \"Test Garden\"\nauthor = \"A. Painter\"\n"
               "license = \"CC0\"\n");
           // The pictures come from h750, the smallest folder at least as high as a card of the
           // program's (600 pixels); h1200's stay unused.
           for (const QString& folder : {QStringLiteral("h1200"), QStringLiteral("h750")}) {
             for (int trump = 0; trump < 22; ++trump) {
               WritePicture(root + "/" + folder + "/major_arcana/" + Two(trump) + ".png",
                            folder == "h750" ? trump + 1 : 80);
             }
             for (int suit = 0; suit < 4; ++suit) {
               for (int rank = 1; rank <= 14; ++rank) {
                 const QString name = suit == 1 ? Two(rank) : OpenDeckRankName(rank);
                 WritePicture(root + "/" + folder + "/minor_arcana/" + suits[suit] + "/" + name +
                                  (suit == 3 ? ".webp" : ".png"),
                              folder == "h750" ? 23 + suit * 14 + rank - 1 : 80);
               }
             }
           }
           WritePicture(root + "/card_backs/classic.png", 79);
         }},
        {"one folder numbered 0-77 in the traditional order",
         [](const QString& root) {
           for (int position = 0; position < 78; ++position) {
             WritePicture(root + "/" + Two(position) + ".jpg", position + 1);
           }
           WritePicture(root + "/back.png", 79);
         }},
        {"one folder numbered 1-78 in the traditional order",
         [](const QString& root) {
           for (int position = 0; position < 78; ++position) {
             WritePicture(root + "/card_" + QString::number(position + 1) + ".webp", position + 1);
           }
         },
         false, false},
        {"one folder named by card",
         [](const QString& root) {
           for (int trump = 0; trump < 22; ++trump) {
             WritePicture(root + "/" + kTrumpFiles[trump] + (trump % 2 ? ".PNG" : ".svg"),
                          trump + 1);
           }
           for (int suit = 0; suit < 4; ++suit) {
             for (int rank = 1; rank <= 14; ++rank) {
               WritePicture(root + "/" + OpenDeckRankName(rank) + (suit % 2 ? "-of-" : "_of_") +
                                suits[suit] + ".jpg",
                            23 + suit * 14 + rank - 1);
             }
           }
           WritePicture(root + "/card-back.jpg", 79);
         }},
        {"one folder named by card",
         [](const QString& root) {
           for (int trump = 0; trump < 22; ++trump) {
             WritePicture(root + "/ar" + Two(trump) + ".jpg", trump + 1);
           }
           for (int suit = 0; suit < 4; ++suit) {
             for (int rank = 1; rank <= 14; ++rank) {
               // The aces of two suits named as the most copied scans name them: "waac", "cuac".
               const QString rank_code = rank == 1 && suit < 2 ? QStringLiteral("ac")
                                         : rank <= 10          ? Two(rank)
                                                               : QString(courts[rank - 11]);
               WritePicture(root + "/" + codes[suit] + rank_code + ".jpg",
                            23 + suit * 14 + rank - 1);
             }
           }
         },
         false, false},
    };
    QVERIFY(layout < static_cast<int>(layouts.size()));
    const Layout& chosen = layouts[static_cast<std::size_t>(layout)];

    QTemporaryDir source;
    chosen.make(source.path());
    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    QVERIFY2(Find<QLabel>(dialog, "DeckImportLayout")->text().contains(chosen.found),
             qPrintable(Find<QLabel>(dialog, "DeckImportLayout")->text()));
    QVERIFY2(Find<QLabel>(dialog, "DeckImportSummary")->text().startsWith("78 of 78 cards"),
             qPrintable(Find<QLabel>(dialog, "DeckImportSummary")->text()));
    auto* preview = Find<QTableWidget>(dialog, "DeckImportPreview");
    QCOMPARE(preview->rowCount(), 79);
    QCOMPARE(preview->item(8, 2)->text(), QStringLiteral("Title 8"));
    QVERIFY(!preview->item(8, 1)->icon().isNull());   // a thumbnail
    QVERIFY(!preview->item(8, 4)->text().isEmpty());  // its file
    QSignalSpy imported(&dialog, &DeckImportDialog::DeckImported);
    Import(dialog, "New Deck");
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.first().first().toString(), QStringLiteral("New Deck"));
    QVERIFY(!dialog.isVisible());

    // Nothing but the deck in `cards`: no temporary folder stays.
    QCOMPARE(Entries(app.Path("cards")), QStringList("New Deck"));
    const QString deck = app.Path("cards/New Deck/");
    for (int card = 1; card <= 78; ++card) {
      const QImage upright = Picture(deck + "normal/" + QString::number(card) + ".jpg");
      const QImage reversed = Picture(deck + "reversed/" + QString::number(card) + ".jpg");
      QVERIFY2(!upright.isNull() && !reversed.isNull(), qPrintable(QString::number(card)));
      const int identity = chosen.own_numbers ? card : PositionOfCard(card) + 1;
      QCOMPARE(IdentityOf(upright), identity);
      QVERIFY(DarkAt(upright, 0.2, 0.2) && !DarkAt(upright, 0.8, 0.8));
      if (chosen.own_numbers && card == 5) {
        QCOMPARE(IdentityOf(reversed), 80);  // the deck's own reversed picture
      } else {
        // Turned by 180 degrees: the dark quarter at the bottom right.
        QVERIFY2(DarkAt(reversed, 0.8, 0.8) && !DarkAt(reversed, 0.2, 0.2),
                 qPrintable(QString::number(card)));
        QCOMPARE(reversed.size(), upright.size());
      }
      QVERIFY(upright.height() <= 600);
    }
    // Pictures keep their size up to 600 pixels high, a larger one is scaled with its proportions.
    QCOMPARE(Picture(deck + "normal/1.jpg").size(), QSize(70, 120));
    if (chosen.own_numbers) QCOMPARE(Picture(deck + "normal/3.jpg").size(), QSize(267, 600));
    // The blank card from the card back, or a plain card of the deck's size.
    const QImage blank = Picture(deck + "blank/0.jpg");
    QCOMPARE(blank.size(), QSize(70, 120));
    if (!chosen.has_back) {
      QVERIFY(!DarkAt(blank, 0.2, 0.2));
    } else {
      QCOMPARE(IdentityOf(blank), 79);
    }
    QFile info_file(deck + "deck-info.txt");
    QVERIFY(info_file.open(QIODevice::ReadOnly));
    const QByteArray text = info_file.readAll();
    // Where the deck came from is the user's: kept beside the settings, not in the deck.
    QVERIFY(text.contains("source=\r\n"));
    QVERIFY(app.Read("xfiles/deck-sources.txt")
                .contains("New Deck\t" + QDir::cleanPath(source.path()).toUtf8() + "\r\n"));
    if (layout == 1) {
      QVERIFY(text.startsWith("name=Test Garden\r\nauthor=A. Painter\r\nlicense=CC0\r\n"));
    } else {
      QVERIFY(text.startsWith("name=New Deck\r\nauthor=\r\nlicense=\r\n"));
    }
  }

  // The deck's VIII and XI go to the program's Force and Justice as the choice says; names and
  // the program's own numbers need no choice; deck.toml can state it.
  void TheTrumpOrderPlacesStrengthAndJustice() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    auto* order = Find<QComboBox>(dialog, "DeckImportTrumpOrder");
    auto* preview = Find<QTableWidget>(dialog, "DeckImportPreview");
    QVERIFY(order->isEnabled());
    QCOMPARE(order->currentIndex(), 0);  // Strength VIII, Justice XI
    QCOMPARE(preview->item(8, 4)->text(), QStringLiteral("11.jpg"));
    QCOMPARE(preview->item(11, 4)->text(), QStringLiteral("08.jpg"));
    order->setCurrentIndex(1);
    QCOMPARE(preview->item(8, 4)->text(), QStringLiteral("08.jpg"));
    QCOMPARE(preview->item(11, 4)->text(), QStringLiteral("11.jpg"));
    QVERIFY(!preview->item(8, 1)->icon().isNull());
    Import(dialog, "Justice Eight");
    const QString deck = app.Path("cards/Justice Eight/");
    QCOMPARE(IdentityOf(Picture(deck + "normal/8.jpg")), 9);    // the file of VIII
    QCOMPARE(IdentityOf(Picture(deck + "normal/11.jpg")), 12);  // the file of XI

    // Named files fix the cards themselves.
    QTemporaryDir named;
    WritePicture(named.path() + "/strength.jpg", 1);
    WritePicture(named.path() + "/justice.jpg", 2);
    DeckImportDialog second(app.App().Path(kCardsFolder), Titles());
    second.show();
    ReadFolder(second, named.path());
    QVERIFY(!Find<QComboBox>(second, "DeckImportTrumpOrder")->isEnabled());
    QCOMPARE(Find<QTableWidget>(second, "DeckImportPreview")->item(8, 4)->text(),
             QStringLiteral("justice.jpg"));

    // An open deck that says Justice is its VIII.
    QTemporaryDir open_deck;
    WritePicture(open_deck.path() + "/major_arcana/08.png", 1);
    QFile toml(open_deck.path() + "/deck.toml");
    QVERIFY(toml.open(QIODevice::WriteOnly));
    toml.write("[deck]\nname = \"X\"\n[remap_major_arcana]\n08 = \"justice\"\n");
    toml.close();
    DeckImportDialog third(app.App().Path(kCardsFolder), Titles());
    third.show();
    ReadFolder(third, open_deck.path());
    QCOMPARE(Find<QComboBox>(third, "DeckImportTrumpOrder")->currentIndex(), 1);
    QCOMPARE(Find<QTableWidget>(third, "DeckImportPreview")->item(8, 4)->text(),
             QStringLiteral("major_arcana/08.png"));
    QCOMPARE(Find<QLineEdit>(third, "DeckImportName")->text(), QStringLiteral("X"));
  }

  // A cancel leaves nothing behind, however far the import got; the dialog stays for another try.
  void ACancelledImportLeavesNothing() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".png", position + 1, QSize(300, 900));
    }
    test::TestAppFolder app("basic");
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    QTest::keyClicks(Find<QLineEdit>(dialog, "DeckImportName"), "X");
    Click(dialog, "DeckImportStart");
    QVERIFY(dialog.Importing());
    QVERIFY(Find<QProgressBar>(dialog, "DeckImportProgress")->isVisible());
    QVERIFY(!Find<QPushButton>(dialog, "DeckImportStart")->isEnabled());
    Click(dialog, "DeckImportCancel");
    QTRY_VERIFY(!dialog.Importing());
    QCOMPARE(Entries(app.Path("cards")), QStringList("TestDeck"));
    QVERIFY(dialog.isVisible());
    QVERIFY(Find<QLabel>(dialog, "DeckImportSummary")->text().contains("cancelled"));
    QVERIFY(Find<QPushButton>(dialog, "DeckImportStart")->isEnabled());

    // Closing the dialog while it writes cancels too, and it closes once the folder is gone.
    Click(dialog, "DeckImportStart");
    QVERIFY(dialog.Importing());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(Entries(app.Path("cards")), QStringList("TestDeck"));
  }

  // Pictures that are missing or cannot be read are named, and the deck is refused unless the
  // blank card fills them.
  void MissingAndUnreadablePictures() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      if (position == 9) continue;  // the Hermit is missing
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    QFile broken(source.path() + "/30.jpg");  // the Nine of Wands
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("\xFF\xD8\xFF not a picture");
    broken.close();
    QFile empty(source.path() + "/40.jpg");  // the Five of Cups
    QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    WritePicture(source.path() + "/back.jpg", 79);

    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    const QString summary = Find<QLabel>(dialog, "DeckImportSummary")->text();
    QVERIFY2(summary.contains("77 of 78 cards have a picture.") &&
                 summary.contains("No picture: 9.") && summary.contains("Cannot be read: 31, 41."),
             qPrintable(summary));
    auto* preview = Find<QTableWidget>(dialog, "DeckImportPreview");
    QCOMPARE(preview->item(9, 4)->text(), QStringLiteral("no picture"));
    QVERIFY(preview->item(31, 4)->text().startsWith("30.jpg - cannot be read: "));
    QVERIFY(preview->item(41, 4)->text().startsWith("40.jpg - cannot be read: "));

    QTest::keyClicks(Find<QLineEdit>(dialog, "DeckImportName"), "Gaps");
    Click(dialog, "DeckImportStart");
    QVERIFY(!dialog.Importing());
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("Cards without a picture that can be read: 9, 31, 41."),
             qPrintable(errors.first()));
    QVERIFY(Entries(app.Path("cards")).isEmpty());

    Find<QCheckBox>(dialog, "DeckImportFillBlank")->setChecked(true);
    Import(dialog, "Gaps");
    const QString deck = app.Path("cards/Gaps/");
    QFile blank(deck + "blank/0.jpg");
    QVERIFY(blank.open(QIODevice::ReadOnly));
    const QByteArray blank_bytes = blank.readAll();
    QCOMPARE(IdentityOf(DecodeJpeg(blank_bytes)), 79);
    for (const int card : {9, 31, 41}) {
      QFile filled(deck + "normal/" + QString::number(card) + ".jpg");
      QVERIFY(filled.open(QIODevice::ReadOnly));
      QCOMPARE(filled.readAll(), blank_bytes);
      QCOMPARE(IdentityOf(Picture(deck + "reversed/" + QString::number(card) + ".jpg"), true), 79);
    }
    QCOMPARE(IdentityOf(Picture(deck + "normal/32.jpg")), 32);
  }

  // An existing name asks first; No keeps the old deck, Yes replaces it whole.
  void ReplacingADeck() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    test::TestAppFolder app("basic");
    const QByteArray old_picture = app.Read("cards/TestDeck/normal/1.jpg");
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    Find<QLineEdit>(dialog, "DeckImportName")->clear();
    QTest::keyClicks(Find<QLineEdit>(dialog, "DeckImportName"), "testdeck");
    MessageBox::SetNextAnswer(QMessageBox::No);
    Click(dialog, "DeckImportStart");
    QCOMPARE(MessageBox::TakeAskedQuestions(),
             QStringList("A deck named \"TestDeck\" exists already.\nReplace it with the "
                         "imported deck?"));
    QVERIFY(!dialog.Importing());
    QCOMPARE(app.Read("cards/TestDeck/normal/1.jpg"), old_picture);

    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(dialog, "DeckImportStart");
    QTRY_VERIFY(!dialog.Importing());
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QCOMPARE(Entries(app.Path("cards")), QStringList("testdeck"));
    QCOMPARE(IdentityOf(Picture(app.Path("cards/testdeck/normal/1.jpg"))), 2);
    QVERIFY(QFile::exists(app.Path("cards/testdeck/normal/78.jpg")));
  }

  // Files no card picture is: a progressive JPEG of 300 bytes claiming 65500 x 65500 pixels and a
  // PNG claiming 100000 x 100000 (refused from their headers, before anything is decoded), a JPEG
  // cut short (refused, not imported half grey), an SVG drawing a file of the computer into the
  // card (refused), a 3 GB file (refused before it is read). The reading ends, the dialog closes,
  // and a CMYK JPEG of a print file is read in its colours.
  void PicturesThatAreNoCardPicturesAreRefused() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    const QString secret = source.path() + "/private/photo.png";
    WritePicture(secret, 80);
    WriteBytes(source.path() + "/03.jpg",
               ProgressiveJpeg(CardPicture(4, QSize(16, 16)), QSize(65500, 65500)));
    QFile::remove(source.path() + "/04.jpg");
    WriteBytes(source.path() + "/04.png", PngClaiming(QSize(100000, 100000)));
    QFile whole(source.path() + "/05.jpg");
    QVERIFY(whole.open(QIODevice::ReadWrite));
    const QByteArray full = whole.readAll();
    QVERIFY(whole.resize(full.size() * 6 / 10));
    whole.close();
    WriteBytes(source.path() + "/06.jpg", CmykJpeg(CardPicture(7, QSize(70, 120))));
    QFile::remove(source.path() + "/07.jpg");
    WriteBytes(source.path() + "/07.svg",
               QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"70\" "
                              "height=\"120\"><image xlink:href=\"file://%1\" width=\"70\" "
                              "height=\"120\"/></svg>")
                   .arg(secret)
                   .toUtf8());
    QFile huge(source.path() + "/10.jpg");
    QVERIFY(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(huge.resize(3LL << 30));
    huge.close();

    test::TestAppFolder app;
    auto dialog = std::make_unique<DeckImportDialog>(app.App().Path(kCardsFolder), Titles());
    dialog->show();
    const long resident_before = ResidentMegabytes();
    ReadFolder(*dialog, source.path());
    // The peak while the folder was read: no decoder took the gigabytes the headers claim.
    QVERIFY(MaxResidentMegabytes() - resident_before < 1000);
    const QString summary = Find<QLabel>(*dialog, "DeckImportSummary")->text();
    QVERIFY2(summary.contains("Cannot be read: 3, 4, 5, 7, 10."), qPrintable(summary));
    QVERIFY2(PreviewFile(*dialog, 3).contains("65500 × 65500 pixels, larger than any card picture"),
             qPrintable(PreviewFile(*dialog, 3)));
    QVERIFY(PreviewFile(*dialog, 4).contains("100000 × 100000 pixels"));
    QVERIFY2(PreviewFile(*dialog, 5).contains("cut short"), qPrintable(PreviewFile(*dialog, 5)));
    QVERIFY2(
        PreviewFile(*dialog, 7).contains(QStringLiteral("refers to \"file://%1\"").arg(secret)),
        qPrintable(PreviewFile(*dialog, 7)));
    QVERIFY2(PreviewFile(*dialog, 10).contains("is too large to read (3 GB; at most 64 MB)"),
             qPrintable(PreviewFile(*dialog, 10)));
    QVERIFY(!PreviewFile(*dialog, 6).contains("cannot be read"));

    Find<QCheckBox>(*dialog, "DeckImportFillBlank")->setChecked(true);
    Import(*dialog, "Careful");
    const QString deck = app.Path("cards/Careful/");
    QCOMPARE(IdentityOf(Picture(deck + "normal/6.jpg")), 7);  // the CMYK picture, in colour
    QVERIFY(DarkAt(Picture(deck + "normal/6.jpg"), 0.2, 0.2));
    for (const int blank : {3, 4, 5, 7, 10}) {
      QCOMPARE(Picture(deck + "normal/" + QString::number(blank) + ".jpg"),
               Picture(deck + "blank/0.jpg"));
    }
    // The deck's pictures as they were: a JPEG that needs no change is its own file.
    QFile first(source.path() + "/01.jpg");  // the Magician
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(app.Read("cards/Careful/normal/1.jpg"), first.readAll());
    dialog.reset();  // closing never ends the program
  }

  // A compressed SVG (under a plain SVG's name: the content tells the format) of 2 GB inflated,
  // some megabytes as a file: refused before any decoder inflates it, so reading the folder does
  // not take the gigabytes.
  void ACompressedSvgBombIsRefusedBeforeItIsInflated() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    QFile::remove(source.path() + "/12.jpg");
    WriteBytes(source.path() + "/12.svg", test::GzipBomb(2048));
    test::TestAppFolder app;
    auto dialog = std::make_unique<DeckImportDialog>(app.App().Path(kCardsFolder), Titles());
    dialog->show();
    const long resident_before = ResidentMegabytes();
    ReadFolder(*dialog, source.path());
    QVERIFY(MaxResidentMegabytes() - resident_before < 1000);
    QVERIFY2(PreviewFile(*dialog, 12).contains("Compressed SVG pictures are not read"),
             qPrintable(PreviewFile(*dialog, 12)));
    dialog.reset();
  }

  // A disk that fills up while the deck is written: the message names the deck, not a temporary
  // folder no one knows of, and nothing stays behind.
  void AFullDiskIsReportedForTheDeck() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".png", position + 1);
    }
    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    ReadFolder(dialog, source.path());
    // Files larger than 100 bytes cannot be written, as on a full disk.
    rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    const auto old_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    Import(dialog, "Full");
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_signal);
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    // As the program shows it, in the interface's language whatever the C library's locale.
    const QString expected =
        MessageText(CannotCreateFile(app.App().Path(kCardsFolder) + "Full", EFBIG));
    QVERIFY2(errors.first().startsWith(expected), qPrintable(errors.first()));
    QVERIFY(Entries(app.Path("cards")).isEmpty());
  }

  // The folder is listed on the thread pool: the field's Enter returns at once, the dialog says it
  // reads, and links to folders (here hundreds of links to the folder itself) lead nowhere.
  void TheFolderIsReadOffTheWindowsThread() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/cards/" + Two(position) + ".jpg", position + 1);
    }
    for (int link = 0; link < 300; ++link) {
      QVERIFY(QFile::link(source.path() + "/cards",
                          source.path() + "/cards/up" + QString::number(link)));
    }
    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    dialog.show();
    auto* edit = Find<QLineEdit>(dialog, "DeckImportFolder");
    edit->setText(source.path());
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog.PreviewReady());
    QVERIFY2(Find<QLabel>(dialog, "DeckImportLayout")->text().startsWith("Reading "),
             qPrintable(Find<QLabel>(dialog, "DeckImportLayout")->text()));
    QTRY_VERIFY(dialog.PreviewReady());
    QVERIFY(Find<QLabel>(dialog, "DeckImportSummary")->text().startsWith("78 of 78 cards"));
    QVERIFY(!Find<QLabel>(dialog, "DeckImportSummary")->text().contains("up1"));
  }

  // A deck file from a stranger that would write outside its folder is refused, naming the rule,
  // and nothing of it is written anywhere.
  void AHostileDeckFileIsRefused() {
    QTemporaryDir source;
    const QString path = source.path() + "/hostile.tarotdeck";
    const std::string bytes = StoredZip({{"mimetype", kDeckFileMediaType},
                                         {"deck.toml", "[deck]\nname = \"H\"\n"},
                                         {"../../evil.png", "x"}});
    WriteBytes(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    test::TestAppFolder app;
    {
      DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
      dialog.show();
      auto* edit = Find<QLineEdit>(dialog, "DeckImportFolder");
      edit->setText(path);
      QTest::keyClick(edit, Qt::Key_Return);
      auto* layout = Find<QLabel>(dialog, "DeckImportLayout");
      QTRY_VERIFY(!layout->text().startsWith("Reading "));
      QCOMPARE(MessageBox::TakeShownErrors(),
               QStringList("Cannot unpack \"" + path +
                           "\": the entry \"../../evil.png\" goes up out of its folder."));
      QVERIFY(!Find<QPushButton>(dialog, "DeckImportStart")->isEnabled());
    }
    QVERIFY(!QFile::exists(app.Path("evil.png")));
    QVERIFY(!QFile::exists(app.Path("../evil.png")));
    QCOMPARE(Entries(app.Path("xfiles")), QStringList());  // the unpacked folder went with it
  }

  // The decks installed for every tarot program ($XDG_DATA_HOME/tarot/decks, ...) are offered.
  void TheDecksInstalledForEveryProgramAreOffered() {
    QTemporaryDir data;
    const QString deck = data.path() + "/tarot/decks/oak";
    WriteBytes(deck + "/deck.toml",
               "[deck]\nschema_version = \"2.0\"\nname = \"Oak Tarot\"\nversion = \"1\"\n");
    for (int trump = 0; trump < 22; ++trump) {
      WritePicture(deck + "/h750/major_arcana/" + Two(trump) + ".png", trump + 1);
    }
    const QByteArray old_home = qgetenv("XDG_DATA_HOME");
    const QByteArray old_dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (data.path() + "/none").toLocal8Bit());
    test::TestAppFolder app;
    DeckImportDialog dialog(app.App().Path(kCardsFolder), Titles());
    qputenv("XDG_DATA_HOME", old_home);
    qputenv("XDG_DATA_DIRS", old_dirs);
    dialog.show();
    QTRY_VERIFY(dialog.LibraryListed());
    auto* library = Find<QComboBox>(dialog, "DeckImportLibrary");
    QVERIFY(library->isEnabled());
    QCOMPARE(library->count(), 2);
    QCOMPARE(library->itemText(1), QStringLiteral("Oak Tarot (oak)"));
    QCOMPARE(library->accessibleName(), QStringLiteral("Installed decks"));
    library->setCurrentIndex(1);
    emit library->activated(1);
    QTRY_VERIFY(dialog.PreviewReady());
    QCOMPARE(Find<QLineEdit>(dialog, "DeckImportFolder")->text(), QDir::cleanPath(deck));
    QCOMPARE(Find<QLineEdit>(dialog, "DeckImportName")->text(), QStringLiteral("Oak Tarot"));
    QVERIFY(Find<QLabel>(dialog, "DeckImportSummary")->text().startsWith("22 of 78 cards"));
  }

  // The settings name a deck removed by hand: the start goes on with the first deck there is,
  // says so once in the status bar, and readings are dealt with it.
  void ARemovedDeckNeverBreaksAStart() {
    MainWindow& window = *window_;
    QCOMPARE(start_errors_, QStringList());
    auto* decks = Find<QListWidget>(window, "FileListBox2");
    QCOMPARE(decks->selectedItems().size(), 1);
    QCOMPARE(decks->selectedItems().first()->text(), QStringLiteral("TestDeck"));
    QCOMPARE(start_message_,
             QStringLiteral("The deck \"Gone\" is gone; the deck \"TestDeck\" is used instead."));
    QVERIFY(app_->Read("cards/preview.srml").contains("TestDeck/normal/1.jpg"));
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kNewSpread);
    auto* spreads = Find<QListWidget>(window, "ListBox3");
    spreads->setCurrentRow(0);
    Click(window, "Button2");  // Shuffle and Deal
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    QCOMPARE(window.DeckFolder(), app_->App().Root() + "cards/TestDeck/");
  }

  // "Export Deck..." writes the deck as a deck file of the open layout 2.0, which imports back
  // as the same deck: every picture byte for byte, what it says about itself, its numbering.
  void AnExportedDeckImportsBackUnchanged() {
    MainWindow& window = *window_;
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kCardDecks);
    auto import_from = [&](const QString& path, const QString& name, bool justice_eight) {
      Click(window, "ButtonImportDeck");
      auto* dialog = window.findChild<DeckImportDialog*>();
      QVERIFY(dialog);
      QTRY_VERIFY(dialog->isVisible());
      FileDialog::SetNextFileName(path);
      Click(*dialog, "DeckImportBrowse");
      QTRY_VERIFY(dialog->PreviewReady());
      if (justice_eight) Find<QComboBox>(*dialog, "DeckImportTrumpOrder")->setCurrentIndex(1);
      Import(*dialog, name);
      QTRY_VERIFY(!window.findChild<DeckImportDialog*>());
    };
    import_from(source.path(), "Kings", true);
    QVERIFY(app_->Read("cards/Kings/deck-info.txt").contains("numbering=justice-eight\r\n"));
    // The deck's licensing, as the import of a licensed deck keeps it, travels with it.
    const QByteArray licensing =
        "identifier=org.example/deck/kings\r\ncopyright=© 2020 A. Painter\r\n"
        "attribution=Kings by A. Painter, CC BY-SA 4.0\r\n"
        "license_file=LICENSE\r\n";
    app_->Write("cards/Kings/deck-info.txt", app_->Read("cards/Kings/deck-info.txt") + licensing);
    app_->Write("cards/Kings/license/LICENSE", "Kings by A. Painter, CC BY-SA 4.0.\n");

    QTemporaryDir target;
    const QString file = target.path() + "/kings";
    FileDialog::SetNextFileName(file + ".tarotdeck");
    Click(window, "ButtonExportDeck");
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    QFile exported(file + ".tarotdeck");
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray container = exported.readAll();
    QCOMPARE(container.mid(0, 4), QByteArray("PK\x03\x04"));
    QCOMPARE(container.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(container.mid(38, 41), QByteArray(kDeckFileMediaType));
    QCOMPARE(Find<StatusConfirmation>(window, "StatusConfirmation")->Text(),
             QStringLiteral("The deck \"Kings\" is saved in %1.tarotdeck.").arg(file));

    import_from(file + ".tarotdeck", "Kings Again", false);
    const QString before = app_->Path("cards/Kings/");
    const QString after = app_->Path("cards/Kings Again/");
    for (const QString& orientation : {QStringLiteral("normal"), QStringLiteral("reversed")}) {
      for (int card = 1; card <= 78; ++card) {
        const QString picture = orientation + "/" + QString::number(card) + ".jpg";
        QFile a(before + picture);
        QFile b(after + picture);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), qPrintable(picture));
      }
    }
    QCOMPARE(app_->Read("cards/Kings Again/blank/0.jpg"), app_->Read("cards/Kings/blank/0.jpg"));
    const std::optional<DeckInfo> old_info = ReadDeckInfo(ToBytes(before));
    const std::optional<DeckInfo> new_info = ReadDeckInfo(ToBytes(after));
    QVERIFY(old_info && new_info);
    QCOMPARE(new_info->name, old_info->name);
    QCOMPARE(new_info->author, old_info->author);
    QCOMPARE(new_info->license, old_info->license);
    QCOMPARE(new_info->numbering, old_info->numbering);
    QCOMPARE(QString::fromStdString(new_info->identifier),
             QStringLiteral("org.example/deck/kings"));
    QCOMPARE(new_info->copyright, old_info->copyright);
    QCOMPARE(new_info->attribution, old_info->attribution);
    QVERIFY(new_info->license_files == std::vector<std::string>{"LICENSE"});
    QCOMPARE(app_->Read("cards/Kings Again/license/LICENSE"),
             QByteArray("Kings by A. Painter, CC BY-SA 4.0.\n"));
    QVERIFY(new_info->source.empty());  // kept beside the settings
    QCOMPARE(QString::fromStdString(
                 DeckSourceOf(ToBytes(app_->Path("xfiles/deck-sources.txt")), "Kings Again")),
             file + ".tarotdeck");
    // The program's titles travelled as the deck's names.
    QVERIFY(app_->Read("cards/Kings Again/card-names.txt").contains("[en]\r\n"));
    QCOMPARE(Entries(app_->Path("xfiles")).filter(".sibylon-tmp-"), QStringList());

    // Both go again, so the page's test finds the page as the start left it.
    for (const char* name : {"Kings", "Kings Again"}) {
      auto* list = Find<QListWidget>(window, "FileListBox2");
      list->setCurrentItem(list->findItems(QString::fromLatin1(name), Qt::MatchExactly).first());
      MessageBox::SetNextAnswer(QMessageBox::Yes);
      Click(window, "ButtonRemoveDeck");
      MessageBox::TakeAskedQuestions();
    }
    QCOMPARE(test::Items(Find<QListWidget>(window, "FileListBox2")), QStringList("TestDeck"));
  }

  // The Card Decks page: the import's deck appears selected and viewed with what it says about
  // itself; Remove Deck asks, never takes the last deck, and leaves a deck selected and viewed.
  void TheCardDecksPage() {
    QTemporaryDir source;
    for (int position = 0; position < 78; ++position) {
      WritePicture(source.path() + "/" + Two(position) + ".jpg", position + 1);
    }
    test::TestAppFolder& app = *app_;
    MainWindow& window = *window_;
    // The leftover of an import that an earlier run did not finish is gone.
    QVERIFY(!QFileInfo::exists(leftover_));
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kCardDecks);
    auto* decks = Find<QListWidget>(window, "FileListBox2");
    auto* info = Find<QLabel>(window, "LabelDeckInfo");
    QCOMPARE(test::Items(decks), QStringList("TestDeck"));
    QVERIFY(!info->isVisible());  // a deck without a deck-info file shows nothing

    Click(window, "ButtonImportDeck");
    auto* dialog = window.findChild<DeckImportDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    FileDialog::SetNextFileName(source.path());
    Click(*dialog, "DeckImportBrowse");
    QTRY_VERIFY(dialog->PreviewReady());
    Import(*dialog, "Alpha");
    QTRY_VERIFY(!window.findChild<DeckImportDialog*>());
    QCOMPARE(test::Items(decks), QStringList({"Alpha", "TestDeck"}));
    QCOMPARE(decks->selectedItems().size(), 1);
    QCOMPARE(decks->selectedItems().first()->text(), QStringLiteral("Alpha"));
    QVERIFY(app.Read("cards/preview.srml").contains("Alpha/normal/1.jpg"));
    QVERIFY(info->isVisible());
    QVERIFY2(info->text().startsWith("From: "), qPrintable(info->text()));
    QCOMPARE(info->accessibleName(), QStringLiteral("Deck information"));

    // Remove Alpha: asked, then TestDeck takes its place.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(window, "ButtonRemoveDeck");
    QCOMPARE(MessageBox::TakeAskedQuestions(),
             QStringList("Remove the deck \"Alpha\" with all its pictures?"));
    QCOMPARE(Entries(app.Path("cards")), QStringList({"TestDeck", "preview.srml"}));
    QCOMPARE(test::Items(decks), QStringList("TestDeck"));
    QCOMPARE(decks->selectedItems().first()->text(), QStringLiteral("TestDeck"));
    QVERIFY(app.Read("cards/preview.srml").contains("TestDeck/normal/1.jpg"));
    QVERIFY(!info->isVisible());

    // The last deck stays.
    auto* remove = Find<QPushButton>(window, "ButtonRemoveDeck");
    QVERIFY(!remove->isEnabled());
    QCOMPARE(remove->toolTip(),
             QStringLiteral("The last deck cannot be removed: readings need a deck."));
    Click(window, "ButtonRemoveDeck");
    QCOMPARE(MessageBox::TakeAskedQuestions(), QStringList());
    QCOMPARE(test::Items(decks), QStringList("TestDeck"));
  }

 private:
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  QString leftover_;
  QStringList start_errors_;
  QString start_message_;  // the status bar's message after the start
};

QTEST_MAIN(DeckImportTest)
#include "DeckImportTest.moc"
