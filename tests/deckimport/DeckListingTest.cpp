// Listing a folder chosen for an import: its own files first, links to folders never followed,
// and a listing cut where it must be, said so.

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/AppError.h"
#include "deckimport/DeckListing.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckScan.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Links to folders (here hundreds of links to the folder itself, which once froze the window
// for minutes) are not followed; a link to a file is read as the file.
TEST(DeckListingTest, LinksToFoldersAreNotFollowed) {
  test::TempFolder folder;
  folder.Write("the_fool.jpg", "x");
  folder.Write("sub/the_magician.jpg", "x");
  for (int link = 0; link < 300; ++link) {
    ASSERT_EQ(::symlink("..", folder.Path("sub/up" + std::to_string(link)).c_str()), 0);
  }
  ASSERT_EQ(::symlink("/", folder.Path("root").c_str()), 0);
  ASSERT_EQ(::symlink(folder.Path("the_fool.jpg").c_str(), folder.Path("linked.jpg").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.Path("zero.jpg").c_str()), 0);
  const DeckListing listing = ListDeckFiles(folder.Root());
  EXPECT_EQ(listing.files,
            (std::vector<std::string>{"linked.jpg", "sub/the_magician.jpg", "the_fool.jpg"}));
  EXPECT_FALSE(listing.cut);
}

// A deck of 78 numbered pictures beside a folder of many photos: the deck's own files are listed
// whatever the bound, every picture lands on its card, and the cut is said.
TEST(DeckListingTest, TheFoldersOwnFilesComeFirstAndACutIsSaid) {
  test::TempFolder folder;
  for (int number = 0; number < 78; ++number) folder.Write(Two(number) + ".jpg", "x");
  for (int photo = 0; photo < 150; ++photo) {
    folder.Write("holiday/IMG_" + std::to_string(1000 + photo) + ".jpg", "x");
  }
  const DeckListing listing = ListDeckFiles(folder.Root(), nullptr, {100, 10});
  EXPECT_TRUE(listing.cut);
  EXPECT_EQ(listing.files.size(), 100u);
  for (int number = 0; number < 78; ++number) {
    EXPECT_TRUE(
        std::binary_search(listing.files.begin(), listing.files.end(), Two(number) + ".jpg"))
        << number;
  }
  const DeckScan scan = RecogniseDeck(
      listing.files, [](const std::string&) -> std::string { throw AppError("none"); },
      ScanOptions());
  EXPECT_EQ(scan.layout, DeckLayout::kNumbered);
  EXPECT_EQ(scan.first_number, 0);
  const DeckMapping mapping = MapDeck(scan, TrumpOrder::kStrengthEight);
  EXPECT_EQ(mapping.MissingCount(), 0);
  EXPECT_EQ(mapping.cards[21].picture, "00.jpg");  // the Fool
  EXPECT_EQ(mapping.cards[78].picture, "77.jpg");  // the King of Pentacles

  // Too many folders: cut as well.
  test::TempFolder wide;
  for (int sub = 0; sub < 20; ++sub) wide.Write("f" + std::to_string(sub) + "/a.jpg", "x");
  EXPECT_TRUE(ListDeckFiles(wide.Root(), nullptr, {100, 10}).cut);
  EXPECT_FALSE(ListDeckFiles(wide.Root()).cut);
  // A cancelled listing stops at once.
  const std::atomic<bool> cancel = true;
  EXPECT_TRUE(ListDeckFiles(wide.Root(), &cancel).files.empty());
}

// A folder scanned only in part is no deck: a numbered folder with a picture missing would put
// the pictures after it one card off. The scan recognises nothing and says why.
TEST(DeckListingTest, ACutListingRecognisesNothing) {
  test::TempFolder folder;
  for (int number = 0; number < 78; ++number) folder.Write(Two(number) + ".jpg", "x");
  for (int photo = 0; photo < 150; ++photo) {
    folder.Write("holiday/IMG_" + std::to_string(1000 + photo) + ".jpg", "x");
  }
  ScanOptions options;
  options.listing = {100, 10};
  const DeckScan cut = ScanDeckFolder(folder.Root(), options);
  EXPECT_TRUE(cut.listing_cut);
  EXPECT_EQ(cut.layout, DeckLayout::kUnknown);
  EXPECT_TRUE(cut.pictures.empty());
  EXPECT_EQ(MapDeck(cut, TrumpOrder::kStrengthEight).MissingCount(), 78);
  // Read whole, the same folder is the deck it is.
  const DeckScan whole = ScanDeckFolder(folder.Root(), ScanOptions());
  EXPECT_FALSE(whole.listing_cut);
  EXPECT_EQ(whole.layout, DeckLayout::kNumbered);
}

}  // namespace
}  // namespace sibylon
