/*
 * Turns virtual keys into the framework's key codes and finds the mnemonic in a caption. The
 * translation tries fixed ranges and a fixed table first, then searches the current keyboard
 * layout for a character typed by that key, and falls back to the virtual key itself. The order of
 * these steps decides the result.
 */
#include "app/keyboard/KeyTranslation.h"

#include <windows.h>

#include <cctype>

namespace {

struct KeyCode {
  uint32_t virtualKey;
  int32_t code;
};

// Consulted before the layout, so these keys give the same code on every layout; the keypad's
// decimal key is always 46, the point.
const KeyCode kFixedKeys[] = {
    {VK_PRIOR, 11}, {VK_NEXT, 12},     {VK_END, 4},       {VK_HOME, 1},     {VK_LEFT, 28},
    {VK_UP, 30},    {VK_RIGHT, 29},    {VK_DOWN, 31},     {VK_INSERT, 5},   {VK_DELETE, 127},
    {VK_MULTIPLY, 42}, {VK_ADD, 43},   {VK_SUBTRACT, 45}, {VK_DECIMAL, 46}, {VK_DIVIDE, 47},
    {kKeypadReturnKey, 3},
};

bool KeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

bool IsNavigationKey(uint32_t vk) {
  return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || (vk >= VK_PRIOR && vk <= VK_DOWN) ||
         vk == VK_INSERT || vk == VK_DELETE || (vk >= VK_F1 && vk <= VK_F24) || vk == kKeypadReturnKey;
}

bool IsMediaKey(uint32_t vk) { return vk >= VK_BROWSER_BACK && vk <= VK_LAUNCH_APP2; }

int32_t VirtualKeyToKeyCode(uint32_t vk, bool shifted) {
  // F1 (112) gives 200 and F24 (135) gives 223.
  if (vk >= VK_F1 && vk <= VK_F24) return static_cast<int32_t>(vk + 88);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int32_t>('0' + vk - VK_NUMPAD0);
  bool control = KeyDown(VK_CONTROL), alt = KeyDown(VK_MENU), shift = KeyDown(VK_SHIFT);
  // With Control, Alt or Shift held, a media key goes on to the lookups below.
  if (!control && !alt && !shift && IsMediaKey(vk)) return static_cast<int32_t>(vk);
  for (const KeyCode& key : kFixedKeys)
    if (key.virtualKey == vk) return key.code;
  // Windows reports AltGr as Control and Alt together.
  bool altGr = control && alt;
  // Caps Lock reverses Shift for letters: key 65 gives 97 ("a") when shifted and 65 ("A") when
  // not.
  if ((GetKeyState(VK_CAPITAL) & 1) && vk >= 'A' && vk <= 'Z') return static_cast<int32_t>(shifted ? vk + 32 : vk);
  if (vk > 31)
    for (int32_t c = 32; c <= 255; ++c) {
      SHORT scan = VkKeyScanA(static_cast<CHAR>(c));
      // The low byte is the key, the high byte the modifiers: 1 Shift, 2 Control, 4 Alt. On a US
      // layout "A" scans as 0x0141, so key 0x41 matches it only when shifted; unshifted, the
      // search runs on to "a".
      if (scan == -1 || LOBYTE(scan) != vk) continue;
      bool needsShift = (HIBYTE(scan) & 1) != 0, needsControlOrAlt = (HIBYTE(scan) & 6) != 0;
      if (needsShift == shifted && needsControlOrAlt == altGr) return c;
    }
  if (vk >= VK_OEM_PLUS && vk <= VK_OEM_PERIOD) return "+,-."[vk - VK_OEM_PLUS];
  return static_cast<int32_t>(vk);
}

char MnemonicKey(MORVstring caption) {
  const uint8_t* text = caption.DataPtr();
  uint32_t length = caption.ByteLength();
  char key = 0;
  for (uint32_t i = 0; i + 1 < length; ++i) {
    if (text[i] != '&') continue;
    // A doubled "&" stands for the character itself, so both are skipped: "A && &B" gives "B".
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    key = static_cast<char>(std::toupper(text[i + 1]));
  }
  return key;
}
