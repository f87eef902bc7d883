// What a test process leaves in a run's log when it crashes or hangs, that
// the programs it started end with it, and that it ends only once its threads
// have started: each case runs a child copy of this executable, started to
// leave this process's job as a test entry would be, with one of the child
// tests below.
#include "support/ProcessWatch.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/ThreadStarts.h"

namespace {

struct ChildRun {
  DWORD exitCode = 0;
  std::string output;
};

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Runs one child test with QV_TEST_TIMEOUT set to `limitSeconds` (0 for
// none); ended after 60 s if it has not ended itself.
ChildRun RunChild(const char* test, int limitSeconds) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring command = std::wstring(L"\"") + exe + L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                         L"ProcessWatchChild.DISABLED_" + Wide(test);
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"pw", 0, path);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE out = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS, 0,
                           nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = out;
  SetEnvironmentVariableW(L"QV_TEST_TIMEOUT", limitSeconds ? std::to_wstring(limitSeconds).c_str() : nullptr);
  PROCESS_INFORMATION process{};
  ChildRun run;
  run.exitCode = 0xFFFFFFFF;
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_BREAKAWAY_FROM_JOB, nullptr, nullptr,
                     &startup, &process)) {
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 0xDEAD);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  SetEnvironmentVariableW(L"QV_TEST_TIMEOUT", nullptr);
  CloseHandle(out);
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  run.output = text.str();
  run.output.erase(std::remove(run.output.begin(), run.output.end(), '\r'), run.output.end());
  file.close();
  DeleteFileW(path);
  return run;
}

bool Has(const std::string& output, const std::string& part) { return output.find(part) != std::string::npos; }

TEST(ProcessWatch, ACrashNamesItsTestTheFaultAndTheFramesUnderIt) {
  ChildRun run = RunChild("Crashes", 0);
  EXPECT_EQ(run.exitCode, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)) << run.output;
  EXPECT_TRUE(Has(run.output, "[  CRASH   ] ProcessWatchChild.DISABLED_Crashes: exception 0xc0000005 writing 0x00000010"))
      << run.output;
  EXPECT_TRUE(Has(run.output, "    at images_tests.exe+0x")) << run.output;
  EXPECT_TRUE(Has(run.output, "    from images_tests.exe+0x")) << run.output;
}

// A limit of 11 s leaves the 10 s margin: the report comes after a second.
TEST(ProcessWatch, AProcessNearItsLimitSaysWhereItStandsAndEndsItself) {
  ChildRun run = RunChild("Hangs", 11);
  EXPECT_EQ(run.exitCode, kHungExitCode) << run.output;
  EXPECT_TRUE(Has(run.output, "[  HUNG    ] ProcessWatchChild.DISABLED_Hangs: still running 1 s after the process "
                              "started (its entry's limit is 11 s)"))
      << run.output;
  EXPECT_TRUE(Has(run.output, "[  HUNG    ] main thread:\n    at ")) << run.output;
  EXPECT_TRUE(Has(run.output, "[ desktop  ] front window: ")) << run.output;
}

// The child starts a waiting program, prints its process and ends itself
// abruptly, as a crash or a test's own watchdog does.
TEST(ProcessWatch, AProgramStartedByATestProcessEndsWithIt) {
  ChildRun run = RunChild("LeavesAProgram", 0);
  size_t at = run.output.find("program ");
  ASSERT_NE(at, std::string::npos) << run.output;
  DWORD id = std::strtoul(run.output.c_str() + at + 8, nullptr, 10);
  HANDLE program = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (!program) return;  // already gone
  EXPECT_EQ(WaitForSingleObject(program, 20000), WAIT_OBJECT_0) << "the program outlived the test process";
  CloseHandle(program);
}

