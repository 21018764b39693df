#include "analysis/interface_keys.h"

#include <cstring>
#include <strings.h>

#include "analysis/finder_words.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// The n bytes of text name a key of the keyboard.
bool NamesKey(const char* text, std::size_t n) {
    for (const char* key : {"enter", "return", "tab", "space", "spacebar", "shift", "ctrl", "control", "alt", "esc",
                            "escape", "backspace", "delete", "del", "insert", "home", "end", "cmd", "fn"})
        if (std::strlen(key) == n && strncasecmp(text, key, n) == 0) return true;
    return false;
}

// A record whose text lies in the sentence itself: a token or a number.
bool InText(const RuleWords& w, int r) { return !w.IsEnd(r) && (w.Cls(r) == '-' || w.Cls(r) == 'E'); }

bool Alphanumeric(char ch) {
    const unsigned char u = static_cast<unsigned char>(ch);
    return (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z');
}

// The bytes of the record's text at `at` in the sentence, 0 when it is not
// there: a token's own, a number's digits, a dictionary word's headword
// written there in any case ("Alt", "A" of Ctrl+A).
std::size_t TextAt(const RuleWords& w, int r, const char* at) {
    if (InText(w, r)) {
        if (w.Source(r) != at) return 0;
        if (w.Cls(r) == '-') return w.FormLength(r);
        std::size_t n = 0;
        while (at[n] >= '0' && at[n] <= '9') ++n;
        return n;
    }
    const std::size_t n = std::strlen(w.Source(r));
    return n > 0 && strncasecmp(at, w.Source(r), n) == 0 && !Alphanumeric(at[n]) ? n : 0;
}

}  // namespace

int KeyCombination(EngineContext& c, RuleWords& w, int first) {
    if (w.IsEnd(first) || w.Member(first)) return 0;
    const int next = w.Next(first);
    const char* start = nullptr;
    if (InText(w, first)) {
        start = w.Source(first);
    } else if (InText(w, next) && w.Source(next)[0] == '+') {
        // A key the dictionary knows ("Alt") is read back from its "+": the
        // verb and its blank lie before it in the sentence, and a key's name
        // of at most five letters never reaches past them.
        const std::size_t n = std::strlen(w.Source(first));
        if (n == 0 || n > 5) return 0;
        start = w.Source(next) - n;
        if (TextAt(w, first, start) != n) return 0;
    }
    if (start == nullptr || !Alphanumeric(start[0])) return 0;
    const char* at = start + TextAt(w, first, start);
    int last = first;
    bool plus = false, digitsAfterLetter = false;
    // A part of several readings ("Shift") is read by its first.
    for (int r = next, n = 0; !w.IsEnd(r) && n < 8; r = w.Next(r), ++n) {
        const std::size_t length = TextAt(w, r, at);
        if (length == 0) break;
        plus = plus || at[0] == '+';
        digitsAfterLetter = digitsAfterLetter || (r == next && at[0] >= '0' && at[0] <= '9');
        at += length;
        if (w.Member(r)) r = LastReadingOf(c, r);
        last = r;
    }
    // One letter and its digits is a function key (F5), a "+" joins keys.
    const bool functionKey = digitsAfterLetter && at - start <= 3 && (start[0] | 0x20) == 'f';
    // A key's name the dictionary lacks stands alone ("Press Ctrl and ...").
    if (last == first && InText(w, first) && NamesKey(start, static_cast<std::size_t>(at - start))) return first;
    if (last == first || !(plus || functionKey) || Alphanumeric(*at) || at - start > 40) return 0;
    WordRecord& k = c.words[first];
    k.code = c.defaultCode;
    k.features = c.defaultFeatures;
    k.sourceText = k.currentText = start;
    k.formLength = static_cast<std::uint8_t>(at - start);
    k.flags3 |= WF3_AS_WRITTEN;
    // The token writes the parts.
    UnlinkWritten(c, w, next, last);
    return first;
}

bool PressesKeys(const RuleWords& w, int verb) {
    return SameTextNoCase(w.Source(verb), "press") || SameTextNoCase(w.Source(verb), "hit");
}

bool KeyName(const RuleWords& w, int verb, int r) {
    return PressesKeys(w, verb) && NamesKey(w.Source(r), std::strlen(w.Source(r)));
}

void UnlinkWritten(EngineContext& c, const RuleWords& w, int first, int last) {
    for (int r = first, n = 0; w.Valid(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        c.words[r].flags4 |= WF4_WRITTEN;
        if (r == last) break;
    }
    ChainUnlinkRun(c, first, last);
}

}  // namespace engine
