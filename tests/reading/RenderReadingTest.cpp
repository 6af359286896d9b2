/*
 * Checks RenderReading, which builds the HTML reading page from a reading's lines. The page is
 * compared with reviewed golden pages, and edge cases cover card placement arithmetic, missing or
 * malformed sections, orientation labels, extra cards and percent-encoded picture paths. Each test
 * builds a Render, whose RenderInputs point at that Render's own reading and title vectors,
 * changes inputs or options, and then renders the whole page again on every Page or Has call.
 * Readings come from one golden fixture through WithSection, which swaps the lines between a
 * section's opening and closing markers, so each case differs from the reviewed page in one
 * section only.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "reading/RenderReading.h"
#include "support/ErrorOf.h"

namespace sibylon {
namespace {

using test::ErrorOf;

// SIBYLON_GOLDEN is a string-literal macro joined to this suffix by literal concatenation; the
// folder ends in a slash so file names can simply be appended.
const std::string kCases = SIBYLON_GOLDEN "/reading-page/";

// Builds the card titles that the renderer indexes by card number: 79 entries, numbered 0 to 78.
// Most are "Title n" placeholders, and the cards the fixture draws (0, 7 and 12) get real names so
// assertions can find them. A card number of 79 is therefore one past the end.
std::vector<std::string> Titles() {
  std::vector<std::string> titles(79);
  for (int n = 0; n < 79; ++n) titles[n] = "Title " + std::to_string(n);
  titles[0] = "Blank Card";
  titles[7] = "The Chariot";
  titles[12] = "The Hanged Man";
  return titles;
}

// A rendering of `reading` with the initial page options and a deck folder whose path holds
// characters that mean something of their own in an address.
struct Render {
  // inputs holds pointers into this object's own members, so a copied or moved Render would still
  // point at the old object. Tests build it in place and change inputs afterwards. The deck folder
  // holds a space and '#', which every picture path must percent-encode.
  explicit Render(Lines reading_lines) : reading(std::move(reading_lines)) {
    inputs.reading = &reading;
    inputs.titles = &titles;
    inputs.deck_folder = "/opt/Sibylon Test/cards/Deck #1/";
    inputs.words = EnglishPageWords();
    // Each description echoes the section key it was asked for, so the page shows which lookup
    // each card made, e.g. the blank card's key in the extra-card test.
    inputs.descriptions = [](const std::string& section) {
      return Lines{"Text of " + section + ".<br />"};
    };
  }
  // Renders afresh on every call, so changes made to inputs between calls always show.
  Lines Page() const { return RenderReading(inputs).page; }
  // Matches whole lines only; a substring of a line does not count.
  bool Has(const std::string& line) const {
    const Lines page = Page();
    return std::find(page.begin(), page.end(), line) != page.end();
  }

  Lines reading;
  // Members are initialized in declaration order before the constructor body runs, so the pointers
  // taken there refer to built objects.
  std::vector<std::string> titles = Titles();
  RenderInputs inputs;
};

// Three cards: 12 upright, 7 reversed and the blank card.
Lines Fixture() { return ReadLinesFile(kCases + "reading.srml"); }

// The fixture with one section's content replaced.
Lines WithSection(Lines reading, const std::string& name, const Lines& content) {
  // Both markers must be present. The content runs from the line after "[name]" up to "[/name]".
  // erase returns the position where the old content began, so the new lines land exactly there;
  // an empty content leaves the section empty.
  const auto start = std::find(reading.begin(), reading.end(), "[" + name + "]") + 1;
  const auto end = std::find(start, reading.end(), "[/" + name + "]");
  reading.insert(reading.erase(start, end), content.begin(), content.end());
  return reading;
}

// The default options must match the reviewed default page byte for byte. With every option on,
// the page must match the all-options page, and there must be one label per fixture card in card
// order.
TEST(RenderReadingTest, PagesEqualTheirReviewedFiles) {
  Render render(Fixture());
  EXPECT_EQ(JoinLines(render.Page()), ReadFileBytes(kCases + "default/page.html"));

  PageOptions& all = render.inputs.options;
  // The chained assignment switches all eight display flags on.
  all.name = all.date = all.question = all.numbers = all.titles = all.frames = all.meanings =
      all.reading = true;
  all.code_page = "UTF-8";  // named in the meta line only; the bytes stay as they are
  EXPECT_EQ(JoinLines(render.Page()), ReadFileBytes(kCases + "all-options/page.html"));
  EXPECT_EQ(RenderReading(render.inputs).orientation_labels,
            (std::vector<std::string>{"Normal", "Reversed", "blank"}));
}

TEST(RenderReadingTest, TheStyleBlockKeepsItsExactBlanksAndTabs) {
  const Lines plain = MakeStyleBlock(false);
  const Lines framed = MakeStyleBlock(true);
  ASSERT_EQ(plain.size(), 54u);
  ASSERT_EQ(framed.size(), 55u);
  // Line numbers of the framed block; without the frame rule (line 39) the later lines move up.
  const struct {
    int line;
    std::string text;
  } lines[] = {
      {1, "</title>"},
      {35,
       "\tposition:absolute;            /* */         padding:2px;         width:144px; "
       "/* why? 4+90+4=98 not 102 */"},
      {38, "\tz-index:101; /* border:1px; border-color:#666666; border-style:solid */"},
      {40, "}"},
      {46, ""},
      {47, "\tz-index:1;"},
      {48, "\t"},
      {49, "\t"},
      {55, "</head>"},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(framed[l.line - 1], l.text) << "line " << l.line;
    EXPECT_EQ(plain[l.line - 2 + (l.line < 39)], l.text) << "line " << l.line;
  }
  EXPECT_EQ(framed[38],
            "background-color:#FFFFFF; border:1px; border-color:#006699; border-style:solid;");
}

