#pragma once
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

QV_EXPORT void ApplicationAddPollableObject(RuntimeObject* app, RuntimeObject* object);
QV_EXPORT void ApplicationRemovePollableObject(RuntimeObject* app, RuntimeObject* object);
QV_EXPORT void ApplicationRemoveAllPollableObjects(RuntimeObject* app);
// What the application's finalizer removes.
void RemoveApplicationPollables(RuntimeObject* app);
