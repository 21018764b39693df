// A paragraph for the engine that may hold characters Windows-1256 lacks (an
// emoji, the minus sign U+2212, a Polish letter). Each run of such characters
// goes to the engine as a stand-in: bytes of the code page that the engine
// writes through unchanged and that the paragraph does not hold itself. When
// the engine's text is read back, every stand-in becomes its characters again,
// wherever the engine put it, so nothing of the line is lost or garbled.
//
// A run between letters ("Señor") stands in with bytes that stay inside the
// word, which then comes back whole; any other run stands in with marks that
// are a token of their own, so the words beside it are still translated.
// Identical runs share one stand-in, so however the engine orders the words,
// each comes back as the characters it stood for.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class KeptCharacters {
  public:
    // The engine text of a UTF-8 text; false (and nothing kept) when it is
    // not UTF-8.
    bool FromUtf8(std::string_view utf8, std::string& engineText);
    // The engine text of a UTF-16 text; a lone surrogate is a character the
    // code page lacks like any other.
    std::string FromUtf16(std::u16string_view utf16);

    // The engine's text (up to its end) with each stand-in turned back.
    std::string ToUtf8(std::string_view engineText) const;
    std::u16string ToUtf16(std::string_view engineText) const;
    // For Windows-1256 output, which cannot hold them: each stand-in as '?'.
    std::string ToCp1256(std::string_view engineText) const;

    // Runs sent as '?' because the paragraph itself held every stand-in byte.
    int replaced() const { return replaced_; }

  private:
    struct Pool {
        std::vector<unsigned char> free;  // the stand-in bytes the paragraph leaves free
        std::size_t width = 1;            // bytes of each stand-in
        std::vector<std::u32string> runs;  // run k stands in as the k-th code of `width` bytes
    };
    // Empties both pools and gives them the stand-in bytes `used` leaves free.
    void Reset(const std::array<bool, 256>& used);
    void Encode(const std::u32string& text, std::string& engineText);
    template <class Out, class Piece, class Run>
    void Decode(std::string_view engineText, Out& out, Piece piece, Run run) const;

    Pool word_, token_;
    int replaced_ = 0;
};

}  // namespace plat
