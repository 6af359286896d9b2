// The Database list over the folder's list of readings: the rows follow a file that came, went or
// was renamed one by one (never the whole list anew), the program's own writes are not listed
// twice, and readings go to the desktop's trash in one batch, each with its photos and its note,
// and come back on Undo.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>
#include <string>
#include <vector>

#include "database/ReadingPhotos.h"
#include "database/ReadingsDatabase.h"
#include "support/Controls.h"
#include "support/TestTrash.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/ReadingEdits.h"
#include "ui/services/ReadingsList.h"
#include "ui/widgets/ConflictMarks.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Trash.h"

using namespace sibylon;
using test::Find;
using test::Items;

namespace {

// A database folder shown by a Database page through its list, and the signals of the list's rows.
struct ShownFolder {
  QTemporaryDir dir;
  std::string folder = dir.path().toStdString() + "/";
  ReadingsList list{folder};
  DatabasePage page;
  QListWidget* rows = Find<QListWidget>(page, "FileListBox1");
  QSignalSpy resets{rows->model(), &QAbstractItemModel::modelReset};
  QSignalSpy inserted{rows->model(), &QAbstractItemModel::rowsInserted};
  QSignalSpy removed{rows->model(), &QAbstractItemModel::rowsRemoved};

  ShownFolder() {
    QObject::connect(&list, &ReadingsList::Changed, &page,
                     [this](const ReadingsListChange& change) { page.Follow(list, change); });
  }
  void Write(const std::string& file, const QByteArray& bytes = "[SRML]\r\n") const {
    QFile out(QString::fromStdString(folder + file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  void Remove(const std::string& file) const {
    QVERIFY(QFile::remove(QString::fromStdString(folder + file)));
  }
  void Rename(const std::string& from, const std::string& to) const {
    QVERIFY(
        QFile::rename(QString::fromStdString(folder + from), QString::fromStdString(folder + to)));
  }
  void ClearSpies() {
    resets.clear();
    inserted.clear();
    removed.clear();
  }
  // The rows as a listing of the whole folder would show them.
  bool AsListed() const {
    return page.Files() == DatabaseFiles(folder) && page.Entries() == DatabaseEntries(folder);
  }
};

std::vector<std::string> Names(const QStringList& texts) {
  std::vector<std::string> names;
  for (const QString& text : texts) names.push_back(text.toStdString());
  return names;
}

bool Marked(QListWidget* rows, const QString& entry) {
  const auto found = rows->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
  return !found.isEmpty() && found.first()->data(kConflictMarkRole).toBool();
}

// The fields of a trash's note.
QMap<QString, QString> NoteFields(const QString& path) {
  QFile file(path);
  QMap<QString, QString> fields;
  if (!file.open(QIODevice::ReadOnly)) return fields;
  const QList<QByteArray> lines = file.readAll().split('\n');
  fields.insert(QStringLiteral("header"), QString::fromUtf8(lines.value(0)));
  for (const QByteArray& line : lines.mid(1)) {
    const qsizetype equals = line.indexOf('=');
    if (equals > 0)
      fields.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  }
  return fields;
}

}  // namespace

class ReadingsListTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }

