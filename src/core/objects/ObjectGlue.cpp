/*
 * Joins native descriptors to runtime classes by name and finds the native data that lies behind
 * an object's own fields. Start-up registrations link the descriptors into one list, and
 * BindGlueDeclarations pairs that list with the class list. Later calls create objects or locate
 * data through the class pointer stored in the descriptor. Linking must be finished, and the
 * program's classes present, before the one binding run.
 */
#include "core/objects/ObjectGlue.h"

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/events/EventBinding.h"
#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectTypes.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/StaticDescriptors.h"

// A report whose condition text names the invariant as the binder states it.
#define GLUE_CHECK(ok, condition, ...) \
  ((ok) ? true : (AssertFailedFormat(__FILE__, __LINE__, condition, "", __VA_ARGS__), false))

namespace {

GlueDecl* gGlueDeclHead = nullptr;
bool gGlueDeclsBound = false;

// The exception descriptors are linked first and the static descriptors
// last, so the list ends with RuntimeException.
StartupRegistration gExceptionDescriptors QV_STARTUP(ExceptionDescriptors){LinkExceptionDescriptors};
StartupRegistration gNativeDescriptors QV_STARTUP(NativeDescriptors){LinkStaticDescriptors};

const char* NameOf(const RuntimeClass* cls) { return cls && cls->name ? cls->name : ""; }

bool OnBaseChain(const RuntimeClass* cls, const RuntimeClass* wanted) {
  for (; cls; cls = cls->base)
    if (cls == wanted) return true;
  return false;
}

GlueDecl* FirstNamed(GlueDecl* list, const char* name) {
  for (GlueDecl* decl = list; decl; decl = decl->next)
    if (decl->name && AsciiEqualIgnoringCase(decl->name, name)) return decl;
  return nullptr;
}

void BindClass(RuntimeClass* cls, GlueDecl* decl) {
  // Both checks here report without stopping, so the class and descriptor are joined either way.
  GLUE_CHECK(!(cls->flags & RuntimeClass::kInterfaceFlag), "!isInterface", "decl: %s", decl->name);
  decl->mClassPtr = cls;
  GLUE_CHECK(!cls->cppGlueDecl, "!classPtr->cppGlueDecl", "decl: %s", decl->name);
  cls->cppGlueDecl = decl;
  BindEventNames(cls, decl->events, static_cast<int32_t>(decl->eventCount));
}

// A native subclass must build on its native base and never hold less data,
// or less strictly aligned data, than a bound class above it.
void CheckBoundDecl(const GlueDecl* decl) {
  const RuntimeClass* cls = decl->mClassPtr;
  // The native base must itself be bound, and its class must lie on this class's base chain.
  if (const GlueDecl* super = decl->super)
    GLUE_CHECK(super->mClassPtr && OnBaseChain(cls, super->mClassPtr), "isValidSuper",
               "%s is does not inherit from super %s", decl->name, super->name);
  for (const RuntimeClass* above = cls->base; above; above = above->base) {
    const GlueDecl* super = above->cppGlueDecl;
    // Classes without a descriptor are passed over, so the comparison also reaches bound classes
    // further up than the direct base.
    if (!super) continue;
    GLUE_CHECK(decl->mDataSize >= super->mDataSize,
               "glueDecl->mDataSize >= super->cppGlueDecl->mDataSize",
               "%s data size is smaller than runtime super %s", decl->name, NameOf(above));
    GLUE_CHECK(decl->mDataAlignment >= super->mDataAlignment,
               "glueDecl->mDataAlignment >= super->cppGlueDecl->mDataAlignment",
               "%s alignment is smaller than runtime super %s", decl->name, NameOf(above));
  }
}

uint32_t AlignUp(uint32_t value, uint32_t alignment) {
  if (alignment <= 1) return value;
  // Rounds up by whole division: value 13 with alignment 8 gives 20 / 8 * 8 = 16, while 16 stays
  // 16.
  return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

GlueDecl* GlueDeclListHead() { return gGlueDeclHead; }

void LinkGlueDecl(GlueDecl* decl) {
  decl->mClassPtr = nullptr;
  decl->next = gGlueDeclHead;
  gGlueDeclHead = decl;
}

GlueDecl* FindGlueDeclNamed(const char* name) { return name ? FirstNamed(gGlueDeclHead, name) : nullptr; }

void BindGlueDeclList(GlueDecl* descriptors, RuntimeClass* classes) {
  for (RuntimeClass* cls = classes; cls; cls = cls->next)
    if (GlueDecl* decl = FirstNamed(descriptors, NameOf(cls))) BindClass(cls, decl);
  // A second pass is needed because a check reads the class pointer of the native base, which the
  // first pass may set after that of the subclass.
  for (GlueDecl* decl = descriptors; decl; decl = decl->next)
    if (decl->mClassPtr) CheckBoundDecl(decl);
}

void BindGlueDeclarations() {
  if (gGlueDeclsBound) return;
  // Set before the work starts, so a nested call returns at once.
  gGlueDeclsBound = true;
  BindGlueDeclList(gGlueDeclHead, RuntimeGetClassList());
}

RuntimeObject** GlueNewObject(GlueDecl* decl, RuntimeObject** slot) {
  GLUE_CHECK(decl->mClassPtr, "mClassPtr", "%s", decl->name);
  *slot = RuntimeNewObject(decl->mClassPtr);
  return slot;
}

void* NativeDataAddress(RuntimeObject* object, const GlueDecl* decl) {
  // The offset uses the size of the object's actual class, not the descriptor's, so native data
  // comes after fields added by a subclass: size 20 with alignment 8 puts it at byte 24.
  return reinterpret_cast<char*>(object) + AlignUp(object->classPtr->size, decl->mDataAlignment);
}

void* ObjectGlueDataOf(GlueDecl* decl, RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "obj")) return nullptr;
  const char* className = NameOf(object->classPtr);
  if (!GLUE_CHECK(decl->mClassPtr, "mClassPtr", "%s", className)) return nullptr;
  // The type is tested before the address is computed, since the bytes behind an object of an
  // unrelated class are not this descriptor's data.
  if (!GLUE_CHECK(RuntimeObjectIsa(object, decl->mClassPtr), "RuntimeObjectIsa(obj, mClassPtr)",
                  "%s", className))
    return nullptr;
  void* data = NativeDataAddress(object, decl);
  if (!QV_CHECK_TEXT(reinterpret_cast<uintptr_t>(data) % 4 == 0,
                     "(dataAddr % __alignof(T)) == 0"))
    return nullptr;
  return data;
}
