// Tokens the dictionary does not translate (class '-'): punctuation, numbers,
// currency amounts, names, acronyms and Latin words, with brackets and quotes
// kept against the words they enclose.
#pragma once

namespace engine {

struct EngineContext;
struct OutText;

// Appends the token after the text at s, with a blank after it unless attach
// is set or the token opens a bracket or quote (the next word then joins it).
// quoteState (may be null) is 1 after an opening double quote. Returns s, null
// when the output bound stopped it.
char* WriteUntranslatedToken(EngineContext& context, const OutText& out, char* s, int word, int attach = 0,
                             int* quoteState = nullptr);
// Keeps the agreement of the sentence across a bracketed part: saved at an
// opening bracket, put back at the closing one; any other token sets a
// masculine singular third person.
void BracketAgreement(EngineContext& context, int word);

}  // namespace engine