  // A file that comes, goes or is renamed behind the program changes its row alone; the selected
  // entry stays selected; a conflict copy marks its reading's row.
  void TheRowsFollowEachFileWithoutAReset() {
    ShownFolder shown;
    for (const char* name : {"Anna.srml", "Boris.srml", "Vera.srml"}) shown.Write(name);
    shown.list.Load();
    QCOMPARE(Items(shown.rows), QStringList({"Anna", "Boris", "Vera"}));
    shown.rows->setCurrentRow(1);
    shown.ClearSpies();

    shown.Write("ada.srml");
    shown.list.Relist();
    QCOMPARE(Items(shown.rows), QStringList({"ada", "Anna", "Boris", "Vera"}));
    QCOMPARE(shown.inserted.size(), 1);
    QCOMPARE(shown.inserted.first().at(1).toInt(), 0);
    QCOMPARE(shown.removed.size(), 0);
    QCOMPARE(shown.rows->currentItem()->text(), QString("Boris"));
    QVERIFY(shown.rows->currentItem()->isSelected());

    QSignalSpy changes(&shown.list, &ReadingsList::Changed);
    shown.Rename("Anna.srml", "Zoe.srml");
    shown.list.Relist();
    QCOMPARE(Items(shown.rows), QStringList({"ada", "Boris", "Vera", "Zoe"}));
    QCOMPARE(changes.size(), 1);
    const auto change = changes.first().first().value<ReadingsListChange>();
    QCOMPARE(change.renamed.size(), std::size_t{1});
    QCOMPARE(change.renamed.front().first, std::string("Anna.srml"));
    QCOMPARE(change.renamed.front().second, std::string("Zoe.srml"));
    QCOMPARE(shown.rows->currentItem()->text(), QString("Boris"));

    // The selected reading goes: its row stays selected.
    shown.Remove("Boris.srml");
    shown.list.Relist();
    QCOMPARE(Items(shown.rows), QStringList({"ada", "Vera", "Zoe"}));
    QCOMPARE(shown.rows->currentItem()->text(), QString("Vera"));
    QVERIFY(shown.rows->currentItem()->isSelected());

    shown.Write("Vera (conflicted copy 2026-12-12 101010).srml");
    shown.list.Relist();
    QCOMPARE(Items(shown.rows), QStringList({"ada", "Vera", "Zoe"}));
    QVERIFY(Marked(shown.rows, "Vera"));
    QVERIFY(!Marked(shown.rows, "Zoe"));
    // A reading that comes back beside its conflict copy comes marked.
    shown.Remove("Vera.srml");
    shown.list.Relist();
    QCOMPARE(Items(shown.rows),
             QStringList({"ada", "Vera (conflicted copy 2026-12-12 101010)", "Zoe"}));
    shown.Write("Vera.srml");
    shown.list.Relist();
    QVERIFY(Marked(shown.rows, "Vera"));
    shown.Remove("Vera (conflicted copy 2026-12-12 101010).srml");
    shown.list.Relist();
    QVERIFY(!Marked(shown.rows, "Vera"));

    QCOMPARE(shown.resets.size(), 0);
    QVERIFY(shown.AsListed());
    // Nothing changed: nothing said.
    changes.clear();
    shown.list.Relist();
    QCOMPARE(changes.size(), 0);
  }

  // Many changes in a row, each followed row by row, leave the rows exactly as a listing of the
  // whole folder: names that differ by letter case only, by ".srml" repeated or missing, and names
  // the listing passes over.
  void RowByRowEndsAsTheWholeListing() {
    ShownFolder shown;
    const QStringList names = {"a.srml",   "A.srml",       "b",          "B.srml.srml",
                               "b.srml",   "Ä.srml",       "ä.srml",     "z 1.srml",
                               "Z 1.srml", "_x.srml",      "~lock.srml", "1.srml",
                               "c.SRML",   ".hidden.srml", "é.srml",     "e.srml"};
    shown.list.Load();
    shown.ClearSpies();
    QRandomGenerator random(37);
    for (int step = 0; step < 200; ++step) {
      const std::string name = names.at(random.bounded(names.size())).toStdString();
      if (QFile::exists(QString::fromStdString(shown.folder + name))) {
        if (random.bounded(2) == 0) {
          shown.Remove(name);
        } else {
          const std::string to = names.at(random.bounded(names.size())).toStdString();
          if (!QFile::exists(QString::fromStdString(shown.folder + to))) shown.Rename(name, to);
        }
      } else {
        shown.Write(name);
      }
      if (random.bounded(3) == 0) continue;  // sometimes two changes at once
      shown.list.Relist();
      QVERIFY2(shown.AsListed(), qPrintable(QString("step %1").arg(step)));
    }
    QCOMPARE(shown.resets.size(), 0);
    QVERIFY(shown.inserted.size() > 20);
    QVERIFY(shown.removed.size() > 20);
  }

