#include "ui/database/JournalCharts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLocale>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/widgets/LanguageInUse.h"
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
// `along`, where given, stands for the categories' axis (its range and labels are the caller's).
QChart* BarChart(const QString& title, const QStringList& categories,
                 const std::vector<std::pair<QString, QList<qreal>>>& sets, bool across = false,
                 bool labels = true, QAbstractAxis* along = nullptr) {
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
  QAbstractAxis* names = along;
  if (names == nullptr) {
    auto* bar_names = new QBarCategoryAxis;
    bar_names->append(categories);
    names = bar_names;
  }
  names->setLabelsFont(small);
  names->setLabelsVisible(labels);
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
  // Below the months: all years, or the twelve months of one.
  auto* months_column = new QVBoxLayout;
  months_column->setContentsMargins(0, 0, 0, 0);
  months_column->setSpacing(0);
  months_column->addWidget(months_, 1);
  auto* year_row = new QHBoxLayout;
  year_row->setContentsMargins(4, 2, 4, 0);
  year_row->setSpacing(6);  // (the column it stands in has none)
  auto* year_label = new QLabel(tr("Year:"), this);
  year_label->setObjectName(QStringLiteral("JournalMonthsYearLabel"));
  months_year_ = new QComboBox(this);
  months_year_->setObjectName(QStringLiteral("JournalMonthsYear"));
  months_year_->setAccessibleName(tr("Year"));
  months_year_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  year_label->setBuddy(months_year_);
  year_row->addWidget(year_label);
  year_row->addWidget(months_year_);
  year_row->addStretch(1);
  months_column->addLayout(year_row);
  row->addLayout(months_column, 2);
  connect(months_year_, &QComboBox::activated, this, [this] { ShowMonths(); });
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
  ShowMonths();
}

namespace {

// The bars of the months chart: each month's year and month (1-12) and its readings.
struct MonthBar {
  int year = 0;
  int month = 0;
  int readings = 0;
};

// A label under the months chart: its text centred under the bars from `first` to `last`.
struct MonthLabel {
  QString text;
  int first = 0;
  int last = 0;
};

// The key of the chart's own labels under its bars (the axis's labels are hidden: an axis gives
// each label the same share of its width, too little for a year under 120 bars).
constexpr int kMonthLabelKey = 0;
const QString kMonthLabel = QStringLiteral("month label");

// The labels the plot's width holds: the months by name (January, and the first month, by its
// year) where every one has room, or where the bars are one year's, by their shortest names; else
// the years, each under its months, those that would touch the one before left out.
std::vector<MonthLabel> LabelsThatFit(const std::vector<MonthBar>& bars, qreal plot_width,
                                      const QFontMetrics& metrics) {
  std::vector<MonthLabel> labels;
  if (bars.empty()) return labels;
  const QLocale locale(InterfaceLanguage());
  const int count = static_cast<int>(bars.size());
  const qreal per_bar = plot_width / count;
  const auto fits = [&](const QString& text, qreal room) {
    return metrics.horizontalAdvance(text) + 4 <= room;
  };
  const bool one_year = bars.front().year == bars.back().year;
  for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::NarrowFormat}) {
    bool all_fit = one_year || fits(QString::number(bars.back().year), per_bar);
    for (int month = 1; month <= 12 && all_fit; ++month) {
      all_fit = fits(locale.standaloneMonthName(month, format), per_bar);
    }
    if (!all_fit || (format == QLocale::NarrowFormat && !one_year)) continue;
    for (int at = 0; at < count; ++at) {
      const MonthBar& bar = bars[static_cast<std::size_t>(at)];
      const bool year_begins = !one_year && (at == 0 || bar.month == 1);
      labels.push_back(
          {year_begins ? QString::number(bar.year) : locale.standaloneMonthName(bar.month, format),
           at, at});
    }
    return labels;
  }
  for (int at = 0; at < count; ++at) {
    const QString year = QString::number(bars[static_cast<std::size_t>(at)].year);
    if (labels.empty() || labels.back().text != year) {
      labels.push_back({year, at, at});
    } else {
      labels.back().last = at;
    }
  }
  // Left to right, a year whose number would touch the one named before it is left out.
  std::vector<MonthLabel> shown;
  qreal free_from = -1e9;
  for (const MonthLabel& label : labels) {
    const qreal centre = (label.first + label.last + 1) * per_bar / 2;
    const qreal half = metrics.horizontalAdvance(label.text) / 2.0;
    if (centre - half < free_from || centre + half > plot_width + 2 ||
        (label.first == 0 && centre - half < -2)) {
      continue;
    }
    shown.push_back(label);
    free_from = centre + half + metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
  }
  return shown;
}

