#pragma once

// Marks an English text that the user reads as one to translate, under `context`. The core keeps
// the English text; the interface looks up its translation by context and text where it shows
// it. The translation tools find the marked texts in the core's sources as in the interface's.
#define USER_TEXT(context, text) text
