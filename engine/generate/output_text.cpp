#include "generate/output_text.h"

#include <cstring>

#include "instance/engine_context.h"

namespace engine {

namespace {

std::size_t ShortLength(const char* text, std::size_t n) {
    std::size_t k = 0;
    while (k < n && text[k] != '\0') ++k;
    return k;
}

}  // namespace

OutText OutText::Sentence(const EngineContext& c) {
    OutText t;
    // A caller without TD_Para's work area hands outCapacity bytes at outCursor.
    t.area = c.workBuffer ? c.workBuffer : c.outCursor;
    t.room = c.outCapacity > 0 ? static_cast<std::size_t>(c.outCapacity) : 0;
    t.reserve = kOutputReserve;
    t.keeps_ = true;
    return t;
}

OutText OutText::Block(char* block, std::size_t size) {
    OutText t;
    t.area = block;
    t.room = size;
    t.reserve = 1;
    return t;
}

char* OutText::Measure(char* s) const {
    if (s == nullptr) return nullptr;
    const std::size_t limit = area && s >= area && s < area + room ? static_cast<std::size_t>(area + room - s) : 0;
    char* e = s + strnlen(s, limit);
    // Only a terminator inside the area is an end worth keeping.
    if (keeps_ && e < s + limit) {
        keptFrom_ = s;
        keptEnd_ = e;
    }
    return e;
}

void OutText::CutAt(char* p) const {
    *p = '\0';
    if (keptEnd_ != nullptr && p >= keptFrom_ && p <= keptEnd_)
        keptEnd_ = p;
    else
        Forget();
}

bool OutText::Fits(char* s, std::size_t n) const {
    char* e = End(s);
    if (e == nullptr || area == nullptr || e < area) return false;
    return static_cast<std::size_t>(e - area) + n + reserve <= room;
}

char* OutText::Put(char* s, const char* text, std::size_t n) const {
    char* e = End(s);
    if (e == nullptr || area == nullptr || e < area || e >= area + room) return e;
    const std::size_t free = static_cast<std::size_t>(area + room - e) - 1;  // one byte for the terminator
    if (n > free) n = free;
    if (text != nullptr && n > 0) std::memmove(e, text, n);
    e[n] = '\0';
    // Measured over the piece alone: it may hold a NUL of its own, and the
    // text then ends there. Most pieces are a few bytes (a blank, a comma, a
    // suffix): a loop costs less than the library call.
    if (keptEnd_ == e) keptEnd_ = e + (n <= 16 ? ShortLength(e, n) : strnlen(e, n));
    return e + n;
}

char* OutText::Put(char* s, const char* text) const {
    return Put(s, text, text ? std::strlen(text) : 0);
}

bool OutText::PutChecked(char* s, const char* text, std::size_t n) const {
    if (!Fits(s, n)) return false;
    Put(s, text, n);
    return true;
}

void OutText::CutTo(char* s, std::size_t n) const {
    char* e = End(s);
    if (e == nullptr || static_cast<std::size_t>(e - s) < n) return;
    CutAt(s + n);
}

bool OutText::DropTrailingBlank(char* s) const {
    char* e = End(s);
    if (e == nullptr || e == s || e[-1] != ' ') return false;
    CutAt(e - 1);
    return true;
}

std::size_t BoundedLength(const char* text, std::size_t n) {
    return text ? strnlen(text, n) : 0;
}

}  // namespace engine
