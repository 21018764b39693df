// Number tokens and large numbers: digit tokens become number words and mark
// the word they count; the number words before a "million"-type adjective
// (code 3/X) are analysed on their own and their Arabic text is written at
// the '*' of that word's translation.
#pragma once

namespace engine {

struct EngineContext;

// Digit tokens take a number word's code; a number before a word of
// sub-class 'Y' or 'Z' is marked with it as a number and its counted word.
void MarkNumberTokens(EngineContext& context);

// Gives a digit token the class-E code of the dictionary's "one", "two",
// "three" or "twenty" (by its value); no such entry leaves the token.
void NumberWordCode(EngineContext& context, int word);

// A token of digit, '-', digit in a place where a noun can stand reads as a
// name: it takes the dictionary data of "Ali" and keeps its own text. 1 when
// it did, else 0.
int HyphenPairAsName(EngineContext& context, int word);

// The number phrases before code-3/X words.
void LargeNumberPhrases(EngineContext& context);

// The same with the translation of each phrase replaced: analyse gets the
// context with the phrase as its chain and returns its Arabic text (the pass
// itself passes the context's translateChunk; with none a phrase is left as
// it stands).
using PhraseAnalysis = char* (*)(EngineContext& context, int mode);
void LargeNumberPhrasesWith(EngineContext& context, PhraseAnalysis analyse);

}  // namespace engine
