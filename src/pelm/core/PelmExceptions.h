#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextValue.h"

// The newer layer's exception classes, by their descriptors.
GlueDecl* LogicExceptionDecl();
GlueDecl* BadDataExceptionDecl();
GlueDecl* InvalidArgumentExceptionDecl();
// The layer's own, a LogicException (the classic one is another class).
GlueDecl* LayerUnsupportedOperationDecl();
GlueDecl* IOExceptionDecl();
GlueDecl* NetExceptionDecl();

// Raises a new exception of the class with number 0 and no message or reason.
void RaiseNewExceptionOfClass(GlueDecl* decl);

// Native work run inside the compiled program's exception handling.
struct NativeCallable {
  void* (*invoke)(void* context);
  void* context;
};
// The compiled application's helper: runs callback(context) in a protected
// region and returns the exception caught (one reference) or nil.
using ExceptionHelper = RuntimeObject* (*)(void* (*callback)(void*), void* context);
QV_EXPORT void RuntimeSetExceptionHelper(ExceptionHelper helper);
// Stores in `caught` the exception the callable raised, or nil. Without a
// registered helper the callable runs directly and nothing is caught.
void CallThroughExceptionHelper(RuntimeObject** caught, const NativeCallable& callable);
