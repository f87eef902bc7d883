/*
 * Moves the real mouse pointer over a window with two panes and checks which cursor is showing
 * afterwards. Each step first places the pointer and then sets the pane's cursor, which makes the
 * cursor be chosen anew for the pointer's place. GetCursor tells what the system shows and
 * CurrentPaneCursor what the pane under the pointer asks for. The pointer is shared by the whole
 * desktop, so the test is skipped unless an environment variable asks for it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorObject.h"
#include "app/cursors/PaneCursor.h"
#include "app/windows/WindowTestSupport.h"
#include "support/ViewClasses.h"

namespace {

// The real pointer decides which pane's cursor shows: runs in the serial entry.
using DesktopCursors = WindowTest;

// Makes a cursor object over a system cursor by filling its fields directly, without the
// constructor and its picture. The class is made once and kept in a static; the fields start right
// behind the object header.
RuntimeObject* NewCursorObject(LPCSTR id) {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "MouseCursor";
    made->size = sizeof(RuntimeObject) + sizeof(MouseCursorFields);
    made->destructor = mouseCursorDestructor;
    return made;
  }();
  RuntimeObject* cursor = RuntimeNewObject(cls);
  reinterpret_cast<MouseCursorFields*>(cursor + 1)->handle = SystemCursorHandle(id);
  return cursor;
}

// Takes client coordinates of the window; SetCursorPos wants screen coordinates, hence the
// conversion.
void PointAt(HWND window, int32_t x, int32_t y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
}

// Over the pane its cursor shows, over the pane beside it the arrow; the
// application's own cursor comes before either.
TEST_F(DesktopCursors, APanesCursorOverItTheArrowBesideItTheApplicationsFirst) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* pane = new TestPane(window.get(), ContentRect(10, 10, 40, 30));
  new TestPane(window.get(), ContentRect(100, 50, 60, 40));  // beside it, without a cursor
  CursorHandle* cross = SystemCursorHandle(IDC_CROSS);
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);

  // The point (20, 20) lies in the first pane, so its cross must show at once.
  PointAt(window->Window(), 20, 20);
  SubPaneSetMouseCursor(pane, cross);
  EXPECT_EQ(GetCursor(), cross->Handle());
  EXPECT_EQ(CurrentPaneCursor(), cross->Handle());

  // The point (120, 70) lies in the second pane. Setting the first pane's cursor again must now
  // give the arrow, and no pane cursor is current.
  PointAt(window->Window(), 120, 70);
  SubPaneSetMouseCursor(pane, cross);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(CurrentPaneCursor(), nullptr);

  RuntimeObject* app = RegisterTestApplication();
  RuntimeObject* wait = NewCursorObject(IDC_WAIT);
  // From here the application has a cursor of its own. Setting the pane's cursor then changes
  // nothing on screen, even with the pointer back over that pane.
  AsApplication(app)->mouseCursor = wait;
  PointAt(window->Window(), 20, 20);
  SubPaneSetMouseCursor(pane, cross);
  EXPECT_EQ(GetCursor(), arrow);  // left as it was
  POINT screen;
  GetCursorPos(&screen);
  // The vertical coordinate is passed before the horizontal one. The arrow is what the call asks
  // for, yet the application's wait cursor is what appears.
  EXPECT_TRUE(SetCursorForPane(pane, IDC_ARROW, screen.y, screen.x));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  // The application lets go of the cursor object before that object is released.
  AsApplication(app)->mouseCursor = nullptr;
  UnregisterTestApplication(app);
  RuntimeUnlockObject(wait);
  // The window and its pane live until the end of the scope, so the pane's pointer is cleared
  // before the handle is deleted.
  pane->SetMouseCursorField(nullptr);
  delete cross;
}

}  // namespace
