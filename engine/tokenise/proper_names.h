// Proper names: turning a word into one, and the instance's name list, which
// remembers the names met in the paragraph so that a name met again without
// its title is still read as a name. Analysis and transfer both call these.
#pragma once

namespace engine {

struct EngineContext;

// The word becomes a proper name: its own English text with the default code
// and features, no readings or side links, WF_NAME and WF_CAPITAL (a
// possessive ending stays). With add nonzero it also goes into the name list.
void MarkAsProperName(EngineContext& context, int word, int add);

// Adds the word's English text (word nonzero) or the text to the name list.
// 1 when it was added or is there already (a listed name that begins with the
// word counts; a text must equal a listed name), 0 when the list is full or
// the name too long for a list buffer.
int NameListAdd(EngineContext& context, int word, const char* text);

// 1 when the word's English text equals a listed name (ASCII case folded).
int IsInNameList(const EngineContext& context, int word);

}  // namespace engine
