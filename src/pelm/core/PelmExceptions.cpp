/*
 * Supplies the layer's exception classes, builds and raises their objects, and runs native work
 * under the compiled program's exception handling. The class getters look up a descriptor by name
 * on every call; the descriptor rows at the end bind those names. The helper pointer is
 * process-wide state, so catching works only after it has been registered.
 */
#include "pelm/core/PelmExceptions.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/ErrorException.h"
#include "pelm/core/ErrorOr.h"

namespace {

ExceptionHelper gExceptionHelper = nullptr;

// A name that is not bound is reported and replaced by the RuntimeException descriptor, so callers
// get a usable class instead of null.
GlueDecl* DeclNamed(const char* name) {
  GlueDecl* decl = FindGlueDeclNamed(name);
  return QV_CHECK_MSG(decl, "%s", name) ? decl : &gRuntimeExceptionDecl;
}

// The helper passes a single context pointer, so the whole NativeCallable travels through it and
// is unpacked here.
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

RuntimeObject* NewReasonException(GlueDecl* decl, const char* reason) {
  // Only a null reason takes the second branch; an empty string still makes an exception with a
  // reason object.
  return reason ? NewFrameworkException(decl, 0, Text::FromUtf8(reason)) : NewExceptionObject(decl);
}

RuntimeObject* NewMessageException(const char* message) {
  return NewReasonException(&gRuntimeExceptionDecl, message ? message : "");
}

void RaiseNewExceptionOfClass(GlueDecl* decl) {
  RuntimeObject* exception = NewExceptionObject(decl);
  RuntimeRaiseException(exception);
  // Drops the reference that creation gave this function, once the raise has been made.
  RuntimeUnlockObject(exception);
}

QV_EXPORT void RuntimeSetExceptionHelper(ExceptionHelper helper) { gExceptionHelper = helper; }

void CallThroughExceptionHelper(RuntimeObject** caught, const NativeCallable& callable) {
  if (!QV_CHECK(callable.invoke)) {
    *caught = nullptr;
    return;
  }
  // Without a helper an exception from the callable is not caught here, and the caller sees nil.
  // With one, the callable is passed by address, so it must live until the helper returns.
  if (!gExceptionHelper) {
    callable.invoke(callable.context);
    *caught = nullptr;
    return;
  }
  *caught = gExceptionHelper(InvokeCallable, const_cast<NativeCallable*>(&callable));
}

namespace {

constexpr uint32_t kExceptionSize = sizeof(ExceptionData);
constexpr uint32_t kErrorExceptionSize = sizeof(ErrorExceptionData);
const GlueOperations* const kException = &kExceptionDataOperations;
// The IO and Net rows reuse these operations and the larger size because their objects carry the
// ErrorException fields, which must be released as well.
const GlueOperations* const kErrorException = &kErrorExceptionOperations;
const char* const kLogic = "Pelm.Core.LogicException";
const char* const kError = "pelm.Core.ErrorException";

const StaticDescriptorRow kLayerExceptionRows[] = {
    {45, kLogic, nullptr, kExceptionSize, kException},
    {46, "Pelm.Core.IteratorException", kLogic, kExceptionSize, kException},
    {47, "Pelm.Core.UnsupportedOperationException", kLogic, kExceptionSize, kException},
    {48, "Pelm.Core.InvalidArgumentException", kLogic, kExceptionSize, kException},
    {49, "Pelm.Core.BadDataException", kLogic, kExceptionSize, kException},
    {50, "Pelm.IO.IOException", kError, kErrorExceptionSize, kErrorException},
    {51, "Pelm.Net.NetException", kError, kErrorExceptionSize, kErrorException},
    {53, "Pelm.Threading.IllegalLockingException", kLogic, kExceptionSize, kException},
};
QV_STATIC_DESCRIPTORS(gLayerExceptionDescriptors, kLayerExceptionRows);

}  // namespace
