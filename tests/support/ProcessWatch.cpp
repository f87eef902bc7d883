#include "support/ProcessWatch.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/DesktopState.h"

namespace {

// The test now running ("Suite.Name"), empty between tests.
char gRunning[512] = "";
HANDLE gMainThread = nullptr;
HANDLE gWatch = nullptr, gStopWatch = nullptr;
DWORD gLimitSeconds = 0;

const char* Running() { return gRunning[0] ? gRunning : "no test (start-up or exit)"; }

bool Readable(DWORD address) {
  MEMORY_BASIC_INFORMATION page = {};
  if (!VirtualQuery(reinterpret_cast<void*>(address), &page, sizeof page) || page.State != MEM_COMMIT) return false;
  if (page.Protect & (PAGE_NOACCESS | PAGE_GUARD)) return false;
  return address + 8 <= reinterpret_cast<DWORD>(page.BaseAddress) + page.RegionSize;
}

// The instruction, then the return addresses of the frame-pointer chain,
// which ends at code built without frame pointers.
void PrintFrames(DWORD eip, DWORD ebp) {
  std::string where;
  InModule(eip, &where);
  fprintf(stderr, "    at %s\n", where.c_str());
  for (int depth = 0; depth < 40 && ebp && Readable(ebp); ++depth) {
    const DWORD* frame = reinterpret_cast<const DWORD*>(ebp);
    bool known = InModule(frame[1], &where);
    fprintf(stderr, "    from %s\n", where.c_str());
    if (!known || frame[0] <= ebp) break;
    ebp = frame[0];
  }
}

const char* AccessKind(ULONG_PTR kind) { return kind == 0 ? "reading" : kind == 8 ? "executing" : "writing"; }

// Wine goes on to end the process with the exception's code.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
  fflush(stdout);
  const EXCEPTION_RECORD* record = info->ExceptionRecord;
  fprintf(stderr, "[  CRASH   ] %s: exception 0x%08lx", Running(), static_cast<unsigned long>(record->ExceptionCode));
  if (record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record->NumberParameters >= 2)
    fprintf(stderr, " %s 0x%08lx", AccessKind(record->ExceptionInformation[0]),
            static_cast<unsigned long>(record->ExceptionInformation[1]));
  fprintf(stderr, "\n");
  PrintFrames(info->ContextRecord->Eip, info->ContextRecord->Ebp);
  fflush(stderr);
  return EXCEPTION_CONTINUE_SEARCH;
}

void PrintMainThread() {
  CONTEXT context = {};
  context.ContextFlags = CONTEXT_CONTROL;
  if (SuspendThread(gMainThread) == static_cast<DWORD>(-1)) return;
  if (GetThreadContext(gMainThread, &context)) {
    fprintf(stderr, "[  HUNG    ] main thread:\n");
    PrintFrames(context.Eip, context.Ebp);
  }
  ResumeThread(gMainThread);
}

// Reports a little before ctest's limit: a tenth of it, at least 10 s.
DWORD WINAPI WatchDeadline(void*) {
  DWORD limit = gLimitSeconds;
  DWORD margin = limit / 10 > 10 ? limit / 10 : 10;
  if (limit <= margin || WaitForSingleObject(gStopWatch, (limit - margin) * 1000) != WAIT_TIMEOUT) return 0;
  fflush(stdout);
  fprintf(stderr, "\n[  HUNG    ] %s: still running %lu s after the process started (its entry's limit is %lu s)\n",
          Running(), static_cast<unsigned long>(limit - margin), static_cast<unsigned long>(limit));
  PrintMainThread();
  fflush(stderr);
  PrintDesktop();
  fflush(stdout);
  TerminateProcess(GetCurrentProcess(), kHungExitCode);
  return 0;
}

}  // namespace

bool InModule(DWORD address, std::string* where) {
  HMODULE module = nullptr;
  char path[MAX_PATH] = "";
  char text[MAX_PATH + 32];
  bool found =
      GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(address), &module) &&
      GetModuleFileNameA(module, path, MAX_PATH);
  if (found) {
    const char* name = std::strrchr(path, '\\');
    snprintf(text, sizeof text, "%s+0x%lx", name ? name + 1 : path,
             static_cast<unsigned long>(address - reinterpret_cast<DWORD>(module)));
  } else {
    snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(address));
  }
  *where = text;
  return found;
}

void ProcessWatch::Start() {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gMainThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  SetUnhandledExceptionFilter(ReportCrash);
  const char* limit = std::getenv("QV_TEST_TIMEOUT");
  if (!limit || std::atoi(limit) <= 0) return;
  gLimitSeconds = static_cast<DWORD>(std::atoi(limit));
  gStopWatch = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  gWatch = CreateThread(nullptr, 0, WatchDeadline, nullptr, 0, nullptr);
}

void ProcessWatch::Stop() {
  if (!gWatch) return;
  SetEvent(gStopWatch);
  WaitForSingleObject(gWatch, INFINITE);
  CloseHandle(gWatch);
  gWatch = nullptr;
}

void ProcessWatch::OnTestStart(const testing::TestInfo& test) {
  snprintf(gRunning, sizeof gRunning, "%s.%s", test.test_suite_name(), test.name());
}

void ProcessWatch::OnTestEnd(const testing::TestInfo&) { gRunning[0] = 0; }

void EndChildProcessesWithThisOne() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (!job) return;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_BREAKAWAY_OK;
  // The handle stays open until the process ends, which ends the job. A
  // process started by another test process is already in that one's job,
  // which ends it just as well; a child started to break away (a test of
  // this watch) gets a job of its own.
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
      !AssignProcessToJobObject(job, GetCurrentProcess()))
    CloseHandle(job);
}
