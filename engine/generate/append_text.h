// Appending text to the sentence: every piece generation adds goes through
// AppendWordText, which joins a pronoun's attached form to the word before and
// applies the phrase replacements of "wit.tbl"; and the small stem changes the
// writers make before a suffix or after an article.
#pragma once

#include <cstddef>

namespace engine {

struct EngineContext;
struct OutText;

// Appends n bytes of text after the text at s; word names the word the text
// belongs to (0 for punctuation, blanks and fixed pieces). Returns s, or the
// position of a rewritten ending.
char* AppendWordText(EngineContext& context, const OutText& out, char* s, const char* text, std::size_t n,
                     int word);
// The text at s ends with one of the prepositions (and the blank after it)
// that "me" joins by changing the preposition itself (إليّ, فيّ, مني).
bool EndsWithMePreposition(const OutText& out, char* s);
// The form of a pronoun's translation to write after the word before it:
// the attached form after a noun, else the whole translation.
const char* SelectPronounForm(const EngineContext& context, const char* translation, int pronoun);
// Replaces the whole text in place when it equals a key of "wit.tbl" (without
// regard to case); room is the bytes the text may fill.
void ApplyPhraseReplacement(const EngineContext& context, char* text, std::size_t room);
// Changes the last letter of the text before a suffix is attached.
char* PrepareStemForSuffix(char* text, int flag);
// Removes a trailing "ال", or the last letter of a trailing "لل".
char* DropTrailingArticle(char* text);
// With TD_PARA_SHADDA, a shadda after the text's third byte when it is a sun
// letter; room is the bytes the text may fill. Non-zero when inserted.
int MarkShadda(const EngineContext& context, char* text, std::size_t room);

}  // namespace engine
