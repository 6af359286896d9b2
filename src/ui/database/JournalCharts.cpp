#include "ui/database/JournalCharts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QScrollBar>
#include <QVBoxLayout>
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
  qreal highest = 0;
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
  // The months stand upright under their bars: every one named, however many.
  if (!across) names->setLabelsAngle(-90);
  auto* values = new QValueAxis;
  // Ticks at whole numbers: a bar of 7 ends at the line marked 7.
  const WholeNumberAxis axis = AxisForWholeNumbers(highest);
  values->setRange(0, static_cast<qreal>(axis.top));
  values->setTickCount(axis.ticks);
  values->setLabelFormat(QStringLiteral("%.0f"));
  values->setLabelsFont(small);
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

// The height of a line of `chart`'s category names (the axis along `along`): a name is shortened to
// "..." where that line and the axis's padding (4 px a side) do not fit in its share of the axis.
int NameLine(const QChart& chart, Qt::Orientation along) {
  const QList<QAbstractAxis*> names = chart.axes(along);
  return QFontMetrics(names.isEmpty() ? chart.font() : names.first()->labelsFont()).height();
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
}

void JournalCharts::MakeCharts() {
  auto* row = static_cast<QHBoxLayout*>(layout());
  top_cards_ = NewChartView("JournalTopCardsChart", tr("Cards that returned most"), this);
  groups_ = NewChartView("JournalGroupsChart", tr("Major cards and suits"), this);
  months_ = NewChartView("JournalMonthsChart", tr("Readings per month"), this);
  row->addWidget(top_cards_, 3);
  row->addWidget(groups_, 2);
  // Every month shown is named under its bar: where there are more months than the chart's width
  // names, a bar below it moves along them, the title and the counts staying in place.
  auto* months_column = new QVBoxLayout;
  months_column->setContentsMargins(0, 0, 0, 0);
  months_column->setSpacing(0);
  months_column->addWidget(months_, 1);
  months_bar_ = new QScrollBar(Qt::Horizontal, this);
  months_bar_->setObjectName(QStringLiteral("JournalMonthsScroll"));
  months_bar_->setAccessibleName(tr("Readings per month"));
  months_bar_->setFocusPolicy(Qt::NoFocus);  // the table below names every month too
  months_bar_->hide();
  months_column->addWidget(months_bar_);
  row->addLayout(months_column, 2);
  connect(months_bar_, &QScrollBar::valueChanged, this, &JournalCharts::ShowMonthsFrom);
  connect(months_bar_, &QScrollBar::actionTriggered, this, [this] { months_at_latest_ = false; });
}

void JournalCharts::ShowTopCards() {
  const std::size_t count =
      std::min(statistics_.most_returned.size(), static_cast<std::size_t>(cards_that_fit_));
  // The most returned card on top.
  QStringList cards;
  QList<qreal> fell, chance;
  for (std::size_t i = count; i-- > 0;) {
    const ReturningCard& card = statistics_.most_returned[i];
    const auto at = static_cast<std::size_t>(card.card);
    cards << (at < titles_.size() ? ToQString(titles_[at]) : QString::number(card.card));
    fell << card.count;
    chance << card.expected;
  }
  QChart* chart = BarChart(tr("Cards that returned most"), cards,
                           {{tr("Fell"), fell}, {tr("By chance"), chance}}, true);
  Replace(top_cards_, chart);
  // The cards share the plot's height with an empty place at each end. Where the plot is too low
  // to name them all whole, the chart shows the most returned ones it can name (the table below
  // lists them all), and more again when it grows.
  const int line = NameLine(*chart, Qt::Vertical);
  connect(chart, &QChart::plotAreaChanged, this, [this, line](const QRectF& plot) {
    const int fit = std::max(1, static_cast<int>(plot.height()) / (line + 10) - 2);
    const std::size_t all = statistics_.most_returned.size();
    if (std::min<std::size_t>(fit, all) == std::min<std::size_t>(cards_that_fit_, all)) return;
    cards_that_fit_ = fit;
    // Not while the chart lays itself out. it is replaced once the event loop turns.
    QMetaObject::invokeMethod(this, &JournalCharts::ShowTopCards, Qt::QueuedConnection);
  });
}

void JournalCharts::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A change between light and dark draws the charts again in the other theme.
  if (event->type() == QEvent::PaletteChange && shown_ && top_cards_ &&
      top_cards_->chart() != nullptr && top_cards_->chart()->theme() != ThemeOfPalette()) {
    Show(statistics_, titles_);
  }
}

void JournalCharts::Show(const JournalStatistics& statistics,
                         const std::vector<std::string>& titles) {
  if (&statistics != &statistics_) statistics_ = statistics;
  if (&titles != &titles_) titles_ = titles;
  shown_ = true;
  if (!top_cards_) MakeCharts();
  ShowTopCards();
  QStringList groups;
  QList<qreal> counted, expected;
  for (const GroupShare& share : statistics.groups) {
    groups << GroupName(share.group);
    counted << share.count;
    expected << share.expected;
  }
  Replace(groups_, BarChart(tr("Major cards and suits"), groups,
                            {{tr("Fell"), counted}, {tr("By chance"), expected}}, true));
  months_at_latest_ = true;  // the latest months in sight
  ShowMonths();
}

void JournalCharts::ShowMonths() {
  months_in_chart_.clear();
  QList<qreal> readings;
  for (const auto& [month, count] : statistics_.readings_per_month) {
    months_in_chart_ << ToQString(month);
    readings << count;
  }
  QChart* chart = BarChart(tr("Readings per month"), months_in_chart_, {{tr("Readings"), readings}},
                           false, true);
  const QList<QAbstractAxis*> names = chart->axes(Qt::Horizontal);
  month_names_ = names.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(names.first());
  months_that_fit_ = 0;
  // Room for a month's name turned upright.
  const int month_width = NameLine(*chart, Qt::Horizontal) + 12;
  connect(chart, &QChart::plotAreaChanged, this, [this, month_width](const QRectF& plot) {
    // Not while the chart lays itself out.
    QMetaObject::invokeMethod(
        this, [this, months_wide = plot.width() / month_width] { FitMonths(months_wide); },
        Qt::QueuedConnection);
  });
  Replace(months_, chart);
}

void JournalCharts::FitMonths(qreal months_wide) {
  const int fit = std::max(1, static_cast<int>(months_wide));
  if (fit == months_that_fit_ || month_names_ == nullptr) return;
  months_that_fit_ = fit;
  const int hidden = std::max(0, static_cast<int>(months_in_chart_.size()) - fit);
  const QSignalBlocker quiet(months_bar_);
  months_bar_->setRange(0, hidden);
  months_bar_->setPageStep(fit);
  if (months_at_latest_) months_bar_->setValue(hidden);
  months_bar_->setVisible(hidden > 0);
  ShowMonthsFrom(months_bar_->value());
}

void JournalCharts::ShowMonthsFrom(int first) {
  if (month_names_ == nullptr || months_in_chart_.isEmpty()) return;
  const int count = static_cast<int>(months_in_chart_.size());
  first = std::clamp(first, 0, count - 1);
  const int last = std::min(count, first + std::max(1, months_that_fit_)) - 1;
  month_names_->setRange(months_in_chart_[first], months_in_chart_[last]);
}

}  // namespace sibylon
