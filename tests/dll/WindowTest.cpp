#include <gtest/gtest.h>
#include <windows.h>

// A real top-level window appears on the test display and takes messages.
namespace {

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) return 42;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(Display, ShowsARealWindow) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = RecordingProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QVSmokeWindow";
  ASSERT_NE(RegisterClassW(&windowClass), 0);
  HWND window = CreateWindowExW(0, L"QVSmokeWindow", L"smoke", WS_OVERLAPPEDWINDOW, 10, 10, 200,
                                100, nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_GT(client.right, 0);
  EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 42);
  EXPECT_TRUE(DestroyWindow(window));
}

}  // namespace
