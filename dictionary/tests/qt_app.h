// The one QApplication of the window tests, offscreen unless a platform is set.
#pragma once
#include <QApplication>

namespace tesra::test {

inline QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tesra_window_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects must not outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace tesra::test
