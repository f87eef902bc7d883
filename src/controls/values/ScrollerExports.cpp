// The exports of ScrollBar and Slider, which share their fields and bodies.
#include <cstddef>

#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "controls/values/ScrollerClasses.h"
#include "controls/values/ScrollerExports.h"
#include "controls/values/ValueControlFields.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;

ScrollerPane* PaneOf(RuntimeObject* control) { return static_cast<ScrollerPane*>(ControlPane(control)); }

// The control's listener, made the first time a pane is.
ScrollerListener* ListenerFor(RuntimeObject* control, bool slider) {
  ScrollerFields* own = ScrollerFieldsOf(control);
  if (!own->listener) own->listener = NewControlScrollerListener(control, slider);
  return static_cast<ScrollerListener*>(own->listener);
}

// Attaches the new pane; false when there is none.
bool Attach(RuntimeObject* control, ScrollerPane* pane, SubPane* parent) {
  ControlFieldsOf(control)->pane = pane;
  if (!pane) return false;
  if (parent) pane->SetParent(parent);
  pane->SetControl(control);
  return true;
}

void HideUnlessVisible(RuntimeObject* control, ScrollerPane* pane) {
  if (!ControlFieldsOf(control)->visible) pane->Notify(kNoticeHide);
}

}  // namespace

// Nothing fires while the pane takes the control's settings.
QV_EXPORT void ScrollBarCreatePane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  ScrollerFields* own = ScrollerFieldsOf(control);
  ScrollerListener* listener = ListenerFor(control, false);
  if (!listener) return;
  SubPane* parent = ParentPaneOf(control);
  const Rect16& b = fields->bounds;
  auto make = b.Width() >= b.Height() ? NewHorizontalScrollBarPane : NewVerticalScrollBarPane;
  ScrollerPane* pane = make(listener, parent, true, fields->panelIndex, own->liveScroll != 0,
                            PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  if (!Attach(control, pane, parent)) return;
  ++listener->depth;
  pane->StoreSteps(own->lineStep, own->pageStep);
  pane->SetMinimum(own->minimum);
  pane->SetMaximum(own->maximum);
  pane->SetPageStep(own->pageStep);
  pane->SetValue(own->value);
  pane->SetAcceptsFocusFlag(own->acceptsFocus != 0);
  --listener->depth;
  HideUnlessVisible(control, pane);
}

QV_EXPORT void SliderCreatePane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  ScrollerFields* own = ScrollerFieldsOf(control);
  ScrollerListener* listener = ListenerFor(control, true);
  if (!listener) return;
  SubPane* parent = ParentPaneOf(control);
  const Rect16& b = fields->bounds;
  ScrollerPane* pane = NewSliderPane(listener, parent, fields->panelIndex, own->liveScroll != 0, own->tickStyle,
                                     PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  if (!Attach(control, pane, parent)) return;
  ++listener->depth;
  pane->SetMinimum(own->minimum);
  pane->SetMaximum(own->maximum);
  pane->SetValue(own->value);
  --listener->depth;
  pane->SetLineStep(own->lineStep);
  pane->SetPageStep(own->pageStep);
  pane->SetAcceptsFocusFlag(own->acceptsFocus != 0);
  HideUnlessVisible(control, pane);
}

QV_EXPORT void scrollBarDestructor(RuntimeObject* control) {
  ScrollerFields* own = ScrollerFieldsOf(control);
  if (!own) return;
  delete static_cast<ScrollerListener*>(own->listener);
  own->listener = nullptr;
}

QV_EXPORT int32_t scrollerPropGetter(RuntimeObject* control, int32_t index) {
  ScrollerFields* own = ScrollerFieldsOf(control);
  if (!own) return 0;
  ScrollerPane* pane = PaneOf(control);
  switch (index) {
    case kScrollerMinimum: return pane ? pane->GetMinimum() : own->minimum;
    case kScrollerValue: return pane ? pane->GetValue() : own->value;
    case kScrollerMaximum: return pane ? pane->GetMaximum() : own->maximum;
    case kScrollerLineStep: return pane ? pane->GetLineStep() : own->lineStep;
    case kScrollerPageStep: return pane ? pane->GetPageStep() : own->pageStep;
    case kScrollerAcceptsFocus: return pane ? pane->AcceptsFocusFlag() : own->acceptsFocus;
    default: return 0;
  }
}

QV_EXPORT void scrollerPropSetter(RuntimeObject* control, int32_t index, int32_t value) {
  ScrollerFields* own = ScrollerFieldsOf(control);
  if (!own) return;
  ScrollerPane* pane = PaneOf(control);
  switch (index) {
    case kScrollerMinimum:
      if (pane) pane->SetMinimum(value);
      own->minimum = value;
      break;
    case kScrollerValue:
      if (pane) pane->SetValue(value);
      own->value = value;
      break;
    case kScrollerMaximum:
      if (pane) pane->SetMaximum(value);
      own->maximum = value;
      break;
    case kScrollerLineStep:
      if (pane) pane->SetLineStep(value);
      own->lineStep = value;
      break;
    case kScrollerPageStep:
      if (pane) pane->SetPageStep(value);
      own->pageStep = value;
      break;
    case kScrollerAcceptsFocus:
      if (pane) pane->SetAcceptsFocusFlag(value != 0);
      own->acceptsFocus = value ? 1 : 0;
      break;
    default: break;
  }
}

QV_EXPORT uint8_t ScrollBarLiveScrollGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(ScrollerFields, liveScroll)>(control);
}

QV_EXPORT void ScrollerLiveScrollSetter(RuntimeObject* control, int32_t, uint8_t value) {
  StoreAndHand<ScrollerFieldsOf, PaneOf>(control, &ScrollerFields::liveScroll, value ? 1 : 0,
                                         [](ScrollerPane* pane, auto stored) { pane->SetLiveScroll(stored != 0); });
}

QV_EXPORT int32_t SliderTickStyleGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(ScrollerFields, tickStyle)>(control);
}

// Only the low byte counts, sign-extended.
QV_EXPORT void SliderTickStyleSetter(RuntimeObject* control, int32_t, int32_t value) {
  StoreAndHand<ScrollerFieldsOf, PaneOf>(control, &ScrollerFields::tickStyle, static_cast<int8_t>(value & 0xFF),
                                         [](ScrollerPane* pane, auto stored) { pane->SetTickStyle(stored); });
}
