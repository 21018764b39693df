/*
 * Walks the entries of a descrambled image one after another and prints each reading, with its
 * further senses, as [entries] source lines. An entry is three NUL-terminated texts in a row,
 * headword, translation and code, so finding the end of one gives the start of the next.
 * DumpEntries does the walking and PrintSense turns a code back into attributes, looking up
 * feature strings in the pool and grammar slots in the index. Entry offsets count from the bucket
 * index, SenseList and tail offsets from the entry area, and the two bases must not be mixed.
 */
#include "dump_entries.h"

#include <cstring>
#include <string>

#include "common/code_layout.h"
#include "common/data_constants.h"
#include "common/lookup_order.h"
#include "dictionary_layout.h"
#include "platform/cp1256.h"

namespace lexc {
namespace {

namespace data = engine::data;
using Bytes = std::vector<std::uint8_t>;

// Little-endian: the bytes 10 02 00 00 give 0x210, or 528. A read past the end gives -1, the same
// value as a stored -1, and callers take both as "none".
std::int32_t IntAt(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) return -1;
    // The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 would
    // run into the sign bit of an int.
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The NUL-terminated text at `at`, or null when it does not end inside the bytes.
const char* TextAt(const Bytes& b, std::size_t at, std::size_t* next) {
    // This also keeps the length b.size() - at below from wrapping round.
    if (at >= b.size()) return nullptr;
    const void* nul = std::memchr(b.data() + at, 0, b.size() - at);
    if (nul == nullptr) return nullptr;
    *next = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - b.data()) + 1;
    // The pointer is into b and lasts only as long as b is unchanged. *next is set on success
    // alone, and since `at` is passed by value a caller may give one variable for both.
    return reinterpret_cast<const char*>(b.data() + at);
}

std::string Features(const Bytes& pool, const char* code) {
    // A reference of 0 or less, or one outside the pool, gives an empty string, for which
    // PrintSense writes no fs=.
    const std::int32_t v = engine::FeatureRefValue(code);
    std::size_t next = 0;
    const char* text = v > 0 ? TextAt(pool, static_cast<std::size_t>(v), &next) : nullptr;
    return text != nullptr ? text : "";
}

struct View {
    const Bytes& image;
    std::size_t index;
    const Bytes& pool;
};

// The pronoun's grammar index when its code positions 4-5 name a filled slot, else -1.
int PronounIndex(const View& v, const char* code) {
    // The length test ensures that both hex digits at positions 4 and 5 exist before they are
    // read.
    if (code[0] != '7' || std::strlen(code) < 6) return -1;
    const int index = engine::HexByteValue(code + 4, data::kGrammarTableSlots - 1);
    if (index < 0) return -1;
    return IntAt(v.image, v.index + data::kIndexGrammarTable + 4 * static_cast<std::size_t>(index)) != -1
               ? index
               : -1;
}

// The sense (from 1) of the code's own SenseList whose pair lies at tail; 0 for none.
int TailSense(const View& v, const char* code, std::int32_t tail) {
    // A SenseList is a run of translation and code pairs without an index, so the sense number is
    // found by stepping over pairs until the position equals the tail's. A tail at the start of
    // the second pair gives 2. The limit of 9 is the highest number tail= accepts.
    const std::int32_t list = engine::DecodeSenseListRef(code);
    if (list < 0) return 0;
    std::size_t p = static_cast<std::size_t>(data::kEntryAreaOffset) + static_cast<std::size_t>(list);
    for (int k = 1; k <= 9; ++k) {
        if (p == static_cast<std::size_t>(data::kEntryAreaOffset) + static_cast<std::size_t>(tail)) return k;
        std::size_t q = 0;
        // The first call moves q from the translation to the code, the second from the code to the
        // next pair.
        if (TextAt(v.image, p, &q) == nullptr || TextAt(v.image, q, &q) == nullptr) return 0;
        p = q;
    }
    return 0;
}

// One sense in the source syntax: class.sub, translation, attributes.
void PrintSense(const View& v, const std::string& head, const char* translation, const char* code,
                std::ostream& out) {
    const std::size_t length = std::strlen(code);
    // A code too short to hold its class or sub-class prints '?' there, so the line still appears
    // in the dump.
    out << head << '\t' << (length > 0 ? code[0] : '?') << '.' << (length > 1 ? code[1] : '?') << '\t'
        << plat::Cp1256ToUtf8(translation);
    const std::string features = Features(v.pool, code);
    if (!features.empty() && features != "2100000000000") out << "\tfs=" << features;
    const int pronoun = PronounIndex(v, code);
    // A pronoun's index digits stand where the flag byte is; only its gap and hyphen bits are flags.
    const int flags = length > 5 ? code[5] & (pronoun >= 0 ? 0x03 : 0x07) : 0;
    if (flags & 0x01) out << "\tgap";
    if (flags & 0x02) out << "\thyph";
    if (flags & 0x04) out << "\tflag4";
    if (pronoun >= 0) out << "\tgi=" << pronoun;
    const std::int32_t tail = pronoun >= 0 ? -1 : engine::EntryTailOffset(code);
    if (tail >= 0) {
        // A code with an entry tail is finished here and prints no gi=.
        out << "\ttail=" << TailSense(v, code, tail) << '\n';
        return;
    }
    // The length is tested first so that the four index digits lie inside the code.
    if (length >= static_cast<std::size_t>(engine::kGrammarIndexPos + 4) &&
        engine::ReferenceLayoutOf(static_cast<std::uint8_t>(code[6])).featureWidth != 2) {
        const int index = engine::HexShortValue(code + engine::kGrammarIndexPos, 0xFFFF);
        if (index >= 0) out << "\tgi=" << index;
    }
    out << '\n';
}

}  // namespace

