// Reading and changing the words of the current SentenceChain for the transfer
// rules. A word is a record of the chain that is neither its head nor its end
// record; every reader answers what a missing word would (0, false, "") for
// anything else, so 0 serves as "no word" and a stale link reaches nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "tokenise/chain.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine::xfer {

// The texts are equal, ASCII letters compared without regard to case.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

class ChainWords {
public:
    explicit ChainWords(EngineContext& context) : c(context) {}

    // The rules ask this of every neighbour, and which of its parts fails is
    // hard to foretell: the parts are joined without a branch each, an index
    // outside the records reading record 0's link (and refused all the same).
    bool IsWord(int r) const {
        const bool inside = static_cast<unsigned>(r) - 1u < static_cast<unsigned>(kWordRecordCount - 1);
        const int at = inside ? r : 0;
        return inside & (r != c.sentenceHead) & (c.words[at].next != -1);
    }
    bool IsEnd(int r) const { return !IsRecordIndex(r) || c.words[r].next == -1; }
    bool IsHead(int r) const { return r == c.sentenceHead; }
    int Next(int r) const { return IsRecordIndex(r) ? c.words[r].next : -1; }
    int Prev(int r) const { return IsRecordIndex(r) ? c.words[r].prev : -1; }
    // The neighbours that are words, else 0.
    int NextWord(int r) const { return IsWord(r) && IsWord(Next(r)) ? Next(r) : 0; }
    int PrevWord(int r) const { return IsWord(r) && IsWord(Prev(r)) ? Prev(r) : 0; }
    int First() const { return IsRecordIndex(c.sentenceHead) ? Next(c.sentenceHead) : -1; }
    // The first word of the chain (its head's next record).
    bool IsFirst(int r) const { return IsWord(r) && Prev(r) == c.sentenceHead; }

    WordRecord& W(int r) { return c.words[r]; }
    const char* Code(int r) const {
        const char* k = IsWord(r) ? c.words[r].code : nullptr;
        return k != nullptr ? k : kNoCode;
    }
    char Cls(int r) const { return Code(r)[0]; }
    char Sub(int r) const {
        const char* k = Code(r);
        return k[0] != '\0' ? k[1] : '\0';
    }
    // The class and sub-class tests read the code once (Code checks the record).
    // They stay inline wherever a rule asks them, which is everywhere: a call
    // for each costs more than the test, and inline the record's checks are
    // shared by the tests of one word.
    [[gnu::always_inline]] bool CodeIs(int r, const char* two) const {
        const char* k = Code(r);
        return k[0] == two[0] && (k[0] != '\0' ? k[1] : '\0') == two[1];
    }
    char Feat(int r, int k) const { return IsWord(r) ? FeatureChar(c.words[r].features, k) : '\0'; }
    [[gnu::always_inline]] bool Is(int r, char cls, char sub = 0) const {
        const char* k = Code(r);
        return cls != 0 && k[0] == cls && (sub == 0 || k[1] == sub);
    }
    std::uint32_t Flags(int r) const { return IsWord(r) ? c.words[r].flags : 0; }
    std::uint32_t Flags2(int r) const { return IsWord(r) ? c.words[r].flags2 : 0; }
    std::uint32_t Flags3(int r) const { return IsWord(r) ? c.words[r].flags3 : 0; }
    bool Inserted(int r) const { return (Flags2(r) & WF2_INSERTED) != 0; }