  // The program's own write takes its row at once; the folder's change after it lists nothing
  // again, nor does the same name told twice.
  void AnOwnWriteIsListedOnce() {
    ShownFolder shown;
    for (const char* name : {"Anna.srml", "Vera.srml"}) shown.Write(name);
    shown.list.Load();
    shown.ClearSpies();
    QSignalSpy changes(&shown.list, &ReadingsList::Changed);
    shown.Write("Daily Card, 2026-12-14.srml");
    shown.list.Written("Daily Card, 2026-12-14.srml");
    QCOMPARE(Items(shown.rows), QStringList({"Anna", "Daily Card, 2026-12-14", "Vera"}));
    QCOMPARE(shown.inserted.size(), 1);
    shown.list.Written("Daily Card, 2026-12-14.srml");
    shown.list.Relist();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(shown.inserted.size(), 1);
    QCOMPARE(shown.rows->count(), 3);
    // Names no listing takes are not rows either.
    shown.list.Written(".Anna_srml.sibylon-tmp-Ab12Cd");
    shown.list.Written("Anna (conflicted copy 2026-12-12 101010).srml");
    QCOMPARE(shown.rows->count(), 3);
    QCOMPARE(shown.resets.size(), 0);
    QVERIFY(shown.AsListed());
    // Rows set otherwise meanwhile are set again as the folder's list has them.
    shown.page.SetFiles({"Other.srml"});
    shown.Write("Gleb.srml");
    shown.list.Relist();
    QVERIFY(shown.AsListed());
  }