// Each case replaces POSITIONS and checks the first card's box and the card area's height. The
// expected pixels fit left = round(x × 4.4) − 5 and top = y × 5 − 5: "7,12" gives 30.8 → 31 − 5 =
// 26 and 60 − 5 = 55. The heights fit 290 + 5 × the largest y, never below 290: y = 12 gives 350
// and y = 100 gives 790.
TEST(RenderReadingTest, CardsStandWhereTheirPositionsSay) {
  const struct {
    Lines positions;
    std::string first_box;
    std::string table;
  } cases[] = {
      {{"7,12", "0,0", "0,0"},
       "<div id=\"C\" align=\"center\" style=\"left:26px; top:55px\">",
       "<hr /><div id=\"B\" style=\"height:350px;\">"},
      {{"0,0", "1,1", "2,2"},
       "<div id=\"C\" align=\"center\" style=\"left:-5px; top:-5px\">",
       "<hr /><div id=\"B\" style=\"height:300px;\">"},
      {{"5,5", "45,30", "85,5"},
       "<div id=\"C\" align=\"center\" style=\"left:17px; top:20px\">",
       "<hr /><div id=\"B\" style=\"height:440px;\">"},
      // Left of the table: -7 x 4.4 = -30.8 goes to the nearest integer, -31, as positive places
      // do; the height never shrinks below the table's own.
      {{"-7,-1", "-3,-2", "0,-4"},
       "<div id=\"C\" align=\"center\" style=\"left:-36px; top:-10px\">",
       "<hr /><div id=\"B\" style=\"height:290px;\">"},
      // Every line counts for the height, also those beyond the card count; a line is split at its
      // last comma.
      {{"5,5", "45,5", "85,5", "1,2,100"},
       "<div id=\"C\" align=\"center\" style=\"left:17px; top:20px\">",
       "<hr /><div id=\"B\" style=\"height:790px;\">"},
      // Places far beyond the table give their exact pixels: 5 x 999999999 and x 4.4 of the
      // largest integers do not fit 32 bits.
      {{"85,999999999", "0,0", "0,0"},
       "<div id=\"C\" align=\"center\" style=\"left:369px; top:4999999990px\">",
       "<hr /><div id=\"B\" style=\"height:5000000285px;\">"},
      {{"85,-429496729", "0,0", "0,0"},
       "<div id=\"C\" align=\"center\" style=\"left:369px; top:-2147483650px\">",
       "<hr /><div id=\"B\" style=\"height:290px;\">"},
      {{"2147483647,2147483647", "0,0", "0,0"},
       "<div id=\"C\" align=\"center\" style=\"left:9448928042px; top:10737418230px\">",
       "<hr /><div id=\"B\" style=\"height:10737418525px;\">"},
      {{"-2147483648,-2147483648", "0,0", "0,0"},
       "<div id=\"C\" align=\"center\" style=\"left:-9448928056px; top:-10737418245px\">",
       "<hr /><div id=\"B\" style=\"height:290px;\">"},
  };
  // A fresh fixture per case, so no case sees another's positions.
  for (const auto& c : cases) {
    Render render(WithSection(Fixture(), "POSITIONS", c.positions));
    EXPECT_TRUE(render.Has(c.first_box)) << c.first_box;
    EXPECT_TRUE(render.Has(c.table)) << c.table;
  }
}

