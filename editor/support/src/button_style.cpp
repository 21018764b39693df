#include "support/button_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace support {
namespace {

class CaptionBesidePictureStyle : public QProxyStyle {
public:
    explicit CaptionBesidePictureStyle(QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(owner);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        labelRightToLeft_ = element == CE_PushButtonLabel && button && option->direction == Qt::RightToLeft &&
                            !button->icon.isNull() && !button->text.isEmpty();
        QProxyStyle::drawControl(element, option, painter, widget);
        labelRightToLeft_ = false;
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        // The label's rectangle already ends at the mirrored picture and asks
        // for its right edge; without AlignAbsolute the painter's right-to-left
        // direction would turn that into the left one.
        if (labelRightToLeft_) flags |= Qt::AlignAbsolute;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

private:
    mutable bool labelRightToLeft_ = false;
};

}  // namespace

void KeepCaptionBesidePicture(QPushButton& button) { button.setStyle(new CaptionBesidePictureStyle(&button)); }

void KeepCaptionsBesidePictures(QWidget& window) {
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    if (buttons.isEmpty()) return;
    // One style for the window's buttons, which go with it.
    auto* style = new CaptionBesidePictureStyle(&window);
    for (QPushButton* button : buttons) button->setStyle(style);
}

}  // namespace support
