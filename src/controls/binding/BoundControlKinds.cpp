#include "controls/binding/DataBinding.h"
#include "controls/control/Control.h"

namespace {

// Filled by the controls' own folders at start-up; constant-initialised, so
// the order of registration does not matter.
BoundControlKind* gKinds[kBoundKindCount];

}  // namespace

void BoundControlKind::SetEditable(RuntimeObject* control, bool editable) {
  ControlFields* fields = ControlFieldsOf(control);
  if (fields && (fields->enabled != 0) != editable) controlEnabledSetter(control, 0, editable);
}

BoundControlKind* RegisterBoundControlKind(BoundKind kind, BoundControlKind* implementation) {
  BoundControlKind*& slot = gKinds[static_cast<int32_t>(kind)];
  BoundControlKind* previous = slot;
  slot = implementation;
  return previous;
}

BoundControlKind* BoundControlKindOf(int32_t kind) {
  return kind >= 0 && kind < kBoundKindCount ? gKinds[kind] : nullptr;
}
