#pragma once

#include <string>

namespace sibylon {

// The seven words that label the reading page, in the interface's language.
struct PageWords {
  std::string spread, reading, card, back, question, date, name;
};

// The words in English, the language the interface translates from.
const PageWords& EnglishPageWords();

}  // namespace sibylon