  // Readings with their photos go to the trash in one batch: every file in the trash's "files"
  // folder with its note in "info" (the full path, percent-encoded, and the time of deletion), a
  // second file of the same name beside the first; the list loses their rows at once, and Undo
  // brings every one back with its photos, the notes gone.
  void ABatchTrashesEveryReadingWithItsPhotosAndUndoBringsThemBack() {
    test::TestTrash trash;
    ShownFolder shown;
    ReadingEdits edits(shown.folder);
    QObject::connect(
        &edits, &ReadingEdits::FilesMoved, &shown.list,
        [&shown](const std::vector<std::string>& gone, const std::vector<std::string>& came) {
          shown.list.Gone(gone);
          shown.list.Came(came);
        });
    // An earlier "Anna.srml" in the trash already: the new one takes another name.
    QDir().mkpath(trash.Folder() + "/files");
    QDir().mkpath(trash.Folder() + "/info");
    QFile earlier(trash.Folder() + "/files/Anna.srml");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    QFile earlier_note(trash.Folder() + "/info/Anna.srml.trashinfo");
    QVERIFY(earlier_note.open(QIODevice::WriteOnly));
    earlier_note.close();

    const QStringList files = {"Anna.srml", "Boris 50% & Co.srml", "Вера.srml", "Keep.srml"};
    for (const QString& file : files) {
      shown.Write(file.toStdString(), file.toUtf8());
      const QString photos = QString::fromStdString(PhotoFolder(shown.folder, file.toStdString()));
      QVERIFY(QDir().mkpath(photos));
      QFile photo(photos + "p.jpg");
      QVERIFY(photo.open(QIODevice::WriteOnly));
      photo.write("jpeg of " + file.toUtf8());
    }
    shown.list.Load();
    shown.ClearSpies();
    const std::vector<std::string> gone = Names(files.mid(0, 3));
    QCOMPARE(edits.Delete(gone, nullptr), gone);
    QCOMPARE(Items(shown.rows), QStringList({"Keep"}));
    QCOMPARE(shown.removed.size(), 3);

    // Each trashed file (the readings and their photo folders) with a note that leads back to it.
    const QString in_files = trash.Folder() + "/files/";
    int readings = 0, photo_folders = 0;
    const QRegularExpression date("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$");
    for (const QString& name : trash.Files()) {
      if (name == "Anna.srml") continue;  // the earlier one
      const auto note = NoteFields(trash.Folder() + "/info/" + name + ".trashinfo");
      QCOMPARE(note.value("header"), QString("[Trash Info]"));
      QVERIFY2(date.match(note.value("DeletionDate")).hasMatch(),
               qPrintable(note.value("DeletionDate")));
      const QString path = QUrl::fromPercentEncoding(note.value("Path").toLatin1());
      QVERIFY2(note.value("Path").toLatin1() == QUrl::toPercentEncoding(path, "/"),
               qPrintable(note.value("Path")));
      QFileInfo original(path);
      if (QFileInfo(in_files + name).isDir()) {
        ++photo_folders;
        QCOMPARE(QFile(in_files + name + "/p.jpg").size(),
                 qint64(QByteArray("jpeg of ").size() +
                        files.filter(original.fileName()).value(0).toUtf8().size()));
      } else {
        ++readings;
        QVERIFY(files.contains(original.fileName()));
        QCOMPARE(original.absolutePath(), QDir(shown.dir.path()).absolutePath());
        QFile trashed(in_files + name);
        QVERIFY(trashed.open(QIODevice::ReadOnly));
        QCOMPARE(trashed.readAll(), original.fileName().toUtf8());
      }
    }
    QCOMPARE(readings, 3);
    QCOMPARE(photo_folders, 3);
    QCOMPARE(trash.Notes().size(), trash.Files().size());
    QVERIFY(!QFile::exists(QString::fromStdString(shown.folder + "Anna.srml")));

    shown.ClearSpies();
    edits.Undo();
    QCOMPARE(Items(shown.rows), QStringList({"Anna", "Boris 50% & Co", "Keep", "Вера"}));
    QCOMPARE(shown.inserted.size(), 3);
    QCOMPARE(shown.resets.size(), 0);
    QCOMPARE(trash.Files(), QStringList({"Anna.srml"}));
    QCOMPARE(trash.Notes(), QStringList({"Anna.srml.trashinfo"}));
    for (const QString& file : files) {
      QFile back(QString::fromStdString(shown.folder) + file);
      QVERIFY(back.open(QIODevice::ReadOnly));
      QCOMPARE(back.readAll(), file.toUtf8());
      QVERIFY(QFile::exists(QString::fromStdString(PhotoFolder(shown.folder, file.toStdString())) +
                            "p.jpg"));
    }
    QVERIFY(shown.AsListed());
  }

