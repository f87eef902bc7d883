#pragma once
// The OLEObject exports that call servers share this header.
#include "core/exceptions/Raise.h"
#include "ole/automation/AutomationRecord.h"
#include "ole/automation/OLEObject.h"

// One export's call: the object stays alive through it (a handler of an
// event the server fires may let it go), and the call's failure is raised
// when the export ends.
class MemberCall {
 public:
  MemberCall(RuntimeObject* object, StringRecord* name)
      : object_(object), record_(OLEObjectRecord(object)), name_(name) {
    if (!record_) {
      RaiseNilObjectException();
      return;
    }
    RuntimeLockObject(object_);
  }
  ~MemberCall() {
    if (!record_) return;
    record_->RaiseError();
    RuntimeUnlockObject(object_);
  }
  MemberCall(const MemberCall&) = delete;
  MemberCall& operator=(const MemberCall&) = delete;

  AutomationRecord* Record() const { return record_; }
  const MORVstring& Name() const { return name_; }

 private:
  RuntimeObject* object_;
  AutomationRecord* record_;
  MORVstring name_;
};
