// Test helpers of the lexicon's tests: an engine instance whose main image is
// laid out entry by entry by the test, and one with a compiled test
// dictionary open.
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
#include "platform/handles.h"
#include "sornvamber.h"
#include "tests/support/data_folder.h"

namespace enginetest {

namespace data = engine::data;
using engine::BucketKey;
using engine::EngineContext;
using engine::InstanceLock;

// An instance whose main image holds the entries given, in the order given
// (tests give them in lookup order), each slot pointing at its first entry.
class ImageInstance {
public:
    struct Entry {
        std::string headword, translation, code;
    };
    explicit ImageInstance(const std::vector<Entry>& entries, bool sentinel = true) {
        EXPECT_EQ(TD_Init(&handle), TD_OK);
        const std::size_t index = data::kBucketIndexBase;
        image.assign(index + data::kIndexFixedEnd + 1024, 0);
        std::memset(image.data() + index, 0xFF, data::kBucketIndexBytes);
        for (const Entry& e : entries) {
            const int slot = BucketKey(e.headword.c_str(), false);
            const std::int32_t at = static_cast<std::int32_t>(image.size() - index);
            if (slot >= 0 && ReadSlot(slot) < 0) std::memcpy(image.data() + index + 4 * slot, &at, 4);
            for (const std::string* text : {&e.headword, &e.translation, &e.code}) {
                image.insert(image.end(), text->begin(), text->end());
                image.push_back(0);
            }
        }
        if (sentinel) image.insert(image.end(), {0xFF, 0, 0, 0});
    }
    ~ImageInstance() { EXPECT_EQ(TD_DeInit(handle), TD_OK); }

    // Puts the image into the instance; the context stays locked for the test.
    EngineContext& Load() {
        lock_ = std::make_unique<InstanceLock>(handle);
        EngineContext& c = *lock_->get();
        c.mainImageBlock = plat::BlockAlloc(image.size() + data::kImageBlockSpare);
        c.image = static_cast<std::uint8_t*>(plat::BlockLock(c.mainImageBlock));
        std::memcpy(c.image, image.data(), image.size());
        plat::BlockUnlock(c.mainImageBlock);
        c.imageSize = static_cast<std::int32_t>(image.size());
        c.mainIndex = c.image + data::kBucketIndexBase;
        c.mainEntries = c.image + data::kEntryAreaOffset;
        c.mainLoaded = 1;
        return c;
    }
    void Unlock() { lock_.reset(); }
    std::int32_t ReadSlot(int slot) const {
        std::int32_t v;
        std::memcpy(&v, image.data() + data::kBucketIndexBase + 4 * slot, 4);
        return v;
    }

    TD_HANDLE handle = 0;
    std::vector<std::uint8_t> image;

private:
    std::unique_ptr<InstanceLock> lock_;
};

// An instance with a copy of the compiled test dictionary `name` open, its
// context locked for the test; Open puts other data in its place.
class OpenedFixture {
  public:
    explicit OpenedFixture(const std::string& name) : folder_(name) {
        EXPECT_EQ(TD_Init(&handle_), TD_OK);
        Open(folder_);
    }
    ~OpenedFixture() {
        lock_.reset();
        TD_DeInit(handle_);
    }
    void Open(const DataFolder& folder) {
        lock_.reset();
        EXPECT_EQ(TD_Open(handle_, folder.dictionaryPath().c_str(), "", 0), TD_OK);
        lock_ = std::make_unique<InstanceLock>(handle_);
    }
    EngineContext& c() { return *lock_->get(); }

  private:
    DataFolder folder_;
    TD_HANDLE handle_ = 0;
    std::unique_ptr<InstanceLock> lock_;
};

}  // namespace enginetest
