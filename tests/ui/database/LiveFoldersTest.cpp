// Live folders, sync conflicts and backups through the main window: what arrives in the data
// folders shows without a click, a sync tool's conflict copy is one marked entry, and a backup
// restores the folder as it was, while a hostile archive changes nothing.

#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "archive/StoredZip.h"
#include "base/TextLines.h"
#include "srml/ReadingAdditions.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "support/TestTrash.h"
#include "ui/database/ConflictDialog.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/widgets/ConflictMarks.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;
using test::Items;

namespace {

QByteArray Reading(const QByteArray& person) {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
         "[/SPREAD]\r\n[PERSON]\r\n" +
         person +
         "\r\n[/PERSON]\r\n[DATETIME]\r\n2026-12-12, 10-10\r\n[/DATETIME]\r\n[QUESTION]\r\n"
         "[/QUESTION]\r\n[CARDS]\r\n1\r\n[/CARDS]\r\n[FORTUNE]\r\n16\r\n[/FORTUNE]\r\n"
         "[MIRRORS]\r\nreversed\r\n[/MIRRORS]\r\n[COMMENTS]\r\n[/COMMENTS]\r\n[/SRML]\r\n";
}

// The reading with a note added after the deal.
QByteArray WithNote(const QByteArray& person, const QByteArray& id, const QByteArray& text) {
  QByteArray bytes = Reading(person);
  bytes.insert(bytes.lastIndexOf("[/SRML]"), "[NOTE ID=\"" + id + "\"]\r\n2026-12-12 10:00:00\r\n" +
                                                 text + "\r\n[/NOTE ID=\"" + id + "\"]\r\n");
  return bytes;
}

// The reading with its added sections `added` (each "[NAME]\r\n...[/NAME]\r\n").
QByteArray WithAdded(QByteArray bytes, const QByteArray& added) {
  bytes.insert(bytes.lastIndexOf("[/SRML]"), added);
  return bytes;
}

QByteArray OutcomeSection(const QByteArray& word) {
  return "[OUTCOME]\r\n" + word + "\r\n[/OUTCOME]\r\n";
}

QStringList NoteTexts(const QByteArray& bytes) {
  QStringList texts;
  for (const ReadingNote& note : ReadAdditions(SplitLines(bytes.toStdString())).notes) {
    texts << QString::fromStdString(note.text);
  }
  texts.sort();
  return texts;
}

}  // namespace

class LiveFoldersTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  QListWidget* list_ = nullptr;
  test::TestTrash trash_;

  // Arrives as a sync tool delivers: a hidden temporary file, renamed into place.
  void Arrive(const QString& name, const QByteArray& bytes) {
    const QString temp = ".syncthing." + name + ".tmp";
    app_->Write("database/" + temp, bytes);
    QVERIFY(QDir(app_->Path("database")).rename(temp, name));
  }

  // Back up and restore run on worker threads behind a box over the window, one step after the
  // other: they are done once no box is shown.
  bool BackupDone() const {
    for (const QDialog* box : window_->findChildren<QDialog*>("BackupProgress")) {
      if (box->isVisible()) return false;
    }
    return true;
  }

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_ = std::make_unique<test::TestAppFolder>("basic");
    for (const char* name : {"Anna", "Boris", "Vera"}) {
      app_->Write(QStringLiteral("database/%1.srml").arg(name), Reading(name));
    }
    app_->Write("database/Vera (conflicted copy 2026-12-12 101010).srml", Reading("Vera"));
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    list_ = Find<QListWidget>(*window_, "FileListBox1");
    Find<QTabWidget>(*window_, "PageControl1")->setCurrentIndex(MainWindow::kDatabase);
    // Marked from the start; no longer once the copy is gone.
    QCOMPARE(Items(list_), QStringList({"Anna", "Boris", "Vera"}));
    const auto vera_marked = [this] {
      return list_->findItems("Vera", Qt::MatchExactly)
          .first()
          ->data(DatabasePage::kConflictRole)
          .toBool();
    };
    QVERIFY(vera_marked());
    app_->Remove("database/Vera (conflicted copy 2026-12-12 101010).srml");
    QTRY_VERIFY_WITH_TIMEOUT(!vera_marked(), 1000);
  }
  void cleanupTestCase() { window_.reset(); }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    MessageBox::TakeAskedQuestions();
  }

  void ArrivalsShowWithoutAClickAndKeepTheSelection() {
    list_->setCurrentRow(1);  // Boris
    app_->Write("database/~Lock.srml", "an office program's");
    app_->Write("database/.~lock.Anna.srml#", "an office program's");
    Arrive("Ada.srml", Reading("Ada"));
    QTRY_COMPARE_WITH_TIMEOUT(Items(list_), QStringList({"Ada", "Anna", "Boris", "Vera"}), 1000);
    QCOMPARE(list_->currentItem()->text(), QString("Boris"));
    app_->Remove("database/Boris.srml");
    QTRY_COMPARE_WITH_TIMEOUT(Items(list_), QStringList({"Ada", "Anna", "Vera"}), 1000);
    // The row of the reading that went stays selected: the next one is there now.
    QCOMPARE(list_->currentItem()->text(), QString("Vera"));
  }

  void AConflictCopyIsOneReadingMarkedConflict() {
    Arrive("Anna.sync-conflict-20261212-101010-ABCDEFG.srml", Reading("Anna, the other"));
    QTRY_VERIFY_WITH_TIMEOUT(list_->findItems("Anna", Qt::MatchExactly)
                                 .first()
                                 ->data(DatabasePage::kConflictRole)
                                 .toBool(),
                             1000);
    QCOMPARE(Items(list_), QStringList({"Ada", "Anna", "Vera"}));
    const QListWidgetItem* anna = list_->findItems("Anna", Qt::MatchExactly).first();
    QVERIFY(!anna->icon().isNull());
    QCOMPARE(anna->data(Qt::AccessibleTextRole).toString(), QString("Anna, Conflict"));

    // The Journal: one row for Anna, its file marked.
    Find<QTabWidget>(*window_, "PageControl1")->setCurrentIndex(MainWindow::kJournal);
    auto* journal = Find<QTableView>(*window_, "JournalList");
    QTRY_COMPARE(journal->model()->rowCount(), 3);
    QStringList files;
    for (int row = 0; row < 3; ++row) {
      files << journal->model()->index(row, journal->model()->columnCount() - 1).data().toString();
    }
    files.sort();
    QCOMPARE(files, QStringList({"Ada.srml", "Conflict: Anna.srml", "Vera.srml"}));
    // Arriving while the Journal is open, it shows there within the second.
    Arrive("Gleb.srml", Reading("Gleb"));
    QTRY_COMPARE_WITH_TIMEOUT(journal->model()->rowCount(), 4, 1000);
    Find<QTabWidget>(*window_, "PageControl1")->setCurrentIndex(MainWindow::kDatabase);
  }

  // The other version kept: its bytes under the reading's name, the version replaced and the copy
  // in the trash; cancelled, nothing changes.
  void ResolvingKeepsOneVersionAndTrashesTheOther() {
    const QString copy = "database/Anna.sync-conflict-20261212-101010-ABCDEFG.srml";
    list_->setCurrentItem(list_->findItems("Anna", Qt::MatchExactly).first());
    auto* resolve = Find<QPushButton>(*window_, "ButtonResolveConflict");
    QVERIFY(resolve->isEnabled());
    ConflictDialog::SetNextChoice(ConflictDialog::kCancel);
    Click(*window_, "ButtonResolveConflict");
    QVERIFY(QFile::exists(app_->Path(copy)));

    // A desktop without a trash: nothing is moved (neither into a trash made in the current
    // folder), the user is told, and the reading stays in conflict.
    trash_.Remove();
    for (const auto choice : {ConflictDialog::kKeepFile, ConflictDialog::kKeepCopy}) {
      ConflictDialog::SetNextChoice(choice);
      Click(*window_, "ButtonResolveConflict");
      const QStringList errors = MessageBox::TakeShownErrors();
      QCOMPARE(errors.size(), 1);
      QVERIFY2(errors.first().contains("Cannot move"), qPrintable(errors.first()));
      QVERIFY(QFile::exists(app_->Path(copy)));
      QCOMPARE(app_->Read("database/Anna.srml"), Reading("Anna"));
      QCOMPARE(QDir::current().entryList({".Trash*"}, QDir::AllEntries | QDir::Hidden),
               QStringList());
    }
    trash_.Restore();

    ConflictDialog::SetNextChoice(ConflictDialog::kKeepCopy);
    Click(*window_, "ButtonResolveConflict");
    QCOMPARE(app_->Read("database/Anna.srml"), Reading("Anna, the other"));
    QVERIFY(!QFile::exists(app_->Path(copy)));
    QVERIFY(!list_->findItems("Anna", Qt::MatchExactly)
                 .first()
                 ->data(DatabasePage::kConflictRole)
                 .toBool());
    QVERIFY(!resolve->isEnabled());
    QDir trash(trash_.Folder() + "/files");
    QCOMPARE(trash.entryList(QDir::Files).size(), 2);
  }

  // Two versions of a reading side by side as fields, the fields that differ marked (in colours
  // readable on a light and a dark palette, and in words), the files' lines one click away; a
  // version that is no reading is shown as lines only.
  void TheConflictDialogComparesTwoReadingsFieldByField() {
    const QByteArray file =
        WithAdded(WithNote("Vera", "a1", "Written on A."),
                  OutcomeSection("came true") + "[TAGS]\r\nwork\r\n[/TAGS]\r\n");
    const QByteArray copy = WithAdded(WithNote("Vera", "a1", "Written on A."),
                                      OutcomeSection("did not") + "[RATING]\r\n4\r\n[/RATING]\r\n");
    std::vector<std::string> titles(78);
    for (std::size_t card = 0; card < titles.size(); ++card)
      titles[card] = "Card " + std::to_string(card);
    for (const bool dark : {false, true}) {
      const QPalette before = QApplication::palette();
      if (dark) {
        QPalette palette = before;
        palette.setColor(QPalette::Base, QColor(0x1f, 0x1f, 0x22));
        palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
        QApplication::setPalette(palette);
      }
      ConflictDialog dialog("Resolve Conflict", "Vera.srml", file.toStdString(),
                            "Vera.sync-conflict-1.srml", copy.toStdString(), true, nullptr, titles);
      QApplication::setPalette(before);
      auto* fields = Find<QTableWidget>(dialog, "ConflictFields");
      QMap<QString, QStringList> rows;  // field: this version, other version, "differs"
      for (int row = 0; row < fields->rowCount(); ++row) {
        const QString name = fields->verticalHeaderItem(row)->text();
        const QTableWidgetItem* ours = fields->item(row, 0);
        const QTableWidgetItem* theirs = fields->item(row, 1);
        const bool differs = name.endsWith(" (differs)");
        rows[name.chopped(differs ? 10 : 0)] = {ours->text(), theirs->text(),
                                                differs ? "differs" : ""};
        if (!differs) continue;
        // The marked text stands out from its mark on either palette.
        const int contrast = std::abs(ours->background().color().lightness() -
                                      ours->foreground().color().lightness());
        QVERIFY2(contrast > 120, qPrintable(name));
        QCOMPARE(ours->background().color().lightness() < 128, dark);  // no glare on dark
        QCOMPARE(ours->font().bold(), true);
      }
      QCOMPARE(rows.value("Person"), QStringList({"Vera", "Vera", ""}));
      QCOMPARE(rows.value("Outcome"), QStringList({"Came true", "Did not", "differs"}));
      QCOMPARE(rows.value("How it landed"), QStringList({"Not rated", "4", "differs"}));
      QCOMPARE(rows.value("Tags"), QStringList({"work", "", "differs"}));
      QCOMPARE(rows.value("Notes"), QStringList({"2026-12-12 10:00  Written on A.",
                                                 "2026-12-12 10:00  Written on A.", ""}));
      const QStringList cards = rows.value("Cards");
      QVERIFY2(cards.size() == 3 && cards[0].startsWith("Card ") && cards[2].isEmpty(),
               qPrintable(cards.join('|')));
      // The raw text one click away, and back.
      auto* views = Find<QStackedWidget>(dialog, "ConflictViews");
      QCOMPARE(views->currentWidget(), fields);
      auto* raw = Find<QPushButton>(dialog, "ButtonConflictRawText");
      raw->click();
      QVERIFY(views->currentWidget()->isAncestorOf(Find<QWidget>(dialog, "ConflictThisVersion")));
      raw->click();
      QCOMPARE(views->currentWidget(), fields);
    }
    // The other version is no reading: its lines, no fields.
    ConflictDialog lines("Resolve Conflict", "Vera.srml", file.toStdString(), "Vera (2).srml",
                         "no reading\r\n", true);
    QVERIFY(lines.findChild<QTableWidget*>("ConflictFields") == nullptr);
    QVERIFY(lines.findChild<QPushButton*>("ButtonConflictRawText") == nullptr);
    QVERIFY(Find<QWidget>(lines, "ConflictOtherVersion") != nullptr);
  }

  // Merged from the Journal's row: the file holds the notes of both versions, and where each set
  // an outcome of its own, the file's outcome and a note of the other's; the copy is in the
  // trash, and the row is no longer marked.
  void MergingBothFromTheJournalKeepsTheNotesOfEach() {
    const QString copy = "database/Vera.sync-conflict-20261212-111111-ABCDEFG.srml";
    app_->Write("database/Vera.srml",
                WithAdded(WithNote("Vera", "a1", "Written on A."), OutcomeSection("came true")));
    Arrive(copy.mid(9),
           WithAdded(WithNote("Vera", "b1", "Written on B."), OutcomeSection("did not")));
    auto* tabs = Find<QTabWidget>(*window_, "PageControl1");
    tabs->setCurrentIndex(MainWindow::kJournal);
    auto* journal = window_->findChild<JournalPage*>();
    auto* resolve = Find<QPushButton>(*window_, "JournalResolveConflict");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          journal->SelectFile("Vera.srml");
          return resolve->isVisible();
        }(),
        2000);
    journal->SelectFile("Ada.srml");
    QVERIFY(!resolve->isVisible());  // offered on a row in conflict only
    journal->SelectFile("Vera.srml");
    ConflictDialog::SetNextChoice(ConflictDialog::kMerge);
    Click(*window_, "JournalResolveConflict");
    const QByteArray merged = app_->Read("database/Vera.srml");
    QCOMPARE(NoteTexts(merged), QStringList({"Outcome on the other machine: did not",
                                             "Written on A.", "Written on B."}));
    QCOMPARE(ReadAdditions(SplitLines(merged.toStdString())).outcome, Outcome::kCameTrue);
    QVERIFY(merged.startsWith(Reading("Vera").chopped(int(sizeof("[/SRML]\r\n")) - 1)));
    QVERIFY(!QFile::exists(app_->Path(copy)));
    QCOMPARE(QDir(trash_.Folder() + "/files").entryList(QDir::Files).size(), 3);
    QCOMPARE(journal->SelectedFile(), std::string("Vera.srml"));
    QVERIFY(!resolve->isVisible());
    tabs->setCurrentIndex(MainWindow::kDatabase);
    QVERIFY(!list_->findItems("Vera", Qt::MatchExactly)
                 .first()
                 ->data(DatabasePage::kConflictRole)
                 .toBool());
  }

  // What a sync partner can put beside a reading: a conflict copy that is a link to a private
  // file is offered as no version (nor listed); a copy that is no reading is never kept in the
  // reading's place.
  void AConflictCopyThatIsALinkOrNoReadingIsNotKept() {
    const QString link = "database/Ada.sync-conflict-20261212-121212-LINKAAA.srml";
    app_->Write("private.srml", Reading("Private"));
    QVERIFY(QFile::link(app_->Path("private.srml"), app_->Path(link)));
    const auto ada_marked = [this] {
      return list_->findItems("Ada", Qt::MatchExactly)
          .first()
          ->data(DatabasePage::kConflictRole)
          .toBool();
    };
    Arrive("Zed.srml", Reading("Zed"));  // the list is read again after the link came
    QTRY_VERIFY_WITH_TIMEOUT(Items(list_).contains("Zed"), 1000);
    QVERIFY(!ada_marked());
    QVERIFY(!Items(list_).join(",").contains("sync-conflict"));

    const QString junk = "database/Ada.sync-conflict-20261212-131313-JUNKAAA.srml";
    Arrive(junk.mid(9), "no reading at all\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(ada_marked(), 1000);
    list_->setCurrentItem(list_->findItems("Ada", Qt::MatchExactly).first());
    ConflictDialog::SetNextChoice(ConflictDialog::kKeepCopy);
    Click(*window_, "ButtonResolveConflict");
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("is no reading"), qPrintable(errors.first()));
    QCOMPARE(app_->Read("database/Ada.srml"), Reading("Ada"));
    QVERIFY(QFile::exists(app_->Path(junk)));
    // Kept as it is, the copy goes; the link stays where the partner put it, offered as nothing.
    ConflictDialog::SetNextChoice(ConflictDialog::kKeepFile);
    Click(*window_, "ButtonResolveConflict");
    QVERIFY(!QFile::exists(app_->Path(junk)));
    QCOMPARE(app_->Read("database/Ada.srml"), Reading("Ada"));
    QTRY_VERIFY_WITH_TIMEOUT(!ada_marked(), 1000);
    app_->Remove(link);
    app_->Remove("database/Zed.srml");
    QTRY_VERIFY_WITH_TIMEOUT(!Items(list_).contains("Zed"), 1000);
  }

  // A photo that a sync tool brings after its reading (into a photo folder that did not exist yet)
  // shows in the Journal's pane without a click.
  void APhotoArrivingAfterItsReadingShows() {
    QByteArray reading = Reading("Pia");
    reading.insert(reading.lastIndexOf("[/SRML]"), "[PHOTOS]\r\ncup.png\r\n[/PHOTOS]\r\n");
    Arrive("Pia.srml", reading);
    auto* tabs = Find<QTabWidget>(*window_, "PageControl1");
    tabs->setCurrentIndex(MainWindow::kJournal);
    auto* journal = window_->findChild<JournalPage*>();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          journal->SelectFile("Pia.srml");
          return journal->SelectedFile() == "Pia.srml";
        }(),
        2000);
    // The Journal's pane (the Reading page has one of its own).
    auto* photos = journal->Pane()->findChild<QListWidget*>("JournalPhotos");
    QVERIFY(photos);
    QCOMPARE(photos->count(), 1);
    QVERIFY(photos->item(0)->icon().pixmap(16).isNull());  // not there yet

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    QVERIFY(QDir().mkpath(app_->Path("database/photos/Pia.srml")));
    app_->Write("database/photos/Pia.srml/.syncthing.cup.png.tmp", png);
    QVERIFY(
        QDir(app_->Path("database/photos/Pia.srml")).rename(".syncthing.cup.png.tmp", "cup.png"));
    QTRY_VERIFY_WITH_TIMEOUT(photos->count() == 1 && !photos->item(0)->icon().pixmap(16).isNull(),
                             1500);
    tabs->setCurrentIndex(MainWindow::kDatabase);
  }

  // A spread and a description set in two versions: one entry each, marked in its list, resolved
  // from the list's context menu; the version not kept goes to the trash and the mark goes.
  void ASpreadAndADescriptionSetInConflictAreMarkedAndResolved() {
    struct Case {
      const char* list;
      const char* action;
      QString file;
      QString copy;
      ConflictDialog::Choice choice;
    };
    const Case cases[] = {
        {"ListBox3", "ResolveSpreadConflict", "spreads/One Card.srml",
         "spreads/One Card.sync-conflict-20261212-101010-ABCDEFG.srml", ConflictDialog::kKeepCopy},
        {"LBCDE", "ResolveDescriptionSetConflict", "descriptions/Custom.srml",
         "descriptions/Custom (conflicted copy 2026-12-12 101010).srml", ConflictDialog::kKeepFile},
    };
    QDir trash(trash_.Folder() + "/files");
    for (const Case& c : cases) {
      const QString entry = QFileInfo(c.file).completeBaseName();
      auto* list = Find<QListWidget>(*window_, c.list);
      const QStringList before = Items(list);
      const QByteArray file_bytes = app_->Read(c.file);
      const QByteArray copy_bytes = file_bytes + "\r\n";
      const auto marked = [&] {
        const auto found = list->findItems(entry, Qt::MatchExactly);
        return !found.isEmpty() && found.first()->data(ConflictMarks::kConflictRole).toBool();
      };
      app_->Write(c.copy, copy_bytes);
      QTRY_VERIFY2_WITH_TIMEOUT(marked(), c.list, 1000);
      QCOMPARE(Items(list), before);  // one entry, the copy not listed
      const QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).first();
      QVERIFY(!item->icon().isNull());
      QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), entry + ", Conflict");
      list->setCurrentItem(list->findItems(entry, Qt::MatchExactly).first());
      const int trashed = trash.entryList(QDir::Files).size();
      ConflictDialog::SetNextChoice(c.choice);
      Find<QAction>(*window_, c.action)->trigger();
      QCOMPARE(app_->Read(c.file), c.choice == ConflictDialog::kKeepCopy ? copy_bytes : file_bytes);
      QVERIFY(!QFile::exists(app_->Path(c.copy)));
      QCOMPARE(trash.entryList(QDir::Files).size(),
               trashed + (c.choice == ConflictDialog::kKeepCopy ? 2 : 1));
      QVERIFY(!marked());
      QCOMPARE(Items(list), before);
      QCOMPARE(list->currentItem()->text(), entry);  // still chosen
    }
  }

  void ABackUpRestoresTheFolderAsItWas() {
    QTemporaryDir out;
    const QString archive = out.filePath("backup.zip");
    // From the File menu, as from the button.
    FileDialog::SetNextFileName(archive);
    Find<QAction>(*window_, "ActionBackUp")->trigger();
    // The command returned at once: the window's thread waits in no loop of its own, the box
    // stays until the result arrives through the event loop.
    QVERIFY(!BackupDone());
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(), 10000);
    QVERIFY(QFile::exists(archive));
    const QStringList before = Items(list_);
    const QByteArray gleb = app_->Read("database/Gleb.srml");

    app_->Remove("database/Gleb.srml");
    Arrive("Later.srml", Reading("Later"));
    QTRY_VERIFY_WITH_TIMEOUT(Items(list_).contains("Later"), 1000);

    // Said No: nothing changes.
    FileDialog::SetNextFileName(archive);
    MessageBox::SetNextAnswer(QMessageBox::No);
    Click(*window_, "ButtonRestore");
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(), 10000);
    const QStringList asked = MessageBox::TakeAskedQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY(Items(list_).contains("Later"));
    // The safety backup was written before the question, which names it; it stays.
    const QStringList zips_after_no = QDir(out.path()).entryList({"*.zip"}, QDir::Files);
    QCOMPARE(zips_after_no.size(), 2);
    for (const QString& zip : zips_after_no) {
      if (zip != "backup.zip") QVERIFY2(asked.first().contains(zip), qPrintable(asked.first()));
    }

    FileDialog::SetNextFileName(archive);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(*window_, "ButtonRestore");
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(), 10000);
    QCOMPARE(Items(list_), before);
    QCOMPARE(app_->Read("database/Gleb.srml"), gleb);
    // A second safety backup lies beside the archive, the first one kept.
    QCOMPARE(QDir(out.path()).entryList({"*.zip"}, QDir::Files).size(), 3);

    // A hostile archive: refused with its reason, nothing changed.
    const QString hostile = out.filePath("hostile.zip");
    {
      QFile file(hostile);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(StoredZip({{"../../escape.srml", "x"}})));
    }
    FileDialog::SetNextFileName(hostile);
    Click(*window_, "ButtonRestore");
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(), 10000);
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("goes up out of its folder"), qPrintable(errors.first()));
    QCOMPARE(Items(list_), before);
    QVERIFY(!QFile::exists(out.filePath("../escape.srml")));
  }
};

QTEST_MAIN(LiveFoldersTest)
#include "LiveFoldersTest.moc"
