/*
 * Defines the shared play state and repricing entries, and empties both through resetWithWindows.
 */
#include "play/play_state.h"

#include "shared/state.h"

PlayState playState;
std::map<int, Repricing> repricingSenders;
namespace {
const bool registered = qv::resetWithWindows([] {
  playState = {};
  repricingSenders.clear();
});
}  // namespace
