/*
 * Checks the MDI frame against Win32 itself: window classes and sizes, activation of document
 * windows as MDI children, the position properties, and the answers to system messages. Each test
 * gets a frame plus an MDIWindow runtime object that hangs on the application. Tests act through
 * the runtime's setters or by sending messages to the frame, deliver what was queued, and read the
 * outcome back from the window. Windows put into windows_ are closed and released by TearDown,
 * before the MDIWindow object and the application go.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/mdi/MdiFrame.h"
#include "app/mdi/MdiWindowFields.h"
#include "app/mdi/MdiWindowObject.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/messages/WindowMessageHandler.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/windows/WindowTestSupport.h"
#include "support/ViewClasses.h"

namespace {

std::vector<std::string> gMdiLog;

void LogMaximize(RuntimeObject* mdi) {
  // The frame's zoom state at the moment of the call tells whether the event came before or after
  // the window was really maximized.
  gMdiLog.push_back(IsZoomed(static_cast<HWND>(MdiWindowFieldsOf(mdi)->frame)) ? "Maximize after" : "Maximize before");
}

RuntimeClass* MdiWindowClass() {
  // Built once and shared by the tests, since a class has to outlive the objects made from it.
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 6, 0, 0, 0);
    made->name = "MDIWindow";
    made->size = sizeof(RuntimeObject) + sizeof(MdiWindowFields);
    const char* events[] = {"Open", "Resized", "Moved", "Minimize", "Maximize", "Restore"};
    for (uint32_t i = 0; i < 6; ++i) made->events.items[i].member.name = events[i];
    // Index 4 is "Maximize" in the events list above; reordering that list would attach the
    // handler to another event.
    made->events.items[4].handler = reinterpret_cast<void*>(LogMaximize);
    made->initializer = MDIWindowConstructor;
    return made;
  }();
  return cls;
}

// One frame per process, as start-up makes it.
class MdiFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    Script().logActivation = true;  // a child's activation is what these tests check
    TheViewClasses();
    app_ = RegisterTestApplication();
    // The frame comes before the MDIWindow object, whose fields hold the frame handle that
    // LogMaximize reads.
    CreateMDIFrameWindow(640, 480, Text("Frame"));
    AsApplication(app_)->mdiWindow = RuntimeNewObject(MdiWindowClass());
    ShowWindow(MDIFrameWindow(), SW_SHOW);
    DeliverQueued();
  }
  void TearDown() override {
    for (RuntimeObject* window : windows_) {
      // Closing comes first, while the test's own reference still keeps the object alive.
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    DeliverQueued();
    RuntimeUnlockObject(AsApplication(app_)->mdiWindow);
    AsApplication(app_)->mdiWindow = nullptr;
    UnregisterTestApplication(app_);
  }
  RuntimeObject* Mdi() { return AsApplication(app_)->mdiWindow; }

  Watchdog watchdog_;
  RuntimeObject* app_;
  std::vector<RuntimeObject*> windows_;
};

TEST_F(MdiFrameTest, TheFrameHoldsAClientAndDocumentWindowsBecomeActiveChildren) {
  HWND frame = MDIFrameWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(MdiActive());
  EXPECT_TRUE(WindowClassIs(frame, "QV_MDIFRAME"));
  RECT bounds;
  GetWindowRect(frame, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 640);
  EXPECT_EQ(bounds.bottom - bounds.top, 480);
  wchar_t title[32] = L"";
  GetWindowTextW(frame, title, 32);
  EXPECT_STREQ(title, L"Frame");
  EXPECT_TRUE(WindowClassIs(MDIClientWindow(), "MDICLIENT"));
  EXPECT_EQ(GetParent(MDIClientWindow()), frame);
  // With a frame present the getter answers the frame's title, here the 5 bytes of "Frame".
  EXPECT_EQ(MORVstring::Adopt(MDIWindowTitleGetter(Mdi())).ByteLength(), 5u);

  windows_.push_back(NewTestWindow("Doc", 20, 20, 200, 120));
  ApplyAllPendingBounds();
  DeliverQueued();
  RunViewWindowPane* pane = WindowFieldsOf(windows_[0])->pane;
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsMdiChild());
  EXPECT_TRUE(WindowClassIs(pane->Window(), "QV_MDICHILD"));
  EXPECT_EQ(GetParent(pane->Window()), MDIClientWindow());
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(MDIClientWindow(), WM_MDIGETACTIVE, 0, 0)), pane->Window());
  // The first window extra slot holds the address of the SubPane base. The static_cast has to come
  // before the reinterpret_cast, because a base can lie at another address than the whole object.
  EXPECT_EQ(GetWindowLongPtrW(pane->Window(), 0), reinterpret_cast<LONG_PTR>(static_cast<SubPane*>(pane)));
  Rect16 content = pane->GetContentBounds();  // in the client's coordinates
  EXPECT_EQ(content.Width(), 200);
  EXPECT_EQ(content.Height(), 120);
  EXPECT_NE(LogText().find("Doc Activate"), std::string::npos);  // through WM_MDIACTIVATE

  // Activating a child whose window has its own bar puts that bar on the frame.
  RuntimeObject* bar = RuntimeNewObject(TheViewClasses().menuBar);
  // The test drops its reference at once; the bar keeps the item it was given as a child.
  RuntimeUnlockObject(NewTestItem(TheViewClasses().menuItem, "File", "FileMenu", bar));
  windows_.push_back(NewTestWindow("Other", 40, 40, 200, 120));
  WindowMenuBarSetter(windows_[1], 0, bar);
  DeliverQueued();
  // Going to the first child and then to the second makes the second activation a real change,
  // made after the bar was set.
  SendMessageW(MDIClientWindow(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pane->Window()), 0);
  SendMessageW(MDIClientWindow(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(WindowFieldsOf(windows_[1])->pane->Window()), 0);
  EXPECT_EQ(GetMenu(MDIFrameWindow()), NativeImpOf(bar)->Menu());
  RuntimeUnlockObject(bar);
}

TEST_F(MdiFrameTest, PositionSettersMoveTheFrameSoThatItsClientAreaMatches) {
  MDIWindowPosSetter(Mdi(), 2, 400);  // Width keeps Left
  MDIWindowPosSetter(Mdi(), 3, 250);
  MDIWindowPosSetter(Mdi(), 0, 60);   // Left keeps the width
  MDIWindowPosSetter(Mdi(), 1, 70);
  DeliverQueued();
  RECT client;
  GetClientRect(MDIFrameWindow(), &client);
  // The count of 2 treats the rectangle as two points, so both corners become screen coordinates.
  // The four setters above should give left 60, top 70, right 460 and bottom 320; the frame's
  // outer rectangle is larger by its borders and caption.
  MapWindowPoints(MDIFrameWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_EQ(client.left, 60);
  EXPECT_EQ(client.top, 70);
  EXPECT_EQ(client.right - client.left, 400);
  EXPECT_EQ(client.bottom - client.top, 250);
  EXPECT_EQ(MDIWindowPosGetter(Mdi(), 2), 400);
}

TEST_F(MdiFrameTest, MaximizeFiresFirstAndARefusedCloseAnswersZero) {
  SendMessageW(MDIFrameWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  ASSERT_FALSE(gMdiLog.empty());
  EXPECT_EQ(gMdiLog[0], "Maximize before");
  EXPECT_TRUE(IsZoomed(MDIFrameWindow()));

  // Answering true refuses the close for the document window opened next, and with it the close of
  // the whole frame.
  Script().cancelClose = [](RuntimeObject*, bool) { return true; };
  windows_.push_back(NewTestWindow("Doc", 20, 20, 200, 120));
  DeliverQueued();
  EXPECT_EQ(SendMessageW(MDIFrameWindow(), WM_CLOSE, 0, 0), 0);
  // Zero is the answer that tells Windows the session may not end. The checks below make sure the
  // refusal left the application, the frame and the document's pane in place.
  EXPECT_EQ(SendMessageW(MDIFrameWindow(), WM_QUERYENDSESSION, 0, 0), 0);
  EXPECT_EQ(ApplicationObject(), app_);
  EXPECT_TRUE(IsWindow(MDIFrameWindow()));
  EXPECT_FALSE(QuitRequested());
  EXPECT_NE(WindowFieldsOf(windows_[0])->pane, nullptr);
}

// Switching applications opens the size gate, as WM_ACTIVATE does, so moves
// and sizes are reported again after a view pane was left half-built.
TEST_F(MdiFrameTest, ActivatingTheApplicationOpensTheSizeGate) {
  SetSizeGate(false);
  SendMessageW(MDIFrameWindow(), WM_ACTIVATEAPP, TRUE, 0);
  EXPECT_TRUE(SizeGateOpen());
  // Closed again so that the second check can't pass on the result of the first; deactivation has
  // to open the gate as well.
  SetSizeGate(false);
  SendMessageW(MDIFrameWindow(), WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_TRUE(SizeGateOpen());
}

}  // namespace
