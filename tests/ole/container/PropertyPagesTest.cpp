/*
 * Calls the container's property-page function against a test control and checks both its return
 * value and the log the page leaves. The call is modal, so a DialogCloser made beforehand polls
 * from its own thread, notes the caption of the dialog it finds and cancels it, which lets the
 * call return. The second test needs no closer, because no frame may open there.
 */
#include <atomic>
#include <thread>

#include "ole/container/ContainerTestSupport.h"
#include "ole/container/OLEContainer.h"

namespace {

// Closes the next dialog window of this process from a thread of its own,
// noting its caption, while the test waits in the modal frame.
class DialogCloser {
 public:
  DialogCloser() : thread_([this] { Run(); }) {}
  ~DialogCloser() {
    // Without this flag the join would wait for ever when no dialog appeared; Run sees it after at
    // most one 20 ms sleep.
    stop_ = true;
    thread_.join();
  }
  const std::wstring& Caption() const { return caption_; }

 private:
  static BOOL CALLBACK Match(HWND window, LPARAM data) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char type[16] = {};
    GetClassNameA(window, type, sizeof type);
    if (process != GetCurrentProcessId() || strcmp(type, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }
  void Run() {
    while (!stop_) {
      HWND dialog = nullptr;
      EnumWindows(Match, reinterpret_cast<LPARAM>(&dialog));
      if (dialog) {
        wchar_t text[256] = {};
        GetWindowTextW(dialog, text, 256);
        caption_ = text;
        // Posted only after the caption is stored, so the test finds it once the modal call has
        // returned.
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      Sleep(20);
    }
  }
  std::atomic<bool> stop_{false};
  std::wstring caption_;
  // Declared last, so that stop_ and caption_ are initialised before the thread starts to use
  // them.
  std::thread thread_;
};

using PropertyPages = ContainerTest;

TEST_F(PropertyPages, TheSystemFrameShowsTheControlsPage) {
  OpenHost();
  TakeLog();
  bool shown;
  std::wstring caption;
  {
    DialogCloser closer;
    shown = OLEContainerShowPropertyPages(host_);
    caption = closer.Caption();
  }
  std::string log = TakeLog();
  EXPECT_TRUE(shown);
  EXPECT_NE(log.find("page SetObjects 1\n"), std::string::npos) << log;
  EXPECT_NE(log.find("page Activate\n"), std::string::npos) << log;
  EXPECT_NE(caption.find(L"Host"), std::wstring::npos);
}

TEST_F(PropertyPages, NoPagesShowNoFrame) {
  OpenHost();
  control_.specifiesPages = false;
  EXPECT_FALSE(OLEContainerShowPropertyPages(host_));
  control_.specifiesPages = true;
  control_.pageCount = 0;
  EXPECT_FALSE(OLEContainerShowPropertyPages(host_));
  // The count is above 0 again, so this refusal comes from the absent array alone.
  control_.pageCount = 3;
  control_.pagesWithoutArray = true;
  EXPECT_FALSE(OLEContainerShowPropertyPages(host_));
  OLEContainerDestroyObject(host_);
  EXPECT_FALSE(OLEContainerShowPropertyPages(host_));
  EXPECT_EQ(TakeLog().find("page"), std::string::npos);
}

}  // namespace
