/*
 * Defines the shared archive state and registers a callback that resets it to defaults.
 */
#include "archive/archive_state.h"

#include "shared/state.h"

ArchiveState archiveState;
namespace {
const bool registered = qv::resetWithWindows([] { archiveState = {}; });
}  // namespace
