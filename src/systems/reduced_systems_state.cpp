/*
 * Holds the reduced systems state, reset to defaults with the windows.
 */
#include "systems/reduced_systems_state.h"

#include "shared/state.h"

ReducedSystemsState reducedState;
namespace {
const bool registered = qv::resetWithWindows([] { reducedState = {}; });
}  // namespace
