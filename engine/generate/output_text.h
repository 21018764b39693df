// The texts generation writes into: the sentence text in the work buffer,
// bounded by the output bound, and the 1,024-byte work blocks, bounded by their
// size. Every writer appends at the end of the NUL-terminated text that starts
// at a segment position, so a position never lies past the text's terminator.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;

inline constexpr std::size_t kWorkBlockSize = 1024;
inline constexpr std::size_t kOutputReserve = 20;  // bytes a checked piece leaves free in the sentence text

struct OutText {
    char* area = nullptr;       // first byte the text may use (workBuffer for the sentence)
    std::size_t room = 0;       // bytes of the area, terminator included
    std::size_t reserve = 0;    // bytes a checked piece leaves free

    // The sentence text of the current TD_Para call: the bound counts from
    // workBuffer against outCapacity (from outCursor when there is no workBuffer).
    static OutText Sentence(const EngineContext& context);
    // A work block of kWorkBlockSize bytes (or of `size`).
    static OutText Block(char* block, std::size_t size = kWorkBlockSize);

    // End of the text that starts at s.
    char* End(char* s) const;
    // A piece of n bytes may be written after the text at s.
    bool Fits(char* s, std::size_t n) const;
    // Appends n bytes of text (fewer when the area ends first) and the
    // terminator; returns the new end.
    char* Put(char* s, const char* text, std::size_t n) const;
    char* Put(char* s, const char* text) const;
    char* PutChar(char* s, char ch) const { return Put(s, &ch, 1); }
    // Checked write: false, nothing written, when the piece does not fit.
    bool PutChecked(char* s, const char* text, std::size_t n) const;
    // Cuts the text at s to n bytes (n at most its length).
    void CutTo(char* s, std::size_t n) const;
    // Removes one trailing blank of the text at s; true when there was one.
    bool DropTrailingBlank(char* s) const;
};

// Length of the text up to its terminator, but at most n.
std::size_t BoundedLength(const char* text, std::size_t n);

}  // namespace engine
