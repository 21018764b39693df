/*
 * Gives the vynMenuDrawer base one function-local static state, so the vynDict instances share
 * what one of them prepares.
 */
#include "controls/vyn_dict.h"

#include "menu_state.h"

namespace ctl {

namespace {
MenuDrawerState& DictState() {
  static MenuDrawerState state;
  return state;
}
}  // namespace

vynDict::vynDict(QObject* parent) : vynMenuDrawer(DictState(), "Vyn Dictionary Ocx", parent) {}

void vynDict::ResetAll() { ClearSubclassed(); }

}  // namespace ctl
