// Cutting a normalised paragraph into sentences, and telling web addresses
// (which are passed through untranslated) from sentence ends.
#pragma once

namespace engine {

struct EngineContext;

// One piece of the paragraph found by SplitIntoSentences. Offsets count from
// the start of the text.
struct SentencePiece {
    int start = 0;          // first character of the sentence
    int end = 0;            // one past its last character
    int next = 0;           // where the walk goes on
    int addressLength = 0;  // nonzero: the sentence is a web address of this many characters, kept as it is
    bool atSplit = false;   // it ends with its split character (the punctuation step applies)
    bool beforeAddress = false;  // an address piece follows it in the same sentence
};

// Walks the text from `from` to the next split point and describes the piece
// before it; false when no split point remains (the rest is the paragraph's
// remainder). Mirrors the brackets it walks over in the text ("[" <-> "]",
// "{" <-> "}"), each character once however often the walk passes it.
class SentenceSplitter {
public:
    SentenceSplitter(const EngineContext& context, char* text);
    bool SplitIntoSentences(int from, SentencePiece& piece);

private:
    bool IsCandidate(int i) const;
    bool DigitRuleHolds(int i);
    bool LetterRulesSplit(int i) const;
    // First digit or blank at or after `from` (length_ for none); the cache
    // keeps the last query so that a walk forwards stays linear.
    struct Cache {
        int from = -1;
        int found = -1;
    };
    int NextDigitOrBlank(int from, Cache& cache) const;

    bool endByte_[256] = {};  // the context's sentence ends, for the test at every byte of the text
    char* text_;
    int length_;
    int lastMarker_ = -1;   // start of the last "^^" or "^%"; no candidate lies at or before it
    int mirrored_ = 0;      // characters before this were already mirrored
    int mark_ = -1;         // the look-ahead mark; -1 none
    bool digitFlag_ = false;
    Cache markCache_;
    Cache ruleCache_;
};

// Tests whether the token that holds `*position` is a web address. Returns its
// length when it starts the sentence (then it is the sentence); 0 with the
// position moved to the blank before the token when the address comes later
// in the sentence (the sentence ends before it); 0 with the position
// unchanged for anything else. The token never reaches before sentenceStart.
int ScanWebAddress(const char** position, const char* sentenceStart);

}  // namespace engine
