/*
 * Connects exports to their classes: it resolves a class name to its descriptor, tests and creates
 * objects of it, and raises exceptions with a reason. A class that cannot be resolved yields null,
 * false or an empty reference.
 */
#include "pelm/core/PelmFrame.h"

#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectTypes.h"
#include "pelm/core/PelmExceptions.h"

GlueDecl* PelmClass::Decl() const {
  // Only a successful lookup is cached; after a failure the next call searches again.
  if (!decl_) decl_ = FindGlueDeclNamed(name_);
  return QV_CHECK_MSG(decl_, "%s", name_) ? decl_ : nullptr;
}

bool PelmClass::IsInstance(RuntimeObject* object) const {
  GlueDecl* decl = object ? Decl() : nullptr;
  return decl && decl->mClassPtr && RuntimeObjectIsa(object, decl->mClassPtr);
}

ObjectRef NewLayerObject(const PelmClass& cls) {
  GlueDecl* decl = cls.Decl();
  if (!decl) return ObjectRef();
  if (!decl->mClassPtr) {
    AssertFailedFormat(__FILE__, __LINE__, "mClassPtr", "", "%s", cls.Name());
    return ObjectRef();
  }
  // Creation already returns one reference, so it is adopted, not locked again.
  return ObjectRef::Adopt(RuntimeNewObject(decl->mClassPtr));
}

void FrameRaise(GlueDecl* decl, const char* reason) {
  RuntimeObject* exception = NewReasonException(decl, reason);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

bool FrameNilArgument(const void* argument, const char* reason) {
  if (argument) return false;
  FrameRaise(&gNilObjectExceptionDecl, reason);
  return true;
}