// A thread made while this one holds the loader lock waits for the lock
// before its code runs: it stands for a thread that is still starting.
class HeldLoader {
 public:
  HeldLoader() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    lock_ = reinterpret_cast<Lock>(reinterpret_cast<void*>(GetProcAddress(ntdll, "LdrLockLoaderLock")));
    unlock_ = reinterpret_cast<Unlock>(reinterpret_cast<void*>(GetProcAddress(ntdll, "LdrUnlockLoaderLock")));
    held_ = lock_ && unlock_ && lock_(0, nullptr, &cookie_) == 0;
  }
  ~HeldLoader() { Release(); }
  bool Held() const { return held_; }
  void Release() {
    if (held_) unlock_(0, cookie_);
    held_ = false;
  }

 private:
  using Lock = LONG(NTAPI*)(ULONG, ULONG*, ULONG_PTR*);
  using Unlock = LONG(NTAPI*)(ULONG, ULONG_PTR);
  Lock lock_ = nullptr;
  Unlock unlock_ = nullptr;
  ULONG_PTR cookie_ = 0;
  bool held_ = false;
};

DWORD WINAPI Returns(void*) { return 0; }

bool Holds(const std::vector<DWORD>& ids, DWORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST(ThreadStarts, AThreadIsAwaitedUntilItStartsAndNamedWhileItHasNot) {
  HeldLoader loader;
  ASSERT_TRUE(loader.Held());
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, Returns, nullptr, 0, &id);
  ASSERT_TRUE(thread);
  EXPECT_TRUE(Holds(AwaitThreadStarts(200), id));
  loader.Release();
  EXPECT_EQ(AwaitThreadStarts(kThreadStartLimitMs), std::vector<DWORD>{});
  EXPECT_EQ(WaitForSingleObject(thread, 20000), WAIT_OBJECT_0);
  CloseHandle(thread);
}

// The child's test ends with a thread that never starts: the child waits for
// it up to the limit, names it, and still ends normally.
TEST(ProcessWatch, ATestProcessEndsOnlyOnceItsThreadsStartedOrNamesThoseThatDidNot) {
  ChildRun run = RunChild("EndsWithAThreadThatNeverStarts", 0);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_TRUE(Has(run.output, "[  EXIT    ] thread ")) << run.output;
  EXPECT_TRUE(Has(run.output, " (its code at images_tests.exe+0x")) << run.output;
  EXPECT_TRUE(Has(run.output, ") has not started in " + std::to_string(kThreadStartLimitMs) + " ms")) << run.output;
}

// --- The children, run only by the tests above. ---

__attribute__((noinline)) int WriteTo(int* place) {
  *reinterpret_cast<volatile int*>(place) = 1;
  return 0;
}

// A call that is not the body's last act, so the body keeps its frame.
TEST(ProcessWatchChild, DISABLED_Crashes) {
  volatile int result = WriteTo(reinterpret_cast<int*>(16));
  (void)result;
}

TEST(ProcessWatchChild, DISABLED_Hangs) {
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WaitForSingleObject(never, 30000);
  CloseHandle(never);
}

TEST(ProcessWatchChild, DISABLED_Waits) {
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WaitForSingleObject(never, 60000);
  CloseHandle(never);
}

TEST(ProcessWatchChild, DISABLED_LeavesAProgram) {
  static StartedImage* program =
      new StartedImage("images_tests", "--gtest_also_run_disabled_tests --gtest_filter=ProcessWatchChild.DISABLED_Waits");
  printf("program %lu\n", static_cast<unsigned long>(program->ProcessId()));
  fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 7);
}

TEST(ProcessWatchChild, DISABLED_EndsWithAThreadThatNeverStarts) {
  CloseHandle(CreateThread(nullptr, 0, Returns, nullptr, CREATE_SUSPENDED, nullptr));
}

DWORD WINAPI WaitsForever(void* never) {
  WaitForSingleObject(never, INFINITE);
  return 0;
}

// Run by its own ctest entry, which alone sees how Wine's process ended: a
// process that returned from main while these threads were starting died of
// SIGSEGV about one run in six.
TEST(ProcessWatchChild, DISABLED_EndsAsThreadsStart) {
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  for (int i = 0; i < 16; ++i) CloseHandle(CreateThread(nullptr, 0, WaitsForever, never, 0, nullptr));
}

}  // namespace
