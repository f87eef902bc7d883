#pragma once
// The event sinks of automation objects and of hosted controls name, convert and answer events through this header.
#include "core/win32/ComHeaders.h"

#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// Connection points tried, at most, for the first that accepts a sink.
constexpr int32_t kMaxConnectionPoints = 100;

// The name of a stock event (DISPID -600 to -612); empty for other negative
// DISPIDs. Zero and positive DISPIDs are named by the event interface.
MORVstring StockEventName(DISPID id);

// The type information of the interface of that identifier in the type
// library that describes the server, or null; with dispatchOnly, only when it
// is a dispatch interface.
ITypeInfo* TypeInfoBeside(IDispatch* server, REFIID iid, bool dispatchOnly);
// The member's name in the type information, in the ANSI code page; empty
// when it has none.
MORVstring MemberNameOf(ITypeInfo* info, DISPID id);

// Hands one event to the program: takes the answer with one reference, or nil.
using EventFiring = Variant (*)(void* context, const MORVstring& name, ArrayObject* arguments);

// Fires an event with its arguments as a Variant array (element 0 nil, the
// first declared argument at 1), puts the answer into the caller's result,
// and writes the values the handler left back into the by-reference
// arguments, freeing what those held. Servers are not trusted: a count
// without arguments, or more than an array holds, passes none; a
// by-reference argument without a target gets nothing.
void DeliverEvent(const MORVstring& name, DISPPARAMS* params, VARIANT* result, EventFiring fire,
                  void* context);
