#include "app/edit_frm_pending.h"

#include "app/edit_frm.h"

namespace editor {

bool SaveActiveBox(EditFrm&) { return false; }

void EditFrm::DoTrans(TextBox*, const QString&) {}
void EditFrm::ParTransM() {}
void EditFrm::SyncMe() {}

}  // namespace editor
