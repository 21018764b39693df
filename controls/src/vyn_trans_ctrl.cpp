/*
 * Hands the vynMenuDrawer base a static state shared by vynTransCtrl instances, separate from
 * vynDict's.
 */
#include "controls/vyn_trans_ctrl.h"

#include "menu_state.h"

namespace ctl {

namespace {
MenuDrawerState& TransState() {
  static MenuDrawerState state;
  return state;
}
}  // namespace

vynTransCtrl::vynTransCtrl(QObject* parent) : vynMenuDrawer(TransState(), "Vyn Translation Ocx", parent) {}

}  // namespace ctl
