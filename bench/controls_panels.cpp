#include <benchmark/benchmark.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/panels/PanelFields.h"
#include "controls/panels/TabPanel.h"
#include "controls/toolbars/ToolItems.h"
#include "controls/toolbars/Toolbar.h"
#include "graphics/drawing/GraphicsObject.h"
#include "control_support.h"

// Two roads of the panel and toolbar controls, each against the Windows calls
// at its heart: switching a 5-page tab panel of 40 canvases a page against 40
// ShowWindow calls (the page's controls shown, as the switch does it too),
// and 200 caption changes of an item in a 50-item toolbar, each a rebuild of
// the button with its tooltip pass, against 200 TB_SETBUTTONINFOW calls. The
// window stays hidden.
namespace {

constexpr int32_t kPages = 5, kPerPage = 40, kItems = 50, kChanges = 200;

RuntimeClass* gCanvasClass;
RuntimeClass* gTabPanelClass;
RuntimeClass* gToolbarClass;
RuntimeClass* gButtonClass;
RuntimeObject* gPanel;
RuntimeObject* gToolbar;
std::vector<RuntimeObject*> gControls;

void Layout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 650, 850); }

RuntimeObject* Add(RuntimeObject* window, RuntimeClass* cls, const std::string& name, Rect16 bounds,
                   RuntimeObject* parent = nullptr) {
  RuntimeObject* control = RuntimeNewObject(cls);
  ControlFields* fields = ControlFieldsOf(control);
  fields->bounds = bounds;
  fields->visible = fields->enabled = 1;
  fields->parent = parent;
  WindowAddControl(window, MORVstring(name.c_str(), kEncodingASCII).Record(), control);
  gControls.push_back(control);
  return control;
}

void CreateControls(RuntimeObject* window) {
  gToolbar = Add(window, gToolbarClass, "Bar", MakeRect16(0, 0, 0, 800));
  gPanel = Add(window, gTabPanelClass, "Tabs", MakeRect16(0, 0, 560, 800));
  TabPanelTabDefinitionSetter(gPanel, 0, MORVstring("A\rB\rC\rD\rE", kEncodingASCII).Record());
  for (int32_t page = 1; page <= kPages; ++page)
    for (int32_t i = 0; i < kPerPage; ++i) {
      int16_t top = static_cast<int16_t>(30 + (i / 8) * 40), left = static_cast<int16_t>(10 + (i % 8) * 90);
      RuntimeObject* canvas = Add(window, gCanvasClass, "C" + std::to_string(page) + "_" + std::to_string(i),
                                  MakeRect16(top, left, top + 30, left + 80), gPanel);
      ControlFieldsOf(canvas)->panelIndex = page;
    }
}

RuntimeClass* WindowClass() {
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove"}, control->size);
    gCanvasClass = MakeBenchClass("Canvas", rect, {"Paint"}, control->size + sizeof(CanvasFields));
    gCanvasClass->initializer = RuntimeCanvasInitializer;
    gCanvasClass->destructor = RuntimeCanvasDestructor;
    SetBenchHandler(gCanvasClass, "CreatePane", reinterpret_cast<void*>(CanvasCreatePane));
    RuntimeClass* page = MakeBenchClass("PagePanel", rect, {"Change"}, control->size + sizeof(PagePanelFields));
    gTabPanelClass = MakeBenchClass("TabPanel", page, {}, control->size + sizeof(TabPanelFields));
    gTabPanelClass->destructor = tabPanelDestructor;
    SetBenchHandler(gTabPanelClass, "CreatePane", reinterpret_cast<void*>(TabPanelCreatePane));
    gToolbarClass = MakeBenchClass("Toolbar", rect, {"Action", "DropDownMenuAction"},
                                   control->size + sizeof(ToolbarFields));
    gToolbarClass->initializer = ToolbarInitializer;
    gToolbarClass->finalizer = ToolbarFinalizer;
    SetBenchHandler(gToolbarClass, "CreatePane", reinterpret_cast<void*>(ToolbarCreatePane));
    RuntimeClass* item = MakeBenchClass("ToolItem", nullptr, {}, header + sizeof(ToolItemFields));
    item->initializer = ToolItemInitializer;
    item->finalizer = ToolItemFinalizer;
    gButtonClass = MakeBenchClass("ToolButton", item, {}, item->size);
    return MakeBenchWindowClass(base, Layout, CreateControls);
  }();
  return window;
}

