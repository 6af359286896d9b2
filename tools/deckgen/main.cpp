// deckgen: draws the Celestine tarot deck, the splash picture and a review sheet.
//
//   deckgen [--out DIR] [--titles FILE] [--no-deck] [--splash FILE.jpg]
//           [--contact-sheet FILE.png] [--quality N]
//   deckgen --every-language [--quality N]
//
// The names on the cards come from a title set file (the English one by default), composed as the
// program composes its card titles. --every-language draws the deck of each shipped language:
// data/cards from data/titles/default.txt, and data/languages/<code>/cards from that language's
// titles/default.txt.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <vector>

#include "CardCatalog.h"
#include "CardPainter.h"
#include "ContactSheet.h"
#include "JpegWriter.h"
#include "SplashPainter.h"

namespace sibylon::deckgen {
namespace {

// The data root is fixed at build time through the DECKGEN_DATA macro; every default path and the
// language scan start from it.
const QString kData = QStringLiteral(DECKGEN_DATA);

// The defaults write the deck for the default title set into the shipped cards folder at JPEG
// quality 88, with no splash and no contact sheet.
struct Options {
  QString out_dir = kData + QStringLiteral("/cards");
  QString titles_path = kData + QStringLiteral("/titles/default.txt");
  bool every_language = false;
  QString splash_path;
  QString contact_sheet_path;
  bool write_deck = true;
  int quality = 88;
};

void PrintUsage() {
  std::fputs(
      "usage: deckgen [--out DIR] [--titles FILE] [--no-deck] [--splash FILE.jpg]\n"
      "               [--contact-sheet FILE.png] [--quality N]\n"
      "       deckgen --every-language [--quality N]\n"
      "Writes DIR/Celestine/{normal,reversed}/<1..78>.jpg and DIR/Celestine/blank/0.jpg with the\n"
      "names of the title set FILE; --every-language writes the deck of every shipped language.\n",
      stderr);
}

// Skips args[0], the program name. A flag that needs a value only matches when another argument
// follows, so a trailing --out falls through to the unknown case and fails; a repeated flag keeps
// its last value.
bool ParseOptions(const QStringList& args, Options* options) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == QLatin1String("--out") && has_value) {
      options->out_dir = args[++i];
    } else if (arg == QLatin1String("--titles") && has_value) {
      options->titles_path = args[++i];
    } else if (arg == QLatin1String("--every-language")) {
      options->every_language = true;
    } else if (arg == QLatin1String("--splash") && has_value) {
      options->splash_path = args[++i];
    } else if (arg == QLatin1String("--contact-sheet") && has_value) {
      options->contact_sheet_path = args[++i];
    } else if (arg == QLatin1String("--quality") && has_value) {
      bool ok = false;
      // --quality must be a whole number from 1 to 100; text such as "high" fails toInt and
      // rejects the whole command line.
      options->quality = args[++i].toInt(&ok);
      if (!ok || options->quality < 1 || options->quality > 100) return false;
    } else if (arg == QLatin1String("--no-deck")) {
      options->write_deck = false;
    } else {
      return false;
    }
  }
  return true;
}

// Creates every missing folder above a file path, and returns false if a folder cannot be made.
bool MakeParent(const QString& path) { return QDir().mkpath(QFileInfo(path).absolutePath()); }

// Writes numbered JPEGs into subfolders of one deck folder through a single JpegWriter. It counts
// files and bytes only for writes that succeed, so Run can report totals.
class DeckWriter {
 public:
  DeckWriter(const QString& deck_dir, int quality) : deck_dir_(deck_dir), writer_(quality) {}

