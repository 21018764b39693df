// The paragraph driver behind TD_Para: normalises one English paragraph, cuts
// it into sentences, has each sentence translated, and assembles the Arabic
// sentences in the caller's buffer while room remains.
#pragma once

#include <cstdint>

#include "sornvamber.h"

namespace engine {

struct EngineContext;

// SentenceFlags: what the driver tells the tokeniser about each sentence (the
// tokeniser adds its own chunk bits; the values are analysis's mode bits).
inline constexpr int SF_SENTENCE = 0x2;       // every sentence
inline constexpr int SF_EXCLAMATION = 0x20;   // the sentence ends with '!'
inline constexpr int SF_FULL_STOP = 0x40;     // the sentence ends with '.'
inline constexpr int SF_AFTER_STOP = 0x400;   // it opens the paragraph or follows '.', '!' or '?'

// Longest remainder (the text after the last sentence end) that is translated
// as one sentence; a longer one is translated in pieces of at most this length.
inline constexpr int kLongestRemainder = 15000;

// Translates one sentence, TokeniseSentence's shape: the Arabic text, or
// nullptr when none was produced.
using SentenceTranslator = char* (*)(EngineContext& context, char* text, int mode, const char* expectedCode,
                                     int gapKind, int* remainingChars, int inGap);

// TD_Para with the sentence translator given (tests put their own in its place).
int TranslateParagraph(TD_HANDLE handle, char* paragraph, char** output, int32_t capacity, uint16_t* count,
                       int32_t flags, const char* theme, SentenceTranslator translate);

}  // namespace engine
