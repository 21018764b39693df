// One QApplication for the widget tests of every program that links this file.
#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Run alone, without a platform named, the widget tests draw offscreen as under CTest.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        static int argc = 1;
        static char name[] = "support_widgets_test";
        static char* argv[] = {name, nullptr};
        // Registered before Qt makes its threads, so it runs after Qt's own
        // exit handlers have joined them and before the leak check: a joined
        // thread may still be running its thread-local destructors, which free
        // its thread data, and the check would count that data as leaked.
        static const bool kWaitAtExit = std::atexit(LetJoinedThreadsEnd) == 0;
        (void)kWaitAtExit;
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        // The raster painter's pool threads may still be ending when the tests
        // are done; the leak check at exit would count their thread data.
        QThreadPool::globalInstance()->waitForDone();
        delete app_;
    }

private:
    static void LetJoinedThreadsEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

    QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
