#pragma once

#include <QString>

namespace sibylon {

// A p-value of the test against chance as the reader sees it, in the interface language's
// numbers: "p < 0.001" below a thousandth, else three digits below a hundredth and two above.
QString PValueText(double p);

}  // namespace sibylon
