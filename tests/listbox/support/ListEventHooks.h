#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RuntimeObject;

// The Listbox's folder, mouse, focus and cell events, logged as
// "<event> <arguments>" and answered by the hooks. Installed on the test
// Listbox class before a list's pane is made; cleared by Reset.
struct ListEventHooks {
  std::vector<std::string> log;
  std::function<void(RuntimeObject* list, int32_t row)> expandRow;
  std::function<void(RuntimeObject* list, int32_t row)> collapseRow;
  std::function<void(RuntimeObject* list)> mouseDown;
  bool mouseDownTaken = false;
  bool cellClickTaken = false;
};
ListEventHooks& EventHooks();
// Installs the handlers (once) and clears the log and hooks.
void ResetEventHooks();
