#include "app/panes/SubPane.h"

#include "graphics/panes/PaneObservers.h"

#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/windows/ViewDelegate.h"
#include "app/windows/WindowTestSupport.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

using SubPaneTest = WindowTest;
using Log = std::vector<std::string>;

// A pane that notes when it goes away.
class MortalPane : public TestPane {
 public:
  MortalPane(SubPane* parent, Rect16 bounds, Log* deaths, std::string name)
      : TestPane(parent, bounds), deaths_(deaths) {
    this->name = std::move(name);
  }
  ~MortalPane() override { deaths_->push_back(name); }

 private:
  Log* deaths_;
};

TEST_F(SubPaneTest, NativePaneLiesAtItsContentPlaceBelowTheBand) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* toolbar = new TestPane(window.get(), ContentRect(0, 0, 200, 20));
  window->Toolbars().Append(toolbar);
  window->LayoutWindowToolbars();
  auto* pane = new TestPane(window.get(), ContentRect(10, 30, 40, 25), kPaneClass);
  ASSERT_NE(pane->Window(), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(pane->Window(), 0), reinterpret_cast<LONG_PTR>(static_cast<SubPane*>(pane)));
  EXPECT_EQ(GetParent(pane->Window()), window->Window());
  RECT rect;
  GetWindowRect(pane->Window(), &rect);
  MapWindowPoints(nullptr, window->Window(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right - rect.left, 40);
  EXPECT_TRUE(window->ZOrder().Contains(pane));
  EXPECT_TRUE(IsWindowVisible(GetParent(pane->Window())) || !IsWindowVisible(window->Window()));

  // A combo box gets room for its list.
  auto* combo = new TestPane(window.get(), ContentRect(10, 80, 60, 20), "COMBOBOX");
  GetWindowRect(combo->Window(), &rect);
  EXPECT_EQ(rect.bottom - rect.top, 20 + 420);

  int32_t y = 0, x = 0;
  POINT origin = {0, 0};
  ClientToScreen(window->Window(), &origin);
  y = origin.y + 25;
  x = origin.x + 7;
  ScreenToWindowContentPoint(pane, &y, &x);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(x, 7);
}

TEST_F(SubPaneTest, FirstReleaseDestroysAndClosesChildrenLastFirst) {
  Log deaths, closes;
  auto* root = new MortalPane(nullptr, ContentRect(0, 0, 100, 100), &deaths, "root");
  auto* first = new MortalPane(root, ContentRect(0, 0, 10, 10), &deaths, "first");
  auto* second = new MortalPane(root, ContentRect(0, 0, 10, 10), &deaths, "second");
  first->log = second->log = &closes;
  EXPECT_EQ(first->GetParent(), root);
  EXPECT_TRUE(root->Contains(second, false));

  root->Lock();
  EXPECT_FALSE(root->Release());
  EXPECT_TRUE(deaths.empty());
  EXPECT_TRUE(root->Release());
  EXPECT_EQ(closes, (Log{"Close second", "Close first"}));
  EXPECT_EQ(deaths, (Log{"second", "first", "root"}));
}

TEST_F(SubPaneTest, ChainLockKeepsAClosedPaneUntilUnlocked) {
  Log deaths;
  auto* parent = new MortalPane(nullptr, ContentRect(0, 0, 100, 100), &deaths, "parent");
  auto* child = new MortalPane(parent, ContentRect(0, 0, 10, 10), &deaths, "child");
  ASSERT_TRUE(child->LockChain());
  child->Close();
  EXPECT_TRUE(deaths.empty());
  EXPECT_FALSE(child->LockChain());
  EXPECT_TRUE(child->UnlockChain());
  EXPECT_EQ(deaths, Log{"child"});
  EXPECT_FALSE(parent->Contains(child, true));
  parent->Release();
}

