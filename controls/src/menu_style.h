// The style that measures and draws the items a menu drawer owns; every other
// item, and every other control, goes to the base style unchanged.
#pragma once
#include <QProxyStyle>

namespace ctl {

struct MenuDrawerState;
struct OwnerMenuItem;

class MenuStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // `baseKey` names the style the window had (QStyleFactory key).
  MenuStyle(MenuDrawerState& state, const QString& baseKey, QObject* owner);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;

 private:
  const OwnerMenuItem* OwnedItemFor(const QWidget* widget, const QStyleOption* option, bool measuring) const;

  MenuDrawerState& state_;
};

}  // namespace ctl
