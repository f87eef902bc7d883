#include "core/events/SharedAccessors.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/ObjectGlue.h"
#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"

namespace {

// The native data of a Permissions object: the mask.
struct PermissionsData {
  uint32_t mask;
};

void ConstructPermissions(RuntimeObject* object) { OwnNativeData<PermissionsData>(object)->mask = 0; }
void KeepPermissions(RuntimeObject*) {}

const GlueOperations kPermissionsOperations = {ConstructPermissions, KeepPermissions};
GlueDecl gPermissionsDecl{&kPermissionsOperations,
                          nullptr,
                          sizeof(PermissionsData),
                          4,
                          "Permissions",
                          nullptr,
                          0,
                          nullptr,
                          nullptr};

void LinkPermissionsDescriptor() { LinkGlueDecl(&gPermissionsDecl); }
StartupRegistration gPermissionsDescriptor QV_STARTUP(FileDescriptors){LinkPermissionsDescriptor};

uint32_t* MaskOf(RuntimeObject* permissions) {
  return FieldOf<uint32_t, NativeDataFields, offsetof(PermissionsData, mask)>(permissions);
}

}  // namespace

QV_EXPORT void PermissionsCtor(RuntimeObject* permissions, int32_t mask) {
  IntegerValueSetter<NativeDataFields, offsetof(PermissionsData, mask)>(permissions, mask);
}

QV_EXPORT bool PermissionsGetter(RuntimeObject* permissions, int32_t bits) {
  uint32_t* mask = MaskOf(permissions);
  return mask && (*mask & uint32_t(bits)) == uint32_t(bits);
}

QV_EXPORT void PermissionsSetter(RuntimeObject* permissions, int32_t bits, uint8_t on) {
  uint32_t* mask = MaskOf(permissions);
  if (!mask) return;
  *mask = on ? *mask | uint32_t(bits) : *mask & ~uint32_t(bits);
}

QV_EXPORT void FolderItemSetPermissionsClass(RuntimeObject* item, RuntimeObject* permissions) {
  FolderItemImp* imp = ImpOrRaise(item);
  uint32_t* mask = MaskOf(permissions);
  if (imp && mask) imp->SetPermissions(int32_t(*mask));
}
