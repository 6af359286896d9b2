#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace sibylon::test {

// Builds the pages of the program's window that are otherwise built when first shown, so that
// every control of every page can be looked up; any other window is left as it is.
inline void BuildDeferredPages(QWidget& window) {
  QWidget* top = window.window();
  if (top->metaObject()->indexOfSlot("BuildDeferredPages()") >= 0) {
    QMetaObject::invokeMethod(top, "BuildDeferredPages", Qt::DirectConnection);
  }
}

// A control by its name, on any page; a missing one ends the test program.
template <typename T>
T* Find(QWidget& window, const char* name) {
  BuildDeferredPages(window);
  T* widget = window.findChild<T*>(QString::fromLatin1(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

inline void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

inline QStringList Items(QListWidget* list) {
  QStringList items;
  for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

inline QStringList Items(QComboBox* combo) {
  QStringList items;
  for (int item = 0; item < combo->count(); ++item) items << combo->itemText(item);
  return items;
}

}  // namespace sibylon::test
