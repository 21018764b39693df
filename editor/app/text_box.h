// The editor's text box: a QPlainTextEdit whose text, positions and selection
// are counted with CR LF line breaks, and which never holds more than its
// maximum length, whichever way the text comes in (typing, input methods,
// pasting, dropping, the editor's own calls).
#pragma once
#include <QPlainTextEdit>
#include <QString>

#include "core/box_text.h"

namespace editor {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }

    // The text with CR LF line breaks.
    QString Text() const;
    // Replaces the text; what passes the maximum length is cut off. The undo
    // history starts again: a text loaded is not undone into the one before.
    void SetText(const QString& text);
    // Replaces the text as one edit the user can undo (Ctrl+Z gives the text
    // before back), cut off as SetText cuts it; the caret goes to the start.
    void ReplaceText(const QString& text);
    int Length() const;

    int SelStart() const;
    int SelLength() const;
    // Selects `length` characters from `start` (caret at the end).
    void SetSel(int start, int length);
    QString SelText() const;
    // Replaces the selection (inserts at the caret without one); cut to the room
    // left. Returns how many characters went in.
    int SetSelText(const QString& text);

    // The raw Qt text (one unit a line break), for mapping positions.
    QString QtText() const;
    // Counts every change of the text, so that what was built from it can tell it is stale.
    quint64 Changes() const { return changes_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Room for new text when the selection is replaced, in CR LF characters.
    int Room() const;

    int maxLength_ = kBoxMaxLength;
    quint64 changes_ = 0;
};

}  // namespace editor
