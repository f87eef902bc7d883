#pragma once
// The getters and inspection functions that the debugger runs by name.
#include <cstdint>

#include "core/containers/ByteKeyMap.h"
#include "core/objects/RuntimeObject.h"
#include "debugger/protocol/DebuggerTarget.h"

// The inspection functions by name, filled once when the link starts.
ByteKeyMap& DebuggerFunctionMap();
// An inspection function of the name, else for a non-nil object the getter of
// its own class's property named by the text after the last "." (before
// ".Get" and a signature after "%"); null when there is none.
void* LookupDebuggerGetter(RuntimeObject* object, ByteSpan name);
// getter(object, index) through the program's exception helper: false when
// it raised (the exception is let go).
bool CallDebuggerGetter(void* getter, uint32_t object, uint32_t index, GetterKind kind,
                        uint64_t* result);
// A getter result after its reply (see DebuggerTarget::AdoptResult).
void AdoptGetterResult(GetterKind kind, uint64_t result);
