// Small decisions of the sentence tokeniser: symbol and number tokens, the
// escape marks "^^" and "^%", whether a found word is written as a reading
// group or may start a new chunk, and the checks on the gap of a multi-word
// entry.
#pragma once

namespace engine {

struct EngineContext;

// The longest symbol or number token: a token's form length is one byte.
inline constexpr int kTokenLengthMax = 255;

// Writes the span at text (the tokeniser found *length bytes) as one
// punctuation, symbol, number or escaped-text token into the record; *length
// receives the token's length (at most 255). Brackets and braces in the token
// are mirrored in the text itself for right-to-left output. Returns the new end
// record (record + 1), or record unchanged, with nothing written, when record
// is not below the chain limit.
int MakeSymbolToken(EngineContext& context, char* text, int* length, int record, int escaped, int verbatim);

// At an escape mark ("^%" ... "^%", "^^" ... "^^", or "^^" up to the next
// blank) adjusts the letter case of the escaped text in place, turns the
// closing mark into blanks and returns the start of the escaped text; *end
// receives its end, *scan the position after the closing mark, and *escaped
// and *verbatim are set to 1. Returns text untouched when no escape starts there.
char* EscapedSegment(EngineContext& context, char* text, char** scan, char** end, int* escaped, int* verbatim);

// Text the tokeniser keeps whole as one untranslated token.
enum class WholeTokenKind {
    kNone,
    kWebAddress,  // "http...", "www...." or a name whose last '.' begins a known domain
    kEmail,       // name@domain.tld
    kPath,        // "/dir/file", "~/x", "./x", "../x", "C:\\x", "\\\\server\\x", or dir/file.ext
    kAmount,      // digits with a currency sign other than '$' (£, €, ¥, ¢): a number token
    kPlaceholder, // a field a program fills in: "%NAME", "%NAME%", "$(NAME)", "%s"
    kCodeName,    // a standard's or a set's code: "ISO-8859-1", "KOI8-R", "TIS-620"
};

// The longest whole token: a token's form length is one byte.
inline constexpr int kWholeTokenMax = 255;

// The whole token at `text`, which ends at `end` (the next blank or the end of
// the text): its length without the marks after it that end a sentence or a
// clause or close a bracket it did not open, and its kind; 0 (kind kNone) when
// the text there is no such token, or it is longer than kWholeTokenMax.
int WholeTokenLength(const char* text, const char* end, WholeTokenKind* kind = nullptr);

// The length of the field a program fills in that opens at `text`, whatever
// follows it ("%s", "%1$s", "%.2f", "%NAME", "%NAME%", "$(ARG1)"), else 0: a
// mark or a word written against it ("$(ARG1)%", "%CURRENT/%TOTAL") is no
// part of it.
int PlaceholderLength(const char* text);

// The length of the code of a standard or a character set that opens at
// `text` ("ISO-8859-1", "KOI8-R"): capitals and digits in parts joined by
// hyphens, with a digit and a hyphen in it; else 0.
int CodeNameLength(const char* text);

// The word holds a hyphen that joins two parts (1) or only leads or trails it (0).
int IsHyphenatedToken(const char* word);

// A capital "A" or "I" written before a dot: an initial, never looked up as the word.
bool IsInitialLetter(const char* text);

// 1 when the entry found for a word (its headword and code) is written as a
// ReadingGroup, 0 for one record.
int HasSeveralReadings(const EngineContext& context, const char* headword, const char* code, int combinedSource,
                       int hyphenState);

// 0 when a verb follows a verb whose code marks a verb-after-verb entry; else 1.
int AllowsClauseCut(const EngineContext& context, const char* codeBefore, const char* code);

// Refuses a multi-word entry (0) when the text continues at the entry's last
// word with a form of "have" that begins a multi-word verb entry; else 1.
int HavePhraseCheck(EngineContext& context, const char* headword, const char* text);

// Refuses a multi-word entry whose features mark it as a prepositional phrase
// (feature 4 '5') where the text does not go on as one; matched is the length
// the entry covers in text, record the current record. 1 accepts.
int PrepositionPhraseCheck(EngineContext& context, const char* code, int matched, const char* text, int record);

// The gap of a time entry ("at * o'clock", sub-class 'H'): one number from 0 to
// 59, in digits or a number word, before the entry's remaining words, which a
// number or the end of the text follows. The gap text ends where the remaining
// words begin in the sentence text.
int TimeNumberGapTest(EngineContext& context, const char* gapText, const char* headword);

// Judges the gap chain of an entry with the expected code at the end of the
// gap's walk (gapKind 1-3 are the numeric kinds); may replace a last adverb
// by "very". 1 accepts the gap.
int VeryGapCheck(EngineContext& context, const char* expectedCode, int gapKind, const char* text);

// Sets gapAllWords and gapRejected for the gap just tokenised, by the words of
// the current chain and the code the gap is expected to fit.
void GapClauseCheck(EngineContext& context, const char* expectedCode);

// After the group that starts at first was written after an infinitive marker
// ("94"), keeps its base-form verb reading at once.
void AuxiliaryGroupRule(EngineContext& context, int first);

// Guards the tokeniser's start and end blocks: always a nonzero value.
int NonNullStub(const EngineContext& context, int value);

}  // namespace engine
