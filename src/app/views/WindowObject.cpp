#include "app/views/WindowObject.h"

#include "app/AppState.h"
#include "app/startup/ExceptionGuard.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowControls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPlacement.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Assert.h"

namespace {

struct FrameRow {
  int32_t paneFrameType;
  int32_t defaultPlacement;
};

// Window frames as window-pane frame types, with the placement used when
// the window asks for none.
constexpr FrameRow kFrames[] = {{8, 4}, {3, 2}, {2, 2}, {1, 0},  {4, 2},  {5, 2},
                                {6, 4}, {9, 0}, {10, 1}, {11, 4}, {12, 0}, {13, 1}};
constexpr int32_t kFrameCount = sizeof kFrames / sizeof kFrames[0];

// Once, when a window is made: each tab and page panel among the window's
// controls passes its visibility to its pages, so each starts on its page.
void RefreshNestedPanelVisibility(RuntimeObject* window) {
  for (RuntimeObject* object : MapObjects(window)) {
    SubPane* pane = IsControl(object) ? ControlPane(object) : nullptr;
    if (pane && (pane->IsPagePanel() || pane->IsTabPanel())) pane->SetParentVisible(pane->IsVisible());
  }
}

FrameRow FrameOf(int32_t frame) {
  if (frame >= 0 && frame < kFrameCount) return kFrames[frame];
  AssertFailedFormat(__FILE__, __LINE__, "0", "", "Unknown frame type %d", frame);
  return {8, 0};
}

// Open runs through the application's exception guard until the main loop
// runs, which guards every iteration itself; without an application there
// is no guard.
RuntimeObject* gOpeningWindow = nullptr;
void FireOpeningWindowOpen() { FireWindowEvent(gOpeningWindow, WindowEvent::Open); }

void FireWindowOpen(RuntimeObject* window) {
  if (InsideRuntimeRun() || !ApplicationObject()) {
    FireWindowEvent(window, WindowEvent::Open);
    return;
  }
  RuntimeObject* outer = gOpeningWindow;
  gOpeningWindow = window;
  CallWithExceptionHandling(FireOpeningWindowOpen);
  gOpeningWindow = outer;
}


void AppendMapObjects(RuntimeObject* window, std::vector<RuntimeObject*>* objects) {
  StringMap* map = WindowFieldsOf(window)->controls;
  if (!map) return;
  for (const StringMapEntry* entry = map->First(); entry; entry = entry->nextInOrder)
    objects->push_back(reinterpret_cast<RuntimeObject*>(entry->value));
}

// The template windows of the hosts in the window's map.
std::vector<RuntimeObject*> EmbeddedTemplates(RuntimeObject* window) {
  std::vector<RuntimeObject*> objects, templates;
  AppendMapObjects(window, &objects);
  for (RuntimeObject* object : objects)
    if (IsEmbeddedWindowControl(object) && CanvasFieldsOf(object)->templateWindow)
      templates.push_back(CanvasFieldsOf(object)->templateWindow);
  return templates;
}

bool WindowIsVisible(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields->pane ? fields->pane->ShouldBeOnScreen() : fields->visible != 0;
}

}  // namespace

void ReapplyHostState(RuntimeObject* container) {
  RuntimeObject* host = WindowFieldsOf(container)->hostControl;
  SubPane* pane = ControlPane(host);
  if (!pane) return;
  ControlFields* fields = ControlFieldsOf(host);
  int32_t enable = fields->enabled ? kNoticeEnable : kNoticeDisable;
  int32_t show = fields->visible ? kNoticeShow : kNoticeHide;
  pane->Notify(enable);
  NotifyChildControls(host, enable);
  pane->Notify(show);
  NotifyChildControls(host, show);
  pane->SetBoundsAndLayout(fields->bounds, false);
}

std::vector<RuntimeObject*> MapObjects(RuntimeObject* window) {
  std::vector<RuntimeObject*> objects;
  AppendMapObjects(window, &objects);
  return objects;
}

RunViewWindowPane* OpenPaneOf(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields ? fields->pane : nullptr;
}

RuntimeObject* FrontWindowObject() {
  WindowPane* front = FrontWindowPane();
  return front && front->HasWindowObject() ? static_cast<RunViewWindowPane*>(front)->WindowObject() : nullptr;
}

RuntimeObject* TopLevelWindowOf(RuntimeObject* window) {
  while (WindowFields* fields = WindowFieldsOf(window)) {
    if (!fields->containingWindow) return window;
    window = fields->containingWindow;
  }
  return window;
}

void CreateStandAloneWindow(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  fields->windowLevel = 1;
  FrameRow frame = FrameOf(fields->frame);
  PlaceNewWindow(&fields->bounds, fields->placement ? fields->placement : frame.defaultPlacement,
                 frame.paneFrameType);
  fields->openBounds = fields->savedBounds = fields->bounds;
  RunViewWindowPane::Build(window, frame.paneFrameType);
  RefreshNestedPanelVisibility(window);
  if (IsContainerControl(window)) FireWindowOpenEvents(window);
}

