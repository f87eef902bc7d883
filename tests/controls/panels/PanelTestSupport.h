#pragma once
#include <string>
#include <vector>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "controls/ControlKindClasses.h"
#include "support/ViewClasses.h"

// A page that a panel's test puts on it: a scripted canvas of that name.
struct PageChild {
  const char* name;
  int32_t page;  // 1-based
};

// A window holding one panel control named "Panel" at (10, 10), 200 by 150,
// with canvases on its pages; the panel is set up by `prepare` before the
// window makes its pane.
class PanelWindow {
 public:
  PanelWindow(RuntimeClass* panelClass, std::vector<PageChild> children,
              void (*prepare)(RuntimeObject* panel) = nullptr);
  ~PanelWindow();
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  RuntimeObject* Window() const { return window_; }
  RuntimeObject* Panel() const { return Control("Panel"); }
  RuntimeObject* Control(const char* name) const;
  // The names of the page canvases whose panes are visible, in page order.
  std::string Shown() const;

 private:
  RuntimeObject* window_;
  std::vector<PageChild> children_;
};

// The events logged since the last call, one a line, once the display
// delivered what it had queued, without the focus moves that follow the
// front window; the log is then empty.
std::string TakeLog();
