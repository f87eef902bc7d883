/*
 * Calls the control and graphics services the way a plugin does: PluginService looks a name up in
 * the table and casts the entry to the function type asked for, so the aliases below have to match
 * the signatures behind the names. Some tests use a bare control with no pane, some open a
 * PanelWindow whose page panel holds the controls A and B, and some work on a picture's graphics.
 * Answers are compared with the fields, panes and ports behind the objects. Objects a test creates
 * or gets from a service are released with RuntimeUnlockObject, string records with StringRelease
 * or through Name.
 */
#include "controls/plugins/services/ControlPluginServices.h"

#include <cstdlib>
#include <string>

#include "app/shortcuts/ShortcutRegistry.h"
#include "app/shortcuts/TranslateShortcutKeys.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/PanelTestSupport.h"
#include "controls/plugins/services/PluginServiceTable.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"

namespace {

using ControlWord = uint32_t (*)(RuntimeObject*);
using ControlObject = RuntimeObject* (*)(RuntimeObject*);
using ControlName = StringRecord* (*)(RuntimeObject*);
using Bounds = void (*)(RuntimeObject*, Rect16*);
using Visible = bool (*)(RuntimeObject*);
using SetVisible = void (*)(RuntimeObject*, bool);
using Background = void (*)(RuntimeObject*, uint32_t*);
using GraphicsWithDC = RuntimeObject* (*)(RuntimeObject*, HDC);
using Accelerator = void (*)(int32_t, StringRecord*);
using Origin = void (*)(RuntimeObject*, int32_t*, int32_t*);
using SetOrigin = void (*)(RuntimeObject*, int32_t, int32_t);
using GetStyle = void (*)(RuntimeObject*, PluginTextStyle*);
using SetStyle = void (*)(RuntimeObject*, const PluginTextStyle*);
using GraphicsDC = HDC (*)(RuntimeObject*);

class PluginControlServices : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
};

// Uses up the reference it is given: the adopted string drops it on return. A caller that still
// needs the record afterwards must retain it first, as the text style test does with
// style.fontName.
std::string Name(StringRecord* name) {
  MORVstring text = MORVstring::Adopt(name);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

TEST_F(PluginControlServices, AControlWithoutAPaneAnswersFromItsOwnFields) {
  RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, "Dial", 12, 34, 56, 78);
  // Written straight into the field, since there is no pane to hide; GetControlVisible has to read
  // the flag from here.
  ControlFieldsOf(canvas)->visible = 0;
  Rect16 bounds = {};
  PluginService<Bounds>("GetControlBounds")(canvas, &bounds);
  // Rect16 goes top, left, bottom, right, while the control was made with left 12, top 34, width
  // 56, height 78. So bottom is 34 + 78 = 112 and right is 12 + 56 = 68.
  EXPECT_EQ(bounds, MakeRect16(34, 12, 112, 68));
  EXPECT_FALSE(PluginService<Visible>("GetControlVisible")(canvas));
  // The alias returns a whole 32-bit word but the answer is a one-byte truth value, so the upper
  // three bytes are masked off before comparing.
  EXPECT_EQ(PluginService<ControlWord>("GetTabPanelVisible")(canvas) & 0xFF, 0u);
  EXPECT_EQ(PluginService<ControlWord>("GetControlHWND")(canvas), 0u);
  EXPECT_EQ(PluginService<ControlObject>("MORVGetControlGraphics")(canvas), nullptr);
  EXPECT_EQ(PluginService<GraphicsWithDC>("MORVGetControlGraphicsWithDC")(canvas, nullptr), nullptr);
  EXPECT_EQ(PluginService<ControlObject>("getControlWindow")(canvas), nullptr);
  uint32_t colour = 0;
  PluginService<Background>("MORVSetSpecialBackground")(canvas, &colour);
  EXPECT_EQ(colour, GetSysColor(COLOR_BTNFACE));
  // The record and its count are read before the call, so the comparison shows exactly what the
  // call added. Name(given) then drops that extra reference.
  StringRecord* name = ControlFieldsOf(canvas)->name;
  uint32_t uses = name->usageCount;
  StringRecord* given = PluginService<ControlName>("MORVGetControlName")(canvas);
  EXPECT_EQ(name->usageCount, uses + 1) << "the caller gets a reference of its own";
  EXPECT_EQ(Name(given), "Dial");
  RuntimeUnlockObject(canvas);
}

