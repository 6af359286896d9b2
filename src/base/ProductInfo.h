#pragma once

#include "base/UserText.h"
#include "base/Version.h"

namespace sibylon {

// Texts that name the product; shown on the splash window, the status bar and the About page.
inline constexpr char kProductName[] = "Sibylon";
inline constexpr char kWindowCaption[] = "SIBYLON";
inline constexpr char kVersion[] = SIBYLON_VERSION;
inline constexpr char kRightsHolder[] = "Copyright (c) 2026 The Sibylon developers";
inline constexpr char kWebSite[] = "https://sibylon.example.org/";
// Texts the interface shows in its language (context "ProductInfo"); %1 is a version.
inline constexpr char kAssemblyVersion[] = USER_TEXT("ProductInfo", "Assembly Version %1");
inline constexpr char kProgramVersion[] = USER_TEXT("ProductInfo", "Program %1");
inline constexpr char kRightsNotice[] = USER_TEXT(
    "ProductInfo",
    "Free software under the GNU GPL, version 3 or later; its cards, texts and spreads too.");
inline constexpr char kStatusNotice[] =
    USER_TEXT("ProductInfo", "Sibylon - tarot readings on your desktop, Assembly Version %1");

}  // namespace sibylon
