// vynTransCtrl: the menu drawer of the main window. Its about box is the
// "Show Product Information" of the class; it has no ResetAll.
#pragma once
#include "controls/menu_drawer.h"

namespace ctl {

class vynTransCtrl : public vynMenuDrawer {
  Q_OBJECT
 public:
  explicit vynTransCtrl(QObject* parent = nullptr);
};

}  // namespace ctl
