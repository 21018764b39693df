/*
 * Shows dictionary pages in a text browser that follows no links and loads no outside resources. A
 * page whose html tag says dir=rtl has its two-column tables mirrored after parsing, in the
 * document itself, so the HTML passed in stays as it was.
 */
#include "dhtml_edit.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace tesra {

namespace {

bool IsRightToLeftPage(const QString& html) {
  // Anchored to the start of the page: <html lang="ar" dir="rtl"> matches, but anything except
  // white space before the tag, such as a doctype, makes the page count as left to right.
  static const QRegularExpression rtl(QStringLiteral(R"(^\s*<html\b[^>]*\bdir\s*=\s*["']?rtl\b)"),
                                      QRegularExpression::CaseInsensitiveOption);
  return rtl.match(html).hasMatch();
}

QTextCursor WholeCell(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor;
}

// Replaces what `cell` holds by `content`, whose first paragraph keeps its own
// format (direction and margins) rather than taking the cell's.
void PutInto(QTextTable* table, int row, int column, const QTextDocumentFragment& content,
             const QTextBlockFormat& format) {
  // The cell is emptied first, then filled; the cursor ends up behind the inserted text, so it is
  // fetched again to reach the first paragraph.
  QTextCursor cursor = WholeCell(table->cellAt(row, column));
  cursor.removeSelectedText();
  cursor.insertFragment(content);
  cursor = table->cellAt(row, column).firstCursorPosition();
  cursor.setBlockFormat(format);
}

void MirrorRows(QTextTable* table) {
  if (table->columns() != 2) return;
  for (int row = 0; row < table->rows(); ++row) {
    const QTextTableCell first = table->cellAt(row, 0);
    // For a merged cell, cellAt(row, 1) gives back the cell that starts in column 0.
    const QTextTableCell second = table->cellAt(row, 1);
    // A cell over both columns stays where it is.
    if (first.columnSpan() > 1 || second.column() != 1) continue;
    // Both cells are copied before either is written, since the first PutInto wipes column 1.
    const QTextDocumentFragment firstContent = WholeCell(first).selection();
    const QTextDocumentFragment secondContent = WholeCell(second).selection();
    const QTextBlockFormat firstFormat = first.firstCursorPosition().blockFormat();
    const QTextBlockFormat secondFormat = second.firstCursorPosition().blockFormat();
    PutInto(table, row, 1, firstContent, firstFormat);
    PutInto(table, row, 0, secondContent, secondFormat);
  }
}

}  // namespace

CDHTMLEdit::CDHTMLEdit(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant CDHTMLEdit::loadResource(int, const QUrl&) { return {}; }

void CDHTMLEdit::ShowPage(const QString& html) {
  setHtml(html);
  if (!IsRightToLeftPage(html)) return;
  // Reaches only the tables directly under the root frame. Mirroring twice would undo itself, so
  // it runs once for each setHtml.
  for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) MirrorRows(table);
  }
}

}  // namespace tesra
