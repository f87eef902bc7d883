/*
 * Checks the control that hosts a container window inside another window: how it forwards events,
 * how it reports moves and resizes, and what it releases when finalised. A test makes a container,
 * usually embeds it in a window from Open, reaches the host through HostOf, and compares the
 * script log with the events expected from the container. Script().createControls must be set
 * before the container is made, since it fills the container at that moment. Tests release their
 * own containers, while TearDown closes and releases the windows from Open.
 */
#include "controls/container/ContainerHost.h"

#include <gtest/gtest.h>

#include "app/views/EmbeddedWindowAccessors.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "support/ViewClasses.h"

namespace {

class ContainerHostTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
  }
  void TearDown() override {
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    DeliverQueued();
  }
  RuntimeObject* Open(const char* title) {
    RuntimeObject* window = NewTestWindow(title, 100, 100, 300, 200);
    windows_.push_back(window);
    ApplyAllPendingBounds();
    DeliverQueued();
    return window;
  }
  std::vector<RuntimeObject*> windows_;
};

RuntimeObject* HostOf(RuntimeObject* container) { return WindowFieldsOf(container)->hostControl; }

void AddControl(RuntimeObject* window, const char* name, RuntimeObject* control) {
  WindowAddControl(window, Text(name).Record(), control);
}

// Builds the string from pointer and byte length, so it does not rely on a terminating zero. The
// nested test uses titles to tell containers apart inside the shared script callbacks.
std::string TitleOf(RuntimeObject* window) {
  MORVstring title(WindowFieldsOf(window)->title);
  return std::string(reinterpret_cast<const char*>(title.DataPtr()), title.ByteLength());
}

// Each forwarder calls the template window's handler in the host's place.
TEST_F(ContainerHostTest, ForwardersFireTheTemplateWindowsEvents) {
  RuntimeObject* window = Open("Doc");
  RuntimeObject* container = NewTestContainer("Box", 80, 50);
  EmbedWithin(container, window, 10, 10, -1, -1);
  RuntimeObject* host = HostOf(container);
  // Accepts one point only, so the two MouseDown calls below show that the handler's answer comes
  // back through the forwarder, not merely that it was called.
  Script().mouseDown = [](RuntimeObject*, int32_t x, int32_t y) { return x == 3 && y == 4; };
  ClearLog();
  EXPECT_TRUE(ewcMouseDown(host, 3, 4));
  EXPECT_FALSE(ewcMouseDown(host, 5, 4));
  ewcMouseUp(host, 3, 4);
  ewcMouseEnter(host);
  ewcMouseExit(host);
  ewcGotFocus(host);
  ewcLostFocus(host);
  ewcClose(host);
  EXPECT_EQ(LogText(),
            "Box MouseDown 3,4\nBox MouseDown 5,4\nBox MouseUp 3,4\nBox MouseEnter\nBox MouseExit\n"
            "Box GotFocus\nBox LostFocus\nBox Close\n");
  RuntimeUnlockObject(container);
}

// KeyDown goes to the innermost visible window first; a host that takes no
// focus is asked nothing.
TEST_F(ContainerHostTest, KeyDownReachesNestedContainersInnermostFirst) {
  RuntimeObject* inner = nullptr;
  Script().createControls = [&](RuntimeObject* container) {
    // The callback also runs for the plain window and for Inner itself. Without this check, making
    // Inner would ask for another Inner inside it, without end.
    if (TitleOf(container) != "Outer") return;
    inner = NewTestContainer("Inner", 30, 20);
    AddControl(container, "InnerBox", inner);
  };
  RuntimeObject* window = Open("Doc");
  RuntimeObject* outer = NewTestContainer("Outer", 120, 80);
  Script().createControls = nullptr;
  // The outer container alone is set to accept focus. This is what lets its host pass a key on,
  // while the same call on Inner's host further down returns false and logs nothing.
  eWindowAcceptFocusSetter(outer, 1);
  EmbedWithin(outer, window, 10, 10, -1, -1);
  ASSERT_NE(inner, nullptr);
  // Inner refuses the key and Outer takes it, so the log shows both being asked, innermost first,
  // and the call returns true.
  Script().keyDown = [](RuntimeObject* w, StringRecord*) { return TitleOf(w) == "Outer"; };
  ClearLog();
  MORVstring key("a", kEncodingASCII);
  EXPECT_TRUE(ewcKeyDown(HostOf(outer), key.Record()));
  EXPECT_EQ(LogText(), "Inner KeyDown a\nOuter KeyDown a\n");
  ClearLog();
  ewcEnableMenuItems(HostOf(outer));
  EXPECT_EQ(LogText(), "Inner EnableMenuItems\nOuter EnableMenuItems\n");
  ClearLog();
  EXPECT_FALSE(ewcKeyDown(HostOf(inner), key.Record()));
  EXPECT_EQ(LogText(), "");
  RuntimeUnlockObject(inner);
  RuntimeUnlockObject(outer);
}

