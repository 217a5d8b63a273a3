#pragma once
// Today's date as the program reads it. Tests set a fixed day.
#include <QDate>
#include <optional>

namespace qv {

QDate today();
// Fixes today's date (nullopt: the system clock again).
void setToday(std::optional<QDate> date);

}  // namespace qv
