// The output loop of GenerateArabic: it walks the chain from the first word to
// the end record and writes each word's Arabic text after the text at
// outCursor. The class branches of other files see the loop's work areas and
// per-word values through this class.
#pragma once

#include <cstddef>
#include <cstdint>

#include "generate/output_text.h"

namespace engine {

struct EngineContext;


// The text written from start to end ends in a blank and a one-letter
// preposition (ب, ك or ل) of a verb's or adjective's Arabic ("فخور ب", "تقدم ل"),
// which the word after it joins (ل with the article's ل: تقدم للوظيفة).
bool EndsInLetterPreposition(const char* end, const char* start);
// The same, or a preposition of its own word (عن, من, في, على, مع, إلى).
bool EndsInPrepositionWord(const char* end, const char* start);

class OutputLoop {
  public:
    OutputLoop(EngineContext& context, int mode, char* form, char* fill, char* scratch);

    // Writes every word; outCursor as it was on entry, or null when the output
    // bound stopped the loop.
    char* Run();

    // ---- what the branches use
    EngineContext& c;
    const int mode;        // GenerateArabic's mode, for the pronoun branch
    const OutText out;     // the sentence text
    char* const start;     // outCursor on entry
    char* pos;             // the output position P
    char* const form;      // the three work blocks, kWorkBlockSize bytes each
    char* const fill;
    char* const scratch;

    int W = 0;               // the word being written
    int C = 0;               // the record at which the written word ends
    char cls = 0;            // W's class character after the frame
    char previousClass = 0;  // class of the word written before W
    char joinMode = 0;
    bool featureJoin = false;
    int clauseLink = 0;      // the "that" word made a clause conjunction
    char saved[4] = {};      // agreeGender, agreeNumber, agreeKind, agreePerson
    bool restorePending = false;
    int boundaryArmed = 0;  // the clause-boundary test's second flag
    std::size_t deferredLength = 0;  // a pronoun text waiting to go behind the next word
    const char* deferredEntry = "";  // that pronoun's form record, its text from byte 3
    int deferredPronoun = 0;
    std::size_t auxiliaryPiece = 0;  // length of the auxiliary piece just written
    char* wordStart = nullptr;       // end of the text when W began

    // A word whose currentText the branch pointed at a work area; the closing
    // step gives it back.
    void RememberText(int word);

    // The piece of n bytes fits under the output bound.
    bool Fits(std::size_t n) const { return out.Fits(pos, n); }
    // Checked append; false (nothing written) when it does not fit.
    bool Put(const char* text, std::size_t n) { return out.PutChecked(pos, text, n); }
    // Unchecked one-byte pieces (blanks, quotes) stay inside the buffer.
    void PutRaw(const char* text, std::size_t n) { out.Put(pos, text, n); }

    // The saving step: the first word that saves decides gapAgreement.
    void SaveGapAgreement();
    // The own-bits rule of a conjoined phrase (flags 0x40).
    void ApplyOwnBits(std::uint32_t flags);
    void SaveAgreement();
    void RestoreAgreement();

  private:
    bool WriteWord(int word);
    void Frame();
    bool Branch(bool& toSpacing, bool& toClosing, bool& saving);
    bool CommonTail();
    // The alternatives step: C's alternative senses after its text.
    bool WriteAlternatives();
    void Spacing();
    void PlainLabel(char* text, bool noun);
    void Closing();
    void RestoreText();
    bool Stopped();  // false, after a word the output bound stopped
    void MarkWritten();  // WF4_WRITTEN on the words of a step that wrote text
    // A real word among the bytes: not blanks alone, nor a lone article or letter.
    // `before` is the byte before `from` ('\0' at the start of the text).
    static bool WroteWord(char before, const char* from, const char* to);

    int restoreWord_ = 0;
    const char* restoreText_ = nullptr;
    std::uint8_t restoreLength_ = 0;
    const char* restoreSource_ = nullptr;
    bool restoreSourceToo_ = false;
    bool firstWritten_ = false;
    bool skipNext_ = false;
    char wordCopy_[96] = {};
    char bangCopy_[56] = {};
};

}  // namespace engine
