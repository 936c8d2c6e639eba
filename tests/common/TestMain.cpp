// One Qt application object per test executable, made before any test runs.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#ifdef HALDEMOR_TEST_GUI
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#else
#include <QtCore/QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#if defined(__SANITIZE_ADDRESS__)
// The offscreen platform plugin keeps its screen until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libqoffscreen.so\n";
}
#endif

int main(int argc, char** argv)
{
  // Test discovery runs the executable without the suite's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
