#include "core/exceptions/ExceptionData.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/objects/ObjectGlue.h"
#include "core/containers/SimpleVector.h"
#include "core/loader/StartupRegistration.h"

namespace {

void ConstructExceptionData(RuntimeObject* object) {
  std::memset(OwnNativeData<ExceptionData>(object), 0, sizeof(ExceptionData));
}

void DestroyExceptionData(RuntimeObject* object) {
  auto* data = OwnNativeData<ExceptionData>(object);
  data->callStack.Free();
  TextRelease(data->reason);
  data->reason = nullptr;
  StringRelease(data->message);
  data->message = nullptr;
}

constexpr GlueDecl ExceptionDecl(const char* name, GlueDecl* super) {
  return GlueDecl{&kExceptionDataOperations, super, sizeof(ExceptionData), 4, name, nullptr, 0,
                  nullptr, nullptr};
}

struct StandInClass {
  const GlueDecl* decl;
  RuntimeClass* cls;
};

// Classes made for descriptors the program has not bound; freed at unload.
class StandInClasses {
 public:
  ~StandInClasses() {
    for (uint32_t i = 0; i < classes_.Count(); ++i) std::free(classes_[i].cls);
  }
  RuntimeClass* For(GlueDecl* decl) {
    for (uint32_t i = 0; i < classes_.Count(); ++i)
      if (classes_[i].decl == decl) return classes_[i].cls;
    return Make(decl);
  }

 private:
  RuntimeClass* Make(GlueDecl* decl) {
    GlueDecl* super = decl->super;
    if (!super && decl != &gRuntimeExceptionDecl) super = &gRuntimeExceptionDecl;
    RuntimeClass* base = super ? ExceptionClassOf(super) : nullptr;
    auto* cls = static_cast<RuntimeClass*>(std::calloc(1, sizeof(RuntimeClass)));
    if (!cls) return nullptr;
    cls->base = base;
    cls->name = decl->name;
    cls->size = base ? base->size : sizeof(RuntimeObject);
    cls->vtable = base ? base->vtable : nullptr;
    cls->cppGlueDecl = decl;
    if (!classes_.Append({decl, cls})) {
      std::free(cls);
      return nullptr;
    }
    return cls;
  }

  SimpleVector<StandInClass> classes_;
};

StandInClasses gStandIns QV_STARTUP(ExceptionDescriptors);
bool gMakingException = false;

}  // namespace

const GlueOperations kExceptionDataOperations = {ConstructExceptionData, DestroyExceptionData};

GlueDecl gRuntimeExceptionDecl = ExceptionDecl("RuntimeException", nullptr);
GlueDecl gNilObjectExceptionDecl = ExceptionDecl("NilObjectException", &gRuntimeExceptionDecl);
GlueDecl gIllegalCastExceptionDecl = ExceptionDecl("IllegalCastException", &gRuntimeExceptionDecl);
GlueDecl gOutOfBoundsExceptionDecl = ExceptionDecl("OutOfBoundsException", &gRuntimeExceptionDecl);
GlueDecl gFunctionNotFoundExceptionDecl =
    ExceptionDecl("FunctionNotFoundException", &gRuntimeExceptionDecl);
GlueDecl gObjCExceptionDecl = {&kExceptionDataOperations, &gRuntimeExceptionDecl,
                               sizeof(ExceptionData) + 4, 4, "ObjCException", nullptr, 0, nullptr,
                               nullptr};

void LinkExceptionDescriptors() {
  for (GlueDecl* decl : {&gRuntimeExceptionDecl, &gNilObjectExceptionDecl, &gIllegalCastExceptionDecl,
                         &gOutOfBoundsExceptionDecl, &gFunctionNotFoundExceptionDecl,
                         &gObjCExceptionDecl})
    LinkGlueDecl(decl);
}

bool CallStackVector::Append(uint32_t address) {
  if (count == capacity) {
    uint32_t grown = capacity ? capacity * 2 : 32;
    auto* larger = static_cast<uint32_t*>(std::realloc(items, grown * sizeof(uint32_t)));
    if (!larger) return false;
    items = larger;
    capacity = grown;
  }
  items[count++] = address;
  return true;
}

void CallStackVector::Free() {
  std::free(items);
  *this = CallStackVector{};
}

RuntimeClass* ExceptionClassOf(GlueDecl* decl) {
  return decl->mClassPtr ? decl->mClassPtr : gStandIns.For(decl);
}

bool IsExceptionObject(RuntimeObject* object) {
  // By descriptor, so objects of the stand-in classes made before binding
  // still count.
  for (const RuntimeClass* cls = object ? object->classPtr : nullptr; cls; cls = cls->base)
    if (cls->cppGlueDecl == &gRuntimeExceptionDecl) return true;
  return false;
}

ExceptionData* ExceptionDataOf(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(IsExceptionObject(object), "RuntimeExceptionClass.IsInstance(obj)"))
    return nullptr;
  return OwnNativeData<ExceptionData>(object);
}

RuntimeObject* NewExceptionObject(GlueDecl* decl) {
  // Making the object can itself fail and raise; that raise gives up here
  // instead of recursing.
  RuntimeClass* cls = gMakingException ? nullptr : ExceptionClassOf(decl);
  if (!cls) return nullptr;
  gMakingException = true;
  RuntimeObject* object = RuntimeNewObject(cls);
  gMakingException = false;
  return object;
}