  bool Write(const QImage& image, const QString& folder, int number) {
    const QString dir = deck_dir_ + QLatin1Char('/') + folder;
    if (!QDir().mkpath(dir)) {
      std::fprintf(stderr, "Cannot create folder %s\n", qPrintable(dir));
      return false;
    }
    const QString path = dir + QLatin1Char('/') + QString::number(number) + QStringLiteral(".jpg");
    QString error;
    if (!writer_.Write(image, path, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return false;
    }
    ++files_;
    // The size is read back from disk after writing, so the total is the encoded file size.
    bytes_ += QFileInfo(path).size();
    return true;
  }

  int files() const { return files_; }
  qint64 bytes() const { return bytes_; }

 private:
  QString deck_dir_;
  JpegWriter writer_;
  int files_ = 0;
  qint64 bytes_ = 0;
};

// Paints every card once and keeps them all in memory, because the deck writer and the contact
// sheet use the same images; the splash is painted separately. It returns 1 at the first failed
// write and leaves earlier files on disk.
int Run(const Options& options) {
  const CardPainter painter(ReadCardNames(options.titles_path));
  std::vector<QImage> cards;
  cards.reserve(kLastCard + 1);
  for (int number = 0; number <= kLastCard; ++number) cards.push_back(painter.Paint(number));

  if (options.write_deck) {
    DeckWriter deck(options.out_dir + QStringLiteral("/Celestine"), options.quality);
    // Card 0 goes to blank/0.jpg; faces 1 to kLastCard go to both normal and reversed.
    if (!deck.Write(cards[0], QStringLiteral("blank"), 0)) return 1;
    for (int number = 1; number <= kLastCard; ++number) {
      // A reversed card is the upright picture turned half a circle.
      if (!deck.Write(cards[number], QStringLiteral("normal"), number) ||
          !deck.Write(cards[number].mirrored(true, true), QStringLiteral("reversed"), number)) {
        return 1;
      }
    }
    std::printf("deck: %d files, %lld bytes in %s/Celestine\n", deck.files(),
                static_cast<long long>(deck.bytes()), qPrintable(options.out_dir));
  }

  if (!options.splash_path.isEmpty()) {
    QString error;
    if (!MakeParent(options.splash_path) ||
        !JpegWriter(options.quality).Write(SplashPainter().Paint(), options.splash_path, &error)) {
      // If MakeParent fails, the writer never runs and error stays empty, so the path itself is
      // printed.
      std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? options.splash_path : error));
      return 1;
    }
    std::printf("splash: %s\n", qPrintable(options.splash_path));
  }

  if (!options.contact_sheet_path.isEmpty()) {
    const QImage sheet = ContactSheet().Compose(cards);
    // The sheet is saved as PNG whatever extension the path has.
    if (!MakeParent(options.contact_sheet_path) || !sheet.save(options.contact_sheet_path, "PNG")) {
      std::fprintf(stderr, "Cannot write %s\n", qPrintable(options.contact_sheet_path));
      return 1;
    }
    std::printf("contact sheet: %s\n", qPrintable(options.contact_sheet_path));
  }
  return 0;
}

// The deck in English and in every language of data/languages/.
int RunEveryLanguage(const Options& options) {
  // Each subfolder name under data/languages is taken as a language code, and the codes are sorted
  // so the decks are written in a stable order.
  QStringList codes;
  QDirIterator languages(kData + QStringLiteral("/languages"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (languages.hasNext()) codes << QFileInfo(languages.next()).fileName();
  codes.sort();
  // The first run uses the paths already in options, which are the defaults unless --out or
  // --titles was given. Each language then gets its own titles file and cards folder, and the
  // first failing run stops the rest.
  Options english = options;
  english.every_language = false;
  if (const int failed = Run(english)) return failed;
  for (const QString& code : codes) {
    Options language = english;
    const QString folder = kData + QStringLiteral("/languages/") + code;
    language.titles_path = folder + QStringLiteral("/titles/default.txt");
    language.out_dir = folder + QStringLiteral("/cards");
    if (const int failed = Run(language)) return failed;
  }
  return 0;
}

}  // namespace
}  // namespace sibylon::deckgen

int main(int argc, char** argv) {
  // Drawing needs fonts but no screen, so run headless unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must come after the platform variable is set, because the application reads it when it is
  // constructed.
  QGuiApplication app(argc, argv);
  sibylon::deckgen::Options options;
  if (!sibylon::deckgen::ParseOptions(QGuiApplication::arguments(), &options)) {
    sibylon::deckgen::PrintUsage();
    // Exit code 2 marks a bad command line, and 1 marks a failed run.
    return 2;
  }
  // Any std::exception that escapes a run is printed and turned into exit code 1.
  try {
    return options.every_language ? sibylon::deckgen::RunEveryLanguage(options)
                                  : sibylon::deckgen::Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
