/*
 * Defines the shared statistics state, reset to defaults through qv::resetWithWindows.
 */
#include "statistics/statistics_state.h"

#include "shared/state.h"

StatisticsState statisticsState;
namespace {
const bool registered = qv::resetWithWindows([] { statisticsState = {}; });
}  // namespace
