// The stand-ins listed in later_parts.h.
#include "generate/later_parts.h"

#include <cstring>

#include "generate/output_loop.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "text/string_helpers.h"

namespace engine {

namespace {

// The word's current form: formLength bytes of currentText, fewer when the text ends first.
std::size_t FormBytes(const WordRecord& w) { return BoundedLength(w.currentText, w.formLength); }

void CopyBounded(char* dest, std::size_t size, const char* text, std::size_t n) {
    if (size == 0) return;
    if (n >= size) n = size - 1;
    if (text && n) std::memmove(dest, text, n);
    dest[n] = '\0';
}

std::size_t UpToFirstDigit(const char* text, std::size_t n) {
    std::size_t k = 0;
    while (k < n && !IsDigitChar(static_cast<unsigned char>(text[k]))) ++k;
    return k;
}

}  // namespace

bool WritePronounBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    WordRecord& w = c.words[loop.W];
    c.genStateB = 1;
    c.genStateA = 0;
    c.agreement[kAgreeKind] = gen::Feat(c, loop.W, 1);
    loop.joinMode = '2';
    const char person = gen::Feat(c, loop.W, 0);
    if (person >= '1' && person <= '3') c.agreement[kAgreePerson] = person;
    if (w.grammarRecord == nullptr) {
        if (gen::Sub(c, loop.W) != '1') SetVerbAgreement(c, '1', '1', 0, gen::Feat(c, loop.W, 0), 0);
    } else {
        const std::size_t n = FormBytes(w);
        const char* comma = static_cast<const char*>(std::memchr(w.currentText, ',', n));
        const std::size_t piece = comma ? static_cast<std::size_t>(comma - w.currentText) : n;
        if (!loop.Fits(piece)) return false;
        AppendWordText(c, loop.out, loop.pos, w.currentText, piece, loop.W);
    }
    loop.SaveGapAgreement();
    loop.PutRaw(" ", 1);
    return true;
}

bool WriteAuxiliaryBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const WordRecord& w = c.words[loop.W];
    const std::size_t n = FormBytes(w);
    std::size_t k = 0, out = 0;
    if (n > 0 && static_cast<unsigned char>(w.currentText[0]) == 0xAF) k = 1;
    for (; k < n && out + 1 < kWorkBlockSize; ++k) {
        const char ch = w.currentText[k];
        if (ch == '*') continue;
        if (ch == '!') {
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

bool WriteNounBranch(OutputLoop&) { return true; }
bool WriteAdjectiveBranch(OutputLoop&) { return true; }

bool WriteVerbBranch(OutputLoop& loop) {
    EngineContext& c = loop.c;
    const WordRecord& w = c.words[loop.W];
    const std::size_t n = UpToFirstDigit(w.currentText ? w.currentText : "", FormBytes(w));
    if (!loop.Fits(n + (c.pendingChar ? 1 : 0))) return false;
    if (c.pendingChar) {
        loop.PutRaw(&c.pendingChar, 1);
        c.pendingChar = 0;
    }
    AppendWordText(c, loop.out, loop.pos, w.currentText, n, 0);
    return true;
}

void SetVerbAgreement(EngineContext& c, char gender, char number, char kind, char person, int word) {
    const WordRecord* w = word != 0 ? gen::At(c, word) : nullptr;
    const bool chosenSecondForm = w && gen::Cls(c, word) == '1' && (w->flags2 & WF2_SECOND_FORM);
    if (gender) {
        c.agreement[kAgreeGender] =
            chosenSecondForm ? ((w->flags3 & 0x20000) ? '2' : gen::Feat(c, word, 6)) : gender;
    }
    if (number) c.agreement[kAgreeNumber] = chosenSecondForm ? '1' : number;
    if (kind) c.agreement[kAgreeKind] = kind;
    if (person) c.agreement[kAgreePerson] = person;
    if (c.agreement[kAgreeKind] == '3') c.agreement[kAgreeKind] = '0';
}

char* AppendWordText(EngineContext&, const OutText& out, char* s, const char* text, std::size_t n, int) {
    out.Put(s, text, BoundedLength(text, n));
    return s;
}

char* PrepareStemForSuffix(char* text, int) { return text; }
char* DropTrailingArticle(char* text) { return text; }
char* PlaceArticle(EngineContext&, const OutText&, char* s, char, int) { return s; }

char SelectNounCase(EngineContext& c, int) { return c.nounCase; }

void AddDualEnding(EngineContext& c, int word, char* dest, std::size_t size) {
    const WordRecord& w = c.words[word];
    CopyBounded(dest, size, w.currentText, FormBytes(w));
}

std::size_t SoundPluralEnding(EngineContext&, int, const char*, char*, std::size_t, std::size_t, int) { return 0; }
void ApplyFeminineRule(EngineContext&, int, char*, std::size_t) {}
char* AppendCaseText(EngineContext&, int, char* text, std::size_t, const char*, std::size_t) {
    return text + std::strlen(text);
}

void ConjugateVerb(EngineContext& c, int word, char* dest, std::size_t size) {
    const WordRecord& w = c.words[word];
    const std::size_t n = FormBytes(w);
    CopyBounded(dest, size, w.currentText, gen::Cls(c, word) == '8' ? n : UpToFirstDigit(w.currentText, n));
}

void BuildAdjectiveForm(EngineContext& c, int word, char* dest, std::size_t size) {
    const WordRecord& w = c.words[word];
    const std::size_t n = FormBytes(w);
    const char* comma = w.currentText ? static_cast<const char*>(std::memchr(w.currentText, ',', n)) : nullptr;
    CopyBounded(dest, size, w.currentText, comma ? static_cast<std::size_t>(comma - w.currentText) : n);
}

void PickFormByAgreement(EngineContext&, int, const char* form, char* dest, std::size_t size) {
    if (form != dest) CopyBounded(dest, size, form, form ? std::strlen(form) : 0);
}

char* WriteUntranslatedToken(EngineContext& c, const OutText& out, char* s, int word) {
    const WordRecord& w = c.words[word];
    const char* text = w.currentText ? w.currentText : w.sourceText;
    const std::size_t n = BoundedLength(text, w.formLength);
    if (!out.Fits(s, n + 1)) return nullptr;
    out.Put(s, text, n);
    out.Put(s, " ", 1);
    return s;
}

char* WritePreposition(EngineContext& c, const OutText& out, char* s, int word, char*, char) {
    const WordRecord& w = c.words[word];
    if (w.flags3 & 0x100) return s;
    const std::size_t n = FormBytes(w);
    if (!out.PutChecked(s, w.currentText, n)) return nullptr;
    return s;
}

char* OpenAlternativeGroup(EngineContext&, const OutText&, char* s, int) { return s; }
char* WritePlainAlternatives(EngineContext&, const OutText&, char* s, int) { return s; }
char* WriteInflectedAlternatives(EngineContext&, const OutText&, char* s, int) { return s; }
char* WriteEmphaticParticle(EngineContext&, const OutText&, char* s, int) { return s; }
char* ShareLinkedSuffix(EngineContext&, const OutText&, char* s, int) { return s; }

}  // namespace engine
