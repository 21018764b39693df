// Stands in for the document file's saving until it is built: nothing is
// written, and the save reports that it did not write.
#pragma once

namespace editor {

class EditFrm;

bool SaveActiveBox(EditFrm& window);

}  // namespace editor
