#include "pluginservices/PluginProperties.h"

#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/containers/IntHashMap.h"
#include "core/declarations/PluginMethodLookup.h"
#include "core/containers/StringMap.h"
#include "core/declarations/TypeSignature.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "core/containers/GrowableBytes.h"

namespace {

struct PropertyCacheEntry {
  MORVstring type;
  void* getter;
  void* setter;
  uint32_t parameter;
  PropertyKind readable;
  PropertyKind writable;
};

// Class record -> StringMap of asked names -> entry (0: the class has none).
// Made once and kept for the process; null only when memory ran out.
IntHashMap* ClassMaps() {
  static IntHashMap* maps = new (std::nothrow) IntHashMap;
  return maps;
}

StringMap* NamesOf(const RuntimeClass* cls) {
  IntHashMap* maps = ClassMaps();
  if (!maps) return nullptr;
  uint32_t key = reinterpret_cast<uint32_t>(cls), value = 0;
  if (maps->Get(key, &value)) return reinterpret_cast<StringMap*>(value);
  StringMap* names = new (std::nothrow) StringMap;
  if (names && !maps->Set(key, reinterpret_cast<uint32_t>(names))) {
    delete names;
    return nullptr;
  }
  return names;
}

// The first entry of that name without the Hidden attribute, as a new cache entry.
PropertyCacheEntry* LookUp(const RuntimeClass* cls, const MORVstring& name) {
  for (uint32_t i = 0; i < cls->properties.count; ++i) {
    const RuntimePropertyEntry& entry = cls->properties.items[i];
    if (!entry.member.name || !MORVstring(entry.member.name, kEncodingASCII).EqualsNoCase(name)) continue;
    if (!MemberIsNotHidden(&entry.member)) continue;
    auto* found = new (std::nothrow) PropertyCacheEntry{};
    StringRecord* declaration = nullptr;
    if (!found || !MORVGetClassProperty(cls, static_cast<int32_t>(i), &found->getter, &found->setter,
                                        &found->parameter, &declaration)) {
      delete found;
      return nullptr;
    }
    // "Name As Type" and "Name() As Type" both have the type third.
    found->type = NthFieldNoCase(MORVstring::Adopt(declaration), MORVstring(" ", kEncodingASCII), 3);
    found->readable = ReadableKind(found->type);
    found->writable = WritableKind(found->type);
    return found;
  }
  return nullptr;
}

const PropertyCacheEntry* Cached(const RuntimeClass* cls, const MORVstring& name) {
  StringMap* names = NamesOf(cls);
  if (!names) return nullptr;
  uint32_t value = 0;
  if (names->Lookup(name, &value)) return reinterpret_cast<PropertyCacheEntry*>(value);
  PropertyCacheEntry* found = LookUp(cls, name);
  names->Set(name, reinterpret_cast<uint32_t>(found));
  return found;
}

// Recent answers by class and the exact text of the name, in front of the
// maps: a plugin reading a property in a loop asks with the same text.
struct RecentAnswer {
  const RuntimeClass* cls;
  char name[28];  // NUL-terminated; longer names are not kept here
  const PropertyCacheEntry* entry;
};
constexpr uint32_t kRecentAnswers = 16;
RecentAnswer gRecent[kRecentAnswers];

RecentAnswer& RecentSlot(const RuntimeClass* cls, const char* name) {
  uint32_t first = static_cast<uint8_t>(name[0]);
  uint32_t second = first ? static_cast<uint8_t>(name[1]) : 0;
  return gRecent[((reinterpret_cast<uint32_t>(cls) >> 4) ^ first ^ second * 7) % kRecentAnswers];
}

// Whether the kept name is this one, read no further than either's end.
bool SameName(const char* kept, const char* name) {
  for (size_t i = 0;; ++i) {
    if (kept[i] != name[i]) return false;
    if (!kept[i]) return true;
  }
}

const PropertyCacheEntry* EntryFor(const RuntimeClass* cls, const char* name) {
  RecentAnswer& slot = RecentSlot(cls, name);
  if (slot.cls == cls && cls && SameName(slot.name, name)) return slot.entry;
  const PropertyCacheEntry* entry = Cached(cls, MORVstring(name, kEncodingASCII));
  size_t length = std::strlen(name);
  if (length >= sizeof slot.name) return entry;
  slot.cls = cls;
  std::memcpy(slot.name, name, length + 1);
  slot.entry = entry;
  return entry;
}

// The accessor of one side: false, as FindPluginProperty gives, when the
// property is unknown or has no function on that side.
bool FindAccessor(RuntimeObject* object, const char* name, bool getter, PluginPropertyAccessor* out) {
  if (!object || !name) return false;
  const PropertyCacheEntry* entry = EntryFor(object->classPtr, name);
  if (!entry) return false;
  out->type = &entry->type;
  out->function = getter ? entry->getter : entry->setter;
  out->parameter = entry->parameter;
  out->kind = getter ? entry->readable : entry->writable;
  return out->function != nullptr;
}

}  // namespace

bool FindPluginProperty(RuntimeObject* object, const char* name, MORVstring* outType,
                        void** outGetter, void** outSetter, uint32_t* outParameter) {
  if (!object || !name) return false;
  if (!outType) {
    AssertFailed(kPluginSource, kNoTypeOutputLine, "outType", "", "");
    return false;
  }
  const PropertyCacheEntry* entry = EntryFor(object->classPtr, name);
  if (!entry) return false;
  *outType = entry->type;
  if (outGetter) *outGetter = entry->getter;
  if (outSetter) *outSetter = entry->setter;
  if (outParameter) *outParameter = entry->parameter;
  return (!outGetter || entry->getter) && (!outSetter || entry->setter);
}

bool FindPropertyGetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out) {
  return FindAccessor(object, name, true, out);
}

bool FindPropertySetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out) {
  return FindAccessor(object, name, false, out);
}

void* FindComputedProperty(RuntimeObject* object, const char* name, const char* const* texts) {
  if (!object || !name) return nullptr;
  for (; *texts; ++texts) {
    GrowableBytes declaration;
    declaration.Append(name);
    declaration.Append(*texts);
    declaration.Append(uint8_t{0});
    if (declaration.Failed()) return nullptr;
    if (void* method = MORVLoadObjectMethod(object, reinterpret_cast<const char*>(declaration.Data())))
      return method;
  }
  return nullptr;
}
