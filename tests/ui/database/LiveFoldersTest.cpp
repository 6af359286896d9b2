// Live folders, sync conflicts and backups through the main window: what arrives in the data
// folders shows without a click, a sync tool's conflict copy is one marked entry, and a backup
// restores the folder as it was, while a hostile archive changes nothing.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "archive/StoredZip.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/database/ConflictDialog.h"
#include "ui/database/DatabasePage.h"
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

}  // namespace

class LiveFoldersTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  QListWidget* list_ = nullptr;
  QTemporaryDir trash_;

  // Arrives as a sync tool delivers: a hidden temporary file, renamed into place.
  void Arrive(const QString& name, const QByteArray& bytes) {
    const QString temp = ".syncthing." + name + ".tmp";
    app_->Write("database/" + temp, bytes);
    QVERIFY(QDir(app_->Path("database")).rename(temp, name));
  }

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    // The desktop's trash of this test only.
    qputenv("XDG_DATA_HOME", trash_.path().toLocal8Bit());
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

    ConflictDialog::SetNextChoice(ConflictDialog::kKeepCopy);
    Click(*window_, "ButtonResolveConflict");
    QCOMPARE(app_->Read("database/Anna.srml"), Reading("Anna, the other"));
    QVERIFY(!QFile::exists(app_->Path(copy)));
    QVERIFY(!list_->findItems("Anna", Qt::MatchExactly)
                 .first()
                 ->data(DatabasePage::kConflictRole)
                 .toBool());
    QVERIFY(!resolve->isEnabled());
    QDir trash(trash_.filePath("Trash/files"));
    QCOMPARE(trash.entryList(QDir::Files).size(), 2);
  }

  void ABackUpRestoresTheFolderAsItWas() {
    QTemporaryDir out;
    const QString archive = out.filePath("backup.zip");
    // From the File menu, as from the button.
    FileDialog::SetNextFileName(archive);
    Find<QAction>(*window_, "ActionBackUp")->trigger();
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
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QVERIFY(Items(list_).contains("Later"));

    FileDialog::SetNextFileName(archive);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(*window_, "ButtonRestore");
    QCOMPARE(Items(list_), before);
    QCOMPARE(app_->Read("database/Gleb.srml"), gleb);
    // The safety backup lies beside the archive.
    QCOMPARE(QDir(out.path()).entryList({"*.zip"}, QDir::Files).size(), 2);

    // A hostile archive: refused with its reason, nothing changed.
    const QString hostile = out.filePath("hostile.zip");
    {
      QFile file(hostile);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(StoredZip({{"../../escape.srml", "x"}})));
    }
    FileDialog::SetNextFileName(hostile);
    Click(*window_, "ButtonRestore");
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("goes up out of its folder"), qPrintable(errors.first()));
    QCOMPARE(Items(list_), before);
    QVERIFY(!QFile::exists(out.filePath("../escape.srml")));
  }
};

QTEST_MAIN(LiveFoldersTest)
#include "LiveFoldersTest.moc"
