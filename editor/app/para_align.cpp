/*
 * Moves the carets of a document's two boxes to paragraphs that pair, using the offsets in a
 * ParaMap. SyncParaSelection walks back from one box's caret to the nearest mapped offset and puts
 * the other caret at its partner. SelectCurrentPara calls it first and then measures or selects
 * from the carets it leaves, so the order matters.
 */
#include "app/para_align.h"

#include "app/edit_frm.h"
#include "app/text_box.h"
#include "core/para_map.h"

namespace editor {
namespace {

void Caret(TextBox* box, int position) { box->SetSel(position, 0); }

}  // namespace

void SyncParaSelection(EditFrm& window, int a, const QPoint& at, bool press, const ParaMap& map, bool moveOwnCaret,
                       bool fromPress) {
    a &= 1;
    TextBox* boxA = window.Editor(a);
    TextBox* boxB = window.Editor(1 - a);
    // Gives the partner offset in box B, or 0 where the map has none or the offset lies outside
    // its rows. With cells 0 from 41 to 57 and 52 at 40, a caret at 57 walks back to 40 and B's
    // caret goes to 52.
    const auto c = [&](int offset) { return offset >= 0 && offset < ParaMap::kRows ? map.Cell(offset, a) : 0; };
    if (fromPress && press) boxA->setTextCursor(boxA->cursorForPosition(at));
    const int caret = boxA->SelStart();
    Caret(boxB, c(caret));
    // At a paragraph start that pairs, the walk back starts (and stops) there.
    if (caret > 0 && (c(caret) == 0 || press)) {
        int i = caret;
        while (i > 0 && c(i) == 0) --i;
        // Through the end and back: the paragraph's first line comes to the top of the view.
        Caret(boxB, boxB->Length());
        // The Arabic caret is left alone unless the call is a press, which lets SelectCurrentPara
        // with `select` 0 keep it in place.
        const bool moveA = a != 1 || press;
        if (moveA) Caret(boxA, boxA->Length());
        if (press) {
            window.Editor(1)->viewport()->update();
            window.Editor(0)->viewport()->update();
        }
        Caret(boxB, c(i));
        if (moveOwnCaret || moveA) Caret(boxA, i);
    }
    if (press) {
        window.Editor(1)->viewport()->update();
        window.Editor(0)->viewport()->update();
    }
}

void SelectCurrentPara(EditFrm& window, qint16 select, const ParaMap& map, qint32& start, qint32& length) {
    if (select != 0) SyncParaSelection(window, window.GetActiveEdit(), QPoint(), false, map, true, true);
    else SyncParaSelection(window, 1, QPoint(), false, map, false, true);
    for (int box = 0; box < 2; ++box) {
        TextBox* b = window.Editor(box);
        const QString text = b->Text();
        const int caret = b->SelStart();
        qsizetype end = text.indexOf(u'\r', caret);
        if (end < 0) end = text.indexOf(u'\n', caret);
        // One past the break, so the break is included: caret 10 and a CR at 24 give 25, a length
        // of 15.
        const int e = end < 0 ? static_cast<int>(text.size()) : static_cast<int>(end) + 1;
        if (select != 0) {
            b->SetSel(caret, e - caret);
            b->viewport()->update();
        } else if (box == 0) {
            start = caret;
            length = e - caret;
        }
    }
}

}  // namespace editor
