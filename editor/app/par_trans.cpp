/*
 * Shows a small tool window filled by one text box, which callers reach through Text1(). The
 * constructor restores the place held in PartialPlace() and closeEvent writes it back, so the
 * place passes from one window to the next although each is deleted on close. The title and the
 * directions are set again on show and on activation, so they follow the current interface
 * language.
 */
#include "app/par_trans.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/utility.h"
#include "app/keyboard.h"
#include "app/text_box.h"
#include "support/twips.h"

namespace editor {
namespace {

constexpr int kWidth = support::Twips(4680), kHeight = support::Twips(2280);

}  // namespace

ParTransPlace& PartialPlace() {
    static ParTransPlace place;
    return place;
}

ParTrans::ParTrans(QWidget* owner, const QFont& arabicFont)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(Captions::ParTransCaption.Default));
    text1_ = new TextBox(this);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    text1_->setPalette(palette);
    text1_->setFont(arabicFont);
    text1_->installEventFilter(this);
    resize(kWidth, kHeight);
    const ParTransPlace& place = PartialPlace();
    // A width of 0 means that no place has been stored yet, and the default size stays.
    if (place.Width > 0) {
        resize(width(), place.Height);
        move(place.Left, place.Top);
        resize(place.Width, height());
    }
    KeepOnScreen(*this);
}

bool ParTrans::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) Activated();
    return QWidget::event(event);
}

void ParTrans::Activated() {
    setWindowTitle(GetCaption(Captions::ParTransCaption, windowTitle()));
    setLayoutDirection(App().Language == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    SetKeyboardDirection(text1_, true);
}

void ParTrans::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    text1_->setGeometry(rect());
}

void ParTrans::closeEvent(QCloseEvent* event) {
    // x() and y() include the window frame, as move() expects, while width() and height() leave it
    // out, as resize() does; mixing them would shift the window at each reopening.
    PartialPlace() = ParTransPlace{x(), y(), width(), height()};
    event->accept();
}

bool ParTrans::eventFilter(QObject* watched, QEvent* event) {
    // Escape is caught before the text box sees it. close() runs closeEvent, so the place is
    // stored here too.
    if (watched == text1_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace editor
