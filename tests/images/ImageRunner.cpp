#include "ImageRunner.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "support/Delivery.h"
#include "support/Framework.h"

namespace {

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Sets the variables for the child and restores the old values afterwards.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const RunOptions& options) {
    Set(L"QVTEST_ASSERT", L"ok");
    for (const auto& [name, value] : options.environment) Set(Wide(name), Wide(value));
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      SetEnvironmentVariableW(it->first.c_str(), it->second.empty() ? nullptr : it->second.c_str());
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::wstring& name, const std::wstring& value) {
    wchar_t old[1024] = {};
    GetEnvironmentVariableW(name.c_str(), old, 1024);
    saved_.emplace_back(name, old);
    SetEnvironmentVariableW(name.c_str(), value.c_str());
  }
  std::vector<std::pair<std::wstring, std::wstring>> saved_;
};

}  // namespace

struct StartedImage::State {
  ImageRun run;
  RunOptions options;
  HANDLE readEnd = nullptr;
  PROCESS_INFORMATION process = {};
  bool started = false;
  bool finished = false;
  DWORD startTick = 0;
  std::thread reader;
  // The output so far, for AwaitOutput while the reader appends to it.
  std::mutex outputLock;
  std::condition_variable outputGrew;
  bool outputEnded = false;

  void ReadAll() {
    char buffer[4096];
    DWORD got;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      std::lock_guard<std::mutex> hold(outputLock);
      run.output.append(buffer, got);
      outputGrew.notify_all();
    }
    std::lock_guard<std::mutex> hold(outputLock);
    outputEnded = true;
    outputGrew.notify_all();
  }
};

StartedImage::StartedImage(const std::string& name, const std::string& arguments, const RunOptions& options)
    : state_(new State) {
  state_->options = options;
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE writeEnd;
  if (!CreatePipe(&state_->readEnd, &writeEnd, &inherit, 0)) return;
  SetHandleInformation(state_->readEnd, HANDLE_FLAG_INHERIT, 0);
  std::wstring program = ExecutableFolder() + L"\\" + Wide(name);
  std::wstring folder = program.substr(0, program.rfind(L'\\'));
  std::wstring command = L"\"" + program + L".exe\" " + Wide(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  {
    ScopedEnvironment environment(options);
    state_->started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     folder.c_str(), &startup, &state_->process);
  }
  CloseHandle(writeEnd);
  state_->startTick = GetTickCount();
  if (state_->started) state_->reader = std::thread(&State::ReadAll, state_);
}

StartedImage::~StartedImage() {
  Finish();
  delete state_;
}

ImageRun StartedImage::Finish() {
  State& s = *state_;
  if (s.finished) return s.run;
  s.finished = true;
  if (s.started) {
    DWORD spent = GetTickCount() - s.startTick;
    DWORD left = spent < s.options.watchdogMilliseconds ? s.options.watchdogMilliseconds - spent : 0;
    bool ended = WaitForSingleObject(s.process.hProcess, left) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(s.process.hProcess, kWatchdogExitCode);
    WaitForSingleObject(s.process.hProcess, INFINITE);
    s.reader.join();
    DWORD code = 0;
    GetExitCodeProcess(s.process.hProcess, &code);
    s.run.exitCode = ended ? code : kWatchdogExitCode;
    if (!ended)
      s.run.output += "\n[watchdog] ended after " + std::to_string(s.options.watchdogMilliseconds) + " ms\n";
    CloseHandle(s.process.hProcess);
    CloseHandle(s.process.hThread);
  } else {
    s.run.exitCode = 0xFFFFFFFF;
  }
  if (s.readEnd) CloseHandle(s.readEnd);
  s.run.output.erase(std::remove(s.run.output.begin(), s.run.output.end(), '\r'), s.run.output.end());
  return s.run;
}

std::vector<std::string> OutputLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

bool StartedImage::AwaitOutput(const std::string& text, uint32_t milliseconds) {
  State& s = *state_;
  if (!s.started) return false;
  std::unique_lock<std::mutex> hold(s.outputLock);
  auto written = [&] { return s.run.output.find(text) != std::string::npos; };
  s.outputGrew.wait_for(hold, std::chrono::milliseconds(milliseconds), [&] { return written() || s.outputEnded; });
  return written();
}

namespace {

HWND ShownWindowOf(DWORD process, const wchar_t* title, const wchar_t* className) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, className, title));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

}  // namespace

HWND StartedImage::AwaitWindow(const wchar_t* title, const wchar_t* className, uint32_t milliseconds) {
  if (!state_->started) return nullptr;
  HWND window = nullptr;
  DeliverUntil([&] { return (window = ShownWindowOf(ProcessId(), title, className)) != nullptr; }, milliseconds);
  return window;
}

uint32_t StartedImage::ProcessId() const { return state_->started ? state_->process.dwProcessId : 0; }

ImageRun RunImage(const std::string& name, const std::string& arguments, const RunOptions& options) {
  return StartedImage(name, arguments, options).Finish();
}
