// Test helper: an engine instance opened on a private copy of a compiled test
// dictionary, translating one paragraph at a time through TD_Para.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace enginetest {

class Paragraphs {
  public:
    explicit Paragraphs(const std::string& dictionary) : folder_(dictionary) {
        EXPECT_EQ(TD_Init(&handle_), TD_OK);
        EXPECT_EQ(TD_Open(handle_, folder_.dictionaryPath().c_str(), "", 0), TD_OK);
    }
    ~Paragraphs() { TD_DeInit(handle_); }
    Paragraphs(const Paragraphs&) = delete;
    Paragraphs& operator=(const Paragraphs&) = delete;

    // The Arabic of the paragraph, each one the first of its run, with the
    // translation theme given (only its first character counts; may be null)
    // and the translation options added.
    std::string Translate(const std::string& text, const char* theme = "0", uint32_t options = 0) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> buffer(4096, '\0');
        char* out = buffer.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(handle_, paragraph.data(), &out, static_cast<int32_t>(buffer.size()), &count,
                          TD_PARA_FIRST | options, theme),
                  TD_OK)
            << text;
        return buffer.data();
    }

    TD_HANDLE handle() const { return handle_; }

  private:
    DataFolder folder_;
    TD_HANDLE handle_ = 0;
};

}  // namespace enginetest
