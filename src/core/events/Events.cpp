/*
 * Fires, adds and removes event handlers through event tables, and finds methods by name. A table
 * entry pairs a handler with its delegate and is reached by position, or by a hook, which is the
 * position plus 1. An object may share its class's table; the first added handler gives it a copy
 * of its own, and removal works on that copy only. After either change the callback registered for
 * the declaring class is told. Subclass positions follow those of the base, so a base's position
 * also fits its subclasses.
 */
#include "core/events/Events.h"

#include <cstdlib>
#include <cstring>

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/containers/IntHashMap.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/RuntimeDelegate.h"
#include "core/loader/StartupRegistration.h"

namespace {

// Class record -> AddHandlerCallback.
IntHashMap gAddHandlerCallbacks QV_STARTUP(AddHandlerCallbacks);

constexpr char kAlreadyHandled[] =
    "Attempting to add a handler for an event that was already handled.";
constexpr char kNotAdded[] =
    "The event handler you are trying to remove has not been added with AddHandler.";

bool NamesMatch(const char* a, const char* b) {
  return AsciiEqualIgnoringCase(a ? a : "", b ? b : "");
}

uint32_t EventCountOf(const RuntimeObject* object) {
  return object->classPtr ? object->classPtr->events.count : 0;
}

// A positive hook must also lie within the class's events, or the table would
// be read past its end.
bool HookInRange(const RuntimeObject* object, int32_t hook, const char* condition) {
  // Callers have already turned away 0, which this would let through. The bound is inclusive
  // because hooks start at 1: with three events, hooks 1 to 3 pass.
  return QV_CHECK_TEXT(static_cast<uint32_t>(hook) <= EventCountOf(object), condition);
}

void RaiseRuntimeException(const char* reason) {
  RaiseFrameworkException(&gRuntimeExceptionDecl, 0, Text::FromUtf8(reason));
}

bool IsTargetValid(const RuntimeObject* target) {
  return QV_CHECK(target) && QV_CHECK_TEXT(target->classPtr, "target->classPtr");
}

// A table that is the class's own is shared, and a handler written there would reach other objects
// that use it. Reads classPtr, so IsTargetValid must have passed.
bool HasPrivateTable(const RuntimeObject* object) {
  return object->eventTable && object->eventTable != object->classPtr->events.items;
}

// The object's own copy of its class's events, so that handlers added to it
// stay its own; the object frees it when it dies.
bool GivePrivateTable(RuntimeObject* target) {
  const auto& events = target->classPtr->events;
  // Room for at least one entry: malloc(0) may return null, which would look like lack of memory
  // for a class with no events.
  size_t bytes = sizeof(RuntimeEventEntry) * (events.count ? events.count : 1);
  auto* table = static_cast<RuntimeEventEntry*>(std::malloc(bytes));
  if (!table) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return false;
  }
  // Handlers already in the class's entries come along, so adding one for such an event is still
  // refused as already handled.
  if (events.count) std::memcpy(table, events.items, sizeof(RuntimeEventEntry) * events.count);
  for (uint32_t ctr = 0; ctr < events.count; ++ctr) {
    // The copy holds references only to delegates it was given itself.
    if (!QV_CHECK_TEXT(!table[ctr].delegate, "target->eventTable[ctr].delegate == nullptr"))
      table[ctr].delegate = nullptr;
  }
  target->eventTable = table;
  return true;
}

bool IsPositionValid(const RuntimeObject* target, uint32_t position) {
  return QV_CHECK_TEXT(position < target->classPtr->events.count,
                       "target->classPtr->events.count > index");
}

const RuntimeClass* ClassOnChainNamed(const RuntimeClass* cls, const char* name) {
  for (; cls; cls = cls->base)
    if (NamesMatch(cls->name, name)) return cls;
  return nullptr;
}

RuntimeClass* ClassListed(const char* name) {
  for (RuntimeClass* cls = RuntimeGetClassList(); cls; cls = cls->next)
    if (NamesMatch(cls->name, name)) return cls;
  return nullptr;
}

