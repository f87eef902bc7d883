/*
 * Exercises tray items from being added to the notification area to their removal, and the
 * translation of mouse messages into Action events. Added items share one hidden-in-common window
 * handle, and a message reaches an item through the id in its first parameter. The handler appends
 * what it receives to gFired, which the tests read after delivering messages. The installed list
 * holds a reference to each item it contains, so the tests follow reference counts as well as
 * handles and ids.
 */
#include "app/tray/TrayItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/tray/RemoveInstalledTrayItems.h"
#include "app/windows/WindowTestSupport.h"
#include "core/objects/RuntimeClass.h"

namespace {

constexpr UINT kTrayCallback = 1139;

struct Fired {
  RuntimeObject* item;
  int32_t action;
};
std::vector<Fired> gFired;

int32_t OnAction(RuntimeObject* item, int32_t action) {
  gFired.push_back({item, action});
  return 1;
}

RuntimeClass* TrayItemClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 1, 0, 0, 0);
    made->name = "TrayItem";
    // The item's fields lie directly behind the object header, which is why IdOf reads them at
    // `item + 1`.
    made->size = sizeof(RuntimeObject) + sizeof(TrayItemFields);
    made->initializer = TrayItemInitializer;
    made->finalizer = TrayItemFinalizer;
    made->events.items[0].member.name = "Action";
    made->events.items[0].handler = reinterpret_cast<void*>(OnAction);
    return made;
  }();
  return cls;
}

uint32_t IdOf(RuntimeObject* item) {
  return reinterpret_cast<TrayItemFields*>(item + 1)->imp->Id();
}

class TrayItemTest : public WindowTest {
 protected:
  void SetUp() override {
    gFired.clear();
    first_ = RuntimeNewObject(TrayItemClass());
    second_ = RuntimeNewObject(TrayItemClass());
  }
  void TearDown() override {
    // Takes out whatever a test left installed, so the list's references are gone before the
    // fixture drops its own.
    RemoveInstalledTrayItems();
    RuntimeUnlockObject(first_);
    RuntimeUnlockObject(second_);
    WindowTest::TearDown();
  }
  // Imitates the shell's callback: the item's id goes in the first parameter and the mouse message
  // in the second. The item must be added, as otherwise its handle is zero.
  void Send(RuntimeObject* item, LPARAM mouse) {
    SendMessageW(reinterpret_cast<HWND>(TrayItemHandle(item)), kTrayCallback, IdOf(item), mouse);
  }
  RuntimeObject* first_;
  RuntimeObject* second_;
};

TEST_F(TrayItemTest, IdsCountFromAThousandAndTheHandleIsZeroWhileNotAdded) {
  EXPECT_EQ(TrayItemHandle(first_), 0);
  ASSERT_TRUE(AddTrayItem(nullptr, first_));
  ASSERT_TRUE(AddTrayItem(nullptr, second_));
  EXPECT_EQ(IdOf(first_), 1000u);
  EXPECT_EQ(IdOf(second_), 1001u);
  HWND window = reinterpret_cast<HWND>(TrayItemHandle(first_));
  EXPECT_TRUE(IsWindow(window));
  // Both items answer with the same window; only their ids tell them apart.
  EXPECT_EQ(reinterpret_cast<HWND>(TrayItemHandle(second_)), window);
  RemoveTrayItem(nullptr, first_);
  EXPECT_EQ(TrayItemHandle(first_), 0);
  EXPECT_EQ(IdOf(first_), 0u);
  // The list's reference went with it.
  EXPECT_EQ(first_->refCount, 1);
  // Adding nil is refused with false, and removing nil is accepted without effect.
  EXPECT_FALSE(AddTrayItem(nullptr, nullptr));
  RemoveTrayItem(nullptr, nullptr);
}

