/*
 * Tests how a control without a window of its own shares the top-level window, and how a control
 * is painted into another port. A windowless control works in the coordinates of the top-level
 * window, so points and rectangles are shifted by the pane's origin, (20, 30), in both directions.
 * The tests compare the control's log, the pane's update region or single pixels of a bitmap. The
 * picture test runs for the windowed and the windowless control alike.
 */
#include "graphics/surfaces/Drawable.h"
#include "graphics/port/GraphicsPort.h"
#include "ole/container/ContainerTestSupport.h"
#include "support/CaseName.h"

namespace {

COLORREF PixelAt(GraphicsPort* port, int32_t x, int32_t y) {
  PortColor color = 0;
  return ColorRefOf(*port->GetPixel(&color, x, y));
}

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

// The host at (20, 30), 80 by 40, windowless when the container allows it.
class WindowlessControl : public ContainerTest {
 protected:
  // Both sides have to agree: the container's event handler must allow the mode and the control
  // must want it. The two flags are set before OpenHost, because the question is settled while the
  // control is being activated.
  void OpenWindowless() {
    TheContainerScript().windowless = true;
    control_.wantsWindowless = true;
    OpenHost();
    ASSERT_TRUE(Pane()->Windowless());
  }
};

TEST_F(WindowlessControl, SeesTheTopLevelWindowAndItsPlaceInIt) {
  OpenWindowless();
  std::string log = TakeLog();
  // The rectangle is left, top, right, bottom in the top-level window: 20 + 80 gives 100 and 30 +
  // 40 gives 70.
  EXPECT_NE(log.find("CanWindowlessActivate 0x0\nGetWindowContext 20,30,100,70 20,30,100,70 frame top\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(control_.window, nullptr);
  HWND seen = nullptr;
  auto* site = static_cast<IOleInPlaceSiteWindowless*>(nullptr);
  control_.site->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&site));
  ASSERT_NE(site, nullptr);
  site->GetWindow(&seen);
  EXPECT_EQ(seen, GetAncestor(Pane()->Window(), GA_ROOT));
  // MakeRect16 takes top, left, bottom, right, while the log prints left first, so 40, 50, 80, 130
  // comes back as 50,40,130,80.
  Pane()->SetBounds(MakeRect16(40, 50, 80, 130), false);
  EXPECT_NE(TakeLog().find("SetObjectRects 50,40,130,80 50,40,130,80\n"), std::string::npos);
  site->Release();
}

struct MessageCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  const char* logged;  // nullptr: the control is not offered it
};

class WindowlessMessages : public WindowlessControl, public testing::WithParamInterface<MessageCase> {};

// Mouse points move from the pane's window to the top-level window's.
TEST_P(WindowlessMessages, ReachTheControlAsTheTableSays) {
  OpenWindowless();
  // Drops the creation calls, so that what is found below stems from the message under test.
  TakeLog();
  LRESULT answer = SendMessageW(Pane()->Window(), GetParam().message, GetParam().wParam, GetParam().lParam);
  std::string log = TakeLog();
  if (GetParam().logged)
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
  else
    EXPECT_EQ(log.find("OnWindowMessage"), std::string::npos) << log;
  // Holds for every row, whether or not the control was offered the message.
  EXPECT_EQ(answer, 0);
}

// Mouse rows expect the point plus the pane's origin: (5, 6) becomes 25,36 and (70, 30) becomes
// 90,60. The other logged rows show wParam instead, such as 0x41 for 'A'. A null entry demands
// that no OnWindowMessage call appears at all.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowlessMessages,
    testing::Values(MessageCase{"LeftButtonDown", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6), "OnWindowMessage 0x201 25,36\n"},
                    MessageCase{"RightButtonUp", WM_RBUTTONUP, 0, MAKELPARAM(70, 30), "OnWindowMessage 0x205 90,60\n"},
                    MessageCase{"MiddleDoubleClick", WM_MBUTTONDBLCLK, 0, MAKELPARAM(0, 0), "OnWindowMessage 0x209 20,30\n"},
                    MessageCase{"KeyDown", WM_KEYDOWN, 'A', 0, "OnWindowMessage 0x100 0x41\n"},
                    MessageCase{"SystemDeadCharacter", WM_SYSDEADCHAR, 'E', 0, "OnWindowMessage 0x107 0x45\n"},
                    MessageCase{"ImeStart", WM_IME_STARTCOMPOSITION, 0, 0, "OnWindowMessage 0x10D 0x0\n"},
                    MessageCase{"ImeRequest", WM_IME_REQUEST, 0, 0, "OnWindowMessage 0x288 0x0\n"},
                    MessageCase{"ImeKeyUp", WM_IME_KEYUP, 'B', 0, "OnWindowMessage 0x291 0x42\n"},
                    MessageCase{"Help", WM_HELP, 0, 0, "OnWindowMessage 0x53 0x0\n"},
                    MessageCase{"CancelMode", WM_CANCELMODE, 0, 0, "OnWindowMessage 0x1F 0x0\n"},
                    MessageCase{"Character", WM_CHAR, 'a', 0, "OnWindowMessage 0x102 0x61\n"},
                    MessageCase{"MouseWheel", WM_MOUSEWHEEL, 0, 0, nullptr},
                    MessageCase{"DeadCharacter", WM_DEADCHAR, 'e', 0, "OnWindowMessage 0x103 0x65\n"},
                    MessageCase{"Timer", WM_TIMER, 0, 0, nullptr}),
    CaseName());

