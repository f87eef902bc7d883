#include "app/menus/TranslateShortcutKeys.h"

// No shortcuts are registered until menus and controls land.
bool TranslateShortcutKeys(MSG*) { return false; }
