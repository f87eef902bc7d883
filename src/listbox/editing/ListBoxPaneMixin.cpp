/*
 * Names the list as owner of its current editor object.
 */
#include "listbox/editing/ListBoxPaneMixin.h"

#include "listbox/pane/ListBoxPane.h"

SubPane* ListBoxPaneMixin::PaneOwning(RuntimeObject* object) {
  return object && object == list_.Editor().Object() ? &list_ : nullptr;
}
