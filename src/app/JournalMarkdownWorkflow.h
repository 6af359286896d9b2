#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace sibylon {

// "Export Markdown…" of the Journal page: the readings shown, one note file each (ReadingMarkdown)
// in a folder the user picks, written on a worker thread with progress. A reading keeps its note's
// file name, so exporting into the same folder again updates the notes in place; a note that
// would be written as it is already is left untouched.
class JournalMarkdownWorkflow : public QObject {
  Q_OBJECT

 public:
  // `folder`: the database folder, with its trailing separator; `titles` gives the card titles of
  // this moment.
  JournalMarkdownWorkflow(QWidget* window, std::string folder,
                          std::function<std::vector<std::string>()> titles);

  // Asks for the folder and writes the notes of `files` (names in the database folder) into it.
  void Export(const std::vector<std::string>& files);
  // The same into `target`, without asking.
  void ExportTo(const std::vector<std::string>& files, const QString& target);

 signals:
  // The notes were written (`written` of them changed, `unchanged` left as they were).
  void Exported(int written, int unchanged);

 private:
  QWidget* window_;
  std::string folder_;
  std::function<std::vector<std::string>()> titles_;
};

}  // namespace sibylon
