#include "pelm/core/PelmExceptions.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/core/ErrorOr.h"

namespace {

ExceptionHelper gExceptionHelper = nullptr;

GlueDecl* DeclNamed(const char* name) {
  GlueDecl* decl = FindGlueDeclNamed(name);
  return QV_CHECK_MSG(decl, "%s", name) ? decl : &gRuntimeExceptionDecl;
}

void* InvokeCallable(void* callable) {
  auto* native = static_cast<const NativeCallable*>(callable);
  return native->invoke(native->context);
}

}  // namespace

GlueDecl* LogicExceptionDecl() { return DeclNamed("Pelm.Core.LogicException"); }
GlueDecl* BadDataExceptionDecl() { return DeclNamed("Pelm.Core.BadDataException"); }
GlueDecl* InvalidArgumentExceptionDecl() { return DeclNamed("Pelm.Core.InvalidArgumentException"); }
GlueDecl* LayerUnsupportedOperationDecl() {
  return DeclNamed("Pelm.Core.UnsupportedOperationException");
}
GlueDecl* IOExceptionDecl() { return DeclNamed("Pelm.IO.IOException"); }
GlueDecl* NetExceptionDecl() { return DeclNamed("Pelm.Net.NetException"); }

RuntimeObject* NewFrameworkException(GlueDecl* decl, int32_t errorNumber, const Text& reason) {
  RuntimeObject* exception = NewExceptionObject(decl);
  ExceptionData* data = exception ? ExceptionDataOf(exception) : nullptr;
  if (!data) return exception;
  if (data->reason != reason.Buffer()) {
    TextBuffer* old = data->reason;
    data->reason = reason.RetainGet();
    TextRelease(old);
  }
  data->errorNumber = errorNumber;
  return exception;
}

RuntimeObject* NewReasonException(GlueDecl* decl, const char* reason) {
  return reason ? NewFrameworkException(decl, 0, Text::FromUtf8(reason)) : NewExceptionObject(decl);
}

RuntimeObject* NewMessageException(const char* message) {
  return NewReasonException(&gRuntimeExceptionDecl, message ? message : "");
}

void RaiseFrameworkException(GlueDecl* decl, int32_t errorNumber, Text reason) {
  RuntimeObject* exception = NewFrameworkException(decl, errorNumber, reason);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

void RaiseNewExceptionOfClass(GlueDecl* decl) {
  RuntimeObject* exception = NewExceptionObject(decl);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

QV_EXPORT void RuntimeSetExceptionHelper(ExceptionHelper helper) { gExceptionHelper = helper; }

void CallThroughExceptionHelper(RuntimeObject** caught, const NativeCallable& callable) {
  if (!QV_CHECK(callable.invoke)) {
    *caught = nullptr;
    return;
  }
  if (!gExceptionHelper) {
    callable.invoke(callable.context);
    *caught = nullptr;
    return;
  }
  *caught = gExceptionHelper(InvokeCallable, const_cast<NativeCallable*>(&callable));
}
