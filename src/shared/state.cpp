/*
 * Keeps the resets that static initialisers register and runs them, in the order they were
 * registered, when resetAllState is called.
 */
#include "shared/state.h"

#include <vector>

namespace qv {
namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers find it whatever their order.
std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> all;
  return all;
}

}  // namespace

bool resetWithWindows(void (*reset)()) {
  resets().push_back(reset);
  return true;
}

void resetAllState() {
  for (const auto reset : resets()) reset();
}

}  // namespace qv

SharedFlags sharedFlags;
namespace {
const bool registered = qv::resetWithWindows([] { sharedFlags = {}; });
}  // namespace
