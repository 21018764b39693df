#include "tokenise/later_stubs.h"

#include <cstring>

#include "instance/engine_context.h"
#include "text/string_helpers.h"

namespace engine {
namespace {

unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

bool EqualNoCase(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
        if (a[i] == '\0') return false;
    }
    return true;
}

}  // namespace

// Plain headword match only (no gaps, optional hyphens or plural endings) until idioms are built.
int MatchEntryText(EngineContext&, char* text, const char** entry, int, int, const char*, int,
                   int* possessive, int* formSelector, int, const char**) {
    if (possessive) *possessive = 0;
    if (formSelector) *formSelector = 0;
    if (!text || !entry || !*entry) return 0;
    const char* headword = *entry;
    const std::size_t n = std::strlen(headword);
    if (n == 0 || std::strlen(text) < n || !EqualNoCase(text, headword, n)) return 0;
    const auto after = static_cast<unsigned char>(text[n]);
    if (after == '\'' && Fold(static_cast<unsigned char>(text[n + 1])) == 's') {
        if (possessive) *possessive = 2;
        return static_cast<int>(n);
    }
    if (after == '\0' || after == ' ' || IsPunctuationChar(after) || after >= 0x80)
        return static_cast<int>(n);
    return 0;
}

// Multi-word entries never match until idioms are built.
int MatchMultiWordEntry(EngineContext&, char*, const char**, int, const char*, int* recordsWritten, int*) {
    if (recordsWritten) *recordsWritten = 0;
    return 0;
}

// No comparative endings are recognised until the spelling retries are built.
int StripComparativeSuffix(EngineContext&, const char*, char* stem, int* kind, int* ly, int) {
    if (stem) stem[0] = '\0';
    if (kind) *kind = 0;
    if (ly) *ly = 0;
    return 0;
}

// No comparative base is found until the spelling retries are built.
int RestoreComparativeBase(EngineContext&, char*, char*, const char*, int, int) {
    return 0;
}

// No spelling variants are known until the spelling retries are built.
int AmericanSpelling(EngineContext&, char*, char*, uint32_t* kind) {
    if (kind) *kind = 0;
    return 0;
}

// No plural endings are removed until the spelling retries are built.
int PluralToSingular(char*, int) {
    return 0;
}

// No prefixes are split off until the spelling retries are built.
int StripWordPrefix(EngineContext&, char*, char*) {
    return 0;
}

}  // namespace engine
