/*
 * Returns the day set by setToday while one is set, else the system date.
 */
#include "platform/clock.h"

namespace qv {
namespace {
std::optional<QDate> fixedToday;
}  // namespace

QDate today() { return fixedToday.value_or(QDate::currentDate()); }

void setToday(std::optional<QDate> date) { fixedToday = date; }

}  // namespace qv
