// Abbreviations that a text defines by writing a long form followed by its
// initials in parentheses ("Blue Sky Trading (BST)"), learned into the
// instance and expanded wherever the initials come again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Copies at most `count` characters of `text` from `position` (stopping at its
// end) into `destination` of `size` bytes, cut to fit, and terminates it; a
// count below 1 gives an empty text.
void CopySubstring(const char* text, std::size_t position, long count, char* destination, std::size_t size);

// 1 when the word at the start of `text` (its ASCII letters, which must be
// followed by some other character) begins with "in", "on", "for", "of",
// "with", "de", "from" or "the"; else 0.
int IsJoiningWord(const char* text);

// The expansion of the first key equal to `word`, or null.
const char* KnownExpansion(std::string_view word, char** keys, char** expansions);

// The text that TD_CheckForAbb walks and changes as it goes, in time linear in
// its length however many words it expands: the walked part is built anew,
// the rest read from the original, and characters that an expansion puts back
// ahead of the walk wait in a small stack before it.
class AbbreviationWalk {
public:
    explicit AbbreviationWalk(std::string_view text) : rest_(text) { walked_.reserve(text.size()); }
    char Peek() const { return !pending_.empty() ? pending_.back() : at_ < rest_.size() ? rest_[at_] : '\0'; }
    void Advance() {
        if (!pending_.empty()) {
            walked_ += pending_.back();
            pending_.pop_back();
        } else if (at_ < rest_.size()) {
            walked_ += rest_[at_++];
        }
    }
    // The index of the character Peek gives.
    std::size_t Index() const { return walked_.size(); }
    std::size_t Length() const { return walked_.size() + pending_.size() + rest_.size() - at_; }
    std::string_view Walked() const { return walked_; }
    // The walked text from `from` on becomes `replacement`.
    void Replace(std::size_t from, std::string_view replacement) {
        walked_.resize(from);
        walked_ += replacement;
    }
    // Moves the walk to `index` of the text as it now stands.
    void Seek(std::size_t index);
    std::string Text() const {
        return walked_ + std::string(pending_.rbegin(), pending_.rend()) + std::string(rest_.substr(at_));
    }

private:
    std::string walked_;
    std::string pending_;  // ahead of the walk, the next character last
    std::string_view rest_;
    std::size_t at_ = 0;
};

// Learns `abbreviation` (upper-case letters, blanks around it ignored) with
// the long form that ends before the '(' at `position` of `copy`, when the
// initials of the words before it spell it. Joining words may be passed over,
// at most two in a row. Keys and long forms must fit their 150-byte buffers.
// Always 0.
int LearnAbbreviation(std::string abbreviation, const std::string& copy, std::size_t position, char** keys,
                      char** expansions);

}  // namespace engine
