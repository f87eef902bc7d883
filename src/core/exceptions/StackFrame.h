#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextBuffer.h"

// The native data of a Pelm.Core.StackFrame: one recorded code address and
// the name of the symbol it lies in.
struct StackFrameData {
  uint32_t address;
  TextBuffer* name;  // one reference; nil when no symbol was found
};
static_assert(offsetof(StackFrameData, address) == 0);
static_assert(offsetof(StackFrameData, name) == 4);
static_assert(sizeof(StackFrameData) == 8);

// Construct clears the name; destruct releases it.
extern const GlueOperations kStackFrameOperations;

QV_EXPORT uint32_t StackFrame_Address(RuntimeObject* frame);
QV_EXPORT TextBuffer* StackFrame_Name(RuntimeObject* frame);
