#pragma once
// The interfaces through which an area reaches a window of a higher one (the main
// viewer and choices, the collecting windows' exports) each have one implementing
// window, which registers itself when the windows are created; destroying the windows
// clears the registration.
#include <stdexcept>
#include <string>

#include "shared/state.h"

namespace qv {

// Interface::kWindow names the window in the error of a call before it registered.
template <class Interface>
class Registered {
 public:
  static void set(Interface* implementation) {
    static const bool cleared = resetWithWindows([] { instance_ = nullptr; });
    (void)cleared;
    instance_ = implementation;
  }
  static Interface& get() {
    if (!instance_) throw std::logic_error(std::string(Interface::kWindow) + " non c'è");
    return *instance_;
  }

 private:
  inline static Interface* instance_ = nullptr;
};

}  // namespace qv
