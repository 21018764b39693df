// The marks an interface string carries for the program that shows it, which
// are no words to translate: the mnemonic marker of a menu item or button
// ("_File", "&Open", "E_xit") and the dots of a label that opens a dialog
// ("Save As...", "Loading…").
#pragma once

#include <cstddef>

namespace engine {

// Takes the one mnemonic marker out of a short label (cp1256 text, in place)
// and returns it ('_' or '&'), or 0 when the text has none, has several, or
// the character is part of something else: "&&", an entity ("&amp;"), a name
// written with underscores ("font_size", "MAX_VALUE").
char TakeMnemonic(char* text);

// Writes the marks of the English `source` back into its Arabic `out` (room
// bytes, the terminator included), in place: the mnemonic before the first
// Arabic word, the dots of "..." together and "…" after its word as the
// source has them. Nothing is written that does not fit.
void RestoreInterfaceMarks(const char* source, char mnemonic, char* out, std::size_t room);

}  // namespace engine
