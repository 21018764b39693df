// The clipboard and select-all commands on the box the caller names (the active
// box of the active document), the word finder on a box, and the folder picker.
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

class QComboBox;
class QWidget;

namespace editor {

class EngineAdapter;
class TextBox;

// Caret to 0 and the whole text selected; nothing for a null box.
void SelectAllText(TextBox* box);
void SelectAllText(QComboBox* box);
// SelectAllText, and the box takes the focus.
void EditSelectAll(TextBox* box);
// With a selection: the selected text goes on the clipboard, then the selection goes.
void EditCut(TextBox* box);
// With a selection: the clipboard is emptied, then gets the selected text.
void EditCopy(TextBox* box);
// The clipboard's text replaces the selection. Without a box (no document is
// open) `openDocument` first opens one and names the box to paste into.
void EditPaste(TextBox* box, const std::function<TextBox*()>& openDocument);

// GetWordAt on the box's text; with `focus` not 0 the box takes the focus.
QString GetWordAt(TextBox& box, qint16 focus, qint32& start, qint32& length, EngineAdapter& engine);

// The folder the user picks (the prompt service's folder dialog), "" when cancelled.
QString BrowseForFolder(QWidget* owner, const QString& title);

}  // namespace editor