// Moving the host fires Moved alone, resizing it Resized alone.
TEST_F(ContainerHostTest, AMoveFiresMovedAndAResizeResized) {
  RuntimeObject* window = Open("Doc");
  RuntimeObject* container = NewTestContainer("Box", 80, 50);
  EmbedWithin(container, window, 10, 10, -1, -1);
  RuntimeObject* host = HostOf(container);
  ClearLog();
  // Index 0 is the left edge and index 2 the width, as the check of the bounds below shows.
  ctlPosSetter(host, 0, 40);
  EXPECT_EQ(LogText(), "Box Moved\n");
  ClearLog();
  ctlPosSetter(host, 2, 90);
  EXPECT_EQ(LogText(), "Box Resized\n");
  EXPECT_EQ(ControlFieldsOf(host)->bounds.Width(), 90);
  ClearLog();
  // The rectangle is given as top, left, bottom, right, so this is 110 wide and 60 high at the
  // unchanged place (40, 10). Changing the pane directly logs Resizing, where the property setter
  // logged Resized.
  ControlFieldsOf(host)->pane->SetBoundsAndLayout(MakeRect16(10, 40, 70, 150), true);
  EXPECT_EQ(LogText(), "Box Resizing\n");
  RuntimeUnlockObject(container);
}

// Finalising the host drops its template window's map references; an entry
// whose control is held elsewhere stays.
TEST_F(ContainerHostTest, FinalisingKeepsTheEntriesHeldElsewhere) {
  RuntimeObject* kept = nullptr;
  Script().createControls = [&](RuntimeObject* container) {
    // The test keeps its reference to this control but gives up the one to Dropped below, which
    // leaves the container's map as the holder of that one.
    kept = NewTestControl(TheViewClasses().testCanvas, "Kept", 0, 0, 10, 10);
    AddControl(container, "Kept", kept);
    RuntimeObject* dropped = NewTestControl(TheViewClasses().testCanvas, "Dropped", 0, 0, 10, 10);
    AddControl(container, "Dropped", dropped);
    RuntimeUnlockObject(dropped);
  };
  RuntimeObject* container = NewTestContainer("Box", 40, 40);
  // The host is fetched before the finaliser runs, because the container no longer names it
  // afterwards.
  RuntimeObject* host = HostOf(container);
  EmbeddedWindowControlFinalizer(host);
  // The link is cut on both sides: the container forgets its host and the host forgets its
  // template window.
  EXPECT_EQ(HostOf(container), nullptr);
  EXPECT_EQ(CanvasFieldsOf(host)->templateWindow, nullptr);
  EXPECT_EQ(RuntimeControlFetch(container, Text("Kept").Record()), kept);
  EXPECT_EQ(RuntimeControlFetch(container, Text("Dropped").Record()), nullptr);
  RuntimeUnlockObject(host);
  RuntimeUnlockObject(kept);
  RuntimeUnlockObject(container);
}

// Move takes a control's place relative to its container and lays it out
// when the size changes.
TEST_F(ContainerHostTest, MoveIsRelativeToTheContainer) {
  RuntimeObject* inside = nullptr;
  Script().createControls = [&](RuntimeObject* container) {
    inside = NewTestControl(TheViewClasses().testCanvas, "Inside", 5, 5, 20, 20);
    AddControl(container, "Inside", inside);
  };
  RuntimeObject* window = Open("Doc");
  RuntimeObject* container = NewTestContainer("Box", 80, 50);
  EmbedWithin(container, window, 10, 10, -1, -1);
  RuntimeControlMove(inside, 7, 8, 30, 25);
  // The container sits at (10, 10), so moving to (7, 8) puts the control's left at 17 and its top
  // at 18. A size of 30 by 25 then gives right 47 and bottom 43. The stored bounds and the pane
  // must agree, while the position getters still answer relative to the container, with 7 and 8.
  EXPECT_EQ(ControlFieldsOf(inside)->bounds, MakeRect16(18, 17, 43, 47));
  EXPECT_EQ(ControlFieldsOf(inside)->pane->Bounds(), MakeRect16(18, 17, 43, 47));
  EXPECT_EQ(ctlPosGetter(inside, 0), 7);
  EXPECT_EQ(ctlPosGetter(inside, 1), 8);
  RuntimeUnlockObject(inside);
  RuntimeUnlockObject(container);
}

}  // namespace
