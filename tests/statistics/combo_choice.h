#pragma once
// A combo as the user picks from it, and its items read back.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/widgets.h"

namespace qvtest {

// The user's choice of an item of a combo.
inline void choose(qv::ComboBox* combo, const QString& item) {
  const int index = combo->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

inline QStringList items(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

}  // namespace qvtest
