#include "reading/AdditionsBlock.h"

#include "base/TextReplace.h"
#include "reading/RenderReading.h"

namespace sibylon {
namespace {

std::string Field(const std::string& word, const std::string& value) {
  return "<b>" + EscapeHtml(word) + ":</b> " + EscapeHtml(value) + "<br />";
}

}  // namespace

Lines AdditionsBlock(const ReadingAdditions& added, const AdditionWords& words,
                     const std::string& photo_folder) {
  Lines block;
  if (!added.deck.empty()) block.push_back(Field(words.deck, added.deck));
  if (added.outcome != Outcome::kOpen) {
    block.push_back(Field(words.outcome, words.outcomes[static_cast<std::size_t>(added.outcome)]));
  }
  if (added.rating > 0) block.push_back(Field(words.rating, std::to_string(added.rating) + " / 5"));
  if (!added.mood.empty()) block.push_back(Field(words.mood, added.mood));
  if (!added.tags.empty()) block.push_back(Field(words.tags, JoinTags(added.tags)));
  if (added.favourite) block.push_back("<b>" + EscapeHtml(words.favourite) + "</b><br />");
  if (!added.notes.empty()) {
    block.push_back("<p><strong>" + EscapeHtml(words.notes) + ":</strong></p>");
    for (const ReadingNote& note : added.notes) {
      block.push_back("<div class=\"que\"><span class=\"cpos\">" + EscapeHtml(note.time) +
                      "</span><br />" + ReplaceAll(EscapeHtml(note.text), "\n", "<br />") +
                      "</div><br />");
    }
  }
  if (!added.photos.empty()) {
    block.push_back("<p><strong>" + EscapeHtml(words.photos) + ":</strong></p>");
    for (const std::string& photo : added.photos) {
      block.push_back("<div style=\"page-break-inside:avoid\"><img src=\"" +
                      PictureReference(photo_folder + photo) +
                      "\" style=\"max-width:100%; max-height:240mm\" alt=\"" + EscapeHtml(photo) +
                      "\" /></div><br />");
    }
  }
  if (block.empty()) return block;
  block.insert(block.begin(), "<hr /><div class=\"cp0\">");
  block.push_back("</div>");
  return block;
}

}  // namespace sibylon
