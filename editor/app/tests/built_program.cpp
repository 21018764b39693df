// The editor's tests read the program folder's files (Captions.ini, the help
// pages) from the build's program folder and keep their screenshots in the
// build's test folder, whether CTest or a shell runs them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

namespace {

class BuiltProgram : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("VAMBER_PROGRAM_DIR")) qputenv("VAMBER_PROGRAM_DIR", QByteArray(EDITOR_PROGRAM_DIR));
        if (qEnvironmentVariableIsEmpty("SHOT_DIR")) qputenv("SHOT_DIR", QByteArray(EDITOR_SHOT_DIR));
    }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new BuiltProgram);

}  // namespace
