/*
 * Gives window tests panes that write what happens to them into string lists, and the scaffolding
 * that ends them in order. A test derives from WindowTest, which registers the classes before its
 * suite, makes panes through Open, and compares the recorded strings. Open closes its pane when
 * the test body ends, and TearDown then delivers what is still queued, so no message carries over
 * into the next test. Watchdog runs beside the test on its own thread.
 */
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"
#include "support/Delivery.h"
#include "support/ViewClasses.h"

// Ends the test process when a test that pumps messages hangs.
class Watchdog {
 public:
  explicit Watchdog(DWORD milliseconds = 20000) : timeout_(milliseconds) {
    // Watch reads done_ and timeout_ through this, so the thread starts in the body, after both
    // members are set.
    thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
  }
  ~Watchdog() {
    SetEvent(done_);
    // The thread still uses done_ and this object, so it must have returned before the handles are
    // closed and the members go away.
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(done_);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  static DWORD WINAPI Watch(void* context) {
    Watchdog* self = static_cast<Watchdog*>(context);
    if (WaitForSingleObject(self->done_, self->timeout_) == WAIT_TIMEOUT) {
      std::fprintf(stderr, "watchdog: the test hung\n");
      std::fflush(stderr);
      // TerminateProcess ends the process without waiting for the hung thread, so the message is
      // flushed first. The exit code is 99.
      TerminateProcess(GetCurrentProcess(), 99);
    }
    return 0;
  }
  // Manual reset and unsignalled at first: once set it stays set, even if the destructor runs
  // before Watch begins to wait.
  HANDLE done_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD timeout_;
  HANDLE thread_;
};

inline PackedPoint Point(int32_t vertical, int32_t horizontal) {
  return PackPoint(vertical, horizontal);
}

// A window pane that records the notifications it gets, with settable size
// limits and answers.
class RecordingWindowPane : public WindowPane {
 public:
  RecordingWindowPane(int32_t frameType, Rect16 content, WindowFrameFlags flags = {})
      : WindowPane(MORVstring("Test window", kEncodingASCII), frameType, flags,
                   Point(content.top, content.left), Point(content.bottom, content.right)) {}

  std::vector<std::string> events;
  SizeLimits limits;
  bool wheelAnswer = true;

  void Moved() override { events.push_back("Moved"); }
  void Resized() override { events.push_back("Resized"); }
  void Resizing(PackedPoint, PackedPoint) override { events.push_back("Resizing"); }
  // The entry is recorded before the base class runs, so it precedes whatever the base call
  // causes. Moved, Resized and Resizing only record.
  void Minimized() override {
    events.push_back("Minimized");
    WindowPane::Minimized();
  }
  void Maximized() override {
    events.push_back("Maximized");
    WindowPane::Maximized();
  }
  void Restored() override {
    events.push_back("Restored");
    WindowPane::Restored();
  }
  bool CloseRequested() override {
    events.push_back("CloseRequested");
    return false;
  }
  void GetSizeLimits(SizeLimits* out) override { *out = limits; }
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override {
    // Only the deltas are recorded; the point is left out.
    events.push_back("MouseWheel " + std::to_string(deltaX) + " " + std::to_string(deltaY));
    return wheelAnswer;
  }
  bool ShowContextualMenu(int32_t x, int32_t y) override {
    events.push_back("ContextualMenu " + std::to_string(x) + " " + std::to_string(y));
    return true;
  }
  void Clear() { ClearDelivered(events); }
};

// A framework-drawn child pane with settable answers that records its calls.
class TestPane : public SubPane {
 public:
  TestPane(SubPane* parent, Rect16 bounds, const char* windowClass = "")
      : SubPane(parent, false, 0, MORVstring(), windowClass, 0, 0, true,
                Point(bounds.top, bounds.left), Point(bounds.bottom, bounds.right)) {}

  // Borrowed, and null records nothing. Close records too, so the list must outlive the pane:
  // declare it before the Open that holds the pane.
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool focusable = false;
  bool takesClick = false;
  bool fallsThrough = true;

  bool AcceptsFocus() override { return focusable; }
  bool ClickFallsThrough() override { return fallsThrough; }
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override {
    Record("MouseDown " + name + " " + std::to_string(x) + "," + std::to_string(y));
    return takesClick;
  }
  void Close() override {
    Record("Close " + name);
    SubPane::Close();
  }

 private:
  void Record(const std::string& entry) {
    if (log) log->push_back(entry);
  }
};

// A pane made for a test and closed, so destroyed with its children, at the
// end of the scope.
template <typename Pane>
class Open {
 public:
  template <typename... Args>
  explicit Open(Args&&... args) : pane_(new Pane(std::forward<Args>(args)...)) {}
  // The test must not close the pane itself, or Close would run again on a destroyed pane.
  ~Open() { pane_->Close(); }
  Open(const Open&) = delete;
  Open& operator=(const Open&) = delete;
  Pane* operator->() const { return pane_; }
  Pane* get() const { return pane_; }

 private:
  Pane* pane_;
};

// Registers the library's classes once per test process.
class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWindowClasses(); }
  void TearDown() override { DeliverQueued(); }
};

// Turns a position and size into edges: ContentRect(10, 20, 300, 200) has top 20, left 10, bottom
// 220 and right 310.
inline Rect16 ContentRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  return MakeRect16(top, left, top + height, left + width);
}
