// Test main for the window tests: one application object, the program's own (every event
// behind its guard), offscreen, on a screen of a laptop's size (1366x768,
// tests/support/laptop-screen.json) unless another platform is asked for.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "support/paths.h"

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QByteArray::fromStdString(qvtest::sourceDir()) + "/tests/support/laptop-screen.json");
  qv::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
