/*
 * Answers questions about modifier keys, pressed keys and key names for the Keyboard object.
 * Modifier queries come in two kinds: one reads the recorded modifier state, the other asks the
 * system what is down now. Key queries translate the language's code to a virtual key before they
 * ask Windows.
 */
#include "app/keyboard/Keyboard.h"

#include <windows.h>

#include "app/keyboard/KeyCodes.h"
#include "app/messages/ModifierState.h"
#include "core/Export.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "strings/classic/StringDerivations.h"

namespace {

ClassRef* KeyboardClassRef() {
  static ClassRef ref = {MORVstring("_Keyboard", kEncodingASCII), nullptr};
  return &ref;
}

// -1 asks for the menu shortcut key (Control), -2 for the alternate one (Shift).
uint16_t ModifierMask(int32_t mask) {
  // The negative requests are picked out before the cast, which would turn -1 into 0xFFFF, a mask
  // of every bit.
  if (mask == -1) return kModifierControl;
  if (mask == -2) return kModifierShift;
  return static_cast<uint16_t>(mask);
}

bool AsyncDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

}  // namespace

QV_EXPORT RuntimeObject* getKeyboardObject() {
  // The class must resolve before an object can be made of it; otherwise the answer is null.
  if (!QV_CHECK_TEXT(ResolveClassRef(KeyboardClassRef()), "defn")) return nullptr;
  return ClassRefNewObject(KeyboardClassRef());
}

QV_EXPORT uint8_t modifierKeyGetter(RuntimeObject*, int32_t mask) {
  // A mask of several bits is answered with true as soon as one of them is set.
  return (ModifierMask(mask) & ModifierState()) != 0;
}

// One modifier at a time.
QV_EXPORT uint8_t asyncModifierKeyGetter(RuntimeObject*, int32_t mask) {
  switch (ModifierMask(mask)) {
    // Windows has no virtual key for both Windows keys together, so each side is asked. A mask
    // combining modifiers matches no case and gives 0.
    case kModifierWindows: return AsyncDown(VK_LWIN) || AsyncDown(VK_RWIN);
    case kModifierShift: return AsyncDown(VK_SHIFT);
    case kModifierAlt: return AsyncDown(VK_MENU);
    case kModifierControl: return AsyncDown(VK_CONTROL);
    default: return 0;
  }
}

QV_EXPORT uint8_t menuModifierKeyGetter(uint8_t async) {
  // Control is the menu shortcut key, read live or from the recorded state as the caller chooses.
  return async ? AsyncDown(VK_CONTROL) : (ModifierState() & kModifierControl) != 0;
}

QV_EXPORT uint8_t alternateMenuShortcutKeyGetter(uint8_t async) {
  return async ? AsyncDown(VK_SHIFT) : (ModifierState() & kModifierShift) != 0;
}

QV_EXPORT uint8_t keyboardAsyncKeyDown(RuntimeObject*, int32_t code) {
  if (code < 0) {
    RaiseOutOfBoundsException();
    return 0;
  }
  int32_t vk = KeyCodeToVirtualKey(code);
  // Both "no key" values, 0 and -1, fail the first test and never reach the system.
  return vk > 0 && AsyncDown(static_cast<int16_t>(vk));
}

QV_EXPORT StringRecord* keyboardKeyName(RuntimeObject*, int32_t code) {
  if (const char* name = KeyCodeName(code)) return MORVstring(name, kEncodingASCII).Detach();
  UINT scan = MapVirtualKeyA(static_cast<UINT>(static_cast<int16_t>(KeyCodeToVirtualKey(code))), MAPVK_VK_TO_VSC);
  wchar_t name[64] = L"";
  // The call expects the scan code from bit 16 up, as in a key message's lParam: 0x1E is passed as
  // 0x1E0000. When the system has no name the length is 0 and the text stays empty.
  int length = GetKeyNameTextW(static_cast<LONG>(scan << 16), name, 64);
  MORVstring text;
  if (length > 0) text.AssignUtf16(reinterpret_cast<const uint16_t*>(name), static_cast<uint32_t>(length));
  return StringToUtf8(text).Detach();
}
