#include "app/picture_button.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace editor {
namespace {

class PictureButtonStyle : public QProxyStyle {
public:
    explicit PictureButtonStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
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

void SetButtonPicture(QPushButton* button, QStyle::StandardPixmap picture) {
    auto* style = new PictureButtonStyle(button);
    button->setStyle(style);
    button->setIcon(style->standardIcon(picture));
}

}  // namespace editor
