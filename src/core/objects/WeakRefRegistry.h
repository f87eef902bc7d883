#pragma once

struct RuntimeObject;

// Slots that hold an object without a reference; the registry sets them to
// nil when the object's finalisation begins.
void WeakRefRegistryAdd(RuntimeObject* obj, RuntimeObject** addr);
void WeakRefRegistryRemove(RuntimeObject* obj, RuntimeObject** addr);
void ClearWeakReferences(RuntimeObject* obj);
