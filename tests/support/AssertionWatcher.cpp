#include "support/AssertionWatcher.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

struct AssertionWatcher::State {
  Answer answer;
  std::atomic<bool> stop{false};
  mutable std::mutex mutex;
  std::vector<std::string> reports;
  std::thread thread;
};

namespace {

// A message box keeps its text in the static control with id 0xFFFF.
std::string BoxText(HWND box) {
  char text[2048] = {};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  return text;
}

// Tests run in parallel on one display: only this process's boxes count.
struct BoxSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK MatchOwnBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<BoxSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char title[32] = {}, type[16] = {};
  GetClassNameA(window, type, sizeof type);
  // The title is asked last: asking a window of a thread that is not pumping
  // (the test's own hidden windows) would wait for it.
  if (owner != search->process || strcmp(type, "#32770") != 0 || !IsWindowVisible(window))
    return TRUE;
  GetWindowTextA(window, title, sizeof title);
  if (strcmp(title, "Runtime Error") != 0) return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindOwnBox() {
  BoxSearch search{GetCurrentProcessId(), nullptr};
  EnumWindows(MatchOwnBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

AssertionWatcher::AssertionWatcher(Answer answer) : state_(new State) {
  state_->answer = answer;
  state_->thread = std::thread([state = state_] {
    while (!state->stop) {
      HWND box = FindOwnBox();
      if (box) {
        std::string text = BoxText(box);
        {
          std::lock_guard<std::mutex> lock(state->mutex);
          state->reports.push_back(text);
        }
        PostMessageA(box, WM_COMMAND, state->answer == Answer::Ok ? IDOK : IDCANCEL, 0);
        while (!state->stop && IsWindow(box)) Sleep(10);
      }
      Sleep(20);
    }
  });
}

AssertionWatcher::~AssertionWatcher() {
  state_->stop = true;
  state_->thread.join();
  delete state_;
}

std::vector<std::string> AssertionWatcher::Reports() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->reports;
}
