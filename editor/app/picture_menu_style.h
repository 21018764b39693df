// The style of a menu whose items carry pictures wider than an icon: the
// pictures are drawn at their own size, not squeezed into an icon's square.
#pragma once
#include <QProxyStyle>

namespace editor {

class PictureMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // `pictureWidth`: the widest picture the menu shows; the rest follows the
    // program's style.
    PictureMenuStyle(int pictureWidth, QObject* owner);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    int pictureWidth_;
};

}  // namespace editor
