#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/events/Events.h"
#include "pluginservices/PluginProperties.h"
#include "pluginservices/PluginServices.h"
#include "pelm/core/PelmExceptions.h"
#include "core/containers/GrowableBytes.h"

namespace {

bool NamesEqual(const char* a, const char* b) { return a && b && AsciiEqualIgnoringCase(a, b); }

bool ImplementsInterfaceNamed(const RuntimeClass* cls, const char* name) {
  for (uint32_t i = 0; i < cls->interfaceCount; ++i) {
    const RuntimeClass* interface = cls->Interfaces()[i].interface;
    if (interface && NamesEqual(interface->name, name)) return true;
  }
  return false;
}

struct PluginCall {
  void (*function)(void*);
  void* data;
};

void* InvokePluginCall(void* context) {
  auto* call = static_cast<PluginCall*>(context);
  call->function(call->data);
  return nullptr;
}

// Searched from the last entry, so a subclass's event wins over a base's of
// the same name.
int32_t EventIndexNamed(RuntimeObject* object, const MORVstring& name) {
  const char* wanted = reinterpret_cast<const char*>(name.DataPtr());
  for (int32_t i = static_cast<int32_t>(object->classPtr->events.count) - 1; i >= 0; --i) {
    const char* entry = object->eventTable[i].member.name;
    if (entry && AsciiEqualIgnoringCase(entry, wanted)) return i;
  }
  return -1;
}

}  // namespace

// One body for every accessor of the value that boxes and handle wrappers
// keep in the first word after the object header; nil gives 0, as the other
// accessor shapes do.
QV_EXPORT uint32_t ValueObjectWord(RuntimeObject* object) {
  return object ? reinterpret_cast<const uint32_t*>(object)[6] : 0;
}

QV_EXPORT void* GetInterfaceRoutine(RuntimeObject* object, const char* interfaceName,
                                    const char* methodName) {
  if (!object) return nullptr;
  const RuntimeClass* cls = object->classPtr;
  if (!ImplementsInterfaceNamed(cls, interfaceName)) return nullptr;
  for (uint32_t i = 0; i < cls->methods.count; ++i)
    if (NamesEqual(cls->methods.items[i].member.name, methodName)) return cls->methods.items[i].function;
  return nullptr;
}

QV_EXPORT void* PluginGetPluginData(RuntimeObject* object, const RuntimeClass* cls) {
  if (!cls) {
    AssertFailed(kPluginSource, __LINE__, "classRef", "", "");
    return nullptr;
  }
  if (!object) return nullptr;
  uint32_t offset = cls->base ? cls->base->size : sizeof(RuntimeObject);
  return reinterpret_cast<char*>(object) + offset;
}

QV_EXPORT void* PluginGetDelegateInvoker(RuntimeObject* delegate) {
  return delegate ? reinterpret_cast<void**>(delegate)[6] : nullptr;
}

QV_EXPORT RuntimeObject* PluginCallFunctionWithExceptionHandler(void (*function)(void*), void* data) {
  if (!function) return nullptr;
  PluginCall call{function, data};
  RuntimeObject* caught = nullptr;
  CallThroughExceptionHelper(&caught, NativeCallable{InvokePluginCall, &call});
  return caught;
}

QV_EXPORT void RuntimeInstallInstanceEventHandler(RuntimeObject* object, StringRecord* name, void* handler) {
  MORVstring eventName(name);
  int32_t index = object ? EventIndexNamed(object, eventName) : -1;
  if (index >= 0) {
    RuntimeAddEventHandler(object, static_cast<uint32_t>(index), handler, nullptr);
    return;
  }
  GrowableBytes message;
  message.Append("Event ");
  message.Append(eventName.DataPtr(), eventName.ByteLength());
  message.Append(" not found.");
  message.Append(uint8_t{0});
  AssertFailed(kPluginSource, kEventNotFoundLine, "false", message.Failed() ? "" : reinterpret_cast<const char*>(message.Data()),
               "");
}

QV_EXPORT void PelmAssert(const char* file, int32_t line, const char* condition, const char* message,
                          const char* context) {
  AssertFailed(file, line, condition, message, context);
}