// Right button at once, a double click alone, a single click only after the
// double-click time.
TEST_F(TrayItemTest, CallbacksBecomeActions) {
  ASSERT_TRUE(AddTrayItem(nullptr, first_));
  Send(first_, WM_RBUTTONDOWN);
  ASSERT_EQ(gFired.size(), 1u);
  EXPECT_EQ(gFired[0].item, first_);
  EXPECT_EQ(gFired[0].action, 101);
  ClearDelivered(gFired);
  Send(first_, WM_LBUTTONDOWN);
  Send(first_, WM_LBUTTONDBLCLK);
  // The first press alone would become a single click, so two double-click times are waited out to
  // show that the double click cancelled it and only 102 arrives.
  DeliverForTimerRounds(GetDoubleClickTime(), 2);
  ASSERT_EQ(gFired.size(), 1u);
  EXPECT_EQ(gFired[0].action, 102);
  ClearDelivered(gFired);
  Send(first_, WM_LBUTTONDOWN);
  // Half the double-click time is too early for the single click, which may still turn into a
  // double one.
  DeliverForTimerRounds(GetDoubleClickTime() / 2, 1);
  EXPECT_TRUE(gFired.empty());
  EXPECT_TRUE(DeliverUntil([] { return !gFired.empty(); }));
  EXPECT_EQ(gFired[0].action, 100);
  EXPECT_EQ(FireTrayItemActionEvent(nullptr, 100), 0);
  // The handler's return value of 1 comes back to the caller, and an action number such as 7 is
  // passed without being refused; a nil item gives 0.
  EXPECT_EQ(FireTrayItemActionEvent(first_, 7), 1);
}

TEST_F(TrayItemTest, ANewTaskbarGetsEveryItemBackInListOrder) {
  ASSERT_TRUE(AddTrayItem(nullptr, first_));
  ASSERT_TRUE(AddTrayItem(nullptr, second_));
  HWND window = reinterpret_cast<HWND>(TrayItemHandle(first_));
  // The shell broadcasts this registered message when it creates a taskbar, whose notification
  // area starts without the program's icons.
  SendMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  // Items are added again under new ids: 1000 and 1001 were used, so the next are 1002 and 1003,
  // in the same order.
  EXPECT_EQ(IdOf(first_), 1002u);
  EXPECT_EQ(IdOf(second_), 1003u);
  // One reference is the fixture's and one the list's; adding the item again leaves no extra one.
  EXPECT_EQ(first_->refCount, 2);
  Send(second_, WM_RBUTTONDOWN);
  ASSERT_EQ(gFired.size(), 1u);
  EXPECT_EQ(gFired[0].item, second_);
}

TEST_F(TrayItemTest, QuitTakesEveryItemAway) {
  ASSERT_TRUE(AddTrayItem(nullptr, first_));
  ASSERT_TRUE(AddTrayItem(nullptr, second_));
  RemoveInstalledTrayItems();
  EXPECT_EQ(TrayItemHandle(first_), 0);
  EXPECT_EQ(TrayItemHandle(second_), 0);
  EXPECT_EQ(first_->refCount, 1);
  EXPECT_EQ(second_->refCount, 1);
}

TEST_F(TrayItemTest, TipAndPictureAreKept) {
  TrayItemSetHelpTag(first_, 0, MORVstring("Status", kEncodingASCII).Record());
  StringRecord* tag = TrayItemHelpTagGetter(first_);
  EXPECT_TRUE(MORVstring::Adopt(tag).EqualsCStringNoCase("status"));
  EXPECT_EQ(TrayItemIconGetter(first_), nullptr);
  ASSERT_TRUE(AddTrayItem(nullptr, first_));
  TrayItemSetPicture(first_, 0, nullptr);
  EXPECT_EQ(TrayItemHelpTagGetter(nullptr), nullptr);
}

TEST(TrayTipData, LongTipsAreCutToTheShellsLimit) {
  MORVstring tip(std::string(200, 'x').c_str(), kEncodingASCII);
  // The limit counts the terminating null, so 200 characters become 127 for a limit of 128 and 63
  // for 64. The structure size stays 956 in both cases.
  for (uint32_t limit : {128u, 64u}) {
    NOTIFYICONDATAW data = TrayTipData(nullptr, 1000, tip, limit);
    EXPECT_EQ(std::wstring(data.szTip), std::wstring(limit - 1, L'x')) << limit;
    EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_TIP));
    EXPECT_EQ(data.cbSize, 956u);
  }
  EXPECT_EQ(std::wstring(TrayTipData(nullptr, 1, MORVstring("short", kEncodingASCII), 128).szTip), L"short");
}

}  // namespace