TEST_F(SubPaneTest, WatchRecordsForgetADestroyedPane) {
  auto* pane = new TestPane(nullptr, ContentRect(0, 0, 10, 10));
  PaneWatch watch, other;
  PaneWatchLink(&watch, pane);
  PaneWatchLink(&other, nullptr);
  pane->Release();
  EXPECT_EQ(watch.pane, nullptr);
  PaneWatchUnlink(&watch);
  PaneWatchUnlink(&other);
}

TEST_F(SubPaneTest, ShowingUnderAHiddenParentWaitsForTheParent) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* parent = new TestPane(window.get(), ContentRect(0, 0, 100, 100));
  auto* child = new TestPane(parent, ContentRect(10, 10, 20, 20), kPaneClass);
  ApplyAllPendingBounds();
  child->SetVisible(false);
  parent->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(child->Window()));
  child->SetVisible(true);
  EXPECT_FALSE(child->IsVisible());
  EXPECT_FALSE(IsWindowVisible(child->Window()));
  parent->SetVisible(true);
  EXPECT_TRUE(child->IsVisible());
  EXPECT_TRUE(IsWindowVisible(child->Window()));
}

TEST_F(SubPaneTest, DisabledParentKeepsChildrenDisabled) {
  auto* parent = new TestPane(nullptr, ContentRect(0, 0, 100, 100));
  auto* child = new TestPane(parent, ContentRect(0, 0, 10, 10));
  parent->SetEnabled(false, false);
  EXPECT_FALSE(child->EnabledFlag());
  child->SetEnabled(true, false);
  EXPECT_FALSE(child->IsEnabled());
  parent->Notify(kNoticeEnable);
  EXPECT_TRUE(child->IsEnabled());
  parent->Release();
}

TEST_F(SubPaneTest, UnchangedBoundsDoNothingAndChildrenFollowMoves) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* parent = new TestPane(window.get(), ContentRect(10, 10, 100, 80));
  auto* child = new TestPane(parent, ContentRect(20, 20, 10, 10), kPaneClass);
  ApplyAllPendingBounds();
  UpdateWindow(window->Window());
  parent->SetBounds(parent->Bounds(), true);
  EXPECT_FALSE(GetUpdateRect(window->Window(), nullptr, FALSE));
  parent->SetBounds(ContentRect(30, 15, 100, 80), true);
  EXPECT_TRUE(GetUpdateRect(window->Window(), nullptr, FALSE));
  EXPECT_EQ(child->Bounds(), ContentRect(40, 25, 10, 10));
  RECT rect;
  GetWindowRect(child->Window(), &rect);
  MapWindowPoints(nullptr, window->Window(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.top, 25);
}