    // An adjective whose sub-class is not 'F' (the demonstratives).
    bool PlainAdjective(int r) const { return Is(r, '3') && Sub(r) != 'F'; }
    // "this", "that", "these" or "those" as a "3F" adjective after an object
    // pronoun (one whose form record attaches it to the verb before it): the
    // demonstrative opens a noun group of its own, which the pronoun does not
    // own ("saw him this morning").
    bool ObjectBeforeDemonstrative(int p, int a) const {
        const std::uint8_t* g = IsWord(p) ? c.words[p].grammarRecord : nullptr;
        return Is(p, '7') && g != nullptr && g[0] == '1' && CodeIs(a, "3F") &&
               (TextIs(a, "this") || TextIs(a, "that") || TextIs(a, "these") || TextIs(a, "those"));
    }
    bool Preposition(int r, char below) const { return Is(r, '5') && Sub(r) < below; }
    // These answer as IsPrepositionSub5Or6, IsNounLikeWord and
    // IsUnknownLetterWord do for a word, from its code where that decides:
    // the rules ask them of nearly every word, and only a token ('-') needs
    // its letters looked at.
    bool Sub5Or6(int r) const {
        const char* k = Code(r);
        return k[0] == '5' && (k[1] == '5' || k[1] == '6');
    }
    bool NounLike(int r) const {
        const char k = Cls(r);
        return k == '1' || k == 'A' || k == 'B' || k == 'C' || (k == '-' && IsUnknownLetterWord(c, r) != 0);
    }
    bool UnknownLetters(int r) const { return Cls(r) == '-' && IsUnknownLetterWord(c, r) != 0; }
    // A pronoun of a sub-class other than '0' (possessive and object forms).
    bool OwnerPronoun(int r) const { return Is(r, '7') && Sub(r) != '0'; }
    bool IsName(int r) const { return Is(r, 'A') || Is(r, 'B'); }
    // A noun or a name of a person ('1', 'A', 'B').
    bool IsNoun(int r) const { return Is(r, '1') || IsName(r); }

    // The word's English text: a headword, or the bytes of a token in the
    // sentence text (formLength of them, as no terminator ends a token there).
    std::string_view Text(int r) const {
        if (!IsWord(r) || c.words[r].sourceText == nullptr) return {};
        return {c.words[r].sourceText, strnlen(c.words[r].sourceText, TextCap(r))};
    }
    // The tests of a word's text answer as a comparison of Text(r) would,
    // without measuring all of it first: the rules ask them of every word,
    // and most fail at the first byte.
    bool TextIs(int r, std::string_view t) const { return TextMatches<false, true>(r, t); }
    bool TextBegins(int r, std::string_view t) const { return TextMatches<false, false>(r, t); }
    bool TextIsNoCase(int r, std::string_view t) const { return TextMatches<true, true>(r, t); }
    bool TextBeginsNoCase(int r, std::string_view prefix) const { return TextMatches<true, false>(r, prefix); }
    // Byte i of Text(r), 0 past its end: read without measuring the whole text.
    char Char(int r, std::size_t i = 0) const {
        if (!IsWord(r) || c.words[r].sourceText == nullptr) return '\0';
        const char* s = c.words[r].sourceText;
        const std::size_t cap = TextCap(r);
        for (std::size_t j = 0; j <= i; ++j)
            if (j >= cap || s[j] == '\0') return '\0';
        return s[i];
    }
    // A token of one character, the given one.
    bool OneChar(int r, char ch) const { return Cls(r) == '-' && TextIs(r, std::string_view(&ch, 1)); }
    bool CommaToken(int r) const { return Cls(r) == '-' && Char(r) == ','; }
    // The first byte of the word's current (Arabic) text; 0 for none.
    char CurrentChar(int r) const {
        return IsWord(r) && c.words[r].currentText ? c.words[r].currentText[0] : '\0';
    }
    // The word's current (Arabic) text holds no blank; true for a word without one.
    bool NoBlank(int r) const {
        const char* t = IsWord(r) ? c.words[r].currentText : nullptr;
        return t == nullptr || std::strchr(t, ' ') == nullptr;
    }
    // The word's English text ends in "this", "that", "these", "those" or "such"
    // (EndsWithDemonstrative); a text of 64 bytes or more never does.
    bool TextEndsWithDemonstrative(int r) const {
        char text[64];
        const std::string_view t = Text(r);
        if (t.empty() || t.size() >= sizeof text) return false;
        std::memcpy(text, t.data(), t.size());
        text[t.size()] = '\0';
        return EndsWithDemonstrative(text) != 0;
    }
    bool BeginsWithPunctuation(int r) const { return IsPunctuationChar(static_cast<unsigned char>(Char(r))); }

    // The word before or after the given one tests (PrevWordHasCategory and
    // NextWordHasCategory: the end of a chunk may let its next chunk's
    // preposition stand in).
    bool PrevIs(int r, char cls, char sub = 0, int k = -1, char v = 0) const {
        return IsWord(r) && PrevWordHasCategory(c, r, cls, sub, k < 0 ? 0 : kCategoryFeatureBase + k, v) != 0;
    }
    bool NextIs(int r, char cls, char sub = 0) const { return IsWord(r) && NextWordHasCategory(c, r, cls, sub) != 0; }

