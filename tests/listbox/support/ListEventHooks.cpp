/*
 * Logs the list's events as text and lets a test act on them or choose their answers. The handlers
 * set on the Listbox test class share gHooks: they add a line, then call a hook if one is set or
 * return a flag. ResetEventHooks must run first, since it installs them.
 */
#include "listbox/support/ListEventHooks.h"

#include "listbox/support/ListboxTestSupport.h"
#include "support/ViewClasses.h"

namespace {

ListEventHooks gHooks;

void Log(const std::string& line) { gHooks.log.push_back(line); }
std::string Pair(int32_t a, int32_t b) { return std::to_string(a) + "," + std::to_string(b); }

// The line is logged before the hook runs, so events the hook causes appear after it.
void OnExpandRow(RuntimeObject* list, int32_t row) {
  Log("ExpandRow " + std::to_string(row));
  if (gHooks.expandRow) gHooks.expandRow(list, row);
}
void OnCollapseRow(RuntimeObject* list, int32_t row) {
  Log("CollapseRow " + std::to_string(row));
  if (gHooks.collapseRow) gHooks.collapseRow(list, row);
}
void OnCellAction(RuntimeObject*, int32_t row, int32_t column) { Log("CellAction " + Pair(row, column)); }
uint8_t OnCellClick(RuntimeObject*, int32_t row, int32_t column, int32_t x, int32_t y) {
  Log("CellClick " + Pair(row, column) + " " + Pair(x, y));
  return gHooks.cellClickTaken;
}
uint8_t OnMouseDown(RuntimeObject* list, int32_t x, int32_t y) {
  Log("MouseDown " + Pair(x, y));
  // Runs before mouseDownTaken is read, so the hook can still change the answer.
  if (gHooks.mouseDown) gHooks.mouseDown(list);
  return gHooks.mouseDownTaken;
}
void OnMouseDrag(RuntimeObject*, int32_t x, int32_t y) { Log("MouseDrag " + Pair(x, y)); }
void OnMouseUp(RuntimeObject*, int32_t x, int32_t y) { Log("MouseUp " + Pair(x, y)); }
void OnGotFocus(RuntimeObject*) { Log("GotFocus"); }
void OnLostFocus(RuntimeObject*) { Log("LostFocus"); }

void Install() {
  RuntimeClass* cls = TheListClasses().listbox;
  // The cast drops the signature, so the compiler accepts a handler whose parameters do not fit
  // its event.
  auto set = [cls](const char* event, auto function) { SetTestHandler(cls, event, reinterpret_cast<void*>(function)); };
  set("ExpandRow", OnExpandRow);
  set("CollapseRow", OnCollapseRow);
  set("CellAction", OnCellAction);
  set("CellClick", OnCellClick);
  set("MouseDown", OnMouseDown);
  set("MouseDrag", OnMouseDrag);
  set("MouseUp", OnMouseUp);
  set("GotFocus", OnGotFocus);
  set("LostFocus", OnLostFocus);
}

}  // namespace

ListEventHooks& EventHooks() { return gHooks; }

void ResetEventHooks() {
  static bool installed = (Install(), true);
  (void)installed;
  // Assigned in place, so references from EventHooks stay valid.
  gHooks = ListEventHooks();
}
