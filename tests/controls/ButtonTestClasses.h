#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "controls/KindTestClasses.h"
#include "core/objects/RuntimeObject.h"

// The button classes as a compiled program declares them, on the view
// classes' RectControl, and subclasses whose five events log
// "<Name> <Event>" (MouseDown and MouseUp with their point) to ButtonLog()
// and answer through the hooks below. Made once.
struct ButtonClasses {
  RuntimeClass* pushButton;
  RuntimeClass* checkBox;
  RuntimeClass* radioButton;
  RuntimeClass* checkBoxAction;  // "Sys$CheckBoxAction"
  RuntimeClass* radioButtonAction;
  RuntimeClass* logButton;
  RuntimeClass* logCheckBox;
  RuntimeClass* logRadio;
};
const ButtonClasses& TheButtonClasses();

struct ButtonHooks {
  std::vector<std::string> log;
  std::function<void(RuntimeObject* control)> action;
  std::function<bool(RuntimeObject* control, int32_t x, int32_t y)> mouseDown;
  std::function<bool(RuntimeObject* control, int32_t x, int32_t y)> mouseUp;
};
ButtonHooks& Buttons();
void ResetButtons();
// The view classes, the screen class and fresh script and button logs a
// button test starts from.
void StartButtonTest();
std::string ButtonLogText();

// The wrapper window of a button control's pane (its native: NativeOf).
HWND WrapperOf(RuntimeObject* control);
// A notification as the button sends it to its wrapper, which reflects it.
void SendNotification(RuntimeObject* control, WORD code);
// The key text of a native button's mnemonic entry, or "" for none.
std::string ShortcutOf(HWND native);
