// Drags this process starts: the drop source's answers, the drag image, the
// outlines following the cursor, and whole drags driven by real input.
#include "app/dragdrop/dragsource/DragItemDrag.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorObject.h"
#include "app/dragdrop/DropTestSupport.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/dragsource/DragDropSource.h"
#include "app/dragdrop/droptarget/DropTargetAcceptance.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "core/win32/Com.h"
#include "graphics/pictures/Picture.h"
#include "support/MouseGesture.h"
#include "support/ViewClasses.h"

namespace {

void EnsureMouseCursorClass() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* cursor = classes->Make("MouseCursor");
    cursor->size = sizeof(RuntimeObject) + sizeof(MouseCursorFields);
    cursor->destructor = mouseCursorDestructor;
    return true;
  }();
  (void)made;
}

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

class DragItemDragTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDragItemClass();
    EnsureMouseCursorClass();
    TheViewClasses();
    ResetScript();
  }
  void TearDown() override {
    SetOwnDragItem(nullptr);
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    DeliverQueued();
  }
  RuntimeObject* Open(const char* title, int32_t left, int32_t top) {
    RuntimeObject* window = NewTestWindow(title, left, top, 200, 120);
    windows_.push_back(window);
    ApplyAllPendingBounds();
    DeliverQueued();
    return window;
  }
  std::vector<RuntimeObject*> windows_;
};

TEST_F(DragItemDragTest, EscapeCancelsAndReleasingBothButtonsDrops) {
  const struct {
    BOOL escape;
    DWORD keys;
    HRESULT answer;
    bool released;
  } cases[] = {{TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL, false}, {TRUE, 0, DRAGDROP_S_CANCEL, false},
               {FALSE, MK_LBUTTON, S_OK, false},            {FALSE, MK_RBUTTON | MK_SHIFT, S_OK, false},
               {FALSE, MK_CONTROL, DRAGDROP_S_DROP, true}};
  DragDropSource* source = new DragDropSource;
  TakeDropReleased();
  for (const auto& c : cases) {
    EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.answer) << c.escape << " " << c.keys;
    EXPECT_EQ(TakeDropReleased(), c.released) << c.escape << " " << c.keys;
  }
  EXPECT_EQ(source->Release(), 0u);
}

TEST_F(DragItemDragTest, TheItemsMouseCursorShowsElseTheSystemsDragCursors) {
  DragDropSource* source = new DragDropSource;
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);  // no drag
  Item item;
  SetOwnDragItem(item.get());
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);  // no cursor
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  RuntimeObject* cursor = NewMouseCursor(new CursorHandle(cross, CursorHandle::Ownership::kShared));
  DragItemMouseCursorSetter(item.get(), cursor);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_MOVE), S_OK);
  EXPECT_EQ(GetCursor(), cross);
  RuntimeUnlockObject(cursor);
  SetOwnDragItem(nullptr);
  source->Release();
}

