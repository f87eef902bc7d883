/*
 * Finds runtime classes for plugins, by name or by class definition, and creates instances of
 * them. Names are searched on the class list and then answered from a cache, while definitions
 * must first be tied to a class by LinkPluginClassDefinition. Both maps are made on first use.
 */
#include "core/plugins/PluginClasses.h"

#include <new>

#include "core/AsciiCase.h"
#include "core/events/Events.h"
#include "core/containers/IntHashMap.h"
#include "core/containers/StringMap.h"

namespace {

StringMap* gClassNameCache = nullptr;
IntHashMap* gClassDefinitions = nullptr;

RuntimeClass* FirstClassNamed(const char* name) {
  for (RuntimeClass* cls = RuntimeGetClassList(); cls; cls = cls->next)
    if (AsciiEqualIgnoringCase(cls->name ? cls->name : "", name)) return cls;
  return nullptr;
}

}  // namespace

// The cache lives for the rest of the process; it is never invalidated.
QV_EXPORT RuntimeClass* PluginFindClassByName(StringRecord* name) {
  MORVstring key = MORVstring::Adopt(name);
  if (!gClassNameCache) gClassNameCache = new (std::nothrow) StringMap();
  uint32_t cached = 0;
  // A hit may hold 0, a remembered miss, so the result of Lookup decides and not the cached value.
  if (gClassNameCache && gClassNameCache->Lookup(key, &cached))
    return reinterpret_cast<RuntimeClass*>(cached);
  RuntimeClass* found = FirstClassNamed(reinterpret_cast<const char*>(key.DataPtr()));
  // When the cache could not be allocated, the list is simply searched again on the next call.
  if (gClassNameCache) gClassNameCache->Set(key, reinterpret_cast<uint32_t>(found));
  return found;
}

QV_EXPORT RuntimeClass* pluginObjectType(const char* className) {
  // Detach gives up the reference that PluginFindClassByName adopts.
  return PluginFindClassByName(MORVstring(className, kEncodingASCII).Detach());
}

QV_EXPORT RuntimeObject* PluginNewInstance(const char* className) {
  RuntimeClass* cls = pluginObjectType(className);
  return cls ? RuntimeNewObject(cls) : nullptr;
}

void LinkPluginClassDefinition(const void* classDefinition, RuntimeClass* cls) {
  if (!gClassDefinitions) gClassDefinitions = new (std::nothrow) IntHashMap();
  if (gClassDefinitions)
    gClassDefinitions->Set(reinterpret_cast<uint32_t>(classDefinition), reinterpret_cast<uint32_t>(cls));
}

QV_EXPORT RuntimeObject* PluginNewInstanceOfClass(const void* classDefinition) {
  uint32_t cls = 0;
  // cls stays 0 when no definition was ever linked, and the call then gives null.
  if (gClassDefinitions) gClassDefinitions->Get(reinterpret_cast<uint32_t>(classDefinition), &cls);
  return cls ? RuntimeNewObject(reinterpret_cast<RuntimeClass*>(cls)) : nullptr;
}

QV_EXPORT RuntimeObject* PluginNewOfSameClass(RuntimeObject* object) {
  // An object without a class record raises a nil exception in RuntimeNewObject; a null object
  // just gives null.
  return object ? RuntimeNewObject(object->classPtr) : nullptr;
}

QV_EXPORT void* GetEventInstance(RuntimeObject* object, int32_t eventNumber) {
  if (!object || eventNumber == 0) return nullptr;
  return EventHandlerForHook(object, eventNumber);
}
