#include "analysis/token_runs.h"

#include <cctype>
#include <cstring>

#include "analysis/rule_words.h"
#include "platform/cp1256.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

bool InBracketsOrQuotes(unsigned char ch) { return ch != 0 && std::strchr("()[]{}<>\"'", ch) != nullptr; }

// The C locale's tests: only ASCII letters count.
bool CLetter(unsigned char ch) { return ch < 0x80 && std::isalpha(ch); }
bool CUpper(unsigned char ch) { return ch < 0x80 && std::isupper(ch); }
bool CLower(unsigned char ch) { return ch < 0x80 && std::islower(ch); }

struct Token {
    const char* text = "";
    std::size_t length = 0;
    unsigned char First() const { return length > 0 ? static_cast<unsigned char>(text[0]) : 0; }
    unsigned char Second() const { return length > 1 ? static_cast<unsigned char>(text[1]) : 0; }
    bool EndsWith(char ch) const { return length > 0 && text[length - 1] == ch; }
    bool TwoCapitals() const { return CUpper(First()) && CUpper(Second()); }
};

class Runs {
public:
    explicit Runs(EngineContext& context) : w(context), c(context) {}

    bool Dash(int r) const { return w.Valid(r) && !w.IsEnd(r) && w.Cls(r) == '-'; }
    bool Number(int r) const { return (w.Flags(r) & WF_NUMBER) != 0; }
    bool Verbatim(int r) const { return w.Valid(r) && (c.words[r].flags3 & WF3_VERBATIM) != 0; }
    // The token's current text, or its text in the sentence, formLength bytes of it.
    Token Of(int r) const { return Bytes(c.words[r].currentText, c.words[r].formLength); }
    Token SourceOf(int r) const { return Bytes(c.words[r].sourceText, c.words[r].formLength); }
    static Token Bytes(const char* text, uint8_t length) {
        Token t;
        if (text != nullptr) {
            t.text = text;
            t.length = strnlen(text, length);
        }
        return t;
    }

    // The form length of s once it reaches to the end of token t, searched in
    // s's text after `from` bytes; 0 when t's text is not there. The tokens of
    // one sentence all point into its text, so it is found after the run.
    std::size_t ReachTo(int s, std::size_t from, int t) const {
        const char* text = c.words[s].sourceText;
        const Token token = SourceOf(t);
        if (text == nullptr || token.length == 0) return 0;
        // Nothing past 255 bytes can end the run, so the search need not look further.
        const std::size_t total = strnlen(text, 255 + token.length);
        if (from > total) return 0;
        const char* hit = token.text >= text + from && token.text + token.length <= text + total
                              ? token.text
                              : nullptr;
        if (hit == nullptr) {
            for (const char* p = text + from; p + token.length <= text + total; ++p)
                if (std::memcmp(p, token.text, token.length) == 0) {
                    hit = p;
                    break;
                }
        }
        return hit ? static_cast<std::size_t>(hit - text) + token.length : 0;
    }

    RuleWords w;
    EngineContext& c;
};

