#pragma once
// The Application object's framework fields, as compiled code lays them out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"

class StringMap;

struct ApplicationFields {
  RuntimeObject header;
  RuntimeObject* mouseCursor;  // one reference, or nil
  RuntimeObject* mdiWindow;    // made by the initializer
  RuntimeObject* menuBar;      // one reference, or nil
  StringMap* menuHandlers;     // item name -> handler, made on first use
  uint8_t quitting;            // the quit sequence runs
  uint8_t autoClose;           // quit when the last window closes
  uint8_t useGDIPlus;
};
static_assert(offsetof(ApplicationFields, mouseCursor) == 24);
static_assert(offsetof(ApplicationFields, mdiWindow) == 28);
static_assert(offsetof(ApplicationFields, menuBar) == 32);
static_assert(offsetof(ApplicationFields, menuHandlers) == 36);
static_assert(offsetof(ApplicationFields, quitting) == 40);
static_assert(offsetof(ApplicationFields, autoClose) == 41);
static_assert(offsetof(ApplicationFields, useGDIPlus) == 42);
static_assert(sizeof(ApplicationFields) == 44);

inline ApplicationFields* AsApplication(RuntimeObject* object) {
  return reinterpret_cast<ApplicationFields*>(object);
}
