#pragma once
// The rest of the library fires events through this header; EventBinding.h binds their names.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/events/EventBinding.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Firing: take the handler by the event's hook and, when there is one, call it
// with the object first and the event's own arguments after it; 0 means that
// the program does not handle the event.
void* EventHandlerForHook(RuntimeObject* object, int32_t hook);
void* GlueEventHandler(RuntimeObject* object, const EventNameBinding& pair);

QV_EXPORT void RuntimeAddEventHandler(RuntimeObject* target, uint32_t position, void* handler,
                                      RuntimeObject* delegate);
QV_EXPORT void RuntimeRemoveEventHandler(RuntimeObject* target, uint32_t position, void* handler,
                                         RuntimeObject* delegate);
QV_EXPORT bool RuntimeIsEventHandled(RuntimeObject* object, const char* className,
                                     const char* eventName);

// Told of every handler added to or removed from an object of the class or of
// a subclass, for the events that the class declares; added is 1 or 0.
using AddHandlerCallback = void (*)(RuntimeObject* object, const char* className,
                                    const char* eventName, int32_t added);
QV_EXPORT void RuntimeSetAddHandlerCallback(const char* className, AddHandlerCallback callback);
void NotifyAddHandlerCallback(RuntimeObject* target, uint32_t position, bool added);

// A method of the object's class by name, ignoring case, or 0; the name is
// taken over. The interface form answers only for classes that list the
// interface.
void* FindMethodByName(RuntimeObject* object, MORVstring name);
void* FindInterfaceMethod(RuntimeObject* object, ClassRef* interface, MORVstring name);
