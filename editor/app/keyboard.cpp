/*
 * Gives a text field its writing direction, then asks the current switcher for the matching
 * keyboard layout. The direction is kept as style bits on the widget; for Qt's two text editors
 * the document's default option carries the alignment too.
 */
#include "app/keyboard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextOption>

#include "support/exstyle.h"

namespace editor {
namespace {

constexpr int kDirectionBits = support::kExRight | support::kExRtlReading | support::kExLeftScrollBar;

KeyboardSwitcher* installed = nullptr;

// The text option of the text boxes, whose alignment is no property.
void AlignDocument(QTextDocument* document, bool right) {
    QTextOption option = document->defaultTextOption();
    // AlignAbsolute stops Qt from swapping left and right in right-to-left text; the vertical bits
    // stay as they were.
    option.setAlignment((option.alignment() & Qt::AlignVertical_Mask) | (right ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignAbsolute);
    document->setDefaultTextOption(option);
}

}  // namespace

KeyboardSwitcher& Keyboard() {
    if (installed) return *installed;
    static XGroupKeyboard x;
    return x;
}

void InstallKeyboard(KeyboardSwitcher* switcher) { installed = switcher; }

void SetKeyboardDirection(QWidget* field, bool arabic) {
    if (!field) return;
    // Other style bits are read first and kept, so going to Arabic and back clears just these
    // three.
    const int bits = support::ExStyle(field);
    support::ApplyExStyle(field, arabic ? bits | kDirectionBits : bits & ~kDirectionBits);
    if (auto* box = qobject_cast<QPlainTextEdit*>(field)) AlignDocument(box->document(), arabic);
    else if (auto* rich = qobject_cast<QTextEdit*>(field)) AlignDocument(rich->document(), arabic);
    Keyboard().LoadLayout(KeyboardLayoutName(arabic));
}

}  // namespace editor
