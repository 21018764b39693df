// Stands in for the document file's saving, the translation driver, partial
// translation and paragraph alignment until they are built: nothing is written
// (the save reports that it did not write) and the others do nothing.
#pragma once

namespace editor {

class EditFrm;

bool SaveActiveBox(EditFrm& window);

}  // namespace editor
