// The main window's links to the windows of its own commands: speech, find
// and replace, the options dialog and the about box.
#include <QComboBox>
#include <QLabel>

#include "app/about_frm.h"
#include "app/edit_frm.h"
#include "app/find_frm.h"
#include "app/main_editor.h"
#include "app/setting_frm.h"
#include "app/speech.h"
#include "app/text_box.h"

namespace editor {

// The toolbar's speak button and the context menu's read item reach speech only through these
// hooks, so this must run before either is used.
void MainEditor::ConnectOwnWindows() {
    commands_.ReadText = [this] { SpeakButton(); };
    commands_.SpeakText = [this](const QString& text) { SpeakText(text); };
    commands_.Find = [this] { ShowFind(); };
    commands_.FindNext = [this] { FindNext(); };
    commands_.Setting = [this] { Setting(); };
    commands_.About = [this] {
        frmAbout box(this);
        box.exec();
    };
}

void MainEditor::SpeakText(const QString& text) { speech_->SpeakText(text); }

void MainEditor::SpeakButton() {
    EditFrm* doc = ActiveEditFrm();
    if (!doc) return;
    TextBox* english = doc->Editor(0);
    const QString text = english->SelLength() > 0 ? english->SelText() : english->Text();
    if (text.isEmpty()) return;
    SpeakText(text);
}

void MainEditor::ShowFind() {
    // findFrm_ is a QPointer: it turns null if the window is deleted, and the next call then
    // builds a new one.
    if (!findFrm_) {
        // The callbacks look up the active document each time they are called, so one find window
        // follows the user from document to document and gets nullptr when none is active.
        findFrm_ = new FindFrm(
            [this]() -> TextBox* {
                EditFrm* doc = ActiveEditFrm();
                return doc ? doc->Editor(doc->GetActiveEdit()) : nullptr;
            },
            [this]() -> QWidget* { return ActiveEditFrm(); },
            [this](const QString& text) { Panel(1)->setText(text); }, this);
    }
    findFrm_->show();
    findFrm_->raise();
    findFrm_->activateWindow();
}

void MainEditor::FindNext() {
    // With no find window yet, or an empty search box, there is nothing to repeat, so the window
    // opens instead.
    if (findFrm_ && !findFrm_->findbox()->currentText().isEmpty()) findFrm_->FindNextText(1, 1);
    else ShowFind();
}

void MainEditor::Setting() {
    settingFrm window(speech_->Backend(), this);
    window.exec();
}

}  // namespace editor