// With a card count of 0, the title, the card area at the fixture's height and the reading text
// still render. The three lines after the card area show that no card box stands inside it.
TEST(RenderReadingTest, AReadingWithoutCardsStillHasItsFrame) {
  Render render(WithSection(Fixture(), "CARDS", {"0"}));
  const Lines page = render.Page();
  EXPECT_TRUE(
      render.Has("<body class=\"b\"><a id=\"top\" name=\"top\"></a><span class=\"style5\">"
                 "Three Cards</span><br />"));
  EXPECT_TRUE(render.Has("<hr /><div id=\"B\" style=\"height:350px;\">"));
  EXPECT_TRUE(render.Has("<p><strong>Reading:</strong></p>"));
  EXPECT_TRUE(render.Has("Take your time.<br />"));
  const auto box =
      std::find(page.begin(), page.end(), "<hr /><div id=\"B\" style=\"height:350px;\">");
  ASSERT_NE(box, page.end());
  EXPECT_EQ(*(box + 1), "</div><hr />");
  EXPECT_EQ(*(box + 2), "<p><strong>Reading:</strong></p>");
  EXPECT_EQ(*(box + 3), "Take your time.<br />");
}

// With normal_on off, the upright Hanged Man (card 12) gets an empty position label both in its
// box and in its title row.
TEST(RenderReadingTest, LabelsFollowTheirSwitchesAndReplaceInTurn) {
  Render render(Fixture());
  render.inputs.options.titles = true;
  render.inputs.options.normal_on = false;
  EXPECT_TRUE(
      render.Has("<span class=\"cn\">The Hanged Man</span><br /><span class=\"cpos\"></span>"));
  EXPECT_TRUE(
      render.Has("<tr><td colspan=\"2\"><span class=\"tn\">The Hanged Man<span class=\"cpos\"> "
                 "</span></span></td></tr>"));

  // OrientationLabels maps each word to a label. "normal" gets normal_text and "reversed" the
  // default "Reversed". "blank" gets blank_text, whose "normal" is then replaced by normal_text,
  // so "not normal" becomes "not up".
  PageOptions chained;
  chained.blank_text = "not normal";
  chained.normal_text = "up";
  EXPECT_EQ(OrientationLabels({"blank", "normal", "reversed"}, chained),
            (std::vector<std::string>{"not up", "up", "Reversed"}));
  // With reversed_on off, "reversed" maps to an empty label; matching is case sensitive, so
  // "Normal" passes through unchanged.
  chained.reversed_on = false;
  chained.normal_text = "Reversed or normal";  // replaced once, not again
  EXPECT_EQ(OrientationLabels({"normal", "reversed", "Normal"}, chained),
            (std::vector<std::string>{"Reversed or normal", "", "Normal"}));
}

// An empty PERSON line and an empty QUESTION section add no name or question lines, even with both
// options on.
TEST(RenderReadingTest, OptionsWithNothingToShowAddNoLines) {
  Render render(WithSection(WithSection(Fixture(), "PERSON", {""}), "QUESTION", {}));
  render.inputs.options.name = render.inputs.options.question = true;
  const std::string page = JoinLines(render.Page());
  EXPECT_EQ(page.find("<b>Name:"), std::string::npos);
  EXPECT_EQ(page.find("class=\"que\""), std::string::npos);

  // With the reading text off, the card links to "#a1" are still written but their anchors are
  // not.
  render.inputs.options.reading = false;
  const std::string short_page = JoinLines(render.Page());
  EXPECT_EQ(short_page.find("Reading:"), std::string::npos);
  EXPECT_EQ(short_page.find("Take your time."), std::string::npos);
  EXPECT_NE(short_page.find("<a href=\"#a1\">"), std::string::npos);
  EXPECT_EQ(short_page.find("name=\"a1\""), std::string::npos);  // the card links lead nowhere
}