// The run from S, or S itself when nothing joins it. Returns the record the
// walk goes on with.
int JoinRunFrom(Runs& k, int S) {
    RuleWords& w = k.w;
    EngineContext& c = k.c;
    const Token s = k.Of(S);
    const bool capitalStart =
        plat::IsCharAlpha1256(s.First()) && plat::IsCharUpper1256(s.First()) && !w.Possessive(S);
    int M = S, last = 0, marker = k.Number(S) ? S : 0;
    std::size_t reach = c.words[S].formLength;
    int T = w.Next(S);
    for (int steps = 0; k.Dash(T) && steps < kWordRecordCount; ++steps, T = w.Next(T)) {
        const Token t = k.Of(T), m = k.Of(M);
        const int after = w.Next(T);
        if ((k.Number(T) && s.First() == ',') || t.EndsWith('.') || s.EndsWith('.')) break;
        if (t.First() == ',' && w.Valid(after) && !w.IsEnd(after) && w.Cls(after) != '-') break;
        if (CLetter(s.First()) && (IsPunctuationChar(t.First()) || t.First() == ',')) break;
        if (capitalStart && s.length == 1 && t.length > 1) break;
        // A '%' after the number is its sign ("5 %" reads "5%"), no punctuation that ends it.
        const bool percent = t.First() == '%' && M == S;
        if (k.Number(S) && t.First() != ',' && !percent && IsPunctuationChar(t.First()) &&
            !(k.Dash(after) && k.Number(after)))
            break;
        if (s.First() >= 0x80 && t.First() >= 0x80) break;
        if (last && IsPunctuationChar(m.First()) && plat::IsCharAlpha1256(t.First()) && CUpper(t.First())) break;
        if (k.Number(T) && marker) return T;  // nothing of this run joins
        if (InBracketsOrQuotes(t.First())) break;
        if ((k.Number(M) && CLetter(t.First())) || (k.Number(T) && CLetter(m.First())) || k.Verbatim(T) ||
            k.Verbatim(M))
            break;
        if (t.TwoCapitals()) break;
        if (CLetter(t.First()) && (capitalStart ? CLower(t.First()) : CUpper(t.First()))) break;
        if (capitalStart && CUpper(t.First()) && t.length > 1 && m.TwoCapitals() && !CUpper(t.Second())) break;
        // The form length is one byte: a longer run would be cut short or wrap.
        const std::size_t to = k.ReachTo(S, reach, T);
        if (to == 0 || to > 255) break;
        // The comma after a number is a token of its own here, but it belongs
        // to the number: "5, 2000" is two numbers, never one token.
        const bool numberComma = t.length == 1 && t.First() == ',' && k.Number(M);
        if (!numberComma) marker = k.Number(T) ? T : 0;
        reach = to;
        last = M = T;
    }
    if (!last) return T;
    WordRecord& first = c.words[S];
    const int after = w.Next(last);
    const std::size_t old = first.formLength;
    first.next = after;
    if (IsRecordIndex(after)) c.words[after].prev = S;
    first.formLength = static_cast<uint8_t>(reach);
    if (w.Possessive(last)) first.flags |= WF_POSSESSIVE;
    // "5 %" is written "5%": the blank goes, the sign comes right after the number.
    if (k.Number(S) && k.SourceOf(last).First() == '%' && first.sourceText[old] == ' ') {
        const_cast<char*>(first.sourceText)[old] = '%';
        first.formLength = static_cast<uint8_t>(old + 1);
    }
    return T;
}

}  // namespace

void JoinUnknownTokenRuns(EngineContext& c) {
    Runs k(c);
    RuleWords& w = k.w;
    for (int S = w.Next(c.sentenceHead), steps = 0; w.Valid(S) && !w.IsEnd(S) && steps < kWordRecordCount;
         ++steps) {
        const int T = w.Next(S);
        if (!k.Dash(S) || InBracketsOrQuotes(k.Of(S).First()) || !w.Valid(T) || w.IsEnd(T)) {
            S = T;
            continue;
        }
        S = JoinRunFrom(k, S);
    }
    // A range of two numbers, "3-4", is one token.
    for (int X = w.Next(c.sentenceHead), steps = 0; w.Valid(X) && !w.IsEnd(X) && steps < kWordRecordCount;
         ++steps) {
        const int H = w.Next(X), Y = w.Next(H);
        if (k.Dash(X) && k.Number(X) && k.Dash(H) && !k.Number(H) && c.words[H].formLength == 1 &&
            k.Of(H).First() == '-' && k.Dash(Y) && k.Number(Y)) {
            const std::size_t to = k.ReachTo(X, c.words[X].formLength, Y);
            if (to != 0 && to <= 255) {
                const int after = w.Next(Y);
                c.words[X].next = after;
                if (IsRecordIndex(after)) c.words[after].prev = X;
                c.words[X].formLength = static_cast<uint8_t>(to);
                continue;  // X may start a longer range
            }
        }
        X = H;
    }
}

}  // namespace engine
