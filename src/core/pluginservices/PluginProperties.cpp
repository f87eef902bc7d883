#include "core/pluginservices/PluginProperties.h"

#include <new>

#include "core/exceptions/Assert.h"
#include "core/containers/IntHashMap.h"
#include "core/declarations/PluginMethodLookup.h"
#include "core/containers/StringMap.h"
#include "core/declarations/TypeSignature.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/classic/GrowableBytes.h"

namespace {

struct PropertyCacheEntry {
  MORVstring type;
  void* getter;
  void* setter;
  uint32_t parameter;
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

}  // namespace

bool FindPluginProperty(RuntimeObject* object, const char* name, MORVstring* outType,
                        void** outGetter, void** outSetter, uint32_t* outParameter) {
  if (!object || !name) return false;
  if (!outType) {
    AssertFailed(kPluginSource, 917, "outType", "", "");
    return false;
  }
  const PropertyCacheEntry* entry = Cached(object->classPtr, MORVstring(name, kEncodingASCII));
  if (!entry) return false;
  *outType = entry->type;
  if (outGetter) *outGetter = entry->getter;
  if (outSetter) *outSetter = entry->setter;
  if (outParameter) *outParameter = entry->parameter;
  return (!outGetter || entry->getter) && (!outSetter || entry->setter);
}

bool FindPropertyGetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out) {
  return FindPluginProperty(object, name, &out->type, &out->function, nullptr, &out->parameter);
}

bool FindPropertySetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out) {
  return FindPluginProperty(object, name, &out->type, nullptr, &out->function, &out->parameter);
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
