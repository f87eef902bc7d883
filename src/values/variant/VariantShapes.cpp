#include "values/variant/VariantShapes.h"

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/objects/ObjectTypes.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantConversions.h"

namespace {

constexpr uint32_t kShapeSlots = 64;
VariantShape gShapes[kShapeSlots];

uint32_t SlotOf(const RuntimeClass* cls) {
  return (reinterpret_cast<uint32_t>(cls) >> 4) % kShapeSlots;
}

RuntimeClass* HashableInterface() {
  static RuntimeClass* found = nullptr;
  if (found) return found;
  for (RuntimeClass* cls = RuntimeGetClassList(); cls; cls = cls->next)
    if (cls->name && AsciiEqualIgnoringCase(cls->name, "_Hashable")) found = cls;
  return found;
}

// The class's own "_Hashable" method, or null; *keep is cleared when the
// answer must be asked again next time (no interface yet, or a report).
VariantHashMethod HashMethodOf(RuntimeClass* cls, bool* keep) {
  RuntimeClass* hashable = HashableInterface();
  *keep = hashable != nullptr;
  if (!hashable) return nullptr;
  if (!QV_CHECK_TEXT(hashable->flags & RuntimeClass::kInterfaceFlag,
                     "sHashableInterface->flags & RuntimeClass::kInterfaceFlag"))
    return *keep = false, nullptr;
  for (uint32_t i = 0; cls && i < cls->interfaceCount; ++i) {
    const RuntimeInterfaceEntry& impl = cls->Interfaces()[i];
    if (impl.interface != hashable) continue;
    if (!QV_CHECK_TEXT(impl.methods.count == 1 && impl.methods.table, "impl.methods.count == 1"))
      return *keep = false, nullptr;
    return reinterpret_cast<VariantHashMethod>(impl.methods.table[0]);
  }
  return nullptr;
}

// What VariantCompare reads two Variants of this class through: the Int32
// and Int64 comparisons, when they call the boxes' own readers.
uint32_t PlainBytesOf(Variant value) {
  int32_t type = VarType(value);
  if (type == kVarInt32 && VariantInt32Converter(value) == reinterpret_cast<void*>(&Int32ObjectToInt32))
    return 4;
  if (type == kVarInt64 && VariantInt64Converter(value) == reinterpret_cast<void*>(&Int64ObjectToInt64))
    return 8;
  return 0;
}

}  // namespace

VariantShape VariantShapeOf(Variant value) {
  RuntimeClass* cls = value->classPtr;
  VariantShape& slot = gShapes[SlotOf(cls)];
  if (cls && slot.cls == cls) return slot;
  bool keep = false;
  VariantShape shape = {cls, HashMethodOf(cls, &keep), 0};
  shape.plainBytes = PlainBytesOf(value);
  if (keep && cls) slot = shape;
  return shape;
}
