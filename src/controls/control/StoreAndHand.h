#pragma once
// Controls write the setters that store a value and then hand it to their pane through this header.
#include <type_traits>

#include "core/objects/RuntimeObject.h"

// Stores the value in the control's own fields, which FieldsOf finds, then
// hands the pane that PaneOf finds, when there is one, the value as stored;
// nothing for a control without fields.
//   StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::textColor, color,
//                                       [](LabelPane* pane, uint32_t stored) { pane->SetLabelColor(stored); });
template <auto FieldsOf, auto PaneOf, typename Fields, typename T, typename Hand>
void StoreAndHand(RuntimeObject* control, T Fields::*field, std::type_identity_t<T> value, Hand hand) {
  Fields* own = FieldsOf(control);
  if (!own) return;
  own->*field = value;
  if (auto* pane = PaneOf(control)) hand(pane, own->*field);
}
