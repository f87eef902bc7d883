// Every export of the DLL, called as compiled code holding nothing calls it:
// zero words (a nil object, an empty String, a null callback, a zero size),
// sixteen of them so that the few exports with more than eight parameters read
// zeros too. Each must raise, report or return; none may fault, end the
// process or wait. A child process makes the calls and logs each one; after
// any death a fresh child goes on with the next export, so one fault hides
// nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dll/ExportedNames.h"
#include "support/Framework.h"

namespace {

// Exports that end the process or wait for the user by design.
const std::vector<std::string> kSkipped = {};
// Exports that tear the runtime's services down, as the end of a program
// does, and the one that starts the debugger link, after which a break
// connects to a debugger or ends the process when none answers: called after
// every other export, which would otherwise meet a library that has shut down
// or an active link.
const std::vector<std::string> kCalledLast = {"DebugRuntimeInit", "RuntimeExit"};

const char kFromVariable[] = "QV_ZERO_CALLS_FROM";
const char kLogVariable[] = "QV_ZERO_CALLS_LOG";
constexpr DWORD kFaultExitCode = 0xFA17;
// A call that logs nothing for this long is taken as waiting for ever.
constexpr DWORD kSilenceMs = 20000;

bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The exports in the order of the calls: the table's, the ones called last
// at the end, the skipped ones left out.
std::vector<std::string> CallOrder(HMODULE module) {
  std::vector<std::string> order, last;
  for (const std::string& name : ExportedNames(module)) {
    if (Listed(kSkipped, name)) continue;
    (Listed(kCalledLast, name) ? last : order).push_back(name);
  }
  order.insert(order.end(), last.begin(), last.end());
  return order;
}

// --- The child: calls the exports from a given index on, logging each. ---

HANDLE gLog = INVALID_HANDLE_VALUE;

void Log(const std::string& line) {
  DWORD written = 0;
  std::string text = line + "\n";
  WriteFile(gLog, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

bool IsFatal(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_IN_PAGE_ERROR:
      return true;
    default:
      return false;
  }
}

// Where a fault happened: module and offset, and the address it touched.
std::string DescribeFault(const EXCEPTION_RECORD* record) {
  char module[MAX_PATH] = "";
  HMODULE owner = nullptr;
  uintptr_t at = reinterpret_cast<uintptr_t>(record->ExceptionAddress);
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCSTR>(record->ExceptionAddress), &owner) &&
      at >= reinterpret_cast<uintptr_t>(owner)) {
    GetModuleFileNameA(owner, module, sizeof module);
    at -= reinterpret_cast<uintptr_t>(owner);
  }
  const char* base = std::strrchr(module, '\\');
  char text[MAX_PATH + 96];
  std::snprintf(text, sizeof text, "fault %08lX at %s%s0x%X, touching 0x%08lX",
                record->ExceptionCode, base ? base + 1 : module, *module ? "+" : "",
                static_cast<unsigned>(at),
                record->NumberParameters > 1 ? record->ExceptionInformation[1] : 0ul);
  return text;
}

LONG CALLBACK LogFaultAndDie(EXCEPTION_POINTERS* pointers) {
  if (!IsFatal(pointers->ExceptionRecord->ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
  Log("! " + DescribeFault(pointers->ExceptionRecord));
  TerminateProcess(GetCurrentProcess(), kFaultExitCode);
  return EXCEPTION_CONTINUE_SEARCH;
}

// The button that lets the caller go on.
int GoOnAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDIGNORE;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDCANCEL;
    case MB_CANCELTRYCONTINUE:
      return IDCONTINUE;
    default:
      return IDOK;
  }
}

int WINAPI AnswerMessageBoxA(HWND, LPCSTR, LPCSTR, UINT type) { return GoOnAnswer(type); }
int WINAPI AnswerMessageBoxW(HWND, LPCWSTR, LPCWSTR, UINT type) { return GoOnAnswer(type); }