// Draws `labels` under the bars of `chart` (whose plot is `plot`), in its axis's font and colour.
void DrawMonthLabels(QChart* chart, const std::vector<MonthLabel>& labels, int bars,
                     const QRectF& plot) {
  for (QGraphicsItem* item : chart->childItems()) {
    if (item->data(kMonthLabelKey).toString() == kMonthLabel) delete item;
  }
  const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
  if (axes.isEmpty() || bars <= 0) return;
  const QAbstractAxis* along = axes.first();
  const qreal per_bar = plot.width() / bars;
  for (const MonthLabel& label : labels) {
    auto* item = new QGraphicsTextItem(label.text, chart);
    item->setData(kMonthLabelKey, kMonthLabel);
    item->setFont(along->labelsFont());
    item->setDefaultTextColor(along->labelsBrush().color());
    item->document()->setDocumentMargin(0);
    const qreal centre = plot.left() + (label.first + label.last + 1) * per_bar / 2;
    item->setPos(centre - item->boundingRect().width() / 2, plot.bottom() + 3);
  }
}

}  // namespace

void JournalCharts::ShowMonths() {
  // The months as the statistics name them ("yyyy-mm"), every one from the first to the last.
  std::vector<MonthBar> all;
  for (const auto& [month, count] : statistics_.readings_per_month) {
    const QString name = ToQString(month);
    bool year_ok = false, month_ok = false;
    const int year = name.section(QLatin1Char('-'), 0, 0).toInt(&year_ok);
    const int number = name.section(QLatin1Char('-'), 1, 1).toInt(&month_ok);
    if (year_ok && month_ok && number >= 1 && number <= 12) all.push_back({year, number, count});
  }
  // The years to choose from: all, and each year of the journal, the latest first.
  std::vector<int> years;
  for (const MonthBar& bar : all) years.push_back(bar.year);
  std::sort(years.begin(), years.end(), std::greater<>());
  years.erase(std::unique(years.begin(), years.end()), years.end());
  const int chosen_before = months_year_->currentData().toInt();
  {
    const QSignalBlocker quiet(months_year_);
    months_year_->clear();
    months_year_->addItem(tr("All years"), 0);
    for (const int year : years) months_year_->addItem(QString::number(year), year);
    // A journal of one year shows that year, with nothing else to choose.
    months_year_->setCurrentIndex(
        years.size() == 1 ? 1 : std::max(0, months_year_->findData(chosen_before)));
  }
  months_year_->setEnabled(years.size() > 1);
  const int chosen = months_year_->currentData().toInt();
  std::vector<MonthBar> bars;
  if (chosen != 0) {
    for (int month = 1; month <= 12; ++month) bars.push_back({chosen, month, 0});
    for (const MonthBar& bar : all) {
      if (bar.year == chosen) bars[static_cast<std::size_t>(bar.month - 1)].readings = bar.readings;
    }
  } else {
    bars = all;
  }
  QList<qreal> readings;
  for (const MonthBar& bar : bars) readings << bar.readings;
  // The bars stand at 0, 1, 2 ...; the axis draws a line where each year begins.
  auto* axis = new QCategoryAxis;
  axis->setStartValue(-0.5);
  for (std::size_t at = 0; at < bars.size(); ++at) {
    if (at + 1 == bars.size() || bars[at + 1].year != bars[at].year) {
      axis->append(QString::number(bars[at].year), static_cast<qreal>(at) + 0.5);
    }
  }
  axis->setRange(-0.5, static_cast<qreal>(std::max<std::size_t>(bars.size(), 1)) - 0.5);
  // (The year shown is named below the chart, where it is chosen: a longer title would not fit.)
  QChart* chart =
      BarChart(tr("Readings per month"), {}, {{tr("Readings"), readings}}, false, false, axis);
  // Room below the plot for the chart's own labels.
  const QFontMetrics metrics(axis->labelsFont());
  chart->setMargins(QMargins(2, 2, 2, 2 + metrics.height() + 4));
  // The labels that the plot's width holds, made again when it changes (once the chart has laid
  // itself out).
  connect(chart, &QChart::plotAreaChanged, this, [this, chart, bars](const QRectF& plot) {
    QMetaObject::invokeMethod(
        chart,
        [this, chart, bars, plot] {
          if (months_->chart() != chart) return;
          const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
          if (axes.isEmpty()) return;
          const QFontMetrics metrics(axes.first()->labelsFont());
          DrawMonthLabels(chart, LabelsThatFit(bars, plot.width(), metrics),
                          static_cast<int>(bars.size()), plot);
        },
        Qt::QueuedConnection);
  });
  Replace(months_, chart);
}

}  // namespace sibylon
