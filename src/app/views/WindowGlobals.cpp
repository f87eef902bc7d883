#include "app/loop/Focus.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowObject.h"
#include "app/windows/ViewPanes.h"
#include "app/windows/WindowList.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"

// The globals that find windows and controls for compiled code, and the
// view-pane services of the main loop and the quit sequence.

namespace {

struct OpenWindowWalk {
  int32_t wanted;  // -1: count only
  int32_t seen = 0;
  RuntimeObject* found = nullptr;
};

bool VisitOpenWindow(WindowPane* pane, void* data) {
  auto* walk = static_cast<OpenWindowWalk*>(data);
  auto* view = pane->HasWindowObject() ? static_cast<RunViewWindowPane*>(pane) : nullptr;
  if (!view || view->Closing() || !view->WindowObject()) return true;
  if (walk->seen++ == walk->wanted) {
    walk->found = view->WindowObject();
    return false;
  }
  return true;
}

RuntimeObject* ControlNamed(RuntimeObject* window, const MORVstring& key) {
  WindowFields* fields = WindowFieldsOf(window);
  uint32_t value;
  if (!fields || !fields->controls || !fields->controls->Lookup(key, &value)) return nullptr;
  return reinterpret_cast<RuntimeObject*>(value);
}

struct QuitWalk {
  bool agree = true;
};

bool AskToQuit(WindowPane* pane, void* data) {
  if (!pane->HasWindowObject()) return true;
  RuntimeObject* window = static_cast<RunViewWindowPane*>(pane)->WindowObject();
  if (!window || FireWindowCancelClose(window, true)) {
    static_cast<QuitWalk*>(data)->agree = false;
    return false;
  }
  return true;
}

bool CloseForQuit(WindowPane* pane, void*) {
  if (!pane->HasWindowObject()) return true;
  RuntimeObject* window = static_cast<RunViewWindowPane*>(pane)->WindowObject();
  return window && !CloseViewWindow(window, true);
}

}  // namespace

QV_EXPORT int32_t getWindowCount() {
  OpenWindowWalk walk = {-1};
  VisitWindowPanes(VisitOpenWindow, &walk);
  return walk.seen;
}

QV_EXPORT RuntimeObject* getWindow(int32_t index) {
  if (index < 0) return nullptr;
  OpenWindowWalk walk = {index};
  VisitWindowPanes(VisitOpenWindow, &walk);
  RuntimeLockObject(walk.found);
  return walk.found;
}

QV_EXPORT RuntimeObject* RuntimeControlFetch(RuntimeObject* window, StringRecord* name) {
  return ControlNamed(window, MORVstring(name));
}

QV_EXPORT RuntimeObject* RuntimeControlReference(RuntimeObject* window, StringRecord* name) {
  RuntimeObject* control = ControlNamed(window, MORVstring(name));
  RuntimeLockObject(control);
  return control;
}

QV_EXPORT RuntimeObject* RuntimeControlArrayItemReference(RuntimeObject* window, StringRecord* name,
                                                          int32_t index) {
  RuntimeObject* control = ControlNamed(window, ControlArrayKey(MORVstring(name), index));
  RuntimeLockObject(control);
  return control;
}

QV_EXPORT HWND WindowToWindowPtr(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return nullptr;
  if (fields->pane) return fields->pane->Window();
  SubPane* host = ControlPane(fields->hostControl);
  return host ? host->GetNativeHandle() : nullptr;
}

QV_EXPORT void formSetFocus(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  if (fields->pane) {
    FocusPane(fields->pane);
    ::SetFocus(fields->pane->Window());
  } else if (fields->hostControl) {
    RuntimeSetFocus(fields->hostControl);
  }
}

bool AnyOpenViewPane() { return ViewPaneListHead() != nullptr; }

void CloseAllViewWindows() {
  for (RunViewWindowPane* head = ViewPaneListHead(); head;) {
    head->Close();
    RunViewWindowPane* next = ViewPaneListHead();
    if (next == head) break;
    head = next;
  }
}

bool WindowsAgreeToQuit() {
  QuitWalk walk;
  VisitWindowPanes(AskToQuit, &walk);
  return walk.agree;
}

void CloseWindowsForQuit() { VisitWindowPanes(CloseForQuit, nullptr); }

QV_EXPORT RuntimeObject* getControlWindow(RuntimeObject* control) {
  if (!control || !ClassRefIsa(control, ControlClassRef())) return nullptr;
  RuntimeObject* window = ControlFieldsOf(control)->window;
  return window ? TopLevelWindowOf(window) : nullptr;
}