// The colour of a pixel of a top-down 32-bit image, without its alpha.
uint32_t PixelAt(HBITMAP bitmap, int32_t x, int32_t y) {
  DIBSECTION section = {};
  EXPECT_EQ(GetObject(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  const auto* row = static_cast<const uint8_t*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

TEST_F(DragItemDragTest, OutlinesAreFramedBlackOnTheWhiteKeyOfTheirUnion) {
  Item item;
  DragItemConstructorWithWindow(item.get(), nullptr, 10, 20, 30, 10, nullptr);  // 10..40 x 20..30
  DragItemAddItem(item.get(), 0, 0, 0, 0);                                      // no outline
  DragItemAddItem(item.get(), 25, 40, 20, 15);                                  // 25..45 x 40..55
  SHDRAGIMAGE image = {};
  ASSERT_TRUE(DragImageFor(item.get(), {30, 50}, 8, &image));
  EXPECT_EQ(image.sizeDragImage.cx, 35);
  EXPECT_EQ(image.sizeDragImage.cy, 35);
  EXPECT_EQ(image.ptOffset.x, 20);      // cursor 30 - left 10
  EXPECT_EQ(image.ptOffset.y, 50 - 20 - 8);  // minus the top and the band
  EXPECT_EQ(image.crColorKey, RGB(255, 255, 255));
  const struct {
    int32_t x, y;
    uint32_t colour;
  } pixels[] = {{0, 0, 0}, {29, 9, 0}, {5, 5, 0xFFFFFF}, {34, 34, 0}, {15, 20, 0}, {20, 27, 0xFFFFFF},
                {0, 34, 0xFFFFFF}, {34, 0, 0xFFFFFF}};
  for (const auto& p : pixels) EXPECT_EQ(PixelAt(image.hbmpDragImage, p.x, p.y), p.colour) << p.x << "," << p.y;
  DeleteObject(image.hbmpDragImage);

  Item bare;  // only empty rectangles: no image
  DragItemAddItem(bare.get(), 0, 0, 0, 0);
  EXPECT_FALSE(DragImageFor(bare.get(), {0, 0}, 0, &image));
}

TEST_F(DragItemDragTest, ADragPictureIsTheImageWhole) {
  Item item;
  RuntimeObject* picture = newPicture(6, 4, 32);
  DragItemConstructorWithWindow(item.get(), nullptr, 3, 5, 10, 10, picture);
  RuntimeUnlockObject(picture);
  SHDRAGIMAGE image = {};
  ASSERT_TRUE(DragImageFor(item.get(), {20, 30}, 8, &image));
  EXPECT_EQ(image.sizeDragImage.cx, 6);
  EXPECT_EQ(image.sizeDragImage.cy, 4);
  EXPECT_EQ(image.ptOffset.x, 20 - 3);
  EXPECT_EQ(image.ptOffset.y, 30 - 5 - 8);
  EXPECT_EQ(image.crColorKey, CLR_NONE);
  DeleteObject(image.hbmpDragImage);
}

TEST_F(DragItemDragTest, OutlinedItemsFollowTheCursorInTheWindowUnderIt) {
  RuntimeObject* window = Open("Target", 120, 110);
  WindowPane* pane = WindowFieldsOf(window)->pane;
  Item item;
  DragItemConstructorWithWindow(item.get(), nullptr, 10, 10, 20, 10, nullptr);
  DragItemAddItem(item.get(), 0, 0, 0, 0);
  DragItemAddItem(item.get(), 40, 5, 8, 8);
  POINT start = {50, 60};
  ClientToScreen(pane->Window(), &start);
  OwnDragLastPoint() = {true, 50, 60};
  MoveItemRects(pane, start.x + 30, start.y - 4);  // no own drag: nothing moves
  EXPECT_EQ(item.fields()->firstItem->rect, (Rect16{10, 10, 20, 30}));

  SetOwnDragItem(item.get());
  MoveItemRects(pane, start.x + 30, start.y - 4);
  const DragItemEntryList* first = item.fields()->firstItem;
  EXPECT_EQ(first->rect, (Rect16{6, 40, 16, 60}));
  EXPECT_EQ(first->next->rect, (Rect16{}));
  EXPECT_EQ(first->next->next->rect, (Rect16{1, 70, 9, 78}));
  EXPECT_TRUE(OwnDragLastPoint().recorded);
  EXPECT_EQ(OwnDragLastPoint().x, 80);
  EXPECT_EQ(OwnDragLastPoint().y, 56);
}

// A drop target of the test's own on a plain window: it logs what it is
// offered and accepts a copy.
class LoggingTarget : public IDropTarget {
 public:
  std::vector<std::string> log;
  RuntimeObject* expectedItem = nullptr;
  HCURSOR cursorSeen = nullptr;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IDropTarget ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC text = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    log.push_back(std::string("DragEnter own ") + (OwnDragItem() == expectedItem ? "yes" : "no") + " text " +
                  (data->QueryGetData(&text) == S_OK ? "yes" : "no"));
    *effect &= DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    if (log.back() != "DragOver") log.push_back("DragOver");
    cursorSeen = GetCursor();  // what the source's feedback set after the last move
    *effect &= DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    log.push_back("DragLeave");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC text = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    std::string got;
    if (data->GetData(&text, &medium) == S_OK) {
      got = static_cast<const char*>(GlobalLock(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
      ReleaseStgMedium(&medium);
    }
    log.push_back("Drop " + got);
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
};

// A plain top-level window the pointer can land on.
HWND NewTargetWindow(int32_t left, int32_t top) {
  static ATOM atom = [] {
    WNDCLASSW cls = {};
    cls.lpfnWndProc = DefWindowProcW;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"qvt_drop_here";
    return RegisterClassW(&cls);
  }();
  (void)atom;
  return CreateWindowExW(WS_EX_TOPMOST, L"qvt_drop_here", L"drop here", WS_POPUP | WS_VISIBLE, left, top, 160, 120,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST_F(DragItemDragTest, AnOwnDragFromAMouseDownReachesATargetThatGetsTheSendersData) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  EnsureOleInitialized();
  RuntimeObject* canvas = nullptr;
  Script().createControls = [&](RuntimeObject* window) {
    canvas = NewTestControl(TheViewClasses().testCanvas, "Pad", 10, 10, 80, 60);
    WindowAddControl(window, Text("Pad").Record(), canvas);
    RuntimeUnlockObject(canvas);
  };
  RuntimeObject* source = Open("Source", 60, 80);
  HWND targetWindow = NewTargetWindow(420, 90);
  LoggingTarget target;
  ASSERT_EQ(RegisterDragDrop(targetWindow, &target), S_OK);
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);

  const struct {
    bool escape;
    const char* log;
  } cases[] = {{false, "DragEnter own yes text yes\nDragOver\nDrop payload\n"},
               {true, "DragEnter own yes text yes\nDragOver\nDragLeave\n"}};
  for (const auto& c : cases) {
    ClearDelivered(target.log);
    target.cursorSeen = nullptr;
    bool dragged = false;
    RuntimeObject* started = nullptr;
    Script().mouseDown = [&](RuntimeObject*, int32_t, int32_t) {
      Item item;
      DragItemConstructorWithRectControl(item.get(), canvas, 0, 0, 20, 10, nullptr);
      dragItemTextSetter(item.get(), 0, Utf8("payload").Record());
      RuntimeObject* cursor = NewMouseCursor(new CursorHandle(cross, CursorHandle::Ownership::kShared));
      DragItemMouseCursorSetter(item.get(), cursor);
      RuntimeUnlockObject(cursor);
      started = target.expectedItem = item.get();
      DragItemDrag(item.get());
      dragged = OwnDragItem() == nullptr;  // the loop returned and the own drag ended
      return true;
    };
    POINT from = {20, 20};
    ClientToScreen(ControlFieldsOf(canvas)->pane->Window(), &from);
    POINT to = {80, 60};
    ClientToScreen(targetWindow, &to);
    DragGesture gesture{from, to, c.escape};
    gesture.Perform([&] { return dragged; });
    EXPECT_TRUE(dragged) << c.escape;
    EXPECT_NE(started, nullptr);
    std::string log;
    for (const std::string& line : target.log) log += line + "\n";
    EXPECT_EQ(log, c.log) << c.escape << "; the drag loop took: " << gesture.taken;
    EXPECT_EQ(target.cursorSeen, cross) << c.escape;
  }
  RevokeDragDrop(targetWindow);
  DestroyWindow(targetWindow);
  (void)source;
}

// Inside the application the target gets the sender's item itself, its
// outlines moved with the pointer into the target window.
TEST_F(DragItemDragTest, AnOwnDragIntoAnotherWindowsCanvasDeliversTheSendersItemWhereItsOutlinesWereReleased) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  std::vector<RuntimeObject*> canvases;
  Script().createControls = [&](RuntimeObject* window) {
    const char* name = canvases.empty() ? "Pad" : "A";
    RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, name, 10, 10, 100, 80);
    WindowAddControl(window, Text(name).Record(), canvas);
    RuntimeUnlockObject(canvas);
    canvases.push_back(canvas);
  };
  Open("Source", 60, 80);
  RuntimeObject* doc = Open("Doc", 420, 90);
  RuntimeObject* pad = canvases[0];
  controlAcceptTextDrop(canvases[1]);

  for (bool escape : {false, true}) {
    ClearLog();
    bool dragged = false;
    RuntimeObject* started = nullptr;
    std::string dropped;
    // Two outlines, 20 x 10 at the pad's corner and 10 x 10 beside it; pressed at (20, 20) of the pad.
    Script().mouseDown = [&](RuntimeObject*, int32_t, int32_t) {
      Item item;
      DragItemConstructorWithRectControl(item.get(), pad, 0, 0, 20, 10, nullptr);
      dragItemTextSetter(item.get(), 0, Utf8("payload").Record());
      DragItemAddItem(item.get(), 30, 0, 10, 10);
      DragItemSetMacData(item.get(), Utf8("abcd").Record(), Utf8("raw").Record());
      started = item.get();
      DragItemDrag(item.get());
      dragged = true;
      return true;
    };
    Script().dropObject = [&](RuntimeObject*, RuntimeObject* item) {
      dropped = item == started ? "own" : "another";
      do {
        dropped += " " + std::to_string(dragItemDropLeft(item)) + "," + std::to_string(dragItemDropTop(item)) + " " +
                   std::to_string(dragItemDropWidth(item)) + "x" + std::to_string(dragItemDropHeight(item));
      } while (DragItemNextItem(item));
      dropped += " abcd=" + Bytes(DragItemGetMacData(item, Utf8("abcd").Record()));
    };
    POINT from = {20, 20};
    ClientToScreen(ControlFieldsOf(pad)->pane->Window(), &from);
    POINT to = {60, 50};  // in Doc, inside A
    ClientToScreen(WindowFieldsOf(doc)->pane->Window(), &to);
    DragGesture gesture{from, to, escape};
    gesture.Perform([&] { return dragged; });
    EXPECT_TRUE(dragged) << escape;
    // Released with the pointer at (60, 50) of Doc: the outlines keep their
    // places relative to it, and A at (10, 10) reads them relative to itself.
    EXPECT_EQ(dropped, escape ? "" : "own 30,20 20x10 60,20 10x10 abcd=raw")
        << LogText() << "from " << from.x << "," << from.y << " to " << to.x << "," << to.y
        << ", the drag loop took: " << gesture.taken;
  }
}

}  // namespace
