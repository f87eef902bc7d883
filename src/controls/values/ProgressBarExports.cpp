// The ProgressBar's exports.
#include <cstddef>
#include <new>

#include "controls/control/Control.h"
#include "controls/values/ProgressBarPane.h"
#include "controls/values/ValueControlFields.h"

namespace {

// Base added to a member's offset in ProgressBarFields when a getter reads it, so both getters
// follow that struct's layout.
constexpr uint32_t kOwn = kControlKindFields;

ProgressBarPane* PaneOf(RuntimeObject* control) { return static_cast<ProgressBarPane*>(ControlPane(control)); }

}  // namespace

QV_EXPORT void ProgressBarCreatePane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  ProgressBarFields* own = ProgressBarFieldsOf(control);
  SubPane* parent = ParentPaneOf(control);
  const Rect16& b = fields->bounds;
  // The pane starts from the stored value and maximum, so whatever the setters stored before a
  // pane existed takes effect here.
  auto* pane = new (std::nothrow) ProgressBarPane(parent, fields->panelIndex, own->value, own->maximum,
                                                  PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  // Stored before the nil test, so a failed allocation leaves nil in the field.
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  // Until this call the pane's control_ is nil, and its Handler finds no mouse handler.
  pane->SetControl(control);
}

QV_EXPORT int32_t progressValueGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(ProgressBarFields, value)>(control);
}

QV_EXPORT void progressValueSetter(RuntimeObject* control, int32_t, int32_t value) {
  ProgressBarFields* own = ProgressBarFieldsOf(control);
  if (!own) return;
  // With no pane yet, only the field changes, and ProgressBarCreatePane hands it over later.
  if (ProgressBarPane* pane = PaneOf(control)) pane->SetValue(value);
  own->value = value;
}

QV_EXPORT int32_t progressMaximumGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(ProgressBarFields, maximum)>(control);
}

QV_EXPORT void progressMaximumSetter(RuntimeObject* control, int32_t, int32_t maximum) {
  ProgressBarFields* own = ProgressBarFieldsOf(control);
  if (!own) return;
  // On a live pane, a maximum crossing 0 also switches between the ranged bar and the marquee or
  // drawn block.
  if (ProgressBarPane* pane = PaneOf(control)) pane->SetMaximum(maximum);
  own->maximum = maximum;
}
