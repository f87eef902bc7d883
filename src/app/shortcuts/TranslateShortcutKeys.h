#pragma once
// The main loop offers every message to the keyboard shortcuts through this header.
#include <windows.h>

// True when a shortcut took the message.
bool TranslateShortcutKeys(MSG* message);
