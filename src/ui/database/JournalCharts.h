#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "database/JournalStatistics.h"
#include "ui/widgets/CardGroupName.h"

class QBarCategoryAxis;
class QChartView;
class QScrollBar;

namespace sibylon {

// The journal's statistics as charts: the cards that returned most beside what chance would
// give, the major cards and the suits against their share by chance, and the readings per month.
class JournalCharts : public QWidget {
  Q_OBJECT

 public:
  // The charts themselves are made at the first Show: a journal whose statistics are never
  // looked at pays nothing for them.
  explicit JournalCharts(QWidget* parent = nullptr);

  void Show(const JournalStatistics& statistics, const std::vector<std::string>& titles);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void MakeCharts();
  void ShowTopCards();
  // The months chart names as many months as its plot's width holds; the bar below it chooses
  // which, while the title and the counts' axis stay in place.
  void ShowMonths();
  void FitMonths(qreal months_wide);
  void ShowMonthsFrom(int first);

  // What was shown last, to draw again in another theme.
  JournalStatistics statistics_;
  std::vector<std::string> titles_;
  bool shown_ = false;
  QChartView* top_cards_ = nullptr;
  QChartView* groups_ = nullptr;
  QChartView* months_ = nullptr;
  QScrollBar* months_bar_ = nullptr;
  QBarCategoryAxis* month_names_ = nullptr;  // the shown months chart's axis
  QStringList months_in_chart_;
  // How many months the plot's width names whole, and whether the bar is kept at its end (the
  // latest months) until the user moves it.
  int months_that_fit_ = 0;
  bool months_at_latest_ = true;
  // How many of the most returned cards the chart's height names whole.
  int cards_that_fit_ = 10;
};

}  // namespace sibylon