TEST_F(PluginControlServices, TheOutermostWindowIsFoundThroughTheContainingWindows) {
  RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, "Dial", 0, 0, 10, 10);
  RuntimeObject* inner = NewTestContainer("Inner", 50, 50);
  RuntimeObject* outer = NewTestContainer("Outer", 80, 80);
  // A plain assignment that locks nothing. The test keeps the only claim it made on each
  // container, and clears both links by hand before the objects are released.
  ControlFieldsOf(canvas)->window = inner;
  WindowFieldsOf(inner)->containingWindow = outer;
  EXPECT_EQ(PluginService<ControlObject>("getControlWindow")(canvas), outer);
  // With the outer link gone the walk ends one step earlier, at the window that holds the control
  // directly.
  WindowFieldsOf(inner)->containingWindow = nullptr;
  EXPECT_EQ(PluginService<ControlObject>("getControlWindow")(canvas), inner);
  ControlFieldsOf(canvas)->window = nullptr;
  RuntimeUnlockObject(outer);
  RuntimeUnlockObject(inner);
  RuntimeUnlockObject(canvas);
}

// One control on each of two pages. TwoPages must give the panel at least as many pages as the
// numbers used here, so the two are changed together.
const std::vector<PageChild> kTwoPages = {{"A", 1}, {"B", 2}};
void TwoPages(RuntimeObject* panel) { PagePanelPanelCountSetter(panel, 0, 2); }

TEST_F(PluginControlServices, AnOpenControlAnswersFromItsPane) {
  // Declared ahead of the window so that it is destroyed after it: locals go in reverse order, and
  // the closing of the window is still covered.
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kTwoPages, TwoPages);
  RuntimeObject* a = w.Control("A");
  SubPane* pane = ControlPane(a);
  // Moves the pane alone, which makes its rectangle differ from the one stored in the control.
  // Without this the test could not tell which of the two the service reads.
  pane->AdoptBounds(MakeRect16(61, 21, 90, 50));
  Rect16 bounds = {};
  PluginService<Bounds>("GetControlBounds")(a, &bounds);
  EXPECT_EQ(bounds, MakeRect16(61, 21, 90, 50)) << "the pane's bounds, not the stored ones";
  // The handle travels as a 32-bit word, which holds a whole HWND only in a 32-bit process.
  EXPECT_EQ(reinterpret_cast<HWND>(PluginService<ControlWord>("GetControlHWND")(a)), pane->Window());
  EXPECT_EQ(PluginService<ControlObject>("getControlWindow")(a), w.Window());
  // B's page is not shown: its pane is hidden by the panel, its own flag kept.
  EXPECT_EQ(PluginService<ControlWord>("GetTabPanelVisible")(a) & 0xFF, 1u);
  EXPECT_EQ(PluginService<ControlWord>("GetTabPanelVisible")(w.Control("B")) & 0xFF, 0u);
  EXPECT_TRUE(PluginService<Visible>("GetControlVisible")(w.Control("B")));
  RuntimeObject* graphics = PluginService<ControlObject>("MORVGetControlGraphics")(a);
  ASSERT_NE(graphics, nullptr);
  // The port must draw on the control's own pane and not on the window's, or output would miss the
  // control.
  EXPECT_EQ(GraphicsFieldsOf(graphics)->port->Surface(), pane);
  RuntimeUnlockObject(graphics);
}

TEST_F(PluginControlServices, SetControlVisibleReachesTheControlsInside) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kTwoPages, TwoPages);
  auto setVisible = PluginService<SetVisible>("SetControlVisible");
  setVisible(w.Panel(), false);
  EXPECT_EQ(ControlFieldsOf(w.Panel())->visible, 0);
  EXPECT_FALSE(PluginService<Visible>("GetControlVisible")(w.Panel()));
  // Shown lists the controls that can be seen. Hiding the panel empties it although A's own flag
  // stays 1, so a control's flag alone does not tell whether it is on screen.
  EXPECT_EQ(w.Shown(), "");
  EXPECT_EQ(ControlFieldsOf(w.Control("A"))->visible, 1) << "the inner control keeps its own flag";
  setVisible(w.Panel(), true);
  EXPECT_EQ(w.Shown(), "A") << "shown again, on its page only";
}