// What the general comparison answers for a name of seven-bit ASCII or
// UTF-8 text: the same bytes with ASCII letters folded, as many as the
// method's name has before its zero byte.
bool SameSevenBitName(const MORVstring& name, const char* methodName) {
  const uint8_t* bytes = name.DataPtr();
  uint32_t length = name.ByteLength();
  if (!methodName) return length == 0;
  // Testing methodName[i] first stops the read at its zero byte. "add" matches "ADD", but against
  // "AddRow" the loop passes and the last test fails on "R".
  for (uint32_t i = 0; i < length; ++i)
    if (!methodName[i] || AsciiLower(static_cast<char>(bytes[i])) != AsciiLower(methodName[i])) return false;
  return methodName[length] == 0;
}

// Such names are compared without making a String of every method's name.
void* MethodNamed(const RuntimeClass* cls, const MORVstring& name) {
  TextEncodingCode code = name.Encoding();
  bool sevenBit = (code == kEncodingASCII || code == kEncodingUTF8) && name.IsSevenBit();
  // The first match wins, so of several overloads the earliest in the table is returned, and its
  // parameters are not checked.
  for (uint32_t i = 0; i < cls->methods.count; ++i) {
    const RuntimeMethodEntry& method = cls->methods.items[i];
    bool same = sevenBit ? SameSevenBitName(name, method.member.name)
                         : name.CompareNoCase(MORVstring(method.member.name, kEncodingUTF8)) == 0;
    if (same) return method.function;
  }
  return nullptr;
}

// Compares records by address in this class's own list and does not walk its bases.
bool ListsInterface(const RuntimeClass* cls, const RuntimeClass* interface) {
  for (uint32_t i = 0; i < cls->interfaceCount; ++i)
    if (cls->Interfaces()[i].interface == interface) return true;
  return false;
}

}  // namespace

void* EventHandlerForHook(RuntimeObject* object, int32_t hook) {
  if (!object) return nullptr;
  if (!QV_CHECK_TEXT(hook > 0, "hook > 0")) return nullptr;
  if (!HookInRange(object, hook, "eventCount >= hook")) return nullptr;
  return object->eventTable ? object->eventTable[hook - 1].handler : nullptr;
}

// Stricter than EventHandlerForHook: a missing table fails a check too, and an unbound pair is
// reported with the event's name, since a hook of 0 has no entry to read.
void* GlueEventHandler(RuntimeObject* object, const EventNameBinding& pair) {
  if (!object) return nullptr;
  if (pair.hook <= 0) {
    AssertFailedFormat(__FILE__, __LINE__, "eventID > 0", "", "%s", pair.name ? pair.name : "");
    return nullptr;
  }
  if (!HookInRange(object, pair.hook, "eventCount >= eventID")) return nullptr;
  if (!QV_CHECK_TEXT(object->eventTable, "object->eventTable")) return nullptr;
  return object->eventTable[pair.hook - 1].handler;
}

QV_EXPORT void RuntimeAddEventHandler(RuntimeObject* target, uint32_t position, void* handler,
                                      RuntimeObject* delegate) {
  if (!IsTargetValid(target)) return;
  if (!HasPrivateTable(target) && !GivePrivateTable(target)) return;
  if (!IsPositionValid(target, position)) return;
  RuntimeEventEntry& entry = target->eventTable[position];
  if (entry.handler) {
    RaiseRuntimeException(kAlreadyHandled);
    return;
  }
  RuntimeObject* previous = entry.delegate;  // only after an add without a handler
  entry.handler = handler;
  // The new delegate is locked before the previous one is unlocked; were both the same object, the
  // reverse order could destroy it in between.
  RuntimeLockObject(entry.delegate = delegate);
  RuntimeUnlockObject(previous);
  NotifyAddHandlerCallback(target, position, true);
}

