#pragma once
// Media files and resources make Sounds through this header; compiled code lays the same word out after the object header.
#include <cstddef>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class SoundImp;

struct SoundFields {
  SoundImp* imp;  // owned; nil when the constructor had no memory
};
static_assert(offsetof(SoundFields, imp) == 0);
static_assert(sizeof(SoundFields) == 4);

// The class "Sound", found by name on first use.
ClassRef* SoundClassRef();
// The Sound's native part; nil for nil or a Sound without one.
SoundImp* SoundImpOf(RuntimeObject* sound);
