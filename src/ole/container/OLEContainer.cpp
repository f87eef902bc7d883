#include "ole/container/OLEContainer.h"

#include <new>

#include "app/views/EventCalls.h"
#include "core/events/SharedAccessors.h"
#include "core/objects/FrameworkClasses.h"
#include "ole/container/OLEContainerFields.h"
#include "ole/container/OLEContainerPane.h"

namespace {

enum class ContainerEvent : int32_t { ShowObject, EventTriggered, GotFocus, LostFocus, EnableWindowlessMode };
EventNameBinding gEvents[] = {{"ShowObject", 0},
                              {"EventTriggered", 0},
                              {"GotFocus", 0},
                              {"LostFocus", 0},
                              {"EnableWindowlessMode", 0}};
ClassRef gClass;

constexpr uint32_t kProgramIDOffset = sizeof(ControlFields) + offsetof(OLEContainerFields, programID);
constexpr uint32_t kDesignModeOffset = sizeof(ControlFields) + offsetof(OLEContainerFields, designMode);

void* HandlerOf(RuntimeObject* control, ContainerEvent event) {
  OLEContainerClassRef();
  return HandlerOfBinding(control, gEvents[static_cast<int32_t>(event)]);
}

// The pane's reports as the control's events.
class ContainerListener final : public OLEContainerPaneListener {
 public:
  explicit ContainerListener(RuntimeObject* control) : control_(control) {}

  Variant EventTriggered(MORVstring name, ArrayObject* parameters) override {
    using Handler = Variant (*)(RuntimeObject*, StringRecord*, ArrayObject*);
    auto handler = reinterpret_cast<Handler>(HandlerOf(control_, ContainerEvent::EventTriggered));
    return handler ? handler(control_, name.Record(), parameters) : nullptr;
  }
  void ShowObject() override { CallHandler(HandlerOf(control_, ContainerEvent::ShowObject), control_); }
  void GotFocus() override { CallHandler(HandlerOf(control_, ContainerEvent::GotFocus), control_); }
  void LostFocus() override { CallHandler(HandlerOf(control_, ContainerEvent::LostFocus), control_); }
  bool EnableWindowlessMode() override {
    return AskHandler(HandlerOf(control_, ContainerEvent::EnableWindowlessMode), control_);
  }

 private:
  RuntimeObject* control_;  // not counted: the control owns the pane that owns the listener
};

OLEContainerPane* PaneOf(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? static_cast<OLEContainerPane*>(fields->pane) : nullptr;
}

}  // namespace

ClassRef* OLEContainerClassRef() { return BindFrameworkClassRef(&gClass, "OLEContainer", gEvents); }

FrameworkClassRow gOLEContainerRow{"OLEContainer", OLEContainerClassRef};

QV_EXPORT void OLEContainerCreatePane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  auto* listener = new (std::nothrow) ContainerListener(control);
  if (!listener) return;
  auto* pane = new (std::nothrow) OLEContainerPane(listener, control, true);
  if (!pane) {
    delete listener;
    return;
  }
  fields->pane = pane;
  if (SubPane* parent = pane->GetParent()) pane->SetParent(parent);
  OLEContainerCreateObject(control, 1);
}

QV_EXPORT uint8_t OLEContainerCreateObject(RuntimeObject* control, uint8_t activate) {
  OLEContainerPane* pane = PaneOf(control);
  StringRecord* programID = pane ? OLEContainerFieldsOf(control)->programID : nullptr;
  return programID && pane->CreateActiveXControl(MORVstring(programID), activate != 0);
}

QV_EXPORT void OLEContainerDestroyObject(RuntimeObject* control) {
  if (OLEContainerPane* pane = PaneOf(control)) pane->DestroyActiveXControl();
}

QV_EXPORT void OLEContainerShow(RuntimeObject* control) {
  OLEContainerPane* pane = PaneOf(control);
  if (pane && pane->ActivateControl() == S_OK) pane->Invalidate(true);
}

QV_EXPORT uint8_t OLEContainerShowPropertyPages(RuntimeObject* control) {
  OLEContainerPane* pane = PaneOf(control);
  return pane && pane->ShowControlPropertyPages();
}

QV_EXPORT void OLEContainerSubscribe(RuntimeObject* control, StringRecord* interfaceID) {
  if (OLEContainerPane* pane = PaneOf(control)) pane->SubscribeEvents(MORVstring(interfaceID));
}

QV_EXPORT void OLEContainerUnsubscribe(RuntimeObject* control, StringRecord*) {
  if (OLEContainerPane* pane = PaneOf(control)) pane->UnsubscribeEvents();
}

QV_EXPORT RuntimeObject* OLEContainerContentGetter(RuntimeObject* control) {
  OLEContainerPane* pane = PaneOf(control);
  return pane ? pane->ContentObject() : nullptr;
}

QV_EXPORT void OLEContainerDestructor(RuntimeObject* control) {
  OLEContainerFields* fields = OLEContainerFieldsOf(control);
  if (!fields) return;
  StringRecord* programID = fields->programID;
  fields->programID = nullptr;
  StringRelease(programID);
}

QV_EXPORT StringRecord* OLEContainerProgramIDGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, kProgramIDOffset>(control);
}

// Creates nothing: OLEContainerCreateObject does.
QV_EXPORT void OLEContainerProgramIDSetter(RuntimeObject* control, StringRecord* value) {
  if (OLEContainerFields* fields = OLEContainerFieldsOf(control)) ReplaceCountedString(&fields->programID, value);
}

QV_EXPORT uint8_t OLEContainerDesignModeGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, kDesignModeOffset>(control);
}

// A pane made already keeps the mode it was made in.
QV_EXPORT void OLEContainerDesignModeSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kDesignModeOffset>(control, value);
}