QV_EXPORT void RuntimeRemoveEventHandler(RuntimeObject* target, uint32_t position, void* handler,
                                         RuntimeObject* delegate) {
  if (!IsTargetValid(target)) return;
  if (!HasPrivateTable(target)) {
    RaiseRuntimeException(kNotAdded);
    return;
  }
  if (!IsPositionValid(target, position)) return;
  RuntimeEventEntry& entry = target->eventTable[position];
  // Handler and delegate must both match, so the same function under another delegate is refused
  // and the entry stays as it was.
  if (!entry.handler || entry.handler != handler ||
      !RuntimeCompareDelegates(entry.delegate, delegate)) {
    RaiseRuntimeException(kNotAdded);
    return;
  }
  RuntimeObject* removed = entry.delegate;
  // The entry is cleared first so that the callback, and any code the release runs, already finds
  // the event unhandled.
  entry.handler = nullptr;
  entry.delegate = nullptr;
  NotifyAddHandlerCallback(target, position, false);
  // Last: the delegate may hold the only other reference to the target.
  RuntimeUnlockObject(removed);
}

QV_EXPORT bool RuntimeIsEventHandled(RuntimeObject* object, const char* className,
                                     const char* eventName) {
  if (!QV_CHECK_TEXT(object, "target")) return false;
  // Positions found in this class's events also index the object's table. If the base has two
  // events and the subclass adds one, a search by the base's name tries positions 1 and 0.
  const RuntimeClass* cls = ClassOnChainNamed(object->classPtr, className);
  if (!cls) {
    AssertFailedFormat(__FILE__, __LINE__, "classPtr", "", "Object does not inherit from %s",
                       className ? className : "");
    return false;
  }
  // From the last position: a subclass's event hides a base's of the same name.
  for (uint32_t i = cls->events.count; i-- > 0;)
    if (NamesMatch(cls->events.items[i].member.name, eventName))
      return object->eventTable && object->eventTable[i].handler;
  AssertFailedFormat(__FILE__, __LINE__, "false", "", "%s does not have an event named %s",
                     className ? className : "", eventName ? eventName : "");
  return false;
}

QV_EXPORT void RuntimeSetAddHandlerCallback(const char* className, AddHandlerCallback callback) {
  RuntimeClass* cls = ClassListed(className);
  if (!cls) {
    AssertFailedFormat(__FILE__, __LINE__, "theClass", "", "Couldn't find runtime class named '%s'",
                       className ? className : "");
    return;
  }
  // Keyed by the class record's address. The class must be listed by now, or nothing is stored.
  gAddHandlerCallbacks.Set(reinterpret_cast<uint32_t>(cls), reinterpret_cast<uint32_t>(callback));
}

// Climbs while the base still has the position: with two events in the base and three in the
// subclass, position 1 goes to the base's callback and position 2 to the subclass's. The position
// must lie within the class's events, as the add and remove functions check.
void NotifyAddHandlerCallback(RuntimeObject* target, uint32_t position, bool added) {
  // The callback belongs to the class that declares the event.
  const RuntimeClass* cls = target->classPtr;
  while (cls->base && cls->base->events.count > position) cls = cls->base;
  uint32_t callback = 0;
  if (!gAddHandlerCallbacks.Get(reinterpret_cast<uint32_t>(cls), &callback) || !callback) return;
  reinterpret_cast<AddHandlerCallback>(callback)(target, cls->name,
                                                 cls->events.items[position].member.name,
                                                 added ? 1 : 0);
}

void* FindMethodByName(RuntimeObject* object, MORVstring name) {
  if (!object) return nullptr;
  if (!QV_CHECK_TEXT(object->classPtr, "classPtr")) return nullptr;
  return MethodNamed(object->classPtr, name);
}

// Null also when the reference does not resolve, so callers test the result before the call. They
// cast it to a function type of their own, which must fit the method's parameters.
void* FindInterfaceMethod(RuntimeObject* object, ClassRef* interface, MORVstring name) {
  if (!object || !object->classPtr) return nullptr;
  RuntimeClass* wanted = ResolveClassRef(interface);
  if (!wanted || !ListsInterface(object->classPtr, wanted)) return nullptr;
  return MethodNamed(object->classPtr, name);
}
