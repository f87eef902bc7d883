#pragma once
// Framework-drawn and native panes call their controls' mouse handlers under a lock of the pane through this header.
#include <cstdint>

struct RuntimeObject;
class SubPane;

// A MouseDown handler with (control, x, y), the pane locked meanwhile: true
// when the release destroyed the pane, or when the handler took the mouse,
// which makes the pane the mouse-capture pane. False without a handler.
bool AskMouseDownLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y);
// A handler with (control, x, y), the pane locked meanwhile; nothing
// without a handler.
void CallMouseLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y);
