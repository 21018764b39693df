// Test fixtures: an engine instance with a small dictionary image and a
// sentence chain built by hand, for tests that need codes, FeatureStrings and
// SenseLists but no compiled data folder (HandChain); and an instance opened on
// a compiled test dictionary whose sentences are built from looked-up words
// (CompiledChain).
//
// Codes are written with width code 2: a two-byte FeatureString reference and
// a two-byte SenseList offset (both bytes nonzero), which is why pool and list
// offsets are picked from the numbers whose two bytes are nonzero.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/bucket_key.h"
#include "common/data_constants.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "platform/handles.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"
#include "tokenise/chain.h"

namespace enginetest {

// Arabic test translations (Windows-1256; the first byte is 127 or above, as
// the sense readers require).
inline const std::string kAr1 = "\xC8\xE4\xDF";
inline const std::string kAr2 = "\xD6\xDD\xC9";
inline const std::string kAr3 = "\xE3\xD5\xD1\xDD";
inline const std::string kAr4 = "\xDF\xCA\xC7\xC8";
inline const std::string kAr5 = "\xD3\xE3\xDF";
inline const std::string kAr6 = "\xE4\xE5\xD1";
inline const std::string kAr7 = "\xD8\xD1\xED\xDE";
// The default FeatureString, which nouns of the tests carry.
inline constexpr char kNoun[] = "2100000000000";

struct SenseSpec {
    std::string translation;  // Windows-1256 bytes
    char cls;
    char sub;
    std::string features;
};

struct HeadwordSpec {
    std::string headword;
    std::string translation;
    std::string code;
};

class HandChain {
  public:
    // The layout of a real image: the entry area (SenseLists and the entries
    // of Entry()) from kEntryAreaOffset up to the bucket index, the fixed
    // tables, then the headwords that the lookup finds through bucket slots.
    static constexpr int kEntriesAt = engine::data::kEntryAreaOffset;
    static constexpr int kAreaSize = 60000;
    static constexpr int kIndexAt = kEntriesAt + kAreaSize;
    static constexpr int kHeadwordsAt = kIndexAt + engine::kGrammarTablesEnd;
    static constexpr int kHeadwordRoom = 16384;
    static constexpr int kImageSize = kHeadwordsAt + kHeadwordRoom;

    HandChain() {
        EXPECT_EQ(TD_Init(&handle_), 0);
        lock_ = std::make_unique<engine::InstanceLock>(handle_);
        c = lock_->get();
        // The image lives in a block of its own, as a loaded one does; the
        // instance frees it when it goes.
        c->mainImageBlock = plat::BlockAlloc(kImageSize + engine::data::kImageBlockSpare);
        image_ = static_cast<uint8_t*>(plat::BlockLock(c->mainImageBlock));
        plat::BlockUnlock(c->mainImageBlock);
        std::memset(image_, 0, kImageSize);
        const int32_t a = kIndexAt - engine::data::kBucketIndexBase;
        std::memcpy(image_ + engine::data::kEntryAreaAOffset, &a, 4);
        std::memset(image_ + kIndexAt, 0xFF, engine::data::kBucketIndexBytes);
        image_[kHeadwordsAt] = 0xFF;  // the walk's end
        c->mainLoaded = 1;
        pool_.assign(20000, '\0');
        c->image = image_;
        c->imageSize = kImageSize;
        c->mainEntries = image_ + kEntriesAt;
        c->mainIndex = image_ + kIndexAt;
        c->textPool = pool_.data();
        c->textPoolSize = int32_t(pool_.size());
        // Every verb-table slot starts empty.
        for (int slot = 0; slot < engine::data::kVerbTableSlots; ++slot)
            SetIndexInt(engine::data::kIndexVerbTable + 4 * slot, -1);
        Clear();
    }
    ~HandChain() {
        lock_.reset();
        TD_DeInit(handle_);
    }
    HandChain(const HandChain&) = delete;
    HandChain& operator=(const HandChain&) = delete;

    // Headwords the lookup finds, given in lookup order; each bucket slot
    // names the first of its entries. Returns each entry's headword.
    std::vector<const char*> Headwords(const std::vector<HeadwordSpec>& entries) {
        std::vector<const char*> placed;
        int at = kHeadwordsAt;
        for (const HeadwordSpec& e : entries) {
            const int slot = engine::BucketKey(e.headword.c_str(), false);
            int32_t value = 0;
            if (slot >= 0) std::memcpy(&value, image_ + kIndexAt + 4 * slot, 4);
            if (slot >= 0 && value < 0) SetIndexInt(4 * slot, at - kIndexAt);
            placed.push_back(reinterpret_cast<const char*>(image_ + at));
            for (const std::string* text : {&e.headword, &e.translation, &e.code}) {
                std::memcpy(image_ + at, text->c_str(), text->size() + 1);
                at += int(text->size()) + 1;
            }
        }
        image_[at] = 0xFF;
        return placed;
    }

    // An empty sentence: head record 0 and its end record 1.
    void Clear() {
        for (auto& w : c->words) w = engine::WordRecord{};
        c->sentenceHead = 0;
        c->words[0].next = 1;
        c->words[0].prev = -1;
        End(1, 0);
        last_ = 0;
        nextIndex_ = 1;
    }

    // A FeatureString in the pool; its offset has two nonzero bytes.
    int Pool(const std::string& features) {
        poolNext_ = NextTwoByteOffset(poolNext_);
        const int at = poolNext_;
        std::memcpy(pool_.data() + at, features.c_str(), features.size() + 1);
        poolNext_ += int(features.size()) + 1;
        return at;
    }

