#include "pelm/core/PelmFrame.h"

#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectTypes.h"
#include "pelm/core/PelmExceptions.h"

GlueDecl* PelmClass::Decl() const {
  if (!decl_) decl_ = FindGlueDeclNamed(name_);
  return QV_CHECK_MSG(decl_, "%s", name_) ? decl_ : nullptr;
}

bool PelmClass::IsInstance(RuntimeObject* object) const {
  GlueDecl* decl = object ? Decl() : nullptr;
  return decl && decl->mClassPtr && RuntimeObjectIsa(object, decl->mClassPtr);
}

bool FrameNilArgument(const void* argument, const char* reason) {
  if (argument) return false;
  RaiseFrameworkException(&gNilObjectExceptionDecl, 0, Text::FromUtf8(reason));
  return true;
}
