#pragma once
// Framework-drawn and native panes call their controls' mouse handlers with the pane and its parents held through this header.
#include <cstdint>

struct RuntimeObject;
class SubPane;

// A MouseDown handler with (control, x, y), the pane held meanwhile: true
// when the pane or its window closed meanwhile (the pane may then be gone),
// or when the handler took the mouse, which makes the pane the mouse-capture
// pane. False without a handler.
bool AskMouseDownLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y);
// A handler with (control, x, y), the pane held meanwhile; nothing without a
// handler. Nothing of the pane is touched afterwards.
void CallMouseLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y);
