/*
 * Carries out the select-all and clipboard commands on the box the caller passes, with two thin
 * wrappers for word lookup and folder choice. The pointer versions return quietly on null, and cut
 * and copy also on an empty selection, so the clipboard then keeps what it held.
 */
#include "app/edit_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "app/text_box.h"
#include "core/text_helpers.h"
#include "support/prompt.h"

namespace editor {

void SelectAllText(TextBox* box) {
    if (box) box->SetSel(0, box->Length());
}

void SelectAllText(QComboBox* box) {
    if (box && box->lineEdit()) box->lineEdit()->selectAll();
}

void EditSelectAll(TextBox* box) {
    if (!box) return;
    SelectAllText(box);
    box->setFocus();
}

void EditCut(TextBox* box) {
    if (!box || box->SelLength() == 0) return;
    QApplication::clipboard()->setText(box->SelText());
    box->SetSelText(QString());
}

void EditCopy(TextBox* box) {
    if (!box || box->SelLength() == 0) return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(box->SelText());
}

void EditPaste(TextBox* box, const std::function<TextBox*()>& openDocument) {
    // openDocument is called only when no box was given; it may itself give null, hence the second
    // test.
    if (!box && openDocument) box = openDocument();
    if (!box) return;
    const QString text = QApplication::clipboard()->text();
    // With no text on the clipboard, an image for instance, the selection stays instead of being
    // replaced by nothing.
    if (!text.isEmpty()) box->SetSelText(text);
}

QString GetWordAt(TextBox& box, qint16 focus, qint32& start, qint32& length, EngineAdapter& engine) {
    // At the end of the text nothing is found and the focus stays where it is.
    if (box.Length() < static_cast<qint64>(start) + length + 1) return {};
    const QString word = GetWordAt(box.Text(), start, length, engine);
    if (focus != 0) box.setFocus();
    return word;
}

QString BrowseForFolder(QWidget* owner, const QString& title) { return support::Prompts().FolderName(owner, title); }

}  // namespace editor
