// Paragraph alignment: the paragraph at one box's caret found, by its number,
// in the other box of the same document, through the document's paragraph map.
#pragma once
#include <QPoint>
#include <QtGlobal>

namespace editor {

class EditFrm;
class ParaMap;

// From box `a` of `window` (0 English, 1 Arabic) to the other box B. With
// `fromPress` and `press`, A's caret first goes to the pressed point `at`. B's
// caret goes to the start of the paragraph that pairs with A's; a box whose
// caret passes through the end of its text on the way shows that paragraph's
// first line at the top of its view. A's own caret moves to its paragraph's
// start when `moveOwnCaret` or `press` is set or A is the English box.
void SyncParaSelection(EditFrm& window, int a, const QPoint& at, bool press, const ParaMap& map, bool moveOwnCaret,
                       bool fromPress);

// The current paragraph of each box of `window`. `select` not 0: aligned from
// the active box, then each box's paragraph selected from its caret up to its
// line break (to the end of the text in the last one). `select` 0: aligned from
// the Arabic box, whose caret stays; `start` and `length` get the English
// caret and the length up to and with the English paragraph's CR, and nothing
// is selected.
void SelectCurrentPara(EditFrm& window, qint16 select, const ParaMap& map, qint32& start, qint32& length);

}  // namespace editor
