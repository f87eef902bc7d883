#pragma once
#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"

// The native data of a pelm.Core.WeakRef: the target, or nil once it died.
// The registry zeroes the slot; it holds no reference.
struct WeakRefData {
  RuntimeObject* slot;
};
static_assert(sizeof(WeakRefData) == 4);

// Destruct also unregisters the slot, so a WeakRef that dies without its
// destructor export leaves no slot behind for the registry to write into.
extern const GlueOperations kWeakRefOperations;

QV_EXPORT RuntimeObject* WeakRef_Create(RuntimeObject* target);
QV_EXPORT RuntimeObject* WeakRef_Value(RuntimeObject* self);
QV_EXPORT void WeakRef_Destructor(RuntimeObject* self);
