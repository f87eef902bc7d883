// The three edit control classes: EditField binds the events that all three
// fire; TextField and TextArea are plain references by name.
#include "app/views/EventCalls.h"
#include "core/objects/FrameworkClasses.h"
#include "textedit/editcontrols/EditFieldListener.h"

namespace {

EventNameBinding gEditEvents[] = {{"GotFocus", 0},  {"LostFocus", 0},  {"MouseDown", 0},       {"MouseUp", 0},
                                  {"SelChange", 0}, {"TextChange", 0}, {"EnableMenuItems", 0}, {"ValidationError", 0}};
static_assert(sizeof gEditEvents / sizeof gEditEvents[0] == static_cast<size_t>(EditEvent::Count));
ClassRef gEditFieldClass, gTextFieldClass, gTextAreaClass;

}  // namespace

ClassRef* EditFieldClassRef() { return BindFrameworkClassRef(&gEditFieldClass, "EditField", gEditEvents); }
ClassRef* TextFieldClassRef() { return NamedClassRef(&gTextFieldClass, "TextField"); }
ClassRef* TextAreaClassRef() { return NamedClassRef(&gTextAreaClass, "TextArea"); }

bool IsEditControl(RuntimeObject* object) {
  return object && (ClassRefIsa(object, EditFieldClassRef()) || ClassRefIsa(object, TextFieldClassRef()) ||
                    ClassRefIsa(object, TextAreaClassRef()));
}

void* EditEventHandler(RuntimeObject* control, EditEvent event) {
  EditFieldClassRef();
  return HandlerOfBinding(control, gEditEvents[static_cast<int32_t>(event)]);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gEditFieldRow{"EditField", EditFieldClassRef};

}  // namespace
