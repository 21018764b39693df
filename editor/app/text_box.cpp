/*
 * Holds the text to a maximum that counts each line break as two characters, while the document
 * stores it as one unit. Positions and lengths are converted from the document's current text at
 * each call, so nothing here can go stale. Incoming text first gets Qt breaks, then FittingUnits
 * cuts it: a whole new text against maxLength_, an insertion against Room(). A typed key that does
 * not fit is refused instead of cut.
 */
#include "app/text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace editor {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ++changes_; });
}

QString TextBox::QtText() const { return document()->toRawText(); }

QString TextBox::Text() const { return ToCrLf(QtText()); }

int TextBox::Length() const { return CrLfLength(QtText()); }

void TextBox::SetText(const QString& text) {
    const QString qt = ToQtBreaks(text);
    setPlainText(qt.first(FittingUnits(qt, maxLength_)));
}

// Edits through a cursor because setPlainText would clear the undo history.
void TextBox::ReplaceText(const QString& text) {
    const QString qt = ToQtBreaks(text);
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(qt.first(FittingUnits(qt, maxLength_)));
    c.endEditBlock();
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
}

int TextBox::SelStart() const { return QtToCrLf(QtText(), textCursor().selectionStart()); }

int TextBox::SelLength() const {
    const QString qt = QtText();
    const QTextCursor c = textCursor();
    return QtToCrLf(qt, c.selectionEnd()) - QtToCrLf(qt, c.selectionStart());
}

void TextBox::SetSel(int start, int length) {
    const QString qt = QtText();
    const int total = CrLfLength(qt);
    start = std::clamp(start, 0, total);
    // In a text of 10 characters, start 8 and length 5 select 8 to 10; a negative length selects
    // nothing.
    const int end = std::clamp(start + std::max(length, 0), start, total);
    QTextCursor c = textCursor();
    c.setPosition(CrLfToQt(qt, start));
    c.setPosition(CrLfToQt(qt, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TextBox::SelText() const {
    const QTextCursor c = textCursor();
    return ToCrLf(QStringView(QtText()).sliced(c.selectionStart(), c.selectionEnd() - c.selectionStart()));
}

// The selection counts as free because new text replaces it: maximum 10, length 9 and 3 selected
// leave 4. The floor of 0 matters when SetMaxLength goes below the text already held.
int TextBox::Room() const { return std::max(0, maxLength_ - Length() + SelLength()); }

int TextBox::SetSelText(const QString& text) {
    const QString qt = ToQtBreaks(text);
    const QString fits = qt.first(FittingUnits(qt, Room()));
    QTextCursor c = textCursor();
    c.insertText(fits);
    setTextCursor(c);
    return CrLfLength(fits);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                         (typed[0].isPrint() || typed[0] == u'\r' || typed[0] == u'\t');
    // Return needs room for two characters, so it can be refused where a letter still fits.
    if (inserts && CrLfLength(ToQtBreaks(typed)) > Room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = ToQtBreaks(event->commitString());
    const int fit = FittingUnits(commit, Room());
    // The base class gets a shortened copy with the same preedit and replacement range, so the
    // original event must be accepted here.
    if (fit < commit.size()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(commit.first(fit), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) SetSelText(source->text());
}

}  // namespace editor
