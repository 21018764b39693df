// The document window's saving: the active box to its file, or under a name
// the user gives.
#include <string>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/messages.h"
#include "app/text_box.h"
#include "core/document_file.h"
#include "support/prompt.h"

namespace editor {
namespace {

const char kSaveFilter[] =
    "Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|Arabic Text Files (*.Arb)|*.Arb|All Files (*.*)|*.*";
// Asks before an existing file is replaced.
constexpr std::uint32_t kSaveAsFlags = 1026;

}  // namespace

bool EditFrm::WriteBox(int box, const QString& path) {
    const QString text = Editor(box)->Text();
    std::string bytes;
    // A character the file cannot hold is never dropped without the user's word;
    // only a ".srn" document cannot hold some.
    if (IsSrnName(path) && DocumentBytes(text, bytes) > 0 &&
        ShowMessage(this, Captions::M26, support::MsgBoxStyle::OkCancel | support::MsgBoxStyle::Question) !=
            support::MsgBoxResult::Ok)
        return false;
    QString error;
    if (WriteDocumentFile(path, text, BoxLineBreak(box), &error)) return true;
    ShowMessageWithoutBase(this, error + u" -20"_qs, support::MsgBoxStyle::Exclamation, App().Title);
    return false;
}

bool EditFrm::SaveFile() {
    const int box = setting_.ActiveEdit;
    if (FileName(box).isEmpty()) return SaveAs();
    if (!WriteBox(box, FileName(box))) return false;
    SetDataChanged(box, false);
    return true;
}

bool EditFrm::SaveAs() {
    const int box = setting_.ActiveEdit;
    support::FileDialogRequest request;
    request.Filter = QString::fromLatin1(kSaveFilter);
    request.FileName = FileName(box);
    request.Flags = kSaveAsFlags;
    const QString path = support::Prompts().SaveFileName(this, request);
    if (path.isEmpty()) return false;
    // A file that cannot be written takes no name, caption or recent entry.
    if (!WriteBox(box, path)) return false;
    if (host_.PushRecentFile) host_.PushRecentFile(path);
    SetDataChanged(box, false);
    SetFileName(path, box);
    setWindowTitle(DocumentCaption(path));
    if (box == 0 && host_.RenameDocument) host_.RenameDocument(path);
    return true;
}

}  // namespace editor
