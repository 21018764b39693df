// The document window's translation run: the English text (or its selection)
// paragraph by paragraph into a target box, with progress and Stop.
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/messages.h"
#include "app/text_box.h"
#include "app/trans_para.h"
#include "controls/vyn_progress_bar.h"

namespace editor {

void EditFrm::DoTrans(TextBox* myBox, const QString& myText) {
    // A second run of the same window would interleave with the first one's paragraphs.
    if (!myBox || running_) return;
    setting_.FirstParaFlag = TD_PARA_FIRST;
    TextBox* english = boxes_[0];
    // Whether the run works on a selection, and the target's selection, are
    // taken now: clicks during the run change neither.
    const bool selectionMode = english->SelLength() > 0;
    QString source = !myText.isEmpty() ? myText : selectionMode ? english->SelText() : english->Text();
    if (source.isEmpty()) return;
    const int targetStart = myBox->SelStart(), targetLength = myBox->SelLength();
    QPointer<TextBox> target(myBox);

    pbar_->SetValue(0);
    pbar_->setVisible(true);
    setting_.TransStatus = 0;
    running_ = true;
    Set_MDI_Properties(false);
    source += u"\r\n"_qs;
    const qsizetype total = source.size();
    qsizetype done = 0, at = 0;
    QString result;
    TransNotes notes;
    while (setting_.TransStatus == 0) {
        const qsizetype end = source.indexOf(u"\r\n"_qs, at);
        if (end < 0) break;
        const QString para = source.sliced(at, end - at);
        if (!para.isEmpty()) result += TransPara(engine_, para, 0, setting_, &notes);
        result += u"\r\n"_qs;
        at = end + 2;
        done = std::min(done + para.size() + 2, total);
        const int percent = qRound(100.0 * static_cast<double>(done) / static_cast<double>(total));
        if (percent - 5 > pbar_->Value()) pbar_->SetValue(percent);
        // The only moment a Stop can come in: the paragraph always finishes.
        QCoreApplication::processEvents();
    }
    if (result.endsWith(u"\r\n"_qs)) result.chop(2);

    bool cut = false;
    if (target) {
        if (selectionMode) {
            target->SetSel(targetStart, targetLength);
            cut = target->SetSelText(result) < result.size();
        } else {
            // One edit: Ctrl+Z brings back the translator's own text.
            target->ReplaceText(result);
            cut = target->Length() < result.size();
        }
    }
    pbar_->SetValue(0);
    if (!selectionMode) SyncEditor();
    running_ = false;
    setting_.TransStatus = -1;
    Set_MDI_Properties(true);
    if (notes.Replaced > 0 || cut) ShowMessage(this, Captions::M27, support::MsgBoxStyle::Information);
}

}  // namespace editor