  // Putting back never replaces what took the file's place meanwhile (a file, or a link that leads
  // nowhere), and says why it failed: the place named where it is taken, the trashed file where it
  // left the trash. A folder that went meanwhile is made again.
  void PuttingBackNeverReplacesAndSaysWhy() {
    enum Then { kPlaceTaken, kLinkInPlace, kGoneFromTrash, kBoth, kFolderGone };
    const struct {
      const char* name;
      Then then;
      const char* error;  // the start of the message, "" where it comes back
    } cases[] = {
        {"place taken by a file", kPlaceTaken, "Cannot create file"},
        {"place taken by a dangling link", kLinkInPlace, "Cannot create file"},
        {"gone from the trash", kGoneFromTrash, "Cannot open file"},
        {"place taken and gone from the trash", kBoth, "Cannot create file"},
        {"its folder gone", kFolderGone, ""},
    };
    const auto ReadText = [](const QString& path) {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    test::TestTrash trash;
    for (const auto& c : cases) {
      QTemporaryDir dir(trash.DataHome() + "/../folder-XXXXXX");
      QVERIFY(dir.isValid());
      const QString folder = dir.path() + "/sub";
      QVERIFY(QDir().mkpath(folder));
      const QString path = folder + "/Reading.srml";
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[SRML]\r\n");
      file.close();
      const auto moved = MoveToTrash(path);
      QVERIFY2(moved, c.name);
      const QString note =
          trash.Folder() + "/info/" + QFileInfo(moved->in_trash).fileName() + ".trashinfo";
      QVERIFY(QFileInfo::exists(note));
      const auto take_place = [&] {
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("other");
      };
      switch (c.then) {
        case kPlaceTaken:
          take_place();
          break;
        case kLinkInPlace:
          QVERIFY(QFile::link(dir.path() + "/nowhere", path));
          break;
        case kGoneFromTrash:
          QVERIFY(QFile::remove(moved->in_trash));
          break;
        case kBoth:
          take_place();
          QVERIFY(QFile::remove(moved->in_trash));
          break;
        case kFolderGone:
          QVERIFY(QDir(folder).removeRecursively());
          break;
      }
      QString error;
      try {
        RestoreFromTrash(*moved);
      } catch (const AppError& failure) {
        error = QString::fromStdString(failure.Message().Text());
      }
      if (*c.error == '\0') {
        QVERIFY2(error.isEmpty(), qPrintable(c.name + (": " + error)));
        QCOMPARE(ReadText(path), QStringLiteral("[SRML]\r\n"));
        QVERIFY2(!QFileInfo::exists(note), c.name);
        continue;
      }
      QVERIFY2(error.startsWith(QLatin1String(c.error)), qPrintable(c.name + (": " + error)));
      QVERIFY2(error.contains(c.then == kGoneFromTrash ? moved->in_trash : path),
               qPrintable(c.name + (": " + error)));
      // What stands in the place is as it was; what is in the trash stays there with its note.
      if (c.then == kPlaceTaken || c.then == kBoth)
        QCOMPARE(ReadText(path), QStringLiteral("other"));
      if (c.then == kLinkInPlace) QVERIFY(QFileInfo(path).isSymLink());
      if (c.then == kPlaceTaken || c.then == kLinkInPlace) {
        QCOMPARE(ReadText(moved->in_trash), QStringLiteral("[SRML]\r\n"));
        QVERIFY2(QFileInfo::exists(note), c.name);
      }
      QFile::remove(moved->in_trash);
      QFile::remove(note);
    }
  }

  // A file on another disk than the home goes to that disk's own trash, "$topdir/.Trash-$uid",
  // its note holding the path from the disk's top folder.
  void AFileOnAnotherDiskGoesToThatDisksTrash() {
    test::TestTrash trash;
    struct stat home {
    }, other{};
    const QByteArray disk = "/dev/shm";
    if (::stat(QFile::encodeName(trash.DataHome()).constData(), &home) != 0 ||
        ::stat(disk.constData(), &other) != 0 || home.st_dev == other.st_dev ||
        ::access(disk.constData(), W_OK) != 0) {
      QSKIP("No writable folder on another disk than the home");
    }
    const QString top = QString::fromLatin1(disk);
    const QString own_trash = top + "/.Trash-" + QString::number(::getuid());
    const bool had_trash = QFileInfo::exists(own_trash);
    QTemporaryDir dir(top + "/sibylon-trash-XXXXXX");
    QVERIFY(dir.isValid());
    const QString path = dir.path() + "/On Disk.srml";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[SRML]\r\n");
    file.close();

    const auto moved = MoveToTrash(path);
    QVERIFY(moved);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY2(moved->in_trash.startsWith(own_trash + "/files/"), qPrintable(moved->in_trash));
    QCOMPARE(trash.Files(), QStringList());
    const QString note =
        own_trash + "/info/" + QFileInfo(moved->in_trash).fileName() + ".trashinfo";
    QCOMPARE(QUrl::fromPercentEncoding(NoteFields(note).value("Path").toLatin1()),
             path.mid(top.size() + 1));
    RestoreFromTrash(*moved);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(note));
    if (!had_trash) QDir(own_trash).removeRecursively();
  }
};

QTEST_MAIN(ReadingsListTest)
#include "ReadingsListTest.moc"