void DumpEntries(const Bytes& image, std::int64_t indexOffset, const Bytes& pool, std::ostream& out) {
    const std::int32_t first = IntAt(image, kFirstEntryAt);
    if (indexOffset < 0 || first < 0) return;
    const View v{image, static_cast<std::size_t>(indexOffset), pool};
    const std::size_t entries = static_cast<std::size_t>(data::kEntryAreaOffset);
    std::size_t at = static_cast<std::size_t>(indexOffset) + static_cast<std::size_t>(first);
    for (;;) {
        std::size_t next = 0;
        const char* headword = TextAt(image, at, &next);
        // The walk ends at a headword opening with 0xFF; the cast is needed because a plain char
        // may be signed and would then never equal 0xFF.
        if (headword == nullptr || static_cast<unsigned char>(headword[0]) == 0xFF) return;
        const char* translation = TextAt(image, next, &next);
        const char* code = translation != nullptr ? TextAt(image, next, &next) : nullptr;
        if (code == nullptr) return;
        const std::int32_t list = engine::DecodeSenseListRef(code);
        out << "# @" << at - static_cast<std::size_t>(indexOffset) << " homographs "
            << (std::strlen(code) > 3 ? engine::HomographCount(code + 2) : 0) << " count "
            << (std::strlen(code) > 4 ? code[4] : '?') << " senses " << list << '\n';
        PrintSense(v, plat::Cp1256ToUtf8(headword), translation, code, out);
        // The SenseList repeats the reading's own sense first; the others follow it.
        if (list >= 0) {
            // This offset counts from the entry area, unlike `at`, which was built from
            // indexOffset.
            std::size_t p = entries + static_cast<std::size_t>(list);
            std::size_t q = 0;
            const char* t = TextAt(image, p, &q);
            const char* c = t != nullptr ? TextAt(image, q, &q) : nullptr;
            // The count is the digit at position 4 of the list's first code. The loop starts at 1
            // because that first pair is already printed, so '3' gives two "+" lines.
            const int senses = c != nullptr && std::strlen(c) > 4 ? c[4] - '0' : 0;
            for (int k = 1; k < senses && c != nullptr; ++k) {
                t = TextAt(image, q, &q);
                c = t != nullptr ? TextAt(image, q, &q) : nullptr;
                if (c != nullptr) PrintSense(v, "+", t, c, out);
            }
        }
        at = next;
    }
}

}  // namespace lexc
