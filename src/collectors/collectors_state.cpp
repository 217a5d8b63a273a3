/*
 * Defines the shared collectors state; the callback given to qv::resetWithWindows restores its
 * defaults.
 */
#include "collectors/collectors_state.h"

#include "shared/state.h"

CollectorsState collectorsState;
namespace {
const bool registered = qv::resetWithWindows([] { collectorsState = {}; });
}  // namespace
