// The floor of bringing a page forward: a bare Qt window with a tab widget of two pages that hold
// the same kinds and numbers of controls as the Database page and the Journal page, and nothing of
// the program behind them (a list of 1,000 plain rows, no journal). Qt hides every control of the
// page left and shows every control of the page brought forward; with the accessibility bridge on
// and a client listening, each of those is an event on the bus. JournalOnDesktop.sh clicks its tabs
// as it clicks the program's, so both are timed alike, with the bus and without.
//
// It times itself as the program does (the logging category sibylon.timing): from the click on the
// "Journal" tab to the list painted, as "journal-shown-again". On start it writes where its tabs
// are, inside the window: "tabs: <x> <y> <x> <y>" (the Database tab's centre, then the Journal's).
// Its list has the program's accessible name, "Readings", and with APPLICATION_NAME it takes the
// program's name too, so that a client reading along reads it as it reads the program.
// Usage: sibylon_tab_switch_floor [WINDOW_TITLE [APPLICATION_NAME]]

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "ui/widgets/ActionTiming.h"

namespace {

using sibylon::ActionTiming;

class TimedList : public QTableView {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QTableView::paintEvent(event);
    ActionTiming::Painted(QStringLiteral("%1 rows").arg(model()->rowCount()));
  }
};

class JournalLikePage : public QWidget {
 public:
  JournalLikePage() {
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QGridLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search readings"));
    filters->addWidget(search_, 0, 0, 1, 3);
    filters->addWidget(new QPushButton(QStringLiteral("Clear"), this), 0, 3);
    const char* choices[] = {"Everyone",   "Every spread", "Any card",
                             "Any way up", "Any tag",      "Any outcome"};
    for (int i = 0; i < 6; ++i) {
      auto* box = new QComboBox(this);
      box->addItem(QString::fromLatin1(choices[i]));
      filters->addWidget(box, 1 + i / 4, i % 4);
    }
    auto* marks = new QHBoxLayout;
    marks->addWidget(new QCheckBox(QStringLiteral("Favourites"), this));
    marks->addWidget(new QCheckBox(QStringLiteral("With photos"), this));
    filters->addLayout(marks, 2, 2, 1, 2);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QCheckBox(QStringLiteral("From"), this));
    for (int i = 0; i < 2; ++i) {
      auto* date = new QDateEdit(QDate(2026, 1, 1), this);
      date->setCalendarPopup(true);
      date->setEnabled(false);
      dates->addWidget(date);
      if (i == 0) dates->addWidget(new QLabel(QStringLiteral("to"), this));
    }
    dates->addStretch(1);
    for (const char* name : {"Export PDF…", "Export CSV…", "Export JSON…"}) {
      dates->addWidget(new QPushButton(QString::fromUtf8(name), this));
    }
    filters->addLayout(dates, 3, 0, 1, 4);
    layout->addLayout(filters);

    auto* views = new QTabWidget(this);
    auto* model = new QStandardItemModel(1000, 5, this);
    model->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Person"),
                                      QStringLiteral("Spread"), QStringLiteral("Question"),
                                      QStringLiteral("Cards")});
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        model->setItem(row, column, new QStandardItem(QStringLiteral("row %1").arg(row)));
      }
    }
    auto* list = new TimedList;
    list->setAccessibleName(QStringLiteral("Readings"));
    list->setModel(model);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(20);
    for (int column = 0; column < 5; ++column) list->setColumnWidth(column, 120);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(list);
    auto* pane = new QWidget;
    (new QVBoxLayout(pane))->addWidget(new QLabel(QStringLiteral("Choose a reading."), pane));
    splitter->addWidget(pane);
    splitter->setSizes({470, 290});
    views->addTab(splitter, QStringLiteral("Readings"));
    views->addTab(new QWidget, QStringLiteral("Statistics"));
    auto* corner = new QWidget;
    auto* corner_layout = new QHBoxLayout(corner);
    corner_layout->setContentsMargins(0, 0, 0, 2);
    corner_layout->addWidget(new QPushButton(QStringLiteral("Delete"), corner));
    corner_layout->addWidget(new QPushButton(QStringLiteral("Undo"), corner));
    views->setCornerWidget(corner, Qt::TopRightCorner);
    layout->addWidget(views, 1);
  }

  QLineEdit* Search() const { return search_; }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    ActionTiming::Expect("journal-shown-again");
  }

 private:
  QLineEdit* search_;
};

QWidget* DatabaseLikePage() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* panel = new QWidget(page);
  outer->addWidget(panel);
  auto* grid = new QGridLayout(panel);
  auto* list = new QListWidget(panel);
  for (int i = 0; i < 1000; ++i) list->addItem(QStringLiteral("reading %1.srml").arg(i));
  grid->addWidget(list, 0, 0, 9, 1);
  int row = 0;
  for (const char* name :
       {"Load", "Delete", "Remove All", "Undo", "Resolve Conflict…", "Back Up…", "Restore…"}) {
    grid->addWidget(new QPushButton(QString::fromUtf8(name), panel), row++, 1);
  }
  grid->addWidget(new QCheckBox(QStringLiteral("Unlock Button"), panel), row++, 1);
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc > 2) QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
  ActionTiming::Start();
  QTabWidget window;
  window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral("tab switch floor"));
  window.addTab(DatabaseLikePage(), QStringLiteral("Database"));
  auto* journal = new JournalLikePage;
  window.addTab(journal, QStringLiteral("Journal"));
  window.resize(789, 558);
  window.setCurrentWidget(journal);
  window.show();
  journal->Search()->setFocus();
  QTimer::singleShot(0, &window, [&window] {
    const QRect database = window.tabBar()->tabRect(0);
    const QRect journal_tab = window.tabBar()->tabRect(1);
    const QPoint at = window.tabBar()->mapTo(&window, QPoint(0, 0));
    std::printf("tabs: %d %d %d %d\n", at.x() + database.center().x(),
                at.y() + database.center().y(), at.x() + journal_tab.center().x(),
                at.y() + journal_tab.center().y());
    std::fflush(stdout);
  });
  return QApplication::exec();
}
