#pragma once
// Text panes and the edit controls' menus read the clipboard's text through this header.
#include "strings/classic/StringRecord.h"

// The clipboard's text (UTF-16 text preferred), read through a Clipboard
// object made for the call and released at once; empty when the program has
// no Clipboard class or the clipboard holds no text.
MORVstring ClipboardText();
bool ClipboardHoldsText();