// Card descriptions and comments are inserted as given: the script line appears once per card and
// once for the comments.
TEST(RenderReadingTest, StoredMarkupReachesThePageAsItIs) {
  const std::string script = "<script>alert(1)</script><br />";
  Render render(WithSection(Fixture(), "COMMENTS", {script}));
  render.inputs.descriptions = [&](const std::string&) { return Lines{script}; };
  const Lines page = render.Page();
  EXPECT_EQ(std::count(page.begin(), page.end(), script), 4);  // three cards and the comments
}

// Each malformed reading raises an error naming the failing index or text. Two positions for three
// cards fail at index 2, and card 79 fails at 79. "85, 5" fails because the part after the last
// comma keeps its leading space.
TEST(RenderReadingTest, ABrokenReadingFailsWithItsMessage) {
  const struct {
    const char* what;
    Lines reading;
    std::string message;
  } cases[] = {
      {"fewer positions than cards", WithSection(Fixture(), "POSITIONS", {"5,5", "45,5"}),
       "List index out of bounds (2)"},
      {"fewer orientations than cards", WithSection(Fixture(), "MIRRORS", {"normal"}),
       "List index out of bounds (1)"},
      {"fewer meanings than cards", WithSection(Fixture(), "MEANINGS", {}),
       "List index out of bounds (0)"},
      {"a card beyond the deck", WithSection(Fixture(), "FORTUNE", {"12", "79", "0"}),
       "List index out of bounds (79)"},
      {"a coordinate that is not a number",
       WithSection(Fixture(), "POSITIONS", {"5,5", "x,5", "85,5"}),
       "'x' is not a valid integer value"},
      {"a depth that is not a number",
       WithSection(Fixture(), "POSITIONS", {"5,5", "45,5", "85, 5"}),
       "' 5' is not a valid integer value"},
      {"a card count that is not a number", WithSection(Fixture(), "CARDS", {"three"}),
       "'three' is not a valid integer value"},
      {"no spread name", WithSection(Fixture(), "SPREAD", {}), "List index out of bounds (0)"},
      {"no person line", WithSection(Fixture(), "PERSON", {}), "List index out of bounds (0)"},
      {"no date line", WithSection(Fixture(), "DATETIME", {}), "List index out of bounds (0)"},
      {"no card count", WithSection(Fixture(), "CARDS", {}), "List index out of bounds (0)"},
  };
  for (const auto& c : cases) {
    Render render(c.reading);
    EXPECT_EQ(ErrorOf([&] { render.Page(); }), c.message) << c.what;
  }

  // A null reading behaves like an empty one: the first lookup, index 0, fails.
  Render empty_holder(Fixture());
  empty_holder.inputs.reading = nullptr;
  EXPECT_EQ(ErrorOf([&] { empty_holder.Page(); }), "List index out of bounds (0)");

  Render no_set(Fixture());
  no_set.inputs.descriptions = [](const std::string&) -> Lines { throw ListIndexOutOfBounds(-1); };
  EXPECT_EQ(ErrorOf([&] { no_set.Page(); }), "List index out of bounds (-1)");
  // A null description callback gives the same message as a callback that throws
  // ListIndexOutOfBounds(-1).
  no_set.inputs.descriptions = nullptr;
  EXPECT_EQ(ErrorOf([&] { no_set.Page(); }), "List index out of bounds (-1)");
}

