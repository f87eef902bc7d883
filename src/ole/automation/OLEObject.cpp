#include "ole/automation/OLEObject.h"

#include <new>

#include "core/events/Events.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "core/objects/FrameworkClasses.h"
#include "ole/OLEClassRefs.h"
#include "ole/automation/AutomationRecord.h"
#include "ole/variant/ComVariantConversion.h"
#include "strings/encodings/WideText.h"

namespace {

EventNameBinding gEvents[] = {{"EventTriggered", 0}};
ClassRef gClass;

// Fires EventTriggered (object, name, arguments) -> Variant.
class OLEObjectEventHook final : public OLEEventHook {
 public:
  explicit OLEObjectEventHook(RuntimeObject* owner) : owner_(owner) {}
  Variant FireEvent(const MORVstring& name, ArrayObject* arguments) override {
    using Handler = RuntimeObject* (*)(RuntimeObject*, StringRecord*, ArrayObject*);
    OLEObjectClassRef();  // binds the event on first use
    auto handler = reinterpret_cast<Handler>(EventHandlerForHook(owner_, gEvents[0].hook));
    return handler ? handler(owner_, name.Record(), arguments) : nullptr;
  }

 private:
  RuntimeObject* owner_;  // not referenced: the object owns the record that owns the hook
};

OLEObjectFields* FieldsOf(RuntimeObject* object) {
  return FieldOf<OLEObjectFields, FieldsAfterHeader, 0>(object);
}

// The record of an object compiled code hands over, after NilObjectException for nil.
AutomationRecord* CheckedRecord(RuntimeObject* object) {
  AutomationRecord* record = OLEObjectRecord(object);
  if (!record) RaiseNilObjectException();
  return record;
}

void CreateServer(RuntimeObject* object, StringRecord* programID, bool newInstance, bool createWhenNotRunning) {
  AutomationRecord* record = CheckedRecord(object);
  if (!record) return;
  if (!record->CreateAutomationObject(MORVstring(programID), newInstance, createWhenNotRunning))
    record->RaiseError();
}

}  // namespace

ClassRef* OLEObjectClassRef() { return BindFrameworkClassRef(&gClass, "OLEObject", gEvents); }

OLEObjectFields* OLEObjectFieldsOf(RuntimeObject* object) {
  return ClassRefIsa(object, OLEObjectClassRef()) ? FieldsOf(object) : nullptr;
}

AutomationRecord* OLEObjectRecord(RuntimeObject* object) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  if (!fields) return nullptr;
  if (!fields->record) {
    auto* hook = new (std::nothrow) OLEObjectEventHook(object);
    fields->record = hook ? new (std::nothrow) AutomationRecord(hook) : nullptr;
    if (!fields->record) delete hook;
  }
  return fields->record;
}

IDispatch* OLEObjectDispatch(RuntimeObject* object) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  return fields && fields->record ? fields->record->Dispatch() : nullptr;
}

RuntimeObject* NewOLEObjectForDispatch(IDispatch* dispatch) {
  RuntimeObject* object = ClassRefNewObject(OLEObjectClassRef());
  AutomationRecord* record = OLEObjectRecord(object);
  if (!record) {
    RuntimeUnlockObject(object);
    return nullptr;
  }
  dispatch->AddRef();
  record->AdoptDispatch(dispatch);
  return object;
}

void OLEObjectConstructor(RuntimeObject* object) { OLEObjectRecord(object); }

void OLEObjectDestructor(RuntimeObject* object) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  if (!fields) return;
  AutomationRecord* record = fields->record;
  fields->record = nullptr;
  delete record;
  RuntimeObject* held = fields->holdsValue ? fields->heldValue : nullptr;
  fields->holdsValue = 0;
  fields->heldValue = nullptr;
  RuntimeUnlockObject(held);
}

void OLEObjectProgramIDConstructor(RuntimeObject* object, StringRecord* programID) {
  CreateServer(object, programID, false, true);
}

void OLEObjectNewInstanceConstructor(RuntimeObject* object, StringRecord* programID, bool newInstance) {
  CreateServer(object, programID, newInstance, false);
}

void OLEObjectIDispatchConstructor(RuntimeObject* object, IDispatch* dispatch) {
  AutomationRecord* record = CheckedRecord(object);
  if (record && dispatch) record->SetDispatch(dispatch);
}

void OLEObjectCopyConstructor(RuntimeObject* object, RuntimeObject* other) {
  AutomationRecord* record = CheckedRecord(object);
  if (record && other) record->SetDispatch(OLEObjectDispatch(other));
}

IDispatch* OLEObjectGetHandle(RuntimeObject* object) { return OLEObjectDispatch(object); }

StringRecord* OLEObjectTypeName(RuntimeObject* object) {
  IDispatch* dispatch = OLEObjectDispatch(object);
  ITypeInfo* info = nullptr;
  if (!dispatch || dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info) != S_OK || !info) return nullptr;
  BSTR name = nullptr;
  MORVstring result;
  if (info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr) == S_OK && name) {
    const wchar_t* text = name;
    while (*text == L'_') ++text;
    result = Utf8FromWide(text);
  }
  SysFreeString(name);
  info->Release();
  return result.Detach();
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gOLEObjectRow{"OLEObject", OLEObjectClassRef};

}  // namespace
