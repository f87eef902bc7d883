#include "controls/native/Win32Control.h"

#include "app/windows/WindowTestSupport.h"

#include <commctrl.h>

namespace {

// A native control that records the notifications reflected to it.
class RecordingControl : public Win32Control {
 public:
  RecordingControl(SubPane* parent, const char* windowClass, uint32_t style)
      : Win32Control(parent, false, 0, MORVstring("x", kEncodingASCII), windowClass, style, 0,
                     Point(10, 10), Point(30, 100)) {}
  std::vector<std::string> log;
  bool OnCommand(uint16_t code, uint16_t id, LPARAM) override {
    log.push_back("command " + std::to_string(code) + " " + std::to_string(id));
    return true;
  }
  bool OnNotify(NMHDR* header, LRESULT* result) override {
    log.push_back("notify " + std::to_string(static_cast<int>(header->code)));
    *result = 7;
    return true;
  }
  void OnHScroll(uint16_t code) override { log.push_back("hscroll " + std::to_string(code)); }
  void OnVScroll(uint16_t code) override { log.push_back("vscroll " + std::to_string(code)); }
  void OnDrawItem(DRAWITEMSTRUCT*) override { log.push_back("draw"); }
};

using Win32ControlTest = WindowTest;

TEST_F(Win32ControlTest, InstancePropertyLeadsBackToTheControl) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* control = new RecordingControl(window.get(), "BUTTON", BS_PUSHBUTTON);
  HWND native = control->Window();
  EXPECT_EQ(ControlOfWindow(native), control);
  EXPECT_EQ(ControlOfWindow(window->Window()), nullptr);
  EXPECT_EQ(ControlOfWindow(nullptr), nullptr);
  control->Close();
  EXPECT_FALSE(IsWindow(native));
}

// Notifications sent to a pane window and to a top-level window reach the
// control they name.
TEST_F(Win32ControlTest, ParentNotificationsAreReflected) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* host = new TestPane(window.get(), ContentRect(0, 0, 150, 100), kPaneClass);
  auto* control = new RecordingControl(host, "SCROLLBAR", SBS_HORZ);
  HWND native = control->Window();
  EXPECT_EQ(GetParent(native), host->Window());
  for (HWND parent : {host->Window(), window->Window()}) {
    control->log.clear();
    EXPECT_EQ(SendMessageW(parent, WM_COMMAND, MAKEWPARAM(12, BN_CLICKED), reinterpret_cast<LPARAM>(native)), 0);
    NMHDR header = {native, 0, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(SendMessageW(parent, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
    SendMessageW(parent, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(native));
    SendMessageW(parent, WM_VSCROLL, SB_PAGEUP, reinterpret_cast<LPARAM>(native));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = native;
    EXPECT_EQ(SendMessageW(parent, WM_DRAWITEM, 12, reinterpret_cast<LPARAM>(&item)), 1);
    EXPECT_EQ(control->log, (std::vector<std::string>{"command 0 12", "notify -2", "hscroll 1",
                                                      "vscroll 2", "draw"}));
  }
}

TEST_F(Win32ControlTest, MenuCommandsWithoutAMenuAreNotTaken) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  EXPECT_EQ(SendMessageW(window->Window(), WM_COMMAND, MAKEWPARAM(100, 0), 0), 0);
}

}  // namespace
