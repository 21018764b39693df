// Test fixture of the analysis passes: an engine instance on a compiled test
// dictionary ("numbers" unless named) whose analysis of each chunk is replaced by the passes
// under test, run on the live chunk the real tokeniser made. The chain after
// them is kept word by word.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "text/sentence_driver.h"
#include "tests/support/data_folder.h"
#include "tokenise/tokeniser.h"

namespace enginetest {

// Windows-1256 bytes of a UTF-8 text.
inline std::string Cp1256(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(plat::Utf8ToCp1256(utf8, out)) << utf8;
    return out;
}

struct PassWord {
    int index;
    std::string text;    // the English token or headword
    std::string arabic;  // the current form
    engine::WordRecord record;
};

using Pass = void (*)(engine::EngineContext& context);

class PassChain {
  public:
    explicit PassChain(std::vector<Pass> passes, const std::string& dictionary = "numbers")
        : folder_(dictionary), passes_(std::move(passes)) {
        EXPECT_EQ(TD_Init(&handle), 0);
        EXPECT_EQ(TD_Open(handle, folder_.dictionaryPath().c_str(), "", 0), TD_OK);
        lock_ = std::make_unique<engine::InstanceLock>(handle);
        c = lock_->get();
        engine::UseSentenceStages(*c);
    }
    ~PassChain() {
        lock_.reset();
        TD_DeInit(handle);
    }
    PassChain(const PassChain&) = delete;
    PassChain& operator=(const PassChain&) = delete;

    // Tokenises the sentence; each chunk gets prepare (when given) and then the
    // passes. The words of the last chunk after them, in chain order.
    std::vector<PassWord> Run(const std::string& text, std::function<void(engine::EngineContext&)> prepare = {}) {
        prepare_ = std::move(prepare);
        words_.clear();
        text_.assign(text.begin(), text.end());
        text_.push_back('\0');
        out_.assign(4096, '\0');
        scratch_.assign(2048, '\0');
        c->analyseHook = &Hook;
        Active() = this;
        // As TD_Para sets them: the sentence text after a lead byte of the
        // work buffer, the texts for the rest of the sentence in the caller's output.
        c->workBuffer = out_.data();
        c->outCursor = out_.data() + 1;
        c->outCapacity = static_cast<int32_t>(scratch_.size());
        c->callerOutput = scratch_.data();
        c->scratchCursor = scratch_.data();
        c->nextFreeRecord = 0;
        c->sentenceHead = 0;
        std::memcpy(c->agreement, "311\0\0000", 6);
        int remaining = static_cast<int>(text.size());
        engine::TokeniseSentence(*c, text_.data(), 0x2 | 0x400, c->defaultCode, 0, &remaining, 0);
        c->analyseHook = nullptr;
        c->workBuffer = c->outCursor = nullptr;
        Active() = nullptr;
        return words_;
    }

    // The texts of the words, in chain order.
    static std::vector<std::string> Texts(const std::vector<PassWord>& words) {
        std::vector<std::string> texts;
        for (const PassWord& w : words) texts.push_back(w.text);
        return texts;
    }
    // The run hung from record r through next links (ended by -1).
    std::vector<std::string> Run(int r) const {
        std::vector<std::string> texts;
        for (int steps = 0; engine::IsRecordIndex(r) && r > 0 && steps < 50; ++steps) {
            texts.push_back(TextOf(r));
            r = c->words[r].next;
        }
        return texts;
    }
    // The English text of record r as the tokeniser left it, or its headword.
    std::string TextOf(int r) const {
        const auto it = tokens_.find(r);
        if (it != tokens_.end()) return it->second;
        const char* s = c->words[r].sourceText;
        return s != nullptr ? s : "";
    }
    std::string ArabicOf(int r) const {
        const engine::WordRecord& w = c->words[r];
        return w.currentText != nullptr ? std::string(w.currentText, strnlen(w.currentText, w.formLength)) : "";
    }

    TD_HANDLE handle = 0;
    engine::EngineContext* c = nullptr;
    int chunkMode = 0;

  private:
    static PassChain*& Active() {
        static PassChain* active = nullptr;
        return active;
    }
    static char* Hook(engine::EngineContext& c, int mode) {
        PassChain& self = *Active();
        self.chunkMode = mode;
        if (self.prepare_) self.prepare_(c);
        self.tokens_.clear();
        // A token's text lies in the sentence, formLength bytes of it.
        for (int r = c.words[c.sentenceHead].next, steps = 0; r > 0 && c.words[r].next != -1 && steps < 400;
             r = c.words[r].next, ++steps) {
            const engine::WordRecord& w = c.words[r];
            if (w.code != nullptr && w.code[0] == '-' && w.sourceText != nullptr)
                self.tokens_[r] = std::string(w.sourceText, strnlen(w.sourceText, w.formLength));
        }
        for (Pass pass : self.passes_) pass(c);
        self.words_.clear();
        for (int r = c.words[c.sentenceHead].next, steps = 0; r > 0 && c.words[r].next != -1 && steps < 400;
             r = c.words[r].next, ++steps)
            self.words_.push_back({r, self.TextOf(r), self.ArabicOf(r), c.words[r]});
        return c.outCursor;
    }

    DataFolder folder_;
    std::unique_ptr<engine::InstanceLock> lock_;
    std::vector<Pass> passes_;
    std::function<void(engine::EngineContext&)> prepare_;
    std::map<int, std::string> tokens_;
    std::vector<PassWord> words_;
    std::vector<char> text_, out_, scratch_;
};

}  // namespace enginetest