    // A code: class, sub-class, homograph count "01", count digit, flag byte,
    // width code 2, the FeatureString reference and (senses > 0) the SenseList offset.
    std::string Code(char cls, char sub, char count, const std::string& features, int senses = 0, char flag = '0') {
        const int f = Pool(features);
        std::string code = {cls, sub, '0', '1', count, flag, char(2), char(f & 0xFF), char(f >> 8)};
        if (senses > 0) {
            code.push_back(char(senses & 0xFF));
            code.push_back(char(senses >> 8));
        }
        return code;
    }

    // A SenseList; its first code's count digit is the number of senses
    // unless countDigit says otherwise. Returns its offset from mainEntries.
    int Senses(const std::vector<SenseSpec>& senses, char countDigit = 0) {
        areaNext_ = NextTwoByteOffset(areaNext_);
        const int at = areaNext_;
        for (size_t i = 0; i < senses.size(); ++i) {
            const SenseSpec& s = senses[i];
            const char count = i == 0 ? (countDigit != 0 ? countDigit : char('0' + senses.size())) : '1';
            Put(s.translation);
            Put(Code(s.cls, s.sub, count, s.features, at));  // a chosen sense keeps the list
        }
        return at;
    }

    // Leaves n zero bytes in the entry area.
    void Gap(int n) { areaNext_ += n; }

    // A dictionary entry (headword, translation, code) in the entry area; returns its headword.
    const char* Entry(const std::string& headword, const std::string& translation, const std::string& code) {
        const char* at = reinterpret_cast<const char*>(c->mainEntries) + areaNext_;
        Put(headword);
        Put(translation);
        Put(code);
        return at;
    }

    // Appends a word to the chain, from an entry; returns its record.
    int Word(const char* entry) {
        const char* translation = entry + std::strlen(entry) + 1;
        const char* code = translation + std::strlen(translation) + 1;
        return Word(entry, translation, code);
    }
    int Word(const char* source, const char* translation, const char* code) {
        const int r = nextIndex_++;
        engine::WordRecord& w = c->words[r];
        w = engine::WordRecord{};
        w.sourceText = source;
        w.currentText = translation;
        w.code = code;
        engine::DecodeFeatureRef(*c, code, &w.features);
        w.formLength = uint8_t(std::strlen(translation));
        w.prev = last_;
        w.next = r + 1;
        c->words[last_].next = r;
        End(r + 1, r);
        last_ = r;
        return r;
    }
    // A word of the given class with its own FeatureString and no senses.
    int Word(const std::string& source, char cls, char sub, const std::string& features,
             const std::string& translation = "\xC7") {
        return Word(Entry(source, translation, Code(cls, sub, '1', features)));
    }
    // Places the next word at record r (the records between stay out of the chain).
    void SkipTo(int r) { nextIndex_ = r; }

    // Sets the int at mainIndex + offset.
    void SetIndexInt(int offset, int32_t value) { std::memcpy(image_ + kIndexAt + offset, &value, 4); }

    engine::EngineContext* c = nullptr;

  private:
    void End(int r, int prev) {
        engine::WordRecord& e = c->words[r];
        e = engine::WordRecord{};
        e.prev = prev;
        e.next = -1;
        e.code = c->defaultCode;
        e.features = c->defaultFeatures;
    }
    void Put(const std::string& text) {
        std::memcpy(image_ + kEntriesAt + areaNext_, text.c_str(), text.size() + 1);
        areaNext_ += int(text.size()) + 1;
    }
    static int NextTwoByteOffset(int at) {
        while ((at & 0xFF) == 0 || (at >> 8) == 0) ++at;
        return at;
    }

    TD_HANDLE handle_ = 0;
    std::unique_ptr<engine::InstanceLock> lock_;
    uint8_t* image_ = nullptr;
    std::vector<char> pool_;
    int poolNext_ = 257;
    int areaNext_ = 257;
    int last_ = 0;
    int nextIndex_ = 1;
};

// An instance opened on the compiled test dictionary `name`.
class CompiledChain {
  public:
    explicit CompiledChain(const std::string& name) : folder_(name) {
        EXPECT_EQ(TD_Init(&handle_), 0);
        EXPECT_EQ(TD_Open(handle_, folder_.dictionaryPath().c_str(), "", 0), 0);
        lock_ = std::make_unique<engine::InstanceLock>(handle_);
        c = lock_->get();
    }
    ~CompiledChain() {
        lock_.reset();
        TD_DeInit(handle_);
    }
    CompiledChain(const CompiledChain&) = delete;
    CompiledChain& operator=(const CompiledChain&) = delete;

    // A sentence of dictionary words, each written by ChainInsertWord after
    // the one before, with its first form chosen; its words are records 1, 2, ...
    void Sentence(const std::vector<std::string>& words) {
        for (auto& w : c->words) w = engine::WordRecord{};
        c->sentenceHead = 0;
        c->words[0].next = 1;
        c->words[0].prev = -1;
        c->words[1].prev = 0;
        c->words[1].next = -1;
        c->words[1].code = c->defaultCode;
        c->words[1].features = c->defaultFeatures;
        int last = 0;
        for (const std::string& word : words) {
            const int r = engine::ChainInsertWord(*c, last, word.c_str(), 1, 0);
            EXPECT_NE(r, 0) << word << " is not in the test dictionary";
            if (r == 0) return;
            c->words[r].formLength = uint8_t(engine::SelectTranslationForm(*c, r, 0));
            last = r;
        }
    }
    const DataFolder& folder() const { return folder_; }

    engine::EngineContext* c = nullptr;

  private:
    DataFolder folder_;
    TD_HANDLE handle_ = 0;
    std::unique_ptr<engine::InstanceLock> lock_;
};

}  // namespace enginetest
