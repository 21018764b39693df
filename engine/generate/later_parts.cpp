// The stand-ins listed in later_parts.h.
#include "generate/later_parts.h"

#include <cstdint>

#include <cstring>

#include "generate/agreement.h"
#include "generate/append_text.h"
#include "generate/output_loop.h"
#include "generate/pronoun_forms.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "text/string_helpers.h"

namespace engine {

namespace {

// The word's current form: formLength bytes of currentText, fewer when the text ends first.
std::size_t FormBytes(const WordRecord& w) { return BoundedLength(w.currentText, w.formLength); }

}  // namespace

// Sets the agreement fields before any text goes out, so a false return leaves them changed
// although nothing was appended.
bool WritePronounBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    WordRecord& w = c.words[loop.W];
    c.genStateB = 1;
    c.genStateA = 0;
    c.agreement[kAgreeKind] = gen::Feat(c, loop.W, 1);
    loop.joinMode = '2';
    const char person = PronounPerson(c, loop.W);
    // A person outside '1' to '3' leaves kAgreePerson as it was.
    if (person >= '1' && person <= '3') c.agreement[kAgreePerson] = person;
    if (w.grammarRecord == nullptr) {
        // Without a grammar record no pronoun text is written, only the blank at the end, and the
        // verb agreement falls back to '1', '1'.
        if (gen::Sub(c, loop.W) != '1') SetVerbAgreement(c, '1', '1', 0, gen::Feat(c, loop.W, 0), 0);
    } else {
        const std::size_t n = FormBytes(w);
        // Only the piece before the first comma is written: with 7 form bytes and a comma at index
        // 3, piece is 3.
        const char* comma = static_cast<const char*>(std::memchr(w.currentText, ',', n));
        const std::size_t piece = comma ? static_cast<std::size_t>(comma - w.currentText) : n;
        if (!loop.Fits(piece)) return false;
        AppendWordText(c, loop.out, loop.pos, w.currentText, piece, loop.W);
        // The verb that follows agrees with the pronoun's form: "we" is plural.
        const char* entry = SelectPronounEntry(c, w.grammarRecord, '2', loop.W);
        if (entry != nullptr && gen::Sub(c, loop.W) != '1')
            SetVerbAgreement(c, entry[1], entry[2], 0, gen::Feat(c, loop.W, 0), 0);
    }
    loop.SaveGapAgreement();
    loop.PutRaw(" ", 1);
    return true;
}

// Filters the word's form into loop.form, then appends the result; k walks the source and out
// counts the bytes kept.
bool WriteAuxiliaryBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const WordRecord& w = c.words[loop.W];
    const std::size_t n = FormBytes(w);
    std::size_t k = 0, out = 0;
    // Only a 0xAF in first place is dropped; a later one is copied like a letter.
    if (n > 0 && static_cast<unsigned char>(w.currentText[0]) == 0xAF) k = 1;
    // Stopping at out + 1 keeps one byte for the terminator, so a longer form is cut short.
    for (; k < n && out + 1 < kWorkBlockSize; ++k) {
        const char ch = w.currentText[k];
        if (ch == '*') continue;
        if (ch == '!') {
            // Drops the code after '!' up to a blank or a byte from 0x80 up, where the Arabic
            // letters lie: "!a1 " leaves only the blank.
            while (k + 1 < n && w.currentText[k + 1] != ' ' && static_cast<unsigned char>(w.currentText[k + 1]) < 0x80)
                ++k;
            continue;
        }
        loop.form[out++] = ch;
    }
    loop.form[out] = '\0';
    if (!loop.Fits(out)) return false;
    AppendWordText(c, loop.out, loop.pos, loop.form, out, loop.W);
    loop.auxiliaryPiece = out;
    return true;
}

char* WriteUntranslatedToken(EngineContext& c, const OutText& out, char* s, int word) {
    const WordRecord& w = c.words[word];
    const char* text = w.currentText ? w.currentText : w.sourceText;
    const std::size_t n = BoundedLength(text, w.formLength);
    // The blank is counted with the token, so either both are written or neither.
    if (!out.Fits(s, n + 1)) return nullptr;
    out.Put(s, text, n);
    out.Put(s, " ", 1);
    return s;
}

// Giving s back unchanged means "nothing written"; null would tell the caller that the output
// bound was hit.
char* InsertWho(EngineContext&, const OutText&, char* s, int) { return s; }
int LinkThatClause(EngineContext&, int, int, char*) { return 0; }

char* WriteEmphaticParticle(EngineContext&, const OutText&, char* s, int) { return s; }
char* ShareLinkedSuffix(EngineContext&, const OutText&, char* s, int) { return s; }

}  // namespace engine