// The DLL's message boxes are answered without being drawn: under Xvfb a box
// takes seconds to show, and the calls show hundreds of reports.
void AnswerMessageBoxesOf(HMODULE module) {
  auto base = reinterpret_cast<BYTE*>(module);
  auto nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  HMODULE user32 = GetModuleHandleA("user32.dll");
  const std::pair<FARPROC, void*> answers[] = {
      {GetProcAddress(user32, "MessageBoxA"), reinterpret_cast<void*>(AnswerMessageBoxA)},
      {GetProcAddress(user32, "MessageBoxW"), reinterpret_cast<void*>(AnswerMessageBoxW)}};
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       entry->Name; ++entry) {
    for (auto* slot = reinterpret_cast<void**>(base + entry->FirstThunk); *slot; ++slot)
      for (const auto& answer : answers)
        if (*slot == reinterpret_cast<void*>(answer.first)) {
          DWORD old = 0;
          VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
          *slot = answer.second;
          VirtualProtect(slot, sizeof *slot, old, &old);
        }
  }
}

bool IsDialog(HWND window) {
  char type[16] = {};
  GetClassNameA(window, type, sizeof type);
  return std::strcmp(type, "#32770") == 0;
}

// Presses OK in a dialog box of the calling thread as soon as it shows.
LRESULT CALLBACK AnswerOnActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && IsDialog(reinterpret_cast<HWND>(wParam)))
    PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The framework's own message dialogs ("QV" windows that keep their text in a
// static 0xFFFF), such as the one an unhandled exception shows after
// MainExport has run.
bool IsFrameworkDialog(HWND window) {
  char type[16] = {};
  GetClassNameA(window, type, sizeof type);
  return std::strncmp(type, "QV", 2) == 0 && GetDlgItem(window, 0xFFFF);
}

// Dialog boxes of other threads: OK, and Cancel for one that stays; the
// framework's own are closed.
BOOL CALLBACK AnswerOwnDialog(HWND window, LPARAM) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
  if (IsFrameworkDialog(window)) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
  }
  if (!IsDialog(window)) return TRUE;
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < 100 && IsWindow(window); ++i) Sleep(20);
  if (IsWindow(window)) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

void AnswerDialogs() {
  for (;;) {
    EnumWindows(AnswerOwnDialog, 0);
    Sleep(50);
  }
}

using ZeroWordsFn = uint32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                 uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                 uint32_t, uint32_t, uint32_t, uint32_t);

// Its own frame, so an export that pops the wrong amount cannot upset the loop.
__attribute__((noinline)) void CallWithZeroWords(FARPROC function) {
  reinterpret_cast<ZeroWordsFn>(reinterpret_cast<void*>(function))(0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                    0, 0, 0, 0, 0, 0);
  // Whatever a Double or Single result left on the x87 stack goes.
  asm volatile("fninit");
}

// Runs in a child process of its own, started by the test below.
TEST(ZeroArgumentsChild, DISABLED_CallsEveryExportFromTheGivenOne) {
  const char* from = std::getenv(kFromVariable);
  const char* log = std::getenv(kLogVariable);
  ASSERT_TRUE(from && log);
  gLog = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_ALWAYS, 0, nullptr);
  ASSERT_NE(gLog, INVALID_HANDLE_VALUE);
  AddVectoredExceptionHandler(1, LogFaultAndDie);
  SetWindowsHookExA(WH_CBT, AnswerOnActivation, nullptr, GetCurrentThreadId());
  std::thread(AnswerDialogs).detach();
  HMODULE module = Framework::Module();
  AnswerMessageBoxesOf(module);
  std::vector<std::string> names = CallOrder(module);
  for (size_t i = std::strtoul(from, nullptr, 10); i < names.size(); ++i) {
    Log("> " + std::to_string(i) + " " + names[i]);
    CallWithZeroWords(GetProcAddress(module, names[i].c_str()));
    Log("<");
  }
  Log("done");
  // Whatever the calls left behind is not this test's concern.
  TerminateProcess(GetCurrentProcess(), 0);
}

