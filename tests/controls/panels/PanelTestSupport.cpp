/*
 * Opens a window with one panel and canvases on its pages, then reports what is visible and what
 * was logged. The createControls hook receives only the window, so the PanelWindow constructor
 * leaves its arguments in gPending for CreatePanelControls to read, and removes the hook once the
 * window is open and its queue delivered.
 */
#include "controls/panels/PanelTestSupport.h"

#include "controls/control/Control.h"

namespace {

struct Pending {
  RuntimeClass* panelClass;
  std::vector<PageChild> children;
  void (*prepare)(RuntimeObject* panel);
} gPending;

// Gives up the caller's reference after adding, so a caller that goes on using the control must
// hold another one.
void AddNamed(RuntimeObject* window, const char* name, RuntimeObject* control) {
  WindowAddControl(window, Text(name).Record(), control);
  RuntimeUnlockObject(control);
}

void CreatePanelControls(RuntimeObject* window) {
  RuntimeObject* panel = NewTestControl(gPending.panelClass, "Panel", 10, 10, 200, 150);
  if (gPending.prepare) gPending.prepare(panel);
  // Keeps the panel alive for the parent links set below, since AddNamed releases the creation
  // reference; the unlock at the end balances this.
  RuntimeLockObject(panel);
  AddNamed(window, "Panel", panel);
  int32_t left = 20;
  for (const PageChild& child : gPending.children) {
    RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, child.name, left, 60, 30, 30);
    ControlFieldsOf(canvas)->parent = panel;
    ControlFieldsOf(canvas)->panelIndex = child.page;
    AddNamed(window, child.name, canvas);
    left += 40;
  }
  RuntimeUnlockObject(panel);
}

}  // namespace

PanelWindow::PanelWindow(RuntimeClass* panelClass, std::vector<PageChild> children,
                         void (*prepare)(RuntimeObject* panel))
    : children_(children) {
  gPending = {panelClass, children, prepare};
  Script().createControls = CreatePanelControls;
  window_ = NewTestWindow("Panels", 100, 100, 300, 220);
  ApplyAllPendingBounds();
  DeliverQueued();
  Script().createControls = nullptr;
}

PanelWindow::~PanelWindow() {
  RuntimeCloseWindow(window_);
  RuntimeUnlockObject(window_);
}

RuntimeObject* PanelWindow::Control(const char* name) const {
  return RuntimeControlFetch(window_, Text(name).Record());
}

std::string PanelWindow::Shown() const {
  std::string shown;
  for (const PageChild& child : children_) {
    RuntimeObject* canvas = Control(child.name);
    SubPane* pane = canvas ? ControlPane(canvas) : nullptr;
    // IsWindowVisible also takes the parent windows into account, so a canvas on a hidden panel
    // does not count.
    if (pane && pane->IsVisible() && IsWindowVisible(pane->Window())) shown += child.name;
  }
  return shown;
}

std::string TakeLog() {
  std::string text;
  for (const std::string& line : TakeLogLines())
    if (!IsFocusMove(line)) text += line + "\n";
  return text;
}
