/*
 * Checks that a held pane reports being closed and is freed only when the hold ends. Test panes
 * write their names to a list as they are destroyed, so the list gives both the moment and the
 * order of the deaths.
 */
#include "app/panes/PaneHold.h"

#include "app/windows/WindowTestSupport.h"

namespace {

using PaneHoldTest = WindowTest;
using Log = std::vector<std::string>;

class MortalPane : public TestPane {
 public:
  MortalPane(SubPane* parent, Log* deaths, std::string name) : TestPane(parent, ContentRect(0, 0, 10, 10)), deaths_(deaths) {
    this->name = std::move(name);
  }
  ~MortalPane() override { deaths_->push_back(name); }

 private:
  // Borrowed from the test and written to by the destructor, so the list must outlive the panes.
  Log* deaths_;
};

// root > middle > leaf, the leaf held while one of them closes, as a
// handler closing the window or a panel closes them.
struct ClosingCase {
  const char* closes;
  Log deathsAtEnd;
};

class HoldAcrossAClose : public PaneHoldTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(HoldAcrossAClose, IsNotAliveAndFreesThePanesOnlyWhenItEnds) {
  Log deaths;
  auto* root = new MortalPane(nullptr, &deaths, "root");
  auto* middle = new MortalPane(root, &deaths, "middle");
  auto* leaf = new MortalPane(middle, &deaths, "leaf");
  SubPane* panes[] = {root, middle, leaf};
  SubPane* closing = nullptr;
  for (SubPane* pane : panes)
    if (static_cast<MortalPane*>(pane)->name == GetParam().closes) closing = pane;
  {
    PaneHold hold(leaf);
    ASSERT_TRUE(hold.Alive());
    closing->Close();
    // Closing an ancestor counts as much as closing the leaf itself.
    EXPECT_FALSE(hold.Alive());
    EXPECT_TRUE(deaths.empty()) << "the held chain outlives the close";
    // End answers whether the pane was closed during the hold, and frees what was waiting on it.
    EXPECT_TRUE(hold.End());
    EXPECT_EQ(deaths, GetParam().deathsAtEnd);
    EXPECT_TRUE(hold.End()) << "a second end changes nothing";
  }
  // Closing the root has already freed it; in the other cases it is still alive and the test gives
  // it up here.
  if (closing != root) root->Release();
}

// Children die before their parents, and panes above the closed one survive: closing middle frees
// leaf, then middle, but not root.
INSTANTIATE_TEST_SUITE_P(Chains, HoldAcrossAClose,
                         testing::Values(ClosingCase{"root", {"leaf", "middle", "root"}},
                                         ClosingCase{"middle", {"leaf", "middle"}},
                                         ClosingCase{"leaf", {"leaf"}}),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.closes); });

TEST_F(PaneHoldTest, ClosedAroundAnswersWhetherTheCallClosedThePane) {
  Log deaths;
  auto* root = new MortalPane(nullptr, &deaths, "root");
  auto* leaf = new MortalPane(root, &deaths, "leaf");
  int32_t calls = 0;
  EXPECT_FALSE(ClosedAround(leaf, [&] { ++calls; }));
  EXPECT_TRUE(deaths.empty());
  EXPECT_TRUE(ClosedAround(leaf, [&] {
    ++calls;
    root->Close();
  }));
  // Already freed when the call returns, so leaf and root must not be touched from here on.
  EXPECT_EQ(deaths, (Log{"leaf", "root"}));
  EXPECT_EQ(calls, 2);

  auto* closed = new MortalPane(nullptr, &deaths, "closed");
  // The extra lock keeps the object in existence after its close, so that it can still be passed
  // in; the Release at the end gives it back.
  closed->Lock();
  closed->Close();
  EXPECT_TRUE(ClosedAround(closed, [&] { ++calls; }));
  EXPECT_EQ(calls, 2) << "a closing pane is not called";
  closed->Release();
}

}  // namespace
