// The program on machine B while Syncthing keeps B's `database` folder and machine A's the same
// (started by TwoMachinesTest.sh, which gives SYNC_WORK and SYNC_CONTROL): a reading saved on A
// shows in B's open Journal; a note added to one reading on A and on B while they are apart makes
// a conflict that B shows as one reading, and resolving it keeps both notes, on both machines.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "srml/ReadingAdditions.h"
#include "support/Controls.h"
#include "support/TestTrash.h"
#include "ui/database/ConflictDialog.h"
#include "ui/database/JournalPage.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Find;

namespace {

const QString kWork = qEnvironmentVariable("SYNC_WORK");

QString Side(const char* side, const QString& relative) {
  return kWork + "/" + side + "/" + relative;
}

// One harness function on the running pair ("PauseDevice a"); fails the test when it fails.
bool Syncthings(const QStringList& call) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QStringLiteral("bash"), QStringList{qEnvironmentVariable("SYNC_CONTROL")} + call);
  return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// Written as the program writes: a temporary file renamed over the name.
void WriteAtomically(const QString& path, const QByteArray& bytes) {
  SaveToFile(path.toStdString(), bytes.toStdString());
}

// The reading with a note of the user's, as the journal writes it.
QByteArray WithNote(const QByteArray& reading, const QByteArray& id, const QByteArray& text) {
  QByteArray with = reading;
  with.replace("[/SRML]\r\n", "[NOTE ID=\"" + id + "\"]\r\n2026-12-12 11:00:00\r\n" + text +
                                  "\r\n[/NOTE ID=\"" + id + "\"]\r\n[/SRML]\r\n");
  return with;
}

QByteArray Reading() {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
         "[/SPREAD]\r\n[PERSON]\r\nAnna\r\n[/PERSON]\r\n[DATETIME]\r\n2026-12-12, 10-10\r\n"
         "[/DATETIME]\r\n[QUESTION]\r\nWhat now?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n1\r\n"
         "[/CARDS]\r\n[FORTUNE]\r\n16\r\n[/FORTUNE]\r\n[MIRRORS]\r\nreversed\r\n[/MIRRORS]\r\n"
         "[COMMENTS]\r\n[/COMMENTS]\r\n[/SRML]\r\n";
}

}  // namespace

class TwoMachinesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  test::TestTrash trash_;

 private slots:
  void initTestCase() {
    QVERIFY2(!kWork.isEmpty(), "run by tests/sync/TwoMachinesTest.sh");
    MessageBox::SetTestMode(true);
    window_ = std::make_unique<MainWindow>(AppFolder((kWork + "/B/").toStdString()));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Find<QTabWidget>(*window_, "PageControl1")->setCurrentIndex(MainWindow::kJournal);
  }
  void cleanupTestCase() { window_.reset(); }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  void AReadingSavedOnAShowsInBsOpenJournal() {
    auto* rows = Find<QTableView>(*window_, "JournalList")->model();
    QCOMPARE(rows->rowCount(), 0);
    QElapsedTimer clock;
    clock.start();
    WriteAtomically(Side("A", "database/Keep.srml"), Reading());
    // Syncthing's watcher (1 s here) and the transfer, then the program's own part.
    QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 1, 30000);
    qInfo("saved on A, shown in B's Journal after %lld ms", clock.elapsed());
    QVERIFY(Syncthings({"WaitInSync", "30"}));
  }

  // Apart, each machine adds a note of its own to the reading (B's later); together again, the
  // engine keeps B's under the name and A's as a conflict copy, and B's Journal shows one reading,
  // marked.
  void NotesAddedOnBothWhileApartAreOneConflictedReading() {
    QVERIFY(Syncthings({"PauseDevice", "a"}));
    QVERIFY(Syncthings({"WaitDisconnected", "30"}));
    const QByteArray on_a = WithNote(Reading(), "a1", "Seen on A.");
    const QByteArray on_b = WithNote(Reading(), "b1", "Seen on B, a little longer.");
    WriteAtomically(Side("A", "database/Keep.srml"), on_a);
    WriteAtomically(Side("B", "database/Keep.srml"), on_b);
    QFile b_file(Side("B", "database/Keep.srml"));
    QVERIFY(b_file.open(QIODevice::ReadWrite));
    QVERIFY(b_file.setFileTime(QDateTime::currentDateTime().addSecs(10),
                               QFileDevice::FileModificationTime));
    b_file.close();
    QVERIFY(Syncthings({"Rescan", "a"}));
    QVERIFY(Syncthings({"Rescan", "b"}));
    QVERIFY(Syncthings({"ResumeDevice", "a"}));
    QVERIFY(Syncthings({"WaitConflict", "b", "Keep.srml", "60"}));

    auto* rows = Find<QTableView>(*window_, "JournalList")->model();
    const int file_column = rows->columnCount() - 1;
    QTRY_VERIFY_WITH_TIMEOUT(
        rows->rowCount() == 1 &&
            rows->index(0, file_column).data().toString() == "Conflict: Keep.srml",
        5000);
    const QStringList copies =
        QDir(Side("B", "database")).entryList({"Keep.sync-conflict-*.srml"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile copy(Side("B", "database/" + copies.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), on_a);  // the note that lost the name is kept in the copy
  }

  // "Merge Both" on B's conflicted row: B's file holds both notes, the copy is in B's trash, and
  // the engine brings the merged file to A and takes the copy away there too.
  void ResolvingWithMergeBothKeepsBothNotesOnBothMachines() {
    const QStringList copies =
        QDir(Side("B", "database")).entryList({"Keep.sync-conflict-*.srml"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    auto* journal = window_->findChild<JournalPage*>();
    journal->SelectFile("Keep.srml");
    auto* resolve = Find<QPushButton>(*window_, "JournalResolveConflict");
    QVERIFY(resolve->isVisible());
    // What A holds before: read now, since the engine may bring the merged file over within a
    // second of its writing (it watches the folder).
    QByteArray before_on_a;
    {
      QFile on_a(Side("A", "database/Keep.srml"));
      QVERIFY(on_a.open(QIODevice::ReadOnly));
      before_on_a = on_a.readAll();
    }
    ConflictDialog::SetNextChoice(ConflictDialog::kMerge);
    test::Click(*window_, "JournalResolveConflict");

    QFile merged(Side("B", "database/Keep.srml"));
    QVERIFY(merged.open(QIODevice::ReadOnly));
    const QByteArray bytes = merged.readAll();
    QStringList notes;
    for (const ReadingNote& note : ReadAdditions(SplitLines(bytes.toStdString())).notes) {
      notes << QString::fromStdString(note.text);
    }
    notes.sort();
    QCOMPARE(notes, QStringList({"Seen on A.", "Seen on B, a little longer."}));
    QVERIFY(!QFile::exists(Side("B", "database/" + copies.first())));
    QVERIFY(QFile::exists(QDir(trash_.Folder() + "/files").filePath(copies.first())));
    QVERIFY(!resolve->isVisible());

    // A did not hold the merged reading: what follows is the engine's delivery.
    QVERIFY(before_on_a != bytes);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Syncthings({"Rescan", "b"}));
    QVERIFY(Syncthings({"WaitFile", "a", "Keep.srml", "60", Side("B", "database/Keep.srml")}));
    QVERIFY(Syncthings({"WaitGone", "a", copies.first(), "60"}));
    qInfo("merged on B, the same on A after %lld ms", clock.elapsed());
  }
};

QTEST_MAIN(TwoMachinesTest)
#include "TwoMachinesTest.moc"