struct OpenWindow {
  OpenWindow() {
    window = RuntimeNewObject(WindowClass());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
    for (int32_t i = 0; i < kItems; ++i) {
      RuntimeObject* item = RuntimeNewObject(gButtonClass);
      std::string caption = "Item " + std::to_string(i);
      ToolItemCaptionSetter(item, MORVstring(caption.c_str(), kEncodingASCII).Record());
      ToolItemHelpTagSetter(item, MORVstring("Tip", kEncodingASCII).Record());
      ToolbarAppendItem(gToolbar, item);
      items.push_back(item);
    }
  }
  ~OpenWindow() {
    RuntimeCloseWindow(window);
    for (RuntimeObject* item : items) RuntimeUnlockObject(item);
    for (RuntimeObject* control : gControls) RuntimeUnlockObject(control);
    gControls.clear();
    RuntimeUnlockObject(window);
  }
  HWND Handle(int32_t page, int32_t i) {
    std::string name = "C" + std::to_string(page) + "_" + std::to_string(i);
    RuntimeObject* control = RuntimeControlFetch(window, MORVstring(name.c_str(), kEncodingASCII).Record());
    HWND handle = ControlPane(control)->Window();
    RuntimeUnlockObject(control);
    return handle;
  }
  RuntimeObject* window;
  std::vector<RuntimeObject*> items;
};

void BM_ShowFortyWindowsBaseline(benchmark::State& state) {
  OpenWindow open;
  std::vector<HWND> windows;
  for (int32_t i = 0; i < kPerPage; ++i) windows.push_back(open.Handle(1, i));
  // Every run hides or shows all forty, so each call changes a window, as
  // the switch's calls do.
  int32_t round = 0;
  for (auto _ : state) {
    int command = ++round % 2 ? SW_HIDE : SW_SHOW;
    for (HWND window : windows) ShowWindow(window, command);
  }
}
// Most of a window's showing is the server's and the display's work, which
// the process's CPU clock does not see.
BENCHMARK(BM_ShowFortyWindowsBaseline)->UseRealTime();

void BM_SwitchATabPanelPage(benchmark::State& state) {
  OpenWindow open;
  int32_t value = 0;
  for (auto _ : state) tabPanelValueSetter(gPanel, 0, value = (value + 1) % kPages);
}
BENCHMARK(BM_SwitchATabPanelPage)->UseRealTime();

void BM_TwoHundredButtonInfoCallsBaseline(benchmark::State& state) {
  OpenWindow open;
  HWND bar = ControlPane(gToolbar)->Window();
  int32_t id = ToolItemImpOf(open.items[kItems / 2])->Id();
  std::wstring captions[2] = {L"Changed", L"Again"};
  for (auto _ : state)
    for (int32_t i = 0; i < kChanges; ++i) {
      TBBUTTONINFOW info = {};
      info.cbSize = sizeof info;
      info.dwMask = TBIF_TEXT;
      info.pszText = captions[i % 2].data();
      SendMessageW(bar, TB_SETBUTTONINFOW, id, reinterpret_cast<LPARAM>(&info));
    }
}
BENCHMARK(BM_TwoHundredButtonInfoCallsBaseline)->Iterations(5);

void BM_TwoHundredToolbarCaptionChanges(benchmark::State& state) {
  OpenWindow open;
  RuntimeObject* item = open.items[kItems / 2];
  MORVstring captions[2] = {MORVstring("Changed", kEncodingASCII), MORVstring("Again", kEncodingASCII)};
  for (auto _ : state)
    for (int32_t i = 0; i < kChanges; ++i) ToolItemCaptionSetter(item, captions[i % 2].Record());
}
BENCHMARK(BM_TwoHundredToolbarCaptionChanges)->Iterations(5);

}  // namespace
