// The command-line translator on a compiled test dictionary: paragraphs,
// breaks, encodings and the program's exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/cp1256.h"
#include "translator.h"

namespace {

const std::string kBasic = std::string(ENGINE_FIXTURES_DIR) + "/basic";
const std::string kSentences = std::string(ENGINE_FIXTURES_DIR) + "/sentences";

struct ProgramRun {
    int status;
    std::string output;
};

// Runs the program through the shell with `arguments` and returns its
// standard output and exit status.
ProgramRun RunProgram(const std::string& arguments) {
    const std::string command = std::string(VAMBER_TRANSLATE_PROGRAM) + " " + arguments + " 2>/dev/null";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    std::size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

TEST(Translator, KeepsParagraphBreaks) {
    vambertranslate::Translator translator;
    ASSERT_EQ(translator.Open(kBasic), TD_OK);
    std::string output, errors;
    vambertranslate::Options options;
    // Each line is translated by itself; empty and blank lines stay, and so
    // does each line's own line end.
    EXPECT_EQ(translator.TranslateText("One.\n\nIs it?\r\n  \nend", options, output, errors), 0);
    int breaks = 0;
    for (char c : output) breaks += c == '\n';
    EXPECT_EQ(breaks, 4);
    EXPECT_NE(output.find("\n\n"), std::string::npos);
    EXPECT_NE(output.find("\xD8\x9F\r\n"), std::string::npos);  // the Arabic question mark in UTF-8
    EXPECT_TRUE(errors.empty());
    output.clear();
    options.cp1256Output = true;
    EXPECT_EQ(translator.TranslateText("Is it?", options, output, errors), 0);
    EXPECT_EQ(output.back(), '\xBF');
}

TEST(Translator, InfoAndMissingDictionary) {
    vambertranslate::Translator translator;
    EXPECT_EQ(translator.Open(testing::TempDir() + "no-such-folder"), TD_ERR_TABLES);
    ASSERT_EQ(translator.Open(kBasic), TD_OK);
    EXPECT_EQ(translator.Info().substr(0, 22), "Vamber test dictionary");
}

TEST(Program, TranslatesAFileOfParagraphs) {
    const std::string input =
        WriteTemp("paragraphs.txt", "The boy reads a book.\n\nIt cost 3.5 dollars. Yes.\nIs it?\n");
    const ProgramRun run = RunProgram("-d " + kSentences + " " + input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "ولد يقرأ كتاب.\n\n كلف 3.5 دولارات. نعم.\nIs؟\n");

    const ProgramRun standardInput = RunProgram("-d " + kBasic + " --cp1256 < " + input);
    EXPECT_EQ(standardInput.status, 0);
    EXPECT_EQ(standardInput.output.substr(standardInput.output.size() - 2), "\xBF\n");
}

TEST(Program, ErrorsGiveStatus2) {
    EXPECT_EQ(RunProgram("-d " + testing::TempDir() + "no-such-folder /dev/null").status, 2);
    EXPECT_EQ(RunProgram("-d " + kBasic + " /no/such/file").status, 2);
    EXPECT_EQ(RunProgram("--no-such-option").status, 2);
    EXPECT_EQ(RunProgram("--help").status, 0);
    const ProgramRun info = RunProgram("-d " + kBasic + " --info");
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.output.substr(0, 22), "Vamber test dictionary");
}

TEST(Program, TheBundledDictionaryByDefault) {
    const std::string folder = vambertranslate::DefaultDictionaryFolder();
    if (FILE* probe = std::fopen((folder + "/general.tbl").c_str(), "rb"))
        std::fclose(probe);
    else
        GTEST_SKIP() << "no bundled dictionary in " << folder;
    const std::string input = WriteTemp("bundled.txt", "The boy reads a book.\n");
    const ProgramRun run = RunProgram(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.back(), '\n');
    EXPECT_EQ(run.output.find("boy"), std::string::npos);  // the bundled dictionary knows it
}
