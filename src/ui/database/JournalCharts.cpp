#include "ui/database/JournalCharts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <algorithm>

#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

QChartView* NewChartView(const char* name, const QString& title, QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setAccessibleName(title);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(150);
  return view;
}

// The charts follow the program's light or dark palette.
QChart::ChartTheme ThemeOfPalette() {
  return QApplication::palette().color(QPalette::Window).lightness() < 128
             ? QChart::ChartThemeDark
             : QChart::ChartThemeLight;
}

// Ten names beside their bars need the chart's whole height.
bool LongList(const QStringList& categories) { return categories.size() > 5; }

// A bar chart of one or two sets over `categories`; `across` lays the bars across, so that long
// category names stand beside them.
QChart* BarChart(const QString& title, const QStringList& categories,
                 const std::vector<std::pair<QString, QList<qreal>>>& sets, bool across = false,
                 bool labels = true) {
  auto* chart = new QChart;
  // First: a theme sets the colours and the fonts that the lines below do not.
  chart->setTheme(ThemeOfPalette());
  chart->setTitle(title);
  QFont small = chart->titleFont();
  small.setPointSizeF(7);
  QFont heading = small;
  heading.setPointSizeF(8);
  heading.setBold(true);
  chart->setTitleFont(heading);
  QAbstractBarSeries* series = across ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                      : static_cast<QAbstractBarSeries*>(new QBarSeries);
  qreal highest = 1;
  for (const auto& [name, values] : sets) {
    auto* set = new QBarSet(name);
    set->append(values);
    series->append(set);
    for (const qreal value : values) highest = std::max(highest, value);
  }
  chart->addSeries(series);
  auto* names = new QBarCategoryAxis;
  names->append(categories);
  names->setLabelsFont(small);
  names->setLabelsVisible(labels);
  auto* values = new QValueAxis;
  values->setRange(0, highest * 1.1);
  values->setLabelFormat(QStringLiteral("%.0f"));
  values->setLabelsFont(small);
  values->setTickCount(4);
  chart->addAxis(names, across ? Qt::AlignLeft : Qt::AlignBottom);
  chart->addAxis(values, across ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(names);
  series->attachAxis(values);
  // Both two-set charts show "Fell" and "By chance" in the same colours: one legend, beside the
  // suits, leaves the cards' chart the height its ten names need.
  chart->legend()->setVisible(sets.size() > 1 && !LongList(categories));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(small);
  chart->setMargins(QMargins(2, 2, 2, 2));
  return chart;
}

void Replace(QChartView* view, QChart* chart) {
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
}

}  // namespace

JournalCharts::JournalCharts(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  top_cards_ = NewChartView("JournalTopCardsChart", tr("Cards that returned most"), this);
  groups_ = NewChartView("JournalGroupsChart", tr("Major cards and suits"), this);
  months_ = NewChartView("JournalMonthsChart", tr("Readings per month"), this);
  row->addWidget(top_cards_, 3);
  row->addWidget(groups_, 2);
  row->addWidget(months_, 2);
}

void JournalCharts::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A change between light and dark draws the charts again in the other theme.
  if (event->type() == QEvent::PaletteChange && shown_ && top_cards_->chart() != nullptr &&
      top_cards_->chart()->theme() != ThemeOfPalette()) {
    Show(statistics_, titles_);
  }
}

void JournalCharts::Show(const JournalStatistics& statistics,
                         const std::vector<std::string>& titles) {
  if (&statistics != &statistics_) statistics_ = statistics;
  if (&titles != &titles_) titles_ = titles;
  shown_ = true;
  // The most returned card on top.
  QStringList cards;
  QList<qreal> fell, chance;
  for (auto it = statistics.most_returned.rbegin(); it != statistics.most_returned.rend(); ++it) {
    const ReturningCard& card = *it;
    const auto at = static_cast<std::size_t>(card.card);
    cards << (at < titles.size() ? ToQString(titles[at]) : QString::number(card.card));
    fell << card.count;
    chance << card.expected;
  }
  Replace(top_cards_, BarChart(tr("Cards that returned most"), cards,
                               {{tr("Fell"), fell}, {tr("By chance"), chance}}, true));
  QStringList groups;
  QList<qreal> counted, expected;
  for (const GroupShare& share : statistics.groups) {
    groups << GroupName(share.group);
    counted << share.count;
    expected << share.expected;
  }
  Replace(groups_, BarChart(tr("Major cards and suits"), groups,
                            {{tr("Fell"), counted}, {tr("By chance"), expected}}, true));
  QStringList months;
  QList<qreal> readings;
  for (const auto& [month, count] : statistics.readings_per_month) {
    months << ToQString(month);
    readings << count;
  }
  // Many months leave no room for their names: the title gives the first and the last.
  // Many months leave no room for their names; the summary above gives the first and the last.
  const bool named = months.size() <= 6;
  QChart* by_month =
      BarChart(tr("Readings per month"), months, {{tr("Readings"), readings}}, false, named);
  Replace(months_, by_month);
}

}  // namespace sibylon
