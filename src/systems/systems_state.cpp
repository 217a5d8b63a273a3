/*
 * Defines the shared SystemsState instance and registers a callback that resets it.
 */
#include "systems/systems_state.h"

#include "shared/state.h"

SystemsState systemsState;
namespace {
// Assigning {} puts every field back to its default from the header.
const bool registered = qv::resetWithWindows([] { systemsState = {}; });
}  // namespace