TEST_F(PluginControlServices, TheSpecialBackgroundIsTheWindowsColourBehindAPanel) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kTwoPages, TwoPages);
  auto background = PluginService<Background>("MORVSetSpecialBackground");
  uint32_t colour = 0;
  // No background colour has been set on the window yet, so the answer is the system's button face
  // colour.
  background(w.Control("A"), &colour);
  EXPECT_EQ(colour, GetSysColor(COLOR_BTNFACE));
  windowBackColorSetter(w.Window(), 0, 0x123456);
  windowHasBackColorSetter(w.Window(), 0, 1);
  background(w.Control("A"), &colour);
  // The window stores 0xRRGGBB, but RGB() builds a Windows COLORREF, 0x00BBGGRR. The stored
  // 0x123456 must therefore come back as 0x563412, with red and blue exchanged.
  EXPECT_EQ(colour, static_cast<uint32_t>(RGB(0x12, 0x34, 0x56)));
  background(w.Panel(), &colour);
  EXPECT_EQ(colour, static_cast<uint32_t>(RGB(0x12, 0x34, 0x56))) << "from the window pane as parent";
}

// The control's drawing lands in the given device context with the
// control's top left at (0, 0).
TEST_F(PluginControlServices, GraphicsWithADeviceContextDrawsFromTheControlsCorner) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kTwoPages, TwoPages);
  RuntimeObject* a = w.Control("A");
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, not from dc: a new memory context holds a one-bit bitmap, and
  // a bitmap compatible with that would be monochrome and lose the red tested below.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  // White first, so that a pixel the fill did not touch can be told from a red one.
  PatBlt(dc, 0, 0, 40, 40, WHITENESS);
  RuntimeObject* graphics = PluginService<GraphicsWithDC>("MORVGetControlGraphicsWithDC")(a, dc);
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(PluginService<GraphicsDC>("MORVGraphicsDC")(graphics), dc);
  // Starts at -1 so that a service that writes nothing is noticed.
  int32_t x = -1, y = -1;
  PluginService<Origin>("MORVGetGraphicsOrigin")(graphics, &x, &y);
  // The port's origin is the control's place in its window, yet drawing coordinates still count
  // from the control's corner: the fill at (0, 0) below lands on the context's pixel (0, 0).
  const Rect16& stored = ControlFieldsOf(a)->bounds;
  EXPECT_EQ(x, stored.left);
  EXPECT_EQ(y, stored.top);
  graphicsForeColorSetter(graphics, 0xFF0000);
  // Five by five pixels from (0, 0) cover 0 to 4 in both directions, so (4, 4) is the last one
  // painted and (5, 5) the first left white.
  RuntimeGraphicsFillRect(graphics, 0, 0, 5, 5);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 4, 4), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 255, 255));
  RuntimeUnlockObject(graphics);
  // GDI does not delete a bitmap that is still selected into a context, so the earlier one goes
  // back in first.
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(PluginControlServices, TheOriginIsSetAndReadOnThePort) {
  RuntimeObject* picture = newPicture(8, 8, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  PluginService<SetOrigin>("MORVSetGraphicsOrigin")(graphics, 3, 9);
  int32_t x = 0, y = 0;
  PluginService<Origin>("MORVGetGraphicsOrigin")(graphics, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 9);
  GraphicsPort* port = GraphicsFieldsOf(graphics)->port;
  // Vertical origin 9 leaves 1 when divided by a pattern height of eight rows, hence row 0 of the
  // aligned pattern against row 1 of the pen pattern.
  EXPECT_EQ(port->AlignedPattern()[0], port->PenPattern()[1]) << "the pattern follows the origin";
  // x and y still hold 3 and 9 here, so the zeros prove that a null graphics object gets an answer
  // written and is not just ignored.
  PluginService<Origin>("MORVGetGraphicsOrigin")(nullptr, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);
}

TEST_F(PluginControlServices, ATextStyleIsReadFromAndWrittenToThePort) {
  RuntimeObject* picture = newPicture(8, 8, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  // The Text temporary is gone at the end of the statement, so the port needs a reference of its
  // own for the name to be found later.
  graphicsTextFontSetter(graphics, 0, Text("Tahoma").Record());
  graphicsTextSizeSetter(graphics, 0, 11.9f);
  graphicsBoldSetter(graphics, 0, true);
  graphicsUnderlineSetter(graphics, 0, true);
  GraphicsTextUnitSetter(graphics, 3);
  graphicsForeColorSetter(graphics, 0x00A0B0C0);
  // Filled with values that differ from the expected ones: "old" for the name and 9 for the three
  // flags and the unit. A field the service skips is then caught, while 0x5555 in the reserved
  // field has to survive.
  PluginTextStyle style = {0x5555, MORVstring("old", kEncodingASCII).Detach(), 0, 0, 9, 9, 9, 9};
  PluginService<GetStyle>("MORVGetGraphicsFontStyle")(graphics, &style);
  // Retained first because Name uses up a reference and the style's own one is released further
  // down.
  EXPECT_EQ(Name(StringRetain(style.fontName)), "Tahoma");
  EXPECT_EQ(style.textSize, 11) << "truncated";
  EXPECT_EQ(style.color, 0x00A0B0C0u);
  EXPECT_EQ(style.bold, 1);
  EXPECT_EQ(style.italic, 0);
  EXPECT_EQ(style.underline, 1);
  EXPECT_EQ(style.textUnit, 3);
  EXPECT_EQ(style.reserved, 0x5555u);
  StringRelease(style.fontName);

  // The flags are the reverse of what the port now holds: bold and underline go off, italic goes
  // on. Both directions of the setting are tested that way.
  PluginTextStyle wanted = {0, MORVstring("Courier New", kEncodingASCII).Detach(), 14, 0x00102030, 0, 1, 0, 2};
  PluginService<SetStyle>("MORVSetGraphicsStyle")(graphics, &wanted);
  EXPECT_EQ(Name(graphicsTextFontGetter(graphics)), "Courier New");
  // One reference is the style's and one the port's. The reference returned by the font getter in
  // the line before is already dropped by Name, otherwise the count would be 3.
  EXPECT_EQ(wanted.fontName->usageCount, 2u) << "the port holds its own reference";
  EXPECT_EQ(graphicsTextSizeGetter(graphics), 14.0f);
  EXPECT_EQ(GraphicsTextUnitGetter(graphics), 2);
  EXPECT_EQ(graphicsForeColorGetter(graphics), 0x00102030u);
  EXPECT_FALSE(graphicsBoldGetter(graphics));
  EXPECT_TRUE(graphicsItalicGetter(graphics));
  EXPECT_FALSE(graphicsUnderlineGetter(graphics));
  StringRelease(wanted.fontName);
  wanted.fontName = nullptr;
  PluginService<SetStyle>("MORVSetGraphicsStyle")(graphics, &wanted);
  EXPECT_EQ(Name(graphicsTextFontGetter(graphics)), "Courier New") << "no name keeps the font";
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);
}

// The control's plugin shortcuts, newest first.
std::vector<std::string> PluginShortcuts(RuntimeObject* control) {
  std::vector<std::string> keys;
  // An entry names its owner by the control's address as a 32-bit number, so the filter compares
  // both kind and address; shortcuts of other kinds or controls are passed over.
  for (ShortcutEntry* entry = ShortcutListHead(); entry; entry = entry->next)
    if (entry->kind == kShortcutPlugin && entry->target == reinterpret_cast<uint32_t>(control))
      keys.emplace_back(reinterpret_cast<const char*>(entry->keyText.DataPtr()), entry->keyText.ByteLength());
  return keys;
}

TEST_F(PluginControlServices, AnAcceleratorRegistersTheCaptionsMnemonicOnce) {
  RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, "Dial", 0, 0, 10, 10);
  auto accelerator = PluginService<Accelerator>("MORVSetAccelerator");
  int32_t target = static_cast<int32_t>(reinterpret_cast<uint32_t>(canvas));
  // The rows run in order on one control and build on each other: "No mnemonic" expects Alt+V only
  // because "Sa&ve" came before it. In "&a && &b" the first mark offers A, the pair counts as a
  // literal ampersand, and the last mark wins with B.
  struct Case {
    const char* caption;
    std::vector<std::string> after;
  } cases[] = {
      {"Save", {}},
      {"Fish && Chips", {}},
      {"&&", {}},
      {"&Save", {"Alt+S"}},
      {"Sa&ve", {"Alt+V"}},      // replaces the earlier one
      {"No mnemonic", {"Alt+V"}},  // leaves it
      {"&a && &b", {"Alt+B"}},     // the last single "&"
  };
  for (const Case& c : cases) {
    accelerator(target, Text(c.caption).Record());
    EXPECT_EQ(PluginShortcuts(canvas), c.after) << c.caption;
  }
  // Taken out before the control is released, since the entry refers to it by bare address.
  RemoveShortcut(kShortcutPlugin, reinterpret_cast<uint32_t>(canvas), 0);
  EXPECT_TRUE(PluginShortcuts(canvas).empty());
  // No control and no caption: the call only has to return.
  accelerator(0, nullptr);
  RuntimeUnlockObject(canvas);
}

