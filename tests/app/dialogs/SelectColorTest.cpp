#include "app/dialogs/SelectColor.h"

#include <gtest/gtest.h>

#include "app/dialogs/WindowDriver.h"

namespace {

// The colour dialog's buttons that open the custom part and store the
// current colour as a custom one.
constexpr int kDefineCustomColors = 719;
constexpr int kAddCustomColor = 712;

TEST(SelectColorTest, CancelLeavesTheValueAndItsAlpha) {
  uint32_t value = 0x7F102030;
  WindowDriver driver("#32770", L"Color", [](HWND dialog) { SendDialogButton(dialog, IDCANCEL); });
  EXPECT_FALSE(selectColor(&value, nullptr));
  EXPECT_TRUE(driver.Found());
  EXPECT_EQ(value, 0x7F102030u);
}

// OK answers the colour with alpha 0; a colour added as custom is kept for
// the next dialog.
TEST(SelectColorTest, ConfirmedColoursHaveNoAlphaAndCustomOnesStay) {
  uint32_t value = 0x80123456;
  WindowDriver driver("#32770", L"Color", [](HWND dialog) {
    SendDialogButton(dialog, kDefineCustomColors);
    SendDialogButton(dialog, kAddCustomColor);
    SendDialogButton(dialog, IDOK);
  });
  EXPECT_TRUE(selectColor(&value, nullptr));
  EXPECT_EQ(value, 0x00123456u);
  EXPECT_EQ(SelectColorCustomColors()[0], static_cast<uint32_t>(RGB(0x12, 0x34, 0x56)));
}

bool gNestedAnswer = true;
bool gNestedCalled = false;

void CALLBACK AskAgain(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  uint32_t value = 0;
  gNestedAnswer = selectColor(&value, nullptr);
  gNestedCalled = true;
}

TEST(SelectColorTest, ASecondCallWhileTheDialogIsUpAnswersFalseAtOnce) {
  uint32_t value = 0;
  SetTimer(nullptr, 0, 10, AskAgain);
  WindowDriver driver("#32770", L"Color", [](HWND dialog) {
    for (int i = 0; i < 500 && !gNestedCalled; ++i) Sleep(10);
    SendDialogButton(dialog, IDCANCEL);
  });
  EXPECT_FALSE(selectColor(&value, nullptr));
  EXPECT_TRUE(gNestedCalled);
  EXPECT_FALSE(gNestedAnswer);
  EXPECT_FALSE(selectColor(nullptr, nullptr));
}

}  // namespace
