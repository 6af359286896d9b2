/*
 * Builds the deck view page as XHTML lines: the head with its style block, then, for each of the
 * five card groups, a heading and a table three cells wide, where each cell holds the card's
 * number, its picture and its title. A member pointer picks each group's heading out of
 * DeckViewHeadings, and titles are looked up by card number.
 */
#include "reading/DeckViewPage.h"

#include "base/UserText.h"
#include "deck/CardCatalogue.h"
#include "reading/RenderReading.h"

namespace sibylon {
namespace {

// A run of cards by number, first to last inclusive, and the field of DeckViewHeadings that heads
// it.
struct Group {
  std::string DeckViewHeadings::*heading;
  int first;
  int last;
};

// The five groups; their headings are fixed, the suit names of the title set do not change them.
constexpr Group kGroups[] = {{&DeckViewHeadings::trumps, 1, 22},
                             {&DeckViewHeadings::fire, 23, 36},
                             {&DeckViewHeadings::water, 37, 50},
                             {&DeckViewHeadings::air, 51, 64},
                             {&DeckViewHeadings::earth, 65, 78}};

std::string CellOpening(int card) {
  return "<td valign=\"top\" align=\"center\"><span class=\"cn\">" + std::to_string(card) +
         "</span><br />";
}

std::string ImageLine(std::string_view deck, int card) {
  return std::string("<img class=\"ic\" height=\"") + kCardPictureHeight + "\" src=\"" +
         PictureReference(
             CardPicturePath(std::string(deck) + "/", "normal", CardNumberText(card))) +
         "\" width=\"" + kCardPictureWidth + "\" border=\"0\" alt=\"\" /><br />";
}

}  // namespace

// Built once, on the first call; the texts follow the order of the struct's fields: trumps, fire,
// water, air, earth.
const DeckViewHeadings& EnglishDeckViewHeadings() {
  static const DeckViewHeadings kHeadings = {
      USER_TEXT("DeckViewPage", "Trumps"), USER_TEXT("DeckViewPage", "Fire Suit"),
      USER_TEXT("DeckViewPage", "Water Suit"), USER_TEXT("DeckViewPage", "Air Suit"),
      USER_TEXT("DeckViewPage", "Earth Suit")};
  return kHeadings;
}

Lines DeckViewPage(std::string_view deck, const std::vector<std::string>& titles,
                   std::string_view code_page, bool frames, const DeckViewHeadings& headings) {
  const std::string name(deck);
  Lines page = {XhtmlDoctypeLine(), XhtmlHtmlLine(), "<head>", ContentTypeLine(code_page),
                "<title>" + name};
  const Lines style = MakeStyleBlock(frames);
  page.insert(page.end(), style.begin(), style.end());
  page.push_back("<body class=\"b\"><br /><span class=\"style5\">");
  page.push_back(name + "</span><br /><br />");

  for (const Group& group : kGroups) {
    page.push_back("<br /><div class=\"deckview\">");
    page.push_back("<span class=\"tn\">" + headings.*group.heading + "</span><br /><br />");
    page.push_back("<table cellspacing=\"0\" cellpadding=\"4\" width=\"1\" border=\"0\"><tbody>");
    const bool trumps = group.first == 1;
    std::string closing;  // the previous cell's closing tags, which open a suit's next line
    // Rows hold three cards. The 22 trumps make seven full rows and a last row with card 22 alone.
    // A suit of 14 ends with a row of two, because card 36 (place 13) ends its row by being the
    // last.
    for (int card = group.first; card <= group.last; ++card) {
      const int place = card - group.first;  // cells count from the group's first card
      const bool starts_row = place % 3 == 0;
      const bool ends_row = place % 3 == 2 || card == group.last;
      // Titles are indexed by card number, 1 to 78, so `titles` needs at least 79 entries; at
      // throws std::out_of_range otherwise.
      const std::string& title = titles.at(static_cast<std::size_t>(card));
      const std::string opening = (starts_row ? "<tr>" : "") + CellOpening(card);
      const std::string cell_end = ends_row ? "</td></tr>" : "</td>";
      if (trumps) {
        page.push_back(opening);
        page.push_back(ImageLine(deck, card));
        page.push_back(title + cell_end);
      } else {
        // In a suit, a cell's closing tags are held back and begin the next cell's line, so the
        // title stands alone on its line; the trumps close each cell on the same line as its
        // title.
        page.push_back(closing + opening);
        page.push_back(ImageLine(deck, card));
        page.push_back(title);
        closing = cell_end;
      }
    }
    // A suit's last cell is still open here, so its held-back closing goes before the table's end.
    page.push_back(trumps ? "</tbody></table></div>" : closing + "</tbody></table></div>");
  }
  page.push_back("</body></html>");
  return page;
}

}  // namespace sibylon
