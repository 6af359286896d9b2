#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "database/JournalStatistics.h"
#include "ui/widgets/CardGroupName.h"

class QChartView;
class QComboBox;

namespace sibylon {

// The journal's statistics as charts: the cards that returned most beside what chance would
// give, the major cards and the suits against their share by chance, and the readings per month:
// every month of the journal, named by its years (and its months where the plot has room for
// their names), or the twelve months of one year chosen below the chart.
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
  // The months chart of the year chosen (all years where none), its labels fitted to its plot's
  // width whenever that changes.
  void ShowMonths();

  // What was shown last, to draw again in another theme.
  JournalStatistics statistics_;
  std::vector<std::string> titles_;
  bool shown_ = false;
  QChartView* top_cards_ = nullptr;
  QChartView* groups_ = nullptr;
  QChartView* months_ = nullptr;
  QComboBox* months_year_ = nullptr;  // JournalMonthsYear: all years, or one of them
  // How many of the most returned cards the chart's height names whole.
  int cards_that_fit_ = 10;
};

}  // namespace sibylon
