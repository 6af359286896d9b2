/*
 * Describes each card of a 78-card deck for the deck generator: numbers 1 to 22 are trumps with
 * Roman numerals on top, and 23 to 78 fall into four suits of fourteen in the order wands, cups,
 * swords, coins. ReadCardNames loads a title set through the program's own loader and gives the
 * titles and rank words that DescribeCard looks up by card number and rank. PaletteFor gives the
 * one fixed colour set that every card of a suit is painted with. A number out of range gets a
 * CardInfo holding only its number.
 */
#include "CardCatalog.h"

#include <array>
#include <string>
#include <utility>

#include "deck/CardTitles.h"

namespace sibylon::deckgen {
namespace {

constexpr int kCardsPerSuit = 14;

}  // namespace

// Greedy subtraction from the largest part down: 14 takes X, then IV, giving "XIV"; zero or a
// negative number gives an empty string.
QString RomanNumeral(int number) {
  // Trump numbers stay below forty, so tens are the largest part needed.
  static constexpr std::array<std::pair<int, const char*>, 5> kParts = {{
      {10, "X"},
      {9, "IX"},
      {5, "V"},
      {4, "IV"},
      {1, "I"},
  }};
  QString result;
  for (const auto& [value, letters] : kParts) {
    while (number >= value) {
      result += QLatin1String(letters);
      number -= value;
    }
  }
  return result;
}

CardNames ReadCardNames(const QString& path) {
  // The loader fills a set that starts from the initial titles, so the composed titles match the
  // program's.
  TitleSet set = InitialTitleSet();
  LoadTitleSet(path.toStdString(), set);
  CardNames names;
  for (const std::string& title : ComposeCardTitleList(set)) {
    names.titles << QString::fromStdString(title);
  }
  // The empty entry 0 lets rank_words be indexed by rank directly, 1 to 14.
  names.rank_words << QString();
  for (int rank = 1; rank <= kCardsPerSuit; ++rank) {
    // Rank words sit in the set from kFirstRankWord on: rank 1 at kFirstRankWord, rank 14 thirteen
    // after it.
    names.rank_words << QString::fromStdString(set[kFirstRankWord + rank - 1]);
  }
  return names;
}

CardInfo DescribeCard(int number, const CardNames& names) {
  CardInfo info;
  info.number = number;
  // 0, a negative number or one above 78 returns only the number, with suit kBack, rank 0 and no
  // labels.
  if (number <= 0 || number > kLastCard) return info;
  // QStringList::value gives an empty title when the list has no entry for the number.
  info.title = names.titles.value(number);
  if (number <= kLastTrump) {
    info.suit = Suit::kTrump;
    info.rank = number;
    info.top_label = RomanNumeral(number);
    return info;
  }
  // Zero-based position among the minor cards: card 37 gives 14, so suit 14 / 14 = 1 (cups) and
  // rank 14 % 14 + 1 = 1; card 78 gives 55, so coins and rank 14.
  const int index = number - kLastTrump - 1;
  static constexpr std::array<Suit, 4> kSuits = {Suit::kWands, Suit::kCups, Suit::kSwords,
                                                 Suit::kCoins};
  info.suit = kSuits[index / kCardsPerSuit];
  info.rank = index % kCardsPerSuit + 1;
  // The ace (1) and the courts (11 to 14) show their word in upper case; ranks 2 to 10 show
  // digits, so rank 3 shows "3".
  if (info.rank == 1 || info.rank >= kPage) {
    info.top_label = names.rank_words.value(info.rank).toUpper();
  } else {
    info.top_label = QString::number(info.rank);
  }
  return info;
}

// Each palette is a function-local static, built once on the first call and returned by reference
// for the rest of the run.
const CardPalette& PaletteFor(Suit suit) {
  // Each suit keeps to one colour family so a spread reads at a glance.
  static const CardPalette kTrump = {
      .border = QColor("#120c2a"),
      .paper_top = QColor("#3d2a7a"),
      .paper_bottom = QColor("#21154e"),
      .accent = QColor("#d9b24c"),
      .band = QColor("#170f38"),
      .band_text = QColor("#f2d06e"),
      .picture_top = QColor("#1c1446"),
      .picture_bottom = QColor("#3f2c80"),
      .ink = QColor("#4a3410"),
      .main = QColor("#e8c15a"),
      .light = QColor("#f8e7ac"),
      .dark = QColor("#a27a22"),
      .extra = QColor("#e0b84e"),
  };
  static const CardPalette kWands = {
      .border = QColor("#5c1a0b"),
      .paper_top = QColor("#fbe2c2"),
      .paper_bottom = QColor("#f2ad70"),
      .accent = QColor("#b8461c"),
      .band = QColor("#7c2410"),
      .band_text = QColor("#fff1dc"),
      .picture_top = QColor("#fff6e8"),
      .picture_bottom = QColor("#fbd0a0"),
      .ink = QColor("#5c1a0b"),
      .main = QColor("#a65a26"),
      .light = QColor("#dc9452"),
      .dark = QColor("#6e3512"),
      .extra = QColor("#f0641e"),
  };
  static const CardPalette kCups = {
      .border = QColor("#0b3344"),
      .paper_top = QColor("#daf1f3"),
      .paper_bottom = QColor("#92ccd8"),
      .accent = QColor("#1c7a8c"),
      .band = QColor("#0f4a5e"),
      .band_text = QColor("#eafcff"),
      .picture_top = QColor("#f3fbfc"),
      .picture_bottom = QColor("#c2e6ec"),
      .ink = QColor("#0b3344"),
      .main = QColor("#1f8ba2"),
      .light = QColor("#7fd2de"),
      .dark = QColor("#0f5b6c"),
      .extra = QColor("#e6c463"),
  };
  static const CardPalette kSwords = {
      .border = QColor("#1d2b4a"),
      .paper_top = QColor("#eef2f7"),
      .paper_bottom = QColor("#bccada"),
      .accent = QColor("#4a6288"),
      .band = QColor("#24355c"),
      .band_text = QColor("#f2f6fb"),
      .picture_top = QColor("#fcfdfe"),
      .picture_bottom = QColor("#d8e1ec"),
      .ink = QColor("#1a2850"),
      .main = QColor("#d5dde8"),
      .light = QColor("#ffffff"),
      .dark = QColor("#8593ab"),
      .extra = QColor("#3a5686"),
  };
  static const CardPalette kCoins = {
      .border = QColor("#2a4216"),
      .paper_top = QColor("#f5eec8"),
      .paper_bottom = QColor("#d8c47c"),
      .accent = QColor("#7d7a22"),
      .band = QColor("#3a5a1c"),
      .band_text = QColor("#fbf3d0"),
      .picture_top = QColor("#fcf9e8"),
      .picture_bottom = QColor("#ebdfa4"),
      .ink = QColor("#2a4216"),
      .main = QColor("#d8a83a"),
      .light = QColor("#f4d97e"),
      .dark = QColor("#8a6a16"),
      .extra = QColor("#3f7a24"),
  };
  switch (suit) {
    case Suit::kWands:
      return kWands;
    case Suit::kCups:
      return kCups;
    case Suit::kSwords:
      return kSwords;
    case Suit::kCoins:
      return kCoins;
    // kTrump and kBack both get the trump palette.
    default:
      return kTrump;
  }
}

}  // namespace sibylon::deckgen
