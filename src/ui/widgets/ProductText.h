#pragma once

#include <QString>

namespace sibylon {

// One of the product's texts (base/ProductInfo.h) in the interface's language, with `version` in
// place of its %1.
QString ProductText(const char* text, const char* version);
// ... with the program's own version.
QString ProductText(const char* text);

}  // namespace sibylon