    // Senses: install the first with feature k among the values (or sense n).
    bool Install(int r, int n) { return IsWord(r) && WordSelectSense(c, n, r, 0, 0, 0, 0, 0, 0, 0, 0) != 0; }
    bool InstallFeature(int r, int k, char v, char subClass = 0, bool test = false) {
        return IsWord(r) && WordSelectSense(c, 0, r, kCategoryFeatureBase + k, v, 0, 0, 0, 0, subClass, test) != 0;
    }
    bool InstallSubClass(int r, char subClass, bool test = false) {
        return IsWord(r) && WordSelectSense(c, 0, r, 0, 0, 0, 0, 0, 0, subClass, test) != 0;
    }
    bool HasSubClassSense(int r, char subClass) { return InstallSubClass(r, subClass, true); }
    // The grammar record of the sense a word took.
    void RenewGrammar(int r) {
        if (IsWord(r)) c.words[r].grammarRecord = GrammarRecordOf(c.words[r].code, c);
    }

    // Chain changes. Insertions answer the new record, 0 when the word is not
    // in the dictionary or the chain has no room.
    int Insert(int after, const char* word) { return IsRecordIndex(after) ? ChainInsertWord(c, after, word, 1, 0) : 0; }
    int InsertComma(int after) { return IsRecordIndex(after) ? ChainInsertWord(c, after, "a", 1, 1) : 0; }
    bool Replace(int r, const char* word) { return IsWord(r) && ChainInsertWord(c, r, word, 0, 0) != 0; }
    // The noun word written over r in its plural (سنوات).
    bool ReplaceWithPlural(int r, const char* word) { return IsWord(r) && ChainInsertWord(c, r, word, 0, 0, true) != 0; }
    // Swaps the word with the record after it (when that is a word).
    void SwapWithNext(int r) {
        if (IsWord(r) && IsWord(Next(r))) ChainSwapAdjacent(c, r, Next(r));
    }
    // Takes the words first..last out of the chain (their own links stay as
    // they were, last's next becomes -1 when asked).
    void Unlink(int first, int last, bool endRun) {
        ChainUnlinkRun(c, first, last);
        if (endRun && IsRecordIndex(last)) c.words[last].next = -1;
    }

    EngineContext& c;

private:
    // The most bytes of the word's text (a word with a text): a headword ends
    // at its terminator, a token of the sentence text after formLength bytes.
    std::size_t TextCap(int r) const {
        const WordRecord& w = c.words[r];
        const char cls = Cls(r);
        const bool headword = (cls != '-' && cls != 'E') || InImage(w.sourceText);
        return headword ? 1000 : w.formLength;
    }
    // Text(r) equals t (kWhole) or begins with it, ASCII letters folded with kFold.
    template <bool kFold, bool kWhole>
    bool TextMatches(int r, std::string_view t) const {
        if (!IsWord(r) || c.words[r].sourceText == nullptr) return t.empty();
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
        const char* s = c.words[r].sourceText;
        // Most texts differ at their first byte, which any text that is not
        // empty holds (a headword or token that ends there has its terminator
        // or the next byte of the sentence there): the bound is found only past it.
        if (!t.empty() && (kFold ? lower(s[0]) != lower(t[0]) : s[0] != t[0])) return false;
        const std::size_t cap = TextCap(r);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i >= cap || s[i] == '\0') return false;  // the text ends before t does
            if (kFold ? lower(s[i]) != lower(t[i]) : s[i] != t[i]) return false;
        }
        return !kWhole || t.size() == cap || s[t.size()] == '\0';
    }
    bool InImage(const char* p) const {
        const auto* u = reinterpret_cast<const std::uint8_t*>(p);
        return c.image != nullptr && u >= c.image && u < c.image + c.imageSize;
    }
};

// A number: a number word, or a token of digits.
inline bool IsNumberWord(const ChainWords& w, int r) {
    return w.Is(r, 'E') || (w.Is(r, '-') && (w.Flags(r) & WF_NUMBER));
}

// Some word of the chain is a number. The passes that act only at or next to
// a number ask it first and leave a sentence without one at once (most hold
// none); each asks it itself, as the passes before it may have changed words.
inline bool HoldsNumber(const ChainWords& w) {
    for (int r = w.First(), k = 0; w.IsWord(r) && k < kWordRecordCount; r = w.Next(r), ++k)
        if (IsNumberWord(w, r)) return true;
    return false;
}

}  // namespace engine::xfer
