#include "reading/AdditionsBlock.h"

#include <sys/stat.h>

#include <cstdint>

#include "base/TextReplace.h"
#include "reading/RenderReading.h"

namespace sibylon {
namespace {

std::string Field(const std::string& word, const std::string& value) {
  return "<b>" + EscapeHtml(word) + ":</b> " + EscapeHtml(value) + "<br />";
}

// Whether `path` is itself no symbolic link and is of the kind `kind` (S_IFREG, S_IFDIR).
bool IsOwn(const std::string& path, mode_t kind, struct stat* info) {
  return ::lstat(path.c_str(), info) == 0 && (info->st_mode & S_IFMT) == kind;
}

// The photos that go into the page: regular files of at most kMaxPhotoBytes in the photo folder
// itself, as the journal shows them. The page's viewer would follow a link out of the folder
// (another machine's reading may name one) or wait on a FIFO for ever.
std::vector<std::string> PlainPhotos(const std::vector<std::string>& photos,
                                     const std::string& photo_folder) {
  std::vector<std::string> plain;
  if (photos.empty() || !photo_folder.ends_with('/')) return plain;
  struct stat info {};
  const std::string folder = photo_folder.substr(0, photo_folder.size() - 1);
  const std::string parent = folder.substr(0, folder.rfind('/'));
  if (!IsOwn(folder, S_IFDIR, &info) || !IsOwn(parent, S_IFDIR, &info)) return plain;
  for (const std::string& photo : photos) {
    if (IsPhotoName(photo) && IsOwn(photo_folder + photo, S_IFREG, &info) &&
        static_cast<std::uint64_t>(info.st_size) <= kMaxPhotoBytes) {
      plain.push_back(photo);
    }
  }
  return plain;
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
  if (const std::vector<std::string> photos = PlainPhotos(added.photos, photo_folder);
      !photos.empty()) {
    block.push_back("<p><strong>" + EscapeHtml(words.photos) + ":</strong></p>");
    for (const std::string& photo : photos) {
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