TEST_F(WindowlessControl, PaintsThroughItsViewInTheWindowsCoordinates) {
  OpenWindowless();
  TakeLog();
  // RDW_UPDATENOW has the pane painted before the call returns, so the Draw line is already there
  // when the log is taken.
  RedrawWindow(Pane()->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_NE(TakeLog().find("Draw 1 20,30,100,70 own\n"), std::string::npos);
}

// The control's invalidations, in the window's coordinates, land on the pane.
TEST_F(WindowlessControl, InvalidatesThePaneThroughItsSite) {
  OpenWindowless();
  DeliverQueued();
  IOleInPlaceSiteWindowless* site = nullptr;
  control_.site->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&site));
  // Empties the update region first; otherwise leftovers from opening the window would be merged
  // into the rectangle read below.
  ValidateRect(Pane()->Window(), nullptr);
  RECT part = {30, 35, 50, 45};
  EXPECT_EQ(site->InvalidateRect(&part, FALSE), S_OK);
  RECT update = {};
  ASSERT_TRUE(GetUpdateRect(Pane()->Window(), &update, FALSE));
  // The control's 30,35,50,45 less the origin (20, 30) leaves 10,5,30,15 in the pane.
  EXPECT_EQ(RectText(update), "10,5,30,15");
  ValidateRect(Pane()->Window(), nullptr);
  // A null rectangle stands for the whole control, hence the full 80 by 40.
  site->InvalidateRect(nullptr, FALSE);
  ASSERT_TRUE(GetUpdateRect(Pane()->Window(), &update, FALSE));
  EXPECT_EQ(RectText(update), "0,0,80,40");
  HDC dc = nullptr;
  EXPECT_EQ(site->GetDC(nullptr, 0, &dc), S_OK);
  EXPECT_NE(dc, nullptr);
  EXPECT_EQ(site->ReleaseDC(dc), S_OK);
  // Starts at -1 so that the 0 expected below proves the site wrote an answer.
  LRESULT result = -1;
  EXPECT_EQ(site->OnDefWindowMessage(WM_GETDLGCODE, 0, 0, &result), S_OK);
  EXPECT_EQ(result, 0);
  site->Release();
}

class ControlPicture : public ContainerTest, public testing::WithParamInterface<bool> {};

// Drawn into another port, the control paints its colour at the pane's place.
TEST_P(ControlPicture, PutsTheColourWhereThePaneIs) {
  TheContainerScript().windowless = GetParam();
  control_.wantsWindowless = GetParam();
  control_.color = RGB(0x12, 0x9A, 0x5C);
  OpenHost();
  Drawable* picture = NewDrawableBitmap(32, 160, 100);
  GraphicsPort* port = picture->NewGraphicsPort();
  ASSERT_NE(port, nullptr);
  // A white ground makes each pixel the control did not paint recognisable.
  port->SetForeColor(PortColorFromRGBA(0xFFFFFF));
  port->FillRect(MakeRect16(0, 0, 100, 160));
  Pane()->DrawInto(port, 30, 25);
  std::string log = TakeLog();
  // In both modes the control is asked to draw at 0,0, although the picture shows it at (30, 25):
  // the shift is not part of the rectangle it receives.
  EXPECT_NE(log.find("Draw 1 0,0,80,40\n"), std::string::npos) << log;
  auto pixel = [&](int32_t x, int32_t y) { return PixelAt(port, x, y); };
  // The control covers x from 30 to 109 and y from 25 to 64. The first two points are its opposite
  // corners; the next three lie one pixel beyond its left, right and bottom edges.
  EXPECT_EQ(pixel(30, 25), control_.color);
  EXPECT_EQ(pixel(109, 64), control_.color);
  EXPECT_EQ(pixel(29, 25), kWhite);
  EXPECT_EQ(pixel(110, 64), kWhite);
  EXPECT_EQ(pixel(30, 65), kWhite);
  port->Release();
  picture->DropUse();
  EXPECT_EQ(Pane()->Left(), 20);  // the pane is back in its place
}

INSTANTIATE_TEST_SUITE_P(Both, ControlPicture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Windowless" : "Windowed"; });

}  // namespace
