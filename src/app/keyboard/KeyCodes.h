#pragma once
// The Keyboard object translates the language's key codes through this header.
#include <cstdint>

// Codes 0 to 127 are the classic key codes; a larger code carries the
// virtual key plus one in its high 16 bits. 0 and -1 mean no key.
int32_t KeyCodeToVirtualKey(int32_t code);
// The fixed ASCII name of a code, or nil when the system names it.
const char* KeyCodeName(int32_t code);
