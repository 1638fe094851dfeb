/*
 * Implements the single navigation step that every screen's key handlers share.
 */
#include "screens.h"

namespace scandemo {

void ShowScreen(forms::Form& target, forms::Form& current) {
  target.Show();
  current.Hide();
  target.Show();
}

}  // namespace scandemo
