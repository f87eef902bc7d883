#pragma once
// Toolbars and tool items keep their fields through this header; compiled code lays them out after the object's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/containers/SimpleVector.h"

class ToolItemImp;

// Toolbars add these after the control's fields.
struct ToolbarFields {
  SimpleVector<RuntimeObject*> items;  // ToolItem objects, one reference each
};
static_assert(offsetof(ToolbarFields, items) == 0);
static_assert(sizeof(ToolbarFields) == 16);
inline ToolbarFields* ToolbarFieldsOf(RuntimeObject* toolbar) {
  return toolbar ? reinterpret_cast<ToolbarFields*>(ControlFieldsOf(toolbar) + 1) : nullptr;
}

// ToolItem objects keep their implementation in their one word.
struct ToolItemFields {
  ToolItemImp* imp;  // owned
};
static_assert(sizeof(ToolItemFields) == 4);
