#include "app/edit_frm_pending.h"

namespace editor {

bool SaveActiveBox(EditFrm&) { return false; }

}  // namespace editor
