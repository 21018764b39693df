// vynff: system-menu texts, keeping a window on top, right-to-left styles.
#include "support/exstyle.h"
#include "support/vynff.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

namespace support {

namespace {

// The standard items by the text before their tab; the key after the tab stays.
struct MenuText {
    const char16_t* english;
    const char16_t* arabic;
};
constexpr MenuText kSystemMenuTexts[] = {
    {u"&Restore", u"&إسترجاع"},         {u"&Move", u"&نقل"},
    {u"&Size", u"&حجم"},                {u"Mi&nimize", u"الحد الأ&دنى"},
    {u"Ma&ximize", u"الحد الأ&قصى"},    {u"&Close", u"إ&غلاق"},
    {u"Nex&t", u"ال&تالي"},
};

constexpr int kMenuPositions = 11;   // positions 0 to 10
constexpr int kAboutCommand = 1;     // the editor's own About item keeps its text

QMenu* SystemMenuOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub->systemMenu();
        if (p->isWindow()) break;
    }
    return nullptr;
}

// Qt names a document window's items through its translator, which the
// interface language switches: its text for an English item is that item.
QString QtText(const char16_t* english) {
    return QCoreApplication::translate("QMdiSubWindow", QString::fromUtf16(english).toLatin1().constData());
}

QString Translated(const QString& text, bool toArabic) {
    const qsizetype tab = text.indexOf(u'\t');
    const QString name = tab < 0 ? text : text.left(tab);
    const QString key = tab < 0 ? QString() : text.mid(tab);
    for (const MenuText& t : kSystemMenuTexts) {
        const QString english = QString::fromUtf16(t.english), arabic = QString::fromUtf16(t.arabic);
        const bool qtOwn = name == QtText(t.english) && name != english && name != arabic;
        if (name == (toArabic ? english : arabic) || qtOwn) return (toArabic ? arabic : english) + key;
    }
    return QString();
}

}  // namespace

int vynff::vynChangeSystemMenu(QWidget* hWnd, int Lang) {
    ChangeSystemMenu(hWnd, Lang);
    return 1;
}

void vynff::ChangeSystemMenu(QWidget* hWnd, int Lang) {
    QMenu* menu = SystemMenuOf(hWnd);
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (int pos = 0; pos < kMenuPositions && pos < actions.size(); ++pos) {
        QAction* a = actions[pos];
        if (a->isSeparator() || a->menu() || a->data().toInt() == kAboutCommand) continue;
        const QString text = Translated(a->text(), Lang != 0);
        if (!text.isEmpty()) a->setText(text);
    }
}

void vynff::vynKeepOnTop(QWidget* hWnd, int Pos) {
    if (!hWnd) return;
    const QRect frame = hWnd->geometry();
    // Changing a window flag hides the window; it comes back where it was.
    if (Pos == -1) hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    else if (Pos == -2) hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    hWnd->setGeometry(frame);
    hWnd->show();
    hWnd->raise();
}

void vynff::SetAlign(QWidget* Ctl, int Align) {
    if (!Ctl) return;
    const int bits = ExStyle(Ctl);
    if (Align == 1) ApplyExStyle(Ctl, bits | kExRight | kExRtlReading);
    else if (Align == 0) ApplyExStyle(Ctl, bits & ~kExRight);
}

void vynff::ListScrollAlign(QWidget* Ctl, int Align) {
    if (!Ctl) return;
    const int bits = ExStyle(Ctl);
    if (Align == 1) ApplyExStyle(Ctl, bits | kExLeftScrollBar);
    else if (Align == 0) ApplyExStyle(Ctl, bits & ~kExLeftScrollBar);
}

}  // namespace support
