#include "support/AssertionWatcher.h"

#include <windows.h>

#include <atomic>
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

}  // namespace

AssertionWatcher::AssertionWatcher(Answer answer) : state_(new State) {
  state_->answer = answer;
  state_->thread = std::thread([state = state_] {
    while (!state->stop) {
      HWND box = FindWindowA("#32770", "Runtime Error");
      if (box && IsWindowVisible(box)) {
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