TEST_F(PluginControlServices, NullArgumentsGetNeutralAnswers) {
  EXPECT_EQ(PluginService<ControlName>("MORVGetControlName")(nullptr), nullptr);
  EXPECT_FALSE(PluginService<Visible>("GetControlVisible")(nullptr));
  // The calls that return nothing are checked simply by coming back without a fault.
  PluginService<Bounds>("GetControlBounds")(nullptr, nullptr);
  PluginService<SetVisible>("SetControlVisible")(nullptr, true);
  PluginService<Background>("MORVSetSpecialBackground")(nullptr, nullptr);
  uint32_t colour = 0;
  // A null control still fills in a colour when there is somewhere to write it.
  PluginService<Background>("MORVSetSpecialBackground")(nullptr, &colour);
  EXPECT_EQ(colour, GetSysColor(COLOR_BTNFACE));
  PluginService<GetStyle>("MORVGetGraphicsFontStyle")(nullptr, nullptr);
  PluginService<SetStyle>("MORVSetGraphicsStyle")(nullptr, nullptr);
  EXPECT_EQ(PluginService<GraphicsDC>("MORVGraphicsDC")(nullptr), nullptr);
}

// Alt with the key presses the control as a click would, until the
// registration goes with the control. The front window takes the
// shortcut, so this runs alone.
class ControlsDesktopPluginServices : public PluginControlServices {
 protected:
  static void HoldKeys(std::initializer_list<int> keys) {
    // SetKeyboardState replaces the thread's whole table of 256 keys, and the high bit 0x80 means
    // held down. Keys not listed are thereby released, so an empty list lets go of everything.
    BYTE state[256] = {};
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
};

TEST_F(ControlsDesktopPluginServices, AnAcceleratorPressesItsControlUntilItIsRemoved) {
  // Skips before any window is opened unless the variable is set, so an ordinary run does not take
  // over the desktop.
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own test entry";
  Watchdog watchdog;
  RuntimeObject* app = RegisterTestApplication();
  PanelWindow w(TheControlKindClasses().testPagePanel, kTwoPages, TwoPages);
  HWND window = WindowToWindowPtr(w.Window());
  SetForegroundWindow(window);
  DeliverQueued();
  // Windows may refuse to bring a window to the front. The pane is then activated directly,
  // because the shortcut goes to the active window.
  if (!WindowFieldsOf(w.Window())->pane->Active()) WindowFieldsOf(w.Window())->pane->Activate();
  RuntimeObject* a = w.Control("A");
  PluginService<Accelerator>("MORVSetAccelerator")(static_cast<int32_t>(reinterpret_cast<uint32_t>(a)),
                                                   Text("&Knob").Record());
  // Empties the log of whatever opening and activating produced, so the comparison below sees the
  // press alone.
  TakeLog();
  // The message is built by hand and does not pass through the keyboard, so the key table has to
  // show Alt as held.
  HoldKeys({VK_MENU});
  MSG alt = {window, WM_SYSKEYDOWN, 'K', 0, 0, {0, 0}};
  EXPECT_TRUE(TranslateShortcutKeys(&alt));
  // The press comes at the window's (0, 0); the canvas at (20, 60) gets it in its own coordinates.
  EXPECT_EQ(TakeLog(), "A MouseDown -20,-60\n");
  RemoveShortcut(kShortcutPlugin, reinterpret_cast<uint32_t>(a), 0);
  TranslateShortcutKeys(&alt);
  EXPECT_EQ(TakeLog(), "");
  // Lets go of Alt again, so that it does not stay held for code that runs later on this thread.
  HoldKeys({});
  UnregisterTestApplication(app);
}

}  // namespace
