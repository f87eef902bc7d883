#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Many exports only read or write one field of a built-in object, or answer a
// fixed result. They take a handful of shapes, and every export of the same
// shape and field position shares one body: a class instantiates a shape once
// in an export of its own and lists its other exports of that shape and
// position as aliases of it.

// Where a class keeps the fields that its accessors reach.
using FieldBase = uint8_t* (*)(RuntimeObject* object);
// Classes that keep their fields right after the object header.
inline uint8_t* FieldsAfterHeader(RuntimeObject* object) {
  return reinterpret_cast<uint8_t*>(object + 1);
}
// Classes bound to a native-data descriptor: their native data; null for an
// object whose class has none.
uint8_t* NativeDataFields(RuntimeObject* object);

template <typename T, FieldBase Base, uint32_t Offset>
T* FieldOf(RuntimeObject* object) {
  uint8_t* base = object ? Base(object) : nullptr;
  return base ? reinterpret_cast<T*>(base + Offset) : nullptr;
}

// Getters give the neutral 0, false or nil for a nil object.
template <typename T, FieldBase Base, uint32_t Offset>
T PlainFieldGetter(RuntimeObject* object) {
  T* field = FieldOf<T, Base, Offset>(object);
  return field ? *field : T{};
}
template <FieldBase Base, uint32_t Offset>
int32_t IntegerGetter(RuntimeObject* object) {
  return PlainFieldGetter<int32_t, Base, Offset>(object);
}
template <FieldBase Base, uint32_t Offset>
uint8_t BooleanGetter(RuntimeObject* object) {
  return PlainFieldGetter<uint8_t, Base, Offset>(object);
}
template <FieldBase Base, uint32_t Offset>
float SingleGetter(RuntimeObject* object) {
  return PlainFieldGetter<float, Base, Offset>(object);
}
// With one reference added for the caller.
template <FieldBase Base, uint32_t Offset>
StringRecord* StringGetter(RuntimeObject* object) {
  return StringRetain(PlainFieldGetter<StringRecord*, Base, Offset>(object));
}
template <FieldBase Base, uint32_t Offset>
RuntimeObject* ObjectGetter(RuntimeObject* object) {
  RuntimeObject* value = PlainFieldGetter<RuntimeObject*, Base, Offset>(object);
  RuntimeLockObject(value);
  return value;
}

// Property setters take (object, unread word, value); a few take (object, value).
template <typename T, FieldBase Base, uint32_t Offset>
void PlainFieldSetter(RuntimeObject* object, int32_t, T value) {
  if (T* field = FieldOf<T, Base, Offset>(object)) *field = value;
}
template <FieldBase Base, uint32_t Offset>
void IntegerSetter(RuntimeObject* object, int32_t unread, int32_t value) {
  PlainFieldSetter<int32_t, Base, Offset>(object, unread, value);
}
template <FieldBase Base, uint32_t Offset>
void BooleanSetter(RuntimeObject* object, int32_t unread, uint8_t value) {
  PlainFieldSetter<uint8_t, Base, Offset>(object, unread, value);
}
template <FieldBase Base, uint32_t Offset>
void IntegerValueSetter(RuntimeObject* object, int32_t value) {
  PlainFieldSetter<int32_t, Base, Offset>(object, 0, value);
}
template <FieldBase Base, uint32_t Offset>
void BooleanValueSetter(RuntimeObject* object, uint8_t value) {
  PlainFieldSetter<uint8_t, Base, Offset>(object, 0, value);
}

// Counted fields: the setter keeps the new value with a reference and drops
// the old one.
inline void ReplaceCountedString(StringRecord** field, StringRecord* value) {
  StringRecord* old = *field;
  *field = StringRetain(value);
  StringRelease(old);
}
inline void ReplaceCountedObject(RuntimeObject** field, RuntimeObject* value) {
  RuntimeObject* old = *field;
  RuntimeLockObject(value);
  *field = value;
  RuntimeUnlockObject(old);
}
template <FieldBase Base, uint32_t Offset>
void StringSetter(RuntimeObject* object, int32_t, StringRecord* value) {
  if (StringRecord** field = FieldOf<StringRecord*, Base, Offset>(object)) ReplaceCountedString(field, value);
}
template <FieldBase Base, uint32_t Offset>
void ObjectSetter(RuntimeObject* object, int32_t, RuntimeObject* value) {
  if (RuntimeObject** field = FieldOf<RuntimeObject*, Base, Offset>(object)) ReplaceCountedObject(field, value);
}

// The compact text style that a control keeps and its style setters store.
struct ControlTextStyle {
  StringRecord* font;  // one reference held
  float size;
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
  uint8_t textUnit;
};
static_assert(offsetof(ControlTextStyle, font) == 0);
static_assert(offsetof(ControlTextStyle, size) == 4);
static_assert(offsetof(ControlTextStyle, bold) == 8);
static_assert(offsetof(ControlTextStyle, italic) == 9);
static_assert(offsetof(ControlTextStyle, underline) == 10);
static_assert(offsetof(ControlTextStyle, textUnit) == 11);
static_assert(sizeof(ControlTextStyle) == 12);

// How one kind of control reaches its style and applies the whole of it to
// its native part, which does nothing while the control has none.
struct StyleTarget {
  ControlTextStyle* (*style)(RuntimeObject* control);
  void (*reapply)(RuntimeObject* control);
};

template <const StyleTarget& Target>
void StyleFontSetter(RuntimeObject* control, int32_t, StringRecord* font) {
  ControlTextStyle* style = control ? Target.style(control) : nullptr;
  if (!style) return;
  StringRecord* old = style->font;
  style->font = StringRetain(font);
  StringRelease(old);
  Target.reapply(control);
}
template <const StyleTarget& Target, typename T, T ControlTextStyle::*Field>
void StyleFieldSetter(RuntimeObject* control, int32_t, T value) {
  ControlTextStyle* style = control ? Target.style(control) : nullptr;
  if (!style) return;
  style->*Field = value;
  Target.reapply(control);
}
template <const StyleTarget& Target>
void StyleSizeSetter(RuntimeObject* control, int32_t unread, float size) {
  StyleFieldSetter<Target, float, &ControlTextStyle::size>(control, unread, size);
}
template <const StyleTarget& Target, uint8_t ControlTextStyle::*Flag>
void StyleByteSetter(RuntimeObject* control, int32_t unread, uint8_t value) {
  StyleFieldSetter<Target, uint8_t, Flag>(control, unread, value);
}

// Bodies of the fixed-result exports; each serves many names, whatever their
// arguments.
QV_EXPORT void SharedDoNothing();
// False, 0 or nil.
QV_EXPORT uint32_t SharedReturnZero();
QV_EXPORT int32_t DataControlGetConstant(RuntimeObject* control, int32_t value);

QV_EXPORT void* memoryBlockGetPtr(RuntimeObject* block);

// The Timeout of an AppleEvent object; the setter takes (object, value).
QV_EXPORT int32_t AppleEventTimeoutGetter(RuntimeObject* event);
QV_EXPORT void AppleEventTimeoutSetter(RuntimeObject* event, int32_t timeout);
