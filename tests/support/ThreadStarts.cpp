/*
 * Records the ids of threads that pass the executable's TLS callback and waits for those that have
 * not passed it yet. OnThreadEvent keeps gLive under gLock, adding an id at attach and taking it
 * out at detach. AwaitThreadStarts compares a snapshot of the process's threads with that list,
 * sleeps until a thread starts or ends, and looks again until none is left or the time is up.
 */
#include "support/ThreadStarts.h"

#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

#include "support/ProcessWatch.h"

namespace {

// The threads that have started and not yet ended. The callback runs for
// threads that libraries start before this executable's static objects are
// made, so nothing here needs a constructor.
constexpr int kMaxLive = 4096;
SRWLOCK gLock = SRWLOCK_INIT;
DWORD gLive[kMaxLive];
int gLiveCount = 0;
std::atomic<HANDLE> gAnotherStarted{nullptr};

void Remember(DWORD id) {
  AcquireSRWLockExclusive(&gLock);
  if (gLiveCount < kMaxLive) gLive[gLiveCount++] = id;
  ReleaseSRWLockExclusive(&gLock);
}

void Forget(DWORD id) {
  AcquireSRWLockExclusive(&gLock);
  DWORD* end = gLive + gLiveCount;
  DWORD* at = std::find(gLive, end, id);
  // Order in gLive has no meaning, so the last id fills the gap: taking 5 out of {5, 7, 9} leaves
  // {9, 7}. An id that is not listed changes nothing.
  if (at != end) *at = gLive[--gLiveCount];
  ReleaseSRWLockExclusive(&gLock);
}

bool Started(DWORD id) {
  AcquireSRWLockShared(&gLock);
  bool found = std::find(gLive, gLive + gLiveCount, id) != gLive + gLiveCount;
  ReleaseSRWLockShared(&gLock);
  return found;
}

void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_PROCESS_ATTACH || reason == DLL_THREAD_ATTACH) {
    Remember(GetCurrentThreadId());
    // The id is listed before the event is set, so a waiter woken by it finds the thread in gLive.
    // The event is null until the first wait.
    if (HANDLE event = gAnotherStarted.load()) SetEvent(event);
  } else if (reason == DLL_THREAD_DETACH) {
    Forget(GetCurrentThreadId());
  }
}

struct Starting {
  DWORD id;
  HANDLE thread;  // to wait for its end
};

std::vector<Starting> StartingThreads() {
  std::vector<Starting> starting;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return starting;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    DWORD id = entry.th32ThreadID;
    if (entry.th32OwnerProcessID != GetCurrentProcessId() || id == GetCurrentThreadId() || Started(id)) continue;
    // The caller must close these handles. A thread that cannot be opened is left out.
    if (HANDLE thread = OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, id)) starting.push_back({id, thread});
  }
  CloseHandle(snapshot);
  return starting;
}

void Close(const std::vector<Starting>& threads) {
  for (const Starting& t : threads) CloseHandle(t.thread);
}

// Where the thread's code begins, as "module+0xoffset".
std::string StartAddress(HANDLE thread) {
  using Query = LONG(NTAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
  constexpr ULONG kWin32StartAddress = 9;
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
  DWORD start = 0;
  if (query) query(thread, kWin32StartAddress, &start, sizeof start, nullptr);
  std::string where;
  InModule(start, &where);
  return where;
}

// The event each start sets, made once: a callback may still hold it.
HANDLE StartEvent() {
  static HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  gAnotherStarted.store(event);
  return event;
}

}  // namespace

// The linker sorts the .CRT$XL sections into the table of TLS callbacks; `used` keeps this
// otherwise unreferenced pointer.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK qvThreadStartCallback = OnThreadEvent;

std::vector<DWORD> AwaitThreadStarts(DWORD limitMs) {
  // The event is published before the first snapshot, so a start between the snapshot and the wait
  // leaves it set and the wait returns at once.
  HANDLE started = StartEvent();
  ULONGLONG end = GetTickCount64() + limitMs;
  std::vector<Starting> starting = StartingThreads();
  for (ULONGLONG now = GetTickCount64(); !starting.empty() && now < end; now = GetTickCount64()) {
    // One wait takes at most 64 handles, here the event and up to 63 threads; the others are seen
    // in the next snapshot.
    std::vector<HANDLE> waits{started};
    for (const Starting& t : starting)
      if (waits.size() < MAXIMUM_WAIT_OBJECTS) waits.push_back(t.thread);
    WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, static_cast<DWORD>(end - now));
    Close(starting);
    starting = StartingThreads();
  }
  std::vector<DWORD> ids;
  fflush(stdout);
  for (const Starting& t : starting) {
    fprintf(stderr, "[  EXIT    ] thread %04lx (its code at %s) has not started in %lu ms\n",
            static_cast<unsigned long>(t.id), StartAddress(t.thread).c_str(), static_cast<unsigned long>(limitMs));
    ids.push_back(t.id);
  }
  fflush(stderr);
  Close(starting);
  return ids;
}