TEST(RenderReadingTest, LinesThatNoBlockShowsAreNotNeeded) {
  // Without the texts there is no lookup, no meaning and no title; without the date no date line.
  Render render(WithSection(WithSection(Fixture(), "MEANINGS", {}), "DATETIME", {}));
  render.inputs.options.reading = false;
  render.inputs.options.date = false;
  // Null descriptions and titles are accepted when neither texts nor titles are shown.
  render.inputs.descriptions = nullptr;
  render.inputs.titles = nullptr;
  const Lines page = render.Page();
  // The page then ends right after the card area's closing line, with the body's end.
  EXPECT_EQ(page.back(), "<br /></body></html>");
  EXPECT_EQ(*(page.end() - 2), "</div><hr />");
}

// Space, '#', '%', '?', '"', '&', '<' and '>' are percent-encoded, while '/' and non-ASCII letters
// such as 'ö' stay as they are.
TEST(RenderReadingTest, PicturePathsReachTheirFilesWhereverTheProgramIs) {
  EXPECT_EQ(PictureReference("/home/a b/#1/50%/why?/\"x\"&<y>.jpg"),
            "/home/a%20b/%231/50%25/why%3F/%22x%22%26%3Cy%3E.jpg");
  EXPECT_EQ(PictureReference("/opt/sibylon/cards/Ström-Deck/normal/7.jpg"),
            "/opt/sibylon/cards/Ström-Deck/normal/7.jpg");
}

}  // namespace
}  // namespace sibylon

namespace sibylon {
namespace {

// The cards a user added stand after the spread's, in blocks of their own with the label as plain
// text; with the texts off they still show, without a description; and an empty list adds nothing.
TEST(RenderReadingTest, ExtraCardsFollowTheSpreadsCards) {
  Render render(Fixture());
  const Lines plain = render.Page();
  // An empty extra-card list yields exactly the page rendered before it was set.
  const std::vector<ExtraCard> none;
  render.inputs.extra_cards = &none;
  EXPECT_EQ(render.Page(), plain);

  // Unlike descriptions, an extra card's label is escaped: "<b>&</b>" reaches the page as
  // entities.
  const std::vector<ExtraCard> extra = {{"x", 12, "reversed", "Clarifier <b>&</b>"},
                                        {"y", 0, "blank", "Jumped out"}};
  render.inputs.extra_cards = &extra;
  render.inputs.extra_cards_word = "Extra cards";
  const Lines page = render.Page();
  const std::string text = JoinLines(page);
  const std::size_t heading = text.find("<p><strong>Extra cards:</strong></p>");
  ASSERT_NE(heading, std::string::npos);
  // After the last card of the spread, before the comments and the end.
  EXPECT_GT(heading, text.find("name=\"a3\""));
  EXPECT_NE(text.find("<a id=\"x1\" name=\"x1\"></a>Clarifier &lt;b&gt;&amp;&lt;/b&gt;</span>"),
            std::string::npos);
  EXPECT_NE(text.find("The Hanged Man<span class=\"cpos\"> (Reversed)</span>"), std::string::npos);
  // The reversed extra card's picture comes from the deck's reversed folder and is percent-encoded
  // like the spread's.
  EXPECT_NE(text.find("Deck%20%231/reversed/12.jpg"), std::string::npos);
  EXPECT_NE(text.find("Text of CARD ID=\"0\" TYPE=\"BLANK\""), std::string::npos);
  // The page up to the extra cards is the page without them, and so is its end.
  const auto at = std::find(page.begin(), page.end(), "<p><strong>Extra cards:</strong></p>");
  // The heading's index cannot exceed the plain page's length. The lines before it equal the plain
  // page's start, and the last rest lines equal the plain page's last rest lines, rest being the
  // count of plain lines from that index on.
  ASSERT_LE(at - page.begin(), static_cast<std::ptrdiff_t>(plain.size()));
  EXPECT_TRUE(std::equal(page.begin(), at, plain.begin()));
  const auto rest = static_cast<std::ptrdiff_t>(plain.size()) - (at - page.begin());
  EXPECT_TRUE(std::equal(page.end() - rest, page.end(), plain.end() - rest));

  render.inputs.options.reading = false;
  const std::string without_texts = JoinLines(render.Page());
  EXPECT_NE(without_texts.find("Jumped out"), std::string::npos);
  EXPECT_EQ(without_texts.find("Text of"), std::string::npos);
}

}  // namespace
}  // namespace sibylon
