#pragma once
// Window, menu and control code turn virtual keys and caption mnemonics into the framework's keys through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// The virtual key the library gives the keypad's Enter, which Windows sends
// as an extended Return.
constexpr uint32_t kKeypadReturnKey = 0x97;

// Backspace, Tab, Return, the page and arrow keys, Insert, Delete, F1 to F24
// and the keypad's Return: the keys that text and lists take by their codes.
bool IsNavigationKey(uint32_t virtualKey);
// The browser, volume, media and launch keys.
bool IsMediaKey(uint32_t virtualKey);
// The framework's key code of a virtual key.
int32_t VirtualKeyToKeyCode(uint32_t virtualKey, bool shifted);
// The upper-cased character after the caption's last single "&", or 0.
char MnemonicKey(MORVstring caption);