// --- The parent: starts children until every export has been called. ---

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string TemporaryFile() {
  char folder[MAX_PATH], file[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  GetTempFileNameA(folder, "qvz", 0, file);
  return file;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct ChildRun {
  std::string log;
  DWORD exitCode;
  bool silent;  // killed after logging nothing for too long
};

// Runs one child from the given export on; its own output is not kept.
ChildRun RunChild(size_t from, const std::string& log) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring command = std::wstring(L"\"") + exe +
                         L"\" --gtest_also_run_disabled_tests "
                         L"--gtest_filter=ZeroArgumentsChild.DISABLED_CallsEveryExportFromTheGivenOne";
  SetEnvironmentVariableA(kFromVariable, std::to_string(from).c_str());
  SetEnvironmentVariableA(kLogVariable, log.c_str());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = nul;
  PROCESS_INFORMATION process{};
  ChildRun run{"", 0xFFFFFFFF, false};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process)) {
    size_t logged = 0;
    DWORD quietSince = GetTickCount();
    while (WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
      size_t now = ReadFile(log).size();
      if (now != logged) {
        logged = now;
        quietSince = GetTickCount();
      } else if (GetTickCount() - quietSince > kSilenceMs) {
        TerminateProcess(process.hProcess, 0xFFFFFFFF);
        WaitForSingleObject(process.hProcess, INFINITE);
        run.silent = true;
      }
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(nul);
  SetEnvironmentVariableA(kFromVariable, nullptr);
  SetEnvironmentVariableA(kLogVariable, nullptr);
  run.log = ReadFile(log);
  return run;
}

// What a child's log says: the last call it began, whether that call
// returned, whether the child finished, and the fault it logged.
struct Outcome {
  bool finished = false;
  long last = -1;
  bool returned = false;
  std::string name, fault;
};

Outcome ReadLog(const std::string& log) {
  Outcome outcome;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line == "done") outcome.finished = true;
    if (line == "<") outcome.returned = true;
    if (line.rfind("! ", 0) == 0) outcome.fault = line.substr(2);
    if (line.rfind("> ", 0) == 0) {
      outcome.last = std::strtol(line.c_str() + 2, nullptr, 10);
      outcome.name = line.substr(line.find(' ', 2) + 1);
      outcome.returned = false;
    }
  }
  return outcome;
}

std::string Failure(const Outcome& outcome, const ChildRun& run) {
  std::string what = outcome.name + (outcome.returned ? " (after it returned): " : ": ");
  if (!outcome.fault.empty()) return what + outcome.fault;
  if (run.silent) return what + "did not return within " + std::to_string(kSilenceMs / 1000) + " s";
  return what + "the process ended with code " + std::to_string(run.exitCode);
}

TEST(ZeroArguments, EveryExportRaisesReportsOrReturns) {
  ASSERT_NE(Framework::Module(), nullptr);
  size_t count = CallOrder(Framework::Module()).size();
  ASSERT_GT(count, 0u);
  std::vector<std::string> failures;
  size_t from = 0;
  while (from < count) {
    std::string log = TemporaryFile();
    ChildRun run = RunChild(from, log);
    DeleteFileA(log.c_str());
    Outcome outcome = ReadLog(run.log);
    if (outcome.finished) break;
    if (outcome.last < 0) {
      failures.push_back("the child ended with code " + std::to_string(run.exitCode) +
                         " before calling export " + std::to_string(from));
      break;
    }
    failures.push_back(Failure(outcome, run));
    // Shown as found too, so a run cut short still names what it met.
    std::printf("%s\n", failures.back().c_str());
    std::fflush(stdout);
    from = static_cast<size_t>(outcome.last) + 1;
  }
  std::string list;
  for (const std::string& failure : failures) list += "\n  " + failure;
  EXPECT_TRUE(failures.empty()) << failures.size() << " exports failed:" << list;
}

}  // namespace
