#pragma once
// The OLEObject exports and the late-bound lookups call servers through this header.
#include "core/win32/ComHeaders.h"

#include "ole/automation/AutomationRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// One call on a record's server by member name. Each records its outcome in
// the record (the server's HRESULT and text, or 1 without a server); the
// exports raise it when they end. Results carry one reference.
namespace automation {

// Without arguments: DISPATCH_METHOD|DISPATCH_PROPERTYGET, repeated as a
// plain method when the first attempt failed for any reason but a server
// exception (a method that ran and raised must not run twice).
Variant CallWithoutArguments(AutomationRecord* record, const MORVstring& name, bool wantResult);
// With the parameter array's elements as arguments (element 0 of a
// one-based array is never sent); an array without elements takes the
// path without arguments.
Variant CallWithArguments(AutomationRecord* record, const MORVstring& name, ArrayObject* params,
                          bool zeroBased, bool wantResult);
Variant PropertyGet(AutomationRecord* record, const MORVstring& name);
// The elements of an array result as a new array of Variant; an empty one
// for any other result or a failure.
ArrayObject* PropertyArrayGet(AutomationRecord* record, const MORVstring& name, ArrayObject* params);

enum class PutKind { kValueThenReference, kValue, kReference };
// A property put, with the params as index arguments (none when nil or empty).
void PropertyPut(AutomationRecord* record, const MORVstring& name, ArrayObject* params, bool zeroBased,
                 Variant value, PutKind kind);

}  // namespace automation
