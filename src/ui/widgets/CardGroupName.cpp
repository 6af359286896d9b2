/*
 * Turns a card group into its translated name under the CardGroupName context; any value outside
 * the five named groups reads as Blank.
 */
#include "ui/widgets/CardGroupName.h"

#include <QCoreApplication>

namespace sibylon {

QString GroupName(CardGroup group) {
  switch (group) {
    case CardGroup::kMajor:
      return QCoreApplication::translate("CardGroupName", "Major");
    case CardGroup::kWands:
      return QCoreApplication::translate("CardGroupName", "Wands");
    case CardGroup::kCups:
      return QCoreApplication::translate("CardGroupName", "Cups");
    case CardGroup::kSwords:
      return QCoreApplication::translate("CardGroupName", "Swords");
    case CardGroup::kCoins:
      return QCoreApplication::translate("CardGroupName", "Coins");
    default:
      return QCoreApplication::translate("CardGroupName", "Blank");
  }
}

}  // namespace sibylon
