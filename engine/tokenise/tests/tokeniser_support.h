// Test fixture of the tokeniser: an engine instance (optionally with a compiled
// test dictionary open) whose analysis is replaced by a recorder that keeps
// each chunk handed over: its mode, its chain and the context values
// analysis reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "text/sentence_driver.h"
#include "tests/support/data_folder.h"
#include "tokenise/tokeniser.h"
#include "common/word_record.h"

namespace enginetest {

struct RecordedWord {
    int index;
    std::string text;  // formLength bytes of sourceText
    std::string code;  // up to the feature reference
    engine::WordRecord record;
};

struct RecordedChunk {
    int mode;
    std::vector<RecordedWord> words;  // the words between head and end record
    int head;
    int endRecord;
    std::string nextChunkCode;
    int carriedNounRecord;
    int ambiguityCount;
    std::string agreement;  // the six agreement bytes, 0 shown as '_'
};

inline std::vector<RecordedChunk>& Chunks() {
    static std::vector<RecordedChunk> chunks;
    return chunks;
}
inline char*& RecorderResult() {
    static char* result = nullptr;
    return result;
}
// The highest record index any chunk's chain reached.
inline int& HighestRecord() {
    static int highest = 0;
    return highest;
}

inline std::string CodeText(const char* code) {
    if (code == nullptr) return "";
    std::string s;
    for (int i = 0; i < 6 && code[i] != 0; ++i) s.push_back(code[i]);
    return s;
}

inline char* RecordChunk(engine::EngineContext& c, int mode) {
    RecordedChunk chunk{};
    chunk.mode = mode;
    chunk.head = c.sentenceHead;
    int r = c.words[c.sentenceHead].next;
    int guard = 0;
    while (engine::IsRecordIndex(r) && c.words[r].next != -1 && guard++ < engine::kWordRecordCount) {
        const engine::WordRecord& w = c.words[r];
        RecordedWord word{r, w.sourceText ? std::string(w.sourceText, w.formLength) : "", CodeText(w.code),
                          w};
        if (w.sourceText && w.code && w.code[0] != '-') word.text = w.sourceText;
        chunk.words.push_back(word);
        if (r > HighestRecord()) HighestRecord() = r;
        r = w.next;
    }
    chunk.endRecord = r;
    if (r > HighestRecord()) HighestRecord() = r;
    chunk.nextChunkCode = CodeText(c.nextChunkCode);
    chunk.carriedNounRecord = c.carriedNounRecord;
    chunk.ambiguityCount = c.ambiguityCount;
    for (char a : c.agreement) chunk.agreement.push_back(a == 0 ? '_' : a);
    Chunks().push_back(chunk);
    return RecorderResult();
}

class TokeniserFixture {
  public:
    // With a dictionary name, the compiled test dictionary of that name is opened.
    explicit TokeniserFixture(const std::string& dictionary = "") {
        EXPECT_EQ(TD_Init(&handle_), 0);
        if (!dictionary.empty()) {
            folder_ = std::make_unique<DataFolder>(dictionary);
            EXPECT_EQ(TD_Open(handle_, folder_->dictionaryPath().c_str(), "", 0), TD_OK);
        }
        lock_ = std::make_unique<engine::InstanceLock>(handle_);
        c = lock_->get();
        engine::UseSentenceStages(*c);
        c->analyseHook = &RecordChunk;
        out_.assign(64, '\0');
        c->outCursor = out_.data();
        RecorderResult() = out_.data();
        Chunks().clear();
        HighestRecord() = 0;
        for (int i = 0; i < 6; ++i) c->agreement[i] = "311000"[i];
        c->agreement[engine::kVerbFormSet] = 0;
    }
    ~TokeniserFixture() {
        lock_.reset();
        TD_DeInit(handle_);
    }
    TokeniserFixture(const TokeniserFixture&) = delete;
    TokeniserFixture& operator=(const TokeniserFixture&) = delete;

    // Tokenises a sentence as the paragraph driver does.
    char* Sentence(const std::string& text, int mode = 0x2 | 0x400) {
        text_.assign(text.begin(), text.end());
        text_.push_back('\0');
        c->nextFreeRecord = 0;
        c->sentenceHead = 0;
        int remaining = static_cast<int>(text.size());
        return engine::TokeniseSentence(*c, text_.data(), mode, c->defaultCode, 0, &remaining, 0);
    }
    const std::vector<RecordedChunk>& chunks() const { return Chunks(); }
    char* out() { return out_.data(); }

    engine::EngineContext* c = nullptr;

  private:
    TD_HANDLE handle_ = 0;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<engine::InstanceLock> lock_;
    std::vector<char> out_;
    std::vector<char> text_;
};

}  // namespace enginetest
