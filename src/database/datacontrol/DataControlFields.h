#pragma once
// The DataControl's own fields, which compiled code lays out after the control's; its exports, pane and bound controls read them through this header.
#include <cstddef>
#include <cstdint>

#include "controls/binding/DataBinding.h"
#include "controls/control/ControlFields.h"
#include "core/objects/ClassRef.h"
#include "graphics/text/TextStyle.h"

class DataControlListener;

struct DataControlFields {
  DataControlListener* listener;  // owned; made by DataControlCreatePane
  StringRecord* caption;
  StringRecord* tableName;
  StringRecord* sqlQuery;
  RuntimeObject* database;  // counted
  TextStyle style;          // its font name counted
  DataControlBinding* boundControls;
  int16_t textAlign;  // 0 left, 1 centre, 2 right
  uint32_t textColor;
  uint8_t readOnly;
  uint8_t commit;
  RuntimeObject* encoding;  // a TextEncoding, counted
};
static_assert(offsetof(DataControlFields, listener) == 0);
static_assert(offsetof(DataControlFields, caption) == 4);
static_assert(offsetof(DataControlFields, tableName) == 8);
static_assert(offsetof(DataControlFields, sqlQuery) == 12);
static_assert(offsetof(DataControlFields, database) == 16);
static_assert(offsetof(DataControlFields, style) == 20);
static_assert(offsetof(DataControlFields, boundControls) == 32);
static_assert(offsetof(DataControlFields, textAlign) == 36);
static_assert(offsetof(DataControlFields, textColor) == 40);
static_assert(offsetof(DataControlFields, readOnly) == 44);
static_assert(offsetof(DataControlFields, commit) == 45);
static_assert(offsetof(DataControlFields, encoding) == 48);
static_assert(sizeof(DataControlFields) == 52);

// Where the style's bytes lie among the control's own fields, for the
// shared accessor bodies.
constexpr uint32_t kDataControlFieldsOffset = sizeof(ControlFields);
constexpr uint32_t kDataControlStyleOffset = kDataControlFieldsOffset + offsetof(DataControlFields, style);

inline DataControlFields* DataControlFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<DataControlFields*>(ControlFieldsOf(control) + 1) : nullptr;
}

// The action objects that DataControlGetBoundPart hands out: the DataControl
// (counted) and what performing it does.
enum class DataControlActionKind : int32_t { AddNew = 0, Update = 1, Delete = 2, NewRecord = 3 };
struct DataControlActionFields {
  RuntimeObject* dataControl;
  int32_t kind;
};
static_assert(offsetof(DataControlActionFields, dataControl) == 0);
static_assert(offsetof(DataControlActionFields, kind) == 4);
static_assert(sizeof(DataControlActionFields) == 8);

inline DataControlActionFields* DataControlActionFieldsOf(RuntimeObject* action) {
  return action ? reinterpret_cast<DataControlActionFields*>(action + 1) : nullptr;
}

// The events of "DataControl", in the order its class reference binds them.
enum class DataControlEvent : int32_t {
  MoveNext, MovePrevious, MoveFirst, MoveLast, Reposition, Validate, Insert, Update, Delete, Count
};
ClassRef* DataControlClassRef();
ClassRef* DataControlActionClassRef();
bool IsDataControl(RuntimeObject* object);
void* DataControlEventHandler(RuntimeObject* dataControl, DataControlEvent event);
