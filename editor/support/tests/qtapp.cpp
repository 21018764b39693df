// One QApplication for the widget tests of every program that links this file.
#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <system_error>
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
        threadsBefore_ = ThreadCount();
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        // The raster painter's pool threads may still be ending when the tests
        // are done; the leak check at exit would count their thread data.
        QThreadPool::globalInstance()->waitForDone();
        delete app_;
        // A joined pool thread may still be running its thread-local
        // destructors, which free its thread data: wait until it is gone.
        for (int k = 0; k < 200 && ThreadCount() > threadsBefore_; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    static int ThreadCount() {
        std::error_code error;
        int count = 0;
        for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end; it.increment(error))
            ++count;
        return count;
    }

    int threadsBefore_ = 0;
    QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
