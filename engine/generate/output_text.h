// The texts generation writes into: the sentence text in the work buffer,
// bounded by the output bound, and the 1,024-byte work blocks, bounded by their
// size. Every writer appends at the end of the NUL-terminated text that starts
// at a segment position, so a position never lies past the text's terminator.
//
// The sentence text keeps the end it last found or wrote, so that finding the
// end again does not measure the whole sentence for every piece (a cost that
// grows with the square of a long piece). The kept end stays right through
// Put, CutTo, CutAt and DropTrailingBlank; a write into the text that moves
// its terminator any other way (a memmove, a NUL written) calls Forget. A
// write that only lengthens the text is seen by the kept end no longer being
// a terminator.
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

    // End of the text that starts at s. Inline where the kept end answers:
    // writers ask it several times a piece.
    char* End(char* s) const {
        if (keptEnd_ != nullptr && s >= keptFrom_ && s <= keptEnd_ && *keptEnd_ == '\0') return keptEnd_;
        return Measure(s);
    }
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
    // Ends the text at p, a position inside it.
    void CutAt(char* p) const;
    // The text was changed in place: its end is measured again.
    void Forget() const { keptEnd_ = nullptr; }

  private:
    char* Measure(char* s) const;

    // Whether End may keep what it found: the sentence text only, whose every
    // direct write keeps to the rule above (the work blocks are written
    // directly all over and stay measured each time).
    bool keeps_ = false;
    // No NUL lies in [keptFrom_, keptEnd_), and keptEnd_ held the terminator.
    mutable char* keptFrom_ = nullptr;
    mutable char* keptEnd_ = nullptr;
};

// Length of the text up to its terminator, but at most n.
std::size_t BoundedLength(const char* text, std::size_t n);

}  // namespace engine
