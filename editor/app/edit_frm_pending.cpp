/*
 * Gives ParTransM and SyncMe empty bodies, so calls have no effect.
 */
#include "app/edit_frm_pending.h"

#include "app/edit_frm.h"

namespace editor {

void EditFrm::ParTransM() {}
void EditFrm::SyncMe() {}

}  // namespace editor
