#include "controls/native/Win32Control.h"

#include "app/dragdrop/OwnDrag.h"
#include "app/messages/ModifierState.h"
#include "app/windows/WindowTestSupport.h"

#include <commctrl.h>

namespace {

// A native control that records the notifications reflected to it.
class RecordingControl : public Win32Control {
 public:
  RecordingControl(SubPane* parent, const char* windowClass, uint32_t style, bool subclass = false)
      : Win32Control(parent, false, 0, MORVstring("x", kEncodingASCII), windowClass, style, 0, subclass,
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

// A native window class of the test's own whose procedure records what
// reaches it, so the subclassing shows what the native side is asked.
std::vector<std::string> gNativeLog;

LRESULT CALLBACK RecordingNativeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR: gNativeLog.push_back("native setcursor"); break;
    case WM_LBUTTONDOWN:
      gNativeLog.push_back("native press " + std::to_string(LOWORD(lParam)) + "," + std::to_string(HIWORD(lParam)));
      break;
    case WM_MOUSEWHEEL: gNativeLog.push_back("native wheel"); break;
    case WM_DESTROY: gNativeLog.push_back("native destroy"); break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

const char* RecordingNativeClass() {
  static const bool registered = [] {
    WNDCLASSW cls = {};
    cls.style = CS_GLOBALCLASS;
    cls.lpfnWndProc = RecordingNativeProcedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"QVT_RecordingNative";
    return RegisterClassW(&cls) != 0;
  }();
  return registered ? "QVT_RecordingNative" : "";
}

// A pane over the native control that ends the press in a drop.
class DroppingPane : public TestPane {
 public:
  using TestPane::TestPane;
  bool MouseDown(int32_t, int32_t, uint16_t) override {
    SetDropReleased();
    return false;
  }
};

LPARAM ScreenPointOf(HWND window, int32_t x, int32_t y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  return MAKELPARAM(point.x, point.y);
}

// What the subclassed native window answers and what reaches its own
// procedure, one row per case.
TEST_F(Win32ControlTest, SubclassedMessagesPassTheFrameworkFirst) {
  UINT lines = 0;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* control = new RecordingControl(window.get(), RecordingNativeClass(), 0, true);
  HWND native = control->Window();
  ASSERT_TRUE(control->Subclassed());
  LPARAM inside = ScreenPointOf(native, 5, 5);

  // Half a notch twice makes one notch.
  window->Clear();
  SendMessageW(native, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), inside);
  EXPECT_TRUE(window->events.empty());
  EXPECT_EQ(SendMessageW(native, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), inside), 0);
  EXPECT_EQ(window->events, std::vector<std::string>{"MouseWheel 0 " + std::to_string(lines)});
  window->Clear();
  SendMessageW(native, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), inside);
  EXPECT_EQ(window->events, std::vector<std::string>{"MouseWheel 0 " + std::to_string(2 * lines)});

  // Over the border, the cursor message is answered without the native side.
  gNativeLog.clear();
  EXPECT_EQ(SendMessageW(native, WM_SETCURSOR, reinterpret_cast<WPARAM>(native), MAKELPARAM(HTBORDER, WM_MOUSEMOVE)), 0);
  EXPECT_TRUE(gNativeLog.empty());

  // A press the framework dispatched is replayed at the control's own point.
  gNativeLog.clear();
  RecordMouseDown(native, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
  EXPECT_TRUE(control->MouseDown(10 + 3, 10 + 4, 0));
  EXPECT_EQ(gNativeLog, std::vector<std::string>{"native press 3,4"});
  // A disabled control gets no replay.
  gNativeLog.clear();
  control->SetEnabled(false, false);
  EXPECT_FALSE(control->MouseDown(13, 14, 0));
  EXPECT_TRUE(gNativeLog.empty());
  EXPECT_FALSE(IsWindowEnabled(native));
  control->SetEnabled(true, false);

  // A press that ends in a drop is answered at once.
  auto* above = new DroppingPane(window.get(), ContentRect(0, 0, 200, 120));
  above->fallsThrough = false;
  gNativeLog.clear();
  EXPECT_EQ(SendMessageW(native, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2)), 0);
  EXPECT_TRUE(gNativeLog.empty());

  // Destruction gives the window its own procedure back before it goes.
  gNativeLog.clear();
  control->Close();
  EXPECT_EQ(gNativeLog, std::vector<std::string>{"native destroy"});
}

// The window's text goes in as UTF-16 and comes back as UTF-8; nil is empty.
TEST_F(Win32ControlTest, TextGoesInAsUtf16AndComesBackAsUtf8) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* control = new RecordingControl(window.get(), "BUTTON", BS_PUSHBUTTON);
  const char accented[] = "Gr\xC3\xBC\xC3\x9F" "e";
  control->SetText(MORVstring(accented, kEncodingUTF8));
  wchar_t units[16] = {};
  GetWindowTextW(control->Window(), units, 16);
  EXPECT_STREQ(units, L"Gr\u00FC\u00DFe");
  MORVstring back = control->GetText();
  EXPECT_EQ(back.Encoding(), kEncodingUTF8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.DataPtr()), back.ByteLength()), accented);
  control->SetText(MORVstring());
  EXPECT_TRUE(control->GetText().IsEmpty());
  control->Close();
}

// A styled control takes its font from the cache before it is subclassed; a
// second style gives the first font back, and the control's end the second.
TEST_F(Win32ControlTest, ASecondStyleGivesTheFirstFontBack) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  TextStyle small = PlainTextStyle("Arial", 13, kTextUnitPixels);
  auto* control = new Win32Control(small, window.get(), false, 0, MORVstring("x", kEncodingASCII), "BUTTON",
                                   BS_PUSHBUTTON, 0, true, Point(10, 10), Point(30, 100));
  HFONT first = control->Font();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control->Window(), WM_GETFONT, 0, 0)), first);
  control->SetFont(PlainTextStyle("Arial", 21, kTextUnitPixels));
  HFONT second = control->Font();
  EXPECT_NE(second, first);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control->Window(), WM_GETFONT, 0, 0)), second);
  EXPECT_EQ(GetObjectType(first), 0u);
  control->Close();
  EXPECT_EQ(GetObjectType(second), 0u);
}

}  // namespace
