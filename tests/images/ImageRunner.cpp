#include "ImageRunner.h"

#include <windows.h>

#include <algorithm>
#include <thread>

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

void ReadAll(HANDLE pipe, std::string* output) {
  char buffer[4096];
  DWORD got;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) output->append(buffer, got);
}

}  // namespace

ImageRun RunImage(const std::string& name, const std::string& arguments, const RunOptions& options) {
  ImageRun run;
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  std::wstring program = ExecutableFolder() + L"\\" + Wide(name);
  std::wstring folder = program.substr(0, program.rfind(L'\\'));
  std::wstring command = L"\"" + program + L".exe\" " + Wide(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  BOOL started;
  {
    ScopedEnvironment environment(options);
    started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             folder.c_str(), &startup, &process);
  }
  CloseHandle(writeEnd);
  if (started) {
    std::thread reader(ReadAll, readEnd, &run.output);
    bool ended = WaitForSingleObject(process.hProcess, options.watchdogMilliseconds) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, kWatchdogExitCode);
    WaitForSingleObject(process.hProcess, INFINITE);
    reader.join();
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    run.exitCode = ended ? code : kWatchdogExitCode;
    if (!ended)
      run.output += "\n[watchdog] ended after " + std::to_string(options.watchdogMilliseconds) + " ms\n";
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  } else {
    run.exitCode = 0xFFFFFFFF;
  }
  CloseHandle(readEnd);
  run.output.erase(std::remove(run.output.begin(), run.output.end(), '\r'), run.output.end());
  return run;
}
