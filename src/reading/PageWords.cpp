#include "reading/PageWords.h"

#include "base/UserText.h"

namespace sibylon {

const PageWords& EnglishPageWords() {
  // The interface shows them in its language (context "PageWords").
  static const PageWords kWords = {
      USER_TEXT("PageWords", "Spread"),   USER_TEXT("PageWords", "Reading"),
      USER_TEXT("PageWords", "Card"),     USER_TEXT("PageWords", "back"),
      USER_TEXT("PageWords", "Question"), USER_TEXT("PageWords", "Date"),
      USER_TEXT("PageWords", "Name")};
  return kWords;
}

}  // namespace sibylon
