#include "support/DialogDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The driver's own failures: a dialog nobody answers is closed by the
// watchdog, and one that never shows is reported, both as test failures.
TEST(DialogDriver, AnswersTheDialogOrFailsTheTest) {
  {
    DialogDriver driver([](HWND box) { PressDialogButton(box, IDNO); }, L"Driven");
    EXPECT_EQ(MessageBoxW(nullptr, L"text", L"Driven", MB_YESNO), IDNO);
    driver.Finish();
    EXPECT_TRUE(driver.Found());
  }
  EXPECT_NONFATAL_FAILURE(
      {
        DialogDriver driver([](HWND) {}, L"Left alone", 500);
        MessageBoxW(nullptr, L"text", L"Left alone", MB_OKCANCEL);
        driver.Finish();
      },
      "the watchdog closed it");
  EXPECT_NONFATAL_FAILURE(
      {
        DialogDriver driver([](HWND) {}, nullptr, 200);
        driver.Finish();
      },
      "did not appear");
}

}  // namespace
