// The Journal's timing lines (logging category sibylon.timing, on here): one line per input that
// changed the list, naming what it brought about and the input, written once the list painted it;
// none for an input that left the list alone, none without an input.

#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "deck/CardCatalogue.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPage.h"
#include "ui/database/ReadingEdits.h"
#include "ui/widgets/ActionTiming.h"

using namespace sibylon;

namespace {

QStringList timing_lines;

void KeepTimingLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (QByteArray(context.category) == "sibylon.timing") timing_lines << message;
}

QByteArray Reading(const char* person, const char* question) {
  return QByteArray(
             "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
             "[/SPREAD]\r\n[PERSON]\r\n") +
         person + "\r\n[/PERSON]\r\n[DATETIME]\r\n2024-05-01\r\n[/DATETIME]\r\n[QUESTION]\r\n" +
         question +
         "\r\n[/QUESTION]\r\n[CARDS]\r\n1\r\n[/CARDS]\r\n[FORTUNE]\r\n5\r\n[/FORTUNE]\r\n"
         "[MIRRORS]\r\nnormal\r\n[/MIRRORS]\r\n[/SRML]\r\n";
}

// Whether `line` tells of `action` after `input` with the list showing `rows` rows.
bool IsLine(const QString& line, const char* action, const char* input, int rows) {
  const QRegularExpression pattern(
      QStringLiteral("^%1 [0-9]+\\.[0-9] ms after %2 \\(its work done after [0-9]+\\.[0-9] ms\\), "
                     "%3 rows$")
          .arg(QLatin1String(action), QLatin1String(input))
          .arg(rows));
  return pattern.match(line).hasMatch();
}

// Counts the paints of `widget`.
struct PaintWatch : QObject {
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

}  // namespace

class JournalTimingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLoggingCategory::setFilterRules(QStringLiteral("sibylon.timing.debug=true"));
    ActionTiming::Start();
    QVERIFY(ActionTiming::On());
    qInstallMessageHandler(KeepTimingLines);
    QVERIFY(folder_.isValid());
    const std::pair<const char*, const char*> readings[] = {
        {"Anna", "Which way?"}, {"Boris", "The new job?"}, {"Celia", "Which house?"}};
    for (const auto& [person, question] : readings) {
      QFile file(folder_.filePath(QStringLiteral("%1.srml").arg(QLatin1String(person))));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(Reading(person, question));
    }
    const std::string path = folder_.path().toStdString() + "/";
    edits_ = std::make_unique<ReadingEdits>(path);
    // A window whose button shows the Journal, as a menu command does.
    window_.resize(789, 558);
    auto* layout = new QVBoxLayout(&window_);
    show_ = new QPushButton(QStringLiteral("Journal"), &window_);
    layout->addWidget(show_);
    page_ = new JournalPage(
        path, [] { return std::vector<std::string>(kCardCount, "Card"); }, edits_.get(),
        [] { return std::vector<std::string>(); }, &window_);
    layout->addWidget(page_);
    page_->hide();
    connect(show_, &QPushButton::clicked, page_, &QWidget::show);
    window_.show();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }

  void OneLinePerInputThatChangedTheList() {
    // Shown and painted without an input: nothing to time.
    QCOMPARE(timing_lines, QStringList());

    Click(show_);
    QTRY_COMPARE(timing_lines.size(), 1);
    QVERIFY2(IsLine(timing_lines[0], "journal-first-shown", "click", 3),
             qPrintable(timing_lines[0]));

    auto* search = page_->findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
    auto* list = page_->findChild<QTableView*>(QStringLiteral("JournalList"));
    QVERIFY(search && list);
    search->setFocus();
    QTRY_VERIFY(search->hasFocus());
    // A click that leaves the list as it was writes nothing: the next line is the key's.
    Click(search);
    QTest::keyClick(search, Qt::Key_B);
    QTRY_COMPARE(timing_lines.size(), 2);
    QVERIFY2(IsLine(timing_lines[1], "journal-rows-shown", "key B", 1),
             qPrintable(timing_lines[1]));

    QHeaderView* heading = list->horizontalHeader();
    const int person = heading->sectionViewportPosition(JournalModel::kPerson) + 5;
    Click(heading->viewport(), QPoint(person, 5));
    QTRY_COMPARE(timing_lines.size(), 3);
    QVERIFY2(IsLine(timing_lines[2], "journal-sorted", "click", 1), qPrintable(timing_lines[2]));

    page_->hide();
    Click(show_);
    QTRY_COMPARE(timing_lines.size(), 4);
    QVERIFY2(IsLine(timing_lines[3], "journal-shown-again", "click", 1),
             qPrintable(timing_lines[3]));
    // One line per input: nothing more once it was painted, and nothing for the list painted
    // again without one.
    PaintWatch painted(list->viewport());
    list->viewport()->update();
    QTRY_VERIFY(painted.count > 0);
    QCOMPARE(timing_lines.size(), 4);
  }

 private:
  // A click as the window system gives it: to the window, which hands it to the widget.
  void Click(QWidget* widget, QPoint at = QPoint()) {
    if (at.isNull()) at = widget->rect().center();
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&window_, at));
  }

  QTemporaryDir folder_;
  std::unique_ptr<ReadingEdits> edits_;
  QWidget window_;
  QPushButton* show_ = nullptr;
  JournalPage* page_ = nullptr;
};

QTEST_MAIN(JournalTimingTest)
#include "JournalTimingTest.moc"
