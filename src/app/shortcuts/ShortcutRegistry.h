#pragma once
// Menu items, buttons, tabs, plugin controls and labels register their shortcut keys through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

enum ShortcutKind : uint16_t {
  kShortcutMenuItem = 0,  // target: command id; extra: the menu holding it
  kShortcutButton = 1,    // target: the native control window
  kShortcutTab = 2,       // target: the tab control; the tab index in the high 16 bits
  kShortcutPlugin = 3,    // target: the plugin control object
  kShortcutLabel = 4,     // target: the label pane
};

// One registration; the registry is a list, newest first, that owns its texts.
struct ShortcutEntry {
  ShortcutEntry* next;
  uint32_t target;
  uint32_t extra;
  uint32_t kind;
  MORVstring keyText;
};
ShortcutEntry* ShortcutListHead();

// Replaces the target's entry of that kind and extra.
void AddShortcut(uint32_t kind, uint32_t target, uint32_t extra, MORVstring text);
// Removes the first entry with all three equal.
void RemoveShortcut(uint32_t kind, uint32_t target, uint32_t extra);
// Menu items: the menu's canonical text; other kinds: "Alt+" and the last
// field of the "-"-separated text (an internal error without an "Alt" field).
MORVstring CanonicalShortcutText(uint16_t kind, MORVstring text);
// The text of a key press: "Ctrl+", "Shift+", "Alt+" as held, then the key's name.
MORVstring ShortcutKeyText(uint16_t modifiers, uint32_t virtualKey);
