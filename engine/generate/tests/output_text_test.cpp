// The sentence text keeps its end between writes. These tests drive it through
// long runs of the writes generation makes (pieces, cuts, blanks dropped,
// direct writes that lengthen the text, direct writes that shorten it and say
// so) and check after each one that the end it gives is the end a fresh
// measurement finds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "generate/output_text.h"
#include "instance/engine_context.h"

namespace {

constexpr std::size_t kRoom = 600;

class KeptEnd : public ::testing::Test {
  protected:
    KeptEnd() : context_(std::make_unique<engine::EngineContext>()) {
        std::memset(buffer_, 'x', sizeof buffer_);
        context_->workBuffer = buffer_;
        context_->outCursor = buffer_ + 1;
        context_->outCapacity = static_cast<std::int32_t>(kRoom);
        buffer_[0] = '\0';
        buffer_[1] = '\0';
    }
    engine::OutText Sentence() const { return engine::OutText::Sentence(*context_); }
    char* Start() { return buffer_ + 1; }
    // The end as a measurement from s finds it, bounded by the area.
    char* Measured(char* s) {
        const std::size_t limit = s >= buffer_ && s < buffer_ + kRoom ? static_cast<std::size_t>(buffer_ + kRoom - s) : 0;
        return s + strnlen(s, limit);
    }

    std::unique_ptr<engine::EngineContext> context_;
    char buffer_[kRoom + 64];
};

TEST_F(KeptEnd, EveryWriteLeavesTheEndAFreshMeasurementFinds) {
    std::mt19937 random(20261218);
    const engine::OutText out = Sentence();
    for (int run = 0; run < 200; ++run) {
        Start()[0] = '\0';
        out.Forget();
        for (int step = 0; step < 60; ++step) {
            char* s = Start();
            char* end = Measured(s);
            const std::size_t length = static_cast<std::size_t>(end - s);
            const auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
            std::string piece(1 + pick(12), 'a');
            for (char& ch : piece) ch = static_cast<char>('a' + pick(26));
            const int op = static_cast<int>(random() % 10);
            SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step) + " op " + std::to_string(op));
            switch (op) {
            case 0:
            case 1:
                EXPECT_EQ(out.Put(s, piece.data(), piece.size()), std::min(end + piece.size(), buffer_ + kRoom - 1));
                break;
            case 2:
                // A piece with a NUL of its own ends the text there.
                piece[pick(piece.size())] = '\0';
                out.Put(s, piece.data(), piece.size());
                break;
            case 3:
                out.PutChecked(s, piece.data(), piece.size());
                break;
            case 4:
                out.CutTo(s, pick(length + 1));
                break;
            case 5:
                out.PutChar(s, ' ');
                out.DropTrailingBlank(s);
                out.DropTrailingBlank(s);
                break;
            case 6:
                if (length > 0) out.CutAt(s + pick(length));
                break;
            case 7:
                // Written straight after the text, past its terminator.
                if (static_cast<std::size_t>(end - buffer_) + piece.size() + 1 < kRoom) {
                    std::memcpy(end, piece.data(), piece.size());
                    end[piece.size()] = '\0';
                }
                break;
            case 8:
                // Shortened in place (a memmove over the text), which says so.
                if (length > 1) {
                    const std::size_t at = pick(length - 1);
                    std::memmove(s + at, s + at + 1, length - at);
                    out.Forget();
                }
                break;
            default:
                // A letter changed in place: the end stays.
                if (length > 0) s[pick(length)] = 'Q';
                break;
            }
            // From the segment start and from any position inside the text.
            ASSERT_EQ(out.End(s), Measured(s));
            const std::size_t now = static_cast<std::size_t>(Measured(s) - s);
            char* inside = s + pick(now + 1);
            ASSERT_EQ(out.End(inside), Measured(inside));
            ASSERT_EQ(out.End(s), Measured(s));
            ASSERT_EQ(out.Fits(s, 5), static_cast<std::size_t>(Measured(s) - buffer_) + 5 + engine::kOutputReserve <= kRoom);
        }
    }
}

TEST_F(KeptEnd, TheAreaBoundAndPositionsOutsideIt) {
    const engine::OutText out = Sentence();
    char* s = Start();
    // A text that fills the area to its last byte: Put stops there.
    const std::string fill(kRoom + 10, 'b');
    EXPECT_EQ(out.Put(s, fill.data(), fill.size()), buffer_ + kRoom - 1);
    EXPECT_EQ(out.End(s), buffer_ + kRoom - 1);
    EXPECT_EQ(*out.End(s), '\0');
    // Nothing after the last byte: the text has no terminator inside the area.
    buffer_[kRoom - 1] = 'b';
    out.Forget();
    EXPECT_EQ(out.End(s), buffer_ + kRoom);
    EXPECT_EQ(out.End(s), buffer_ + kRoom);
    // A position outside the area measures nothing.
    char other[8] = "abc";
    EXPECT_EQ(out.End(other), other);
    EXPECT_EQ(out.End(nullptr), nullptr);
    // Back inside, a cut text ends at its cut.
    out.CutAt(s + 3);
    EXPECT_EQ(out.End(s), s + 3);
    EXPECT_EQ(out.End(s + 1), s + 3);
}

TEST_F(KeptEnd, WorkBlocksAreMeasuredEveryTime) {
    // A work block is written directly everywhere without a word to its
    // OutText: its end is never kept.
    char block[32] = "abc";
    const engine::OutText out = engine::OutText::Block(block, sizeof block);
    EXPECT_EQ(out.End(block), block + 3);
    block[1] = '\0';
    EXPECT_EQ(out.End(block), block + 1);
    out.Put(block, "xyz", 3);
    EXPECT_STREQ(block, "axyz");
    block[0] = '\0';
    EXPECT_EQ(out.Put(block, "q", 1), block + 1);
    EXPECT_STREQ(block, "q");
}

}  // namespace
