// vynDict: the menu drawer of the context menu's form. Has ResetAll.
#pragma once
#include "controls/menu_drawer.h"

namespace ctl {

class vynDict : public vynMenuDrawer {
  Q_OBJECT
 public:
  explicit vynDict(QObject* parent = nullptr);
  // For a new window: the next Action takes it over again. Call it only when
  // the window taken over before is gone.
  void ResetAll();
};

}  // namespace ctl
