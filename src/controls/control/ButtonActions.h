#pragma once
// Check boxes and radio buttons make their action parts for data binding through this header; compiled code lays the parts' fields out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "strings/classic/StringRecord.h"

struct NotificationReceiverNode;

// The action parts of check boxes and radio buttons ("Sys$CheckBoxAction",
// "Sys$RadioButtonAction"), after the object header.
struct ButtonActionFields {
  RuntimeObject* control;  // counted
  int32_t kind;            // 1 checked, 0 unchecked
};
static_assert(offsetof(ButtonActionFields, control) == 0);
static_assert(offsetof(ButtonActionFields, kind) == 4);
static_assert(sizeof(ButtonActionFields) == 8);

inline ButtonActionFields* ButtonActionFieldsOf(RuntimeObject* part) {
  return part ? reinterpret_cast<ButtonActionFields*>(part + 1) : nullptr;
}

// "getCheckedAction" gives a new part of the class of kind 1,
// "getUncheckedAction" one of kind 0, each holding a reference to the
// control; names compare ignoring case, nil counts as empty, and other names
// give nil. A class that does not resolve is reported.
RuntimeObject* NewButtonActionPart(ClassRef* partClass, RuntimeObject* control, StringRecord* name);
// The list of the part's kind: `checked` for kind 1, `unchecked` for kind 0;
// nil for a nil part or another kind.
NotificationReceiverNode** ButtonActionList(RuntimeObject* part, NotificationReceiverNode** checked,
                                            NotificationReceiverNode** unchecked);
// Drops the part's reference to its control.
void ReleaseButtonActionPart(RuntimeObject* part);