// Tracks the enter and exit order of two overlapping children.
class TrackedPane : public TestPane {
 public:
  using TestPane::TestPane;
  void MouseEnter() override { log->push_back("enter " + name); }
  void MouseExit() override { log->push_back("exit " + name); }
  void MouseMove(int32_t x, int32_t y) override {
    log->push_back("move " + name + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

TEST_F(SubPaneTest, MouseMovesExitBeforeTheyEnter) {
  Log log;
  auto* parent = new TestPane(nullptr, ContentRect(0, 0, 200, 200));
  auto* left = new TrackedPane(parent, ContentRect(0, 0, 60, 50));
  auto* right = new TrackedPane(parent, ContentRect(50, 0, 60, 50));
  left->log = right->log = &log;
  left->name = "left";
  right->name = "right";
  parent->MouseMove(10, 10);
  parent->MouseMove(55, 10);
  parent->MouseMove(100, 10);
  EXPECT_EQ(log, (Log{"enter left", "move left 10,10", "move left 55,10", "enter right",
                      "move right 5,10", "exit left", "move right 50,10"}));
  parent->Release();
}

// A delegate that records the key texts it hears.
class KeyDelegate : public ViewDelegate {
 public:
  std::vector<std::pair<std::string, TextEncodingCode>> keys;
  bool KeyDown(StringRecord* key) override {
    MORVstring text = MORVstring::Adopt(key);
    keys.emplace_back(std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()),
                      text.Encoding());
    return true;
  }
  bool KeyUp(StringRecord* key) override {
    StringRelease(key);
    return false;
  }
};

TEST_F(SubPaneTest, KeysReachTheDelegateAsOneCharacterStrings) {
  auto* pane = new TestPane(nullptr, ContentRect(0, 0, 10, 10));
  EXPECT_FALSE(pane->KeyDown('a', 0, 0));
  KeyDelegate delegate;
  pane->SetDelegate(&delegate);
  EXPECT_TRUE(pane->KeyDown('a', 0, 0));
  EXPECT_TRUE(pane->KeyDownUnicode(0xE9, 0, 0));
  EXPECT_TRUE(pane->KeyDownUnicode('b', 0, 0));
  EXPECT_FALSE(pane->KeyUp('a', 0, 0));
  ASSERT_EQ(delegate.keys.size(), 3u);
  EXPECT_EQ(delegate.keys[0].first, "a");
  EXPECT_EQ(delegate.keys[0].second, SystemTextEncoding());
  EXPECT_EQ(delegate.keys[1].first, "\xC3\xA9");
  EXPECT_EQ(delegate.keys[1].second, kEncodingUTF8);
  EXPECT_EQ(delegate.keys[2].first, "b");
  pane->ClearDelegate();
  pane->Release();
}

TEST_F(SubPaneTest, WindowFocusPaneTakesOnlyPanesThatAcceptFocus) {
  Open<RecordingWindowPane> window(0, ContentRect(50, 60, 200, 120));
  auto* plain = new TestPane(window.get(), ContentRect(0, 0, 10, 10), kPaneClass);
  auto* field = new TestPane(window.get(), ContentRect(0, 20, 10, 10), kPaneClass);
  field->focusable = true;
  SetWindowFocusPane(plain);
  EXPECT_EQ(window->FocusPaneField(), nullptr);
  SetWindowFocusPane(field);
  EXPECT_EQ(window->FocusPaneField(), field);
  EXPECT_EQ(FocusedPane(), nullptr);
  window->Activate();
  EXPECT_EQ(FocusedPane(), field);
  window->Deactivate();
  EXPECT_EQ(FocusedPane(), nullptr);
  EXPECT_EQ(window->FocusPaneField(), field);
  field->Close();
  EXPECT_EQ(window->FocusPaneField(), nullptr);
}

TEST_F(SubPaneTest, MouseKeyFlagsBecomeModifierBits) {
  bool alt = GetKeyState(VK_MENU) & 0x8000;
  EXPECT_EQ(MouseKeyModifiers(MK_CONTROL | MK_SHIFT | MK_LBUTTON),
            kModifierControl | kModifierShift | (alt ? kModifierAlt : 0));
  EXPECT_EQ(MouseKeyModifiers(MK_LBUTTON), alt ? kModifierAlt : 0);
}

// Observers hear of a pane when it closes and again when it is destroyed,
// in the order they were added.
TEST_F(SubPaneTest, ObserversHearOfClosingAndDestructionInOrder) {
  struct Listener : PaneObserver {
    Listener(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void PaneGoingAway(DrawablePane*) override { log->push_back(name); }
    Log* log;
    std::string name;
  };
  Log heard, deaths;
  Listener first(&heard, "first"), second(&heard, "second");
  AddPaneObserver(&first);
  AddPaneObserver(&second);
  AddPaneObserver(&first);
  auto* pane = new MortalPane(nullptr, ContentRect(0, 0, 10, 10), &deaths, "pane");
  pane->Lock();
  pane->Close();
  EXPECT_EQ(heard, (Log{"first", "second"}));
  EXPECT_TRUE(deaths.empty());
  RemovePaneObserver(&second);
  pane->Release();
  RemovePaneObserver(&first);
  EXPECT_EQ(heard, (Log{"first", "second", "first"}));
  EXPECT_EQ(deaths, Log{"pane"});
}

}  // namespace
