#pragma once
// The Keyboard object's exports, which answer the modifier keys and name keys.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// A new "_Keyboard" object on every call.
QV_EXPORT RuntimeObject* getKeyboardObject();
// The modifiers of the event being handled; -1 Control, -2 Shift.
QV_EXPORT uint8_t modifierKeyGetter(RuntimeObject* keyboard, int32_t mask);
// The modifier held right now; one at a time.
QV_EXPORT uint8_t asyncModifierKeyGetter(RuntimeObject* keyboard, int32_t mask);
QV_EXPORT uint8_t menuModifierKeyGetter(uint8_t async);
QV_EXPORT uint8_t alternateMenuShortcutKeyGetter(uint8_t async);
QV_EXPORT uint8_t keyboardAsyncKeyDown(RuntimeObject* keyboard, int32_t code);
QV_EXPORT StringRecord* keyboardKeyName(RuntimeObject* keyboard, int32_t code);
