#pragma once
// Window, menu and control code turn virtual keys and caption mnemonics into the framework's keys through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// The framework's key code of a virtual key.
int32_t VirtualKeyToKeyCode(uint32_t virtualKey, bool shifted);
// The upper-cased character after the caption's last single "&", or 0.
char MnemonicKey(MORVstring caption);
