// A window's geometry as a user sees it: every shown control inside the
// window, every caption whole on its button and beside its picture, the window
// inside its screen.
#pragma once
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace windowbounds {

inline QString Describe(const QWidget* w, const QRect& at) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const QString name = !w->objectName().isEmpty() ? w->objectName()
                         : button && !button->text().isEmpty() ? u'"' + button->text() + u'"'
                                                               : QString::fromLatin1(w->metaObject()->className());
    return name + QStringLiteral(" at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
}

// Whether `w` lies inside a scroll area's viewport below `window`: it may
// scroll, and its area shows only what fits.
inline bool Scrolls(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The width a button's caption and picture take, and the width its style leaves them.
inline std::pair<int, int> CaptionRoom(const QAbstractButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b)) return {0, 0};
    const QRect room = b->style()->subElementRect(contents, &option, b);
    QString text = b->text();
    text.remove(u'&');
    int needed = b->fontMetrics().horizontalAdvance(text);
    if (!b->icon().isNull()) needed += b->iconSize().width() + 4;
    return {needed, room.width()};
}

// The widest run of blank columns between the first and the last ink of a
// push button's caption and picture, as the button draws them: the two stand
// together, a letter's or a blank's width apart at most.
inline int WidestGapInLabel(QPushButton& b) {
    QStyleOptionButton option;
    option.initFrom(&b);
    const QRect label = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
    const QImage image = b.grab().toImage();
    const QRgb ground = image.pixel(label.center().x(), label.top());
    auto inkIn = [&](int x) {
        for (int y = label.top(); y <= label.bottom(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(ground)) >= 80) return true;
        return false;
    };
    int widest = 0, gap = 0;
    bool seen = false;
    for (int x = label.left(); x <= label.right(); ++x) {
        if (!inkIn(x)) {
            ++gap;
            continue;
        }
        if (seen) widest = std::max(widest, gap);
        seen = true;
        gap = 0;
    }
    return widest;
}

// The controls of `window` that reach outside it, cut their caption or set it
// apart from its picture.
inline QStringList Faults(const QWidget& window) {
    QStringList faults;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&window) || Scrolls(c, &window)) continue;
        const QRect at(c->mapTo(&window, QPoint(0, 0)), c->size());
        if (!window.rect().contains(at)) faults << Describe(c, at) + u" reaches outside "_qs + Describe(&window, window.rect());
        if (const auto* b = qobject_cast<const QAbstractButton*>(c); b && !b->text().isEmpty()) {
            const auto [needed, room] = CaptionRoom(b);
            if (needed > room) faults << Describe(c, at) + QStringLiteral(" cuts its caption: %1 px for %2").arg(needed).arg(room);
        }
        if (auto* p = qobject_cast<QPushButton*>(c); p && !p->text().isEmpty() && !p->icon().isNull()) {
            if (const int gap = WidestGapInLabel(*p); gap > 8)
                faults << Describe(c, at) + QStringLiteral(" stands %1 px from its picture").arg(gap);
        }
    }
    return faults;
}

// The document windows of an MDI area that reach outside its workspace, or
// whose text boxes do not show there at least `least` pixels each way.
inline QStringList OffWorkspace(const QMdiArea& area, int least = 100) {
    QStringList faults;
    const QRect room = area.viewport()->rect();
    for (const QMdiSubWindow* sub : area.subWindowList()) {
        if (!room.contains(sub->geometry()))
            faults << sub->windowTitle() + u": "_qs + Describe(sub, sub->geometry()) + u" reaches outside "_qs +
                          Describe(area.viewport(), room);
        for (const QPlainTextEdit* box : sub->findChildren<QPlainTextEdit*>()) {
            const QRect at(box->mapTo(area.viewport(), QPoint(0, 0)), box->size());
            if (!room.contains(at) || at.width() < least || at.height() < least)
                faults << sub->windowTitle() + u": box "_qs + Describe(box, at);
        }
    }
    return faults;
}

// Whether the window, frame included, lies in its screen's available area.
inline bool OnScreen(const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen) screen = window.screen();
    return screen && screen->availableGeometry().contains(window.frameGeometry());
}

}  // namespace windowbounds