void FireWindowOpenEvents(RuntimeObject* window) {
  std::vector<RuntimeObject*> objects;
  AppendMapObjects(window, &objects);
  for (RuntimeObject* object : objects) {
    if (IsContainerControl(object)) {
      FireWindowOpenEvents(object);
      ReapplyHostState(object);
    } else if (IsControl(object)) {
      FireControlEvent(object, ControlEvent::Open);
    }
  }
  FireWindowOpen(window);
  WindowFields* fields = WindowFieldsOf(window);
  fields->opened = 1;
  SubPane* pane = fields->pane ? fields->pane : ControlPane(fields->hostControl);
  if (pane) pane->Opened();
}

bool FireWindowCancelClose(RuntimeObject* window, bool appQuitting) {
  return AskHandlerExactly(WindowEventHandler(window, WindowEvent::CancelClose), window,
                           static_cast<uint8_t>(appQuitting));
}

bool CloseViewWindow(RuntimeObject* window, bool force) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return false;
  SubPane* pane = fields->pane ? fields->pane : ControlPane(fields->hostControl);
  if (!pane) return false;
  pane->Lock();
  if (!force) {
    std::vector<RuntimeObject*> windows;
    CollectEmbeddedWindows(window, &windows);
    for (size_t i = windows.size(); i-- > 0;) {
      SubPane* open = OpenPaneOf(windows[i]) ? OpenPaneOf(windows[i]) : ControlPane(WindowFieldsOf(windows[i])->hostControl);
      if (open && !open->Closing() && FireWindowCancelClose(windows[i], false)) {
        pane->Release();
        return true;
      }
    }
  }
  RuntimeLockObject(window);
  if (!pane->Release()) {
    if (fields->pane) {
      fields->pane->Close();
    } else if (RuntimeObject* host = fields->hostControl) {
      ControlClose(host);
    }
  }
  fields->pane = nullptr;
  fields->hostControl = nullptr;
  RuntimeUnlockObject(window);
  return false;
}

void CollectEmbeddedWindows(RuntimeObject* window, std::vector<RuntimeObject*>* windows) {
  windows->push_back(window);
  for (RuntimeObject* inner : EmbeddedTemplates(window)) CollectEmbeddedWindows(inner, windows);
}

void CollectVisibleWindows(RuntimeObject* window, std::vector<RuntimeObject*>* windows) {
  if (WindowIsVisible(window)) windows->push_back(window);
  for (RuntimeObject* inner : EmbeddedTemplates(window))
    if (WindowFieldsOf(inner)->windowLevel) CollectVisibleWindows(inner, windows);
}

void CollectWindowObjects(RuntimeObject* window, std::vector<RuntimeObject*>* objects) {
  std::vector<RuntimeObject*> windows;
  CollectEmbeddedWindows(window, &windows);
  for (size_t i = windows.size(); i-- > 0;) AppendMapObjects(windows[i], objects);
}

void CollectWindowControls(RuntimeObject* window, std::vector<RuntimeObject*>* controls) {
  std::vector<RuntimeObject*> objects;
  CollectWindowObjects(window, &objects);
  for (RuntimeObject* object : objects)
    if (IsControl(object)) controls->push_back(object);
}

bool HostPaneIsVisible(RuntimeObject* container) {
  SubPane* pane = ControlPane(WindowFieldsOf(container)->hostControl);
  QV_CHECK_TEXT(pane, "pane");
  return pane && pane->IsVisible();
}

QV_EXPORT void RuntimeCreateWindow(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->pendingWidthSet = fields->pendingHeightSet = 0;
  bool container = IsContainerControl(window);
  if (container)
    MakeContainerHost(window);
  else
    RecordImplicitInstance(window);
  FireWindowEvent(window, WindowEvent::Layout);
  fields->controls = new StringMap;
  fields->menuHandlers = new StringMap;
  if (!container) {
    CreateStandAloneWindow(window);
    return;
  }
  fields->bounds = MakeRect16(0, 0, fields->bounds.Height(), fields->bounds.Width());
  ControlFieldsOf(fields->hostControl)->bounds = fields->bounds;
  FireWindowEvent(window, WindowEvent::CreateControls);
  fields->controlsCreated = 1;
}

QV_EXPORT void WindowDefaultConstructor(RuntimeObject* window) {
  if (window && !IsContainerControl(window)) FireWindowOpenEvents(window);
}

QV_EXPORT void RuntimeViewDestructor(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  RuntimeUnlockObject(fields->ownedB);
  if (StringMap* map = fields->controls) {
    for (const StringMapEntry* entry = map->First(); entry; entry = entry->nextInOrder) {
      auto* object = reinterpret_cast<RuntimeObject*>(entry->value);
      if (IsControl(object) && ControlFieldsOf(object)->window == window)
        ControlFieldsOf(object)->window = nullptr;
    }
  }
  delete fields->controls;
  delete fields->menuHandlers;
  fields->controls = fields->menuHandlers = nullptr;
  StringRelease(fields->title);
  StringRelease(fields->initialParentName);
  fields->title = fields->initialParentName = nullptr;
  for (RuntimeObject** owned : {&fields->graphics, &fields->backdrop, &fields->mouseCursor, &fields->ownedA}) {
    RuntimeObject* object = *owned;
    *owned = nullptr;
    RuntimeUnlockObject(object);
  }
}

QV_EXPORT void RuntimeCloseWindow(RuntimeObject* window) { CloseViewWindow(window, false); }
