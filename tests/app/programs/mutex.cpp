// One named Mutex in two processes, synchronised by named events. Built as
// the main program (which starts the peer) and as the peer (PEER): the peer
// locks, the main program fails to lock until the peer unlocks, and still
// locks after the peer has finalized its Mutex, which deletes the lock file.
// A worker thread of the main program waits in Lock meanwhile.
#include "qvclasskit.h"

extern "C" {
void threadRun(RuntimeObject* thread);
int32_t ThreadGetState(RuntimeObject* thread);
void YieldToNextThread();
void MutexContructor(RuntimeObject* mutex, void* name);
void MutexLock(RuntimeObject* mutex);
bool MutexTryLock(RuntimeObject* mutex);
void MutexUnlock(RuntimeObject* mutex);
void* MORVBuildString(const void* bytes, uint32_t length);
__attribute__((stdcall)) void* CreateEventW(void* attributes, int manual, int initial, const wchar_t* name);
__attribute__((stdcall)) int SetEvent(void* event);
__attribute__((stdcall)) uint32_t WaitForSingleObject(void* handle, uint32_t milliseconds);
__attribute__((stdcall)) int CloseHandle(void* handle);
__attribute__((stdcall)) uint32_t GetTickCount();
__attribute__((stdcall)) int CreateProcessW(const wchar_t* application, wchar_t* commandLine,
                                            void* processAttributes, void* threadAttributes,
                                            int inherit, uint32_t flags, void* environment,
                                            const wchar_t* folder, void* startup, void* information);
}

namespace {

// Laid out as the 32-bit STARTUPINFOW: 4 bytes of size and 16 words of 4 bytes make 68, the value
// that the size field must hold.
struct StartupInfo {
  uint32_t size;
  uint32_t words[16];
};
struct ProcessInformation {
  void* process;
  void* thread;
  uint32_t processId, threadId;
};

// The steps index kEventNames and gEvents, so the names must stay in this order; kStepCount sizes
// both arrays.
enum Step { kPeerLocked, kRelease, kPeerUnlocked, kPeerFinalized, kStepCount };
const wchar_t* const kEventNames[kStepCount] = {L"QVTMutexPeerLocked", L"QVTMutexRelease",
                                                 L"QVTMutexPeerUnlocked", L"QVTMutexPeerFinalized"};
void* gEvents[kStepCount];

// True only when the event was signalled; a wait that runs out after 20 seconds returns a nonzero
// code and gives false.
bool Await(Step step) { return WaitForSingleObject(gEvents[step], 20000) == 0; }

RuntimeClass* gMutexClass;

// Both processes build their Mutex here, so they share one name. The 27 is the length of that name
// in bytes and has to change with it.
RuntimeObject* NewMutex() {
  RuntimeObject* mutex = RuntimeNewObject(gMutexClass);
  void* name = MORVBuildString("qvt-mutex-between-processes", 27);
  MutexContructor(mutex, name);
  RuntimeUnlockString(static_cast<QVStringRecord*>(name));
  return mutex;
}

// Returns the process handle, which the caller closes, or null when the peer cannot start. The
// command line is a local array because CreateProcessW may write to it.
void* StartPeer() {
  wchar_t commandLine[] = L"qvt_app_mutex_peer.exe";
  StartupInfo startup = {sizeof(StartupInfo), {}};
  ProcessInformation information = {};
  if (!CreateProcessW(nullptr, commandLine, nullptr, nullptr, 0, 0, nullptr, nullptr, &startup,
                      &information))
    return nullptr;
  CloseHandle(information.thread);
  return information.process;
}

RuntimeObject* gMutex;
bool gWorkerLocked;

// Runs on the worker thread and blocks in MutexLock while the peer holds the lock. The flag is set
// only after that call returns, so RunMain can tell a worker that got the lock from one still
// waiting.
void WorkerRun(RuntimeObject*) {
  MutexLock(gMutex);
  gWorkerLocked = true;
  MutexUnlock(gMutex);
}

const qvkit::Handler kWorkerHandlers[] = {QVKIT_ON("Run", WorkerRun)};

// Each stage waits for the peer's event before it touches the lock, so the logged results do not
// depend on which process is faster. A stage that times out logs its reason and ends the run.
void RunMain() {
  void* peer = StartPeer();
  if (!peer || !Await(kPeerLocked)) return qvkit::Log("the peer did not lock");
  gMutex = NewMutex();
  qvkit::Log(MutexTryLock(gMutex) ? "locked while the peer holds it" : "refused while the peer holds it");
  RuntimeObject* worker =
      RuntimeNewObject(qvkit::MakeSubclass({"Worker", "Thread", kWorkerHandlers, 1, 0, nullptr}));
  threadRun(worker);
  qvkit::LogNumber("the worker waits in Lock, state", ThreadGetState(worker));
  // The worker has to be started before this, while the peer still holds the lock, or it would
  // have nothing to wait for.
  SetEvent(gEvents[kRelease]);
  if (!Await(kPeerUnlocked)) return qvkit::Log("the peer did not unlock");
  // The tick difference is unsigned, so it survives a wrap of the counter: from 0xFFFFFF00 to
  // 0x100 gives 0x200, or 512 ms. The loop yields on each pass instead of blocking this thread.
  for (uint32_t start = GetTickCount(); ThreadGetState(worker) != 4 && GetTickCount() - start < 20000;)
    YieldToNextThread();
  qvkit::Log(gWorkerLocked ? "the worker locked once the peer unlocked" : "the worker never locked");
  RuntimeUnlockObject(worker);
  qvkit::Log(MutexTryLock(gMutex) ? "locked once the peer unlocked" : "still refused");
  MutexUnlock(gMutex);
  // The process handle is signalled when the peer exits, so the lock below is taken with the peer
  // wholly gone.
  if (!Await(kPeerFinalized) || WaitForSingleObject(peer, 20000) != 0) return qvkit::Log("the peer hangs");
  CloseHandle(peer);
  MutexLock(gMutex);
  qvkit::Log("locked after the peer finalized its Mutex");
  MutexUnlock(gMutex);
  RuntimeUnlockObject(gMutex);
}

void RunPeer() {
  RuntimeObject* mutex = NewMutex();
  MutexLock(mutex);
  SetEvent(gEvents[kPeerLocked]);
  // The result is not checked: after 20 seconds without a release the peer unlocks all the same
  // and goes on to its end.
  Await(kRelease);
  MutexUnlock(mutex);
  SetEvent(gEvents[kPeerUnlocked]);
  RuntimeUnlockObject(mutex);
  SetEvent(gEvents[kPeerFinalized]);
}

void Open(RuntimeObject* app) {
  // CreateEventW opens the event if the other process already made it. Manual reset keeps a step
  // signalled, and the main program's own handles keep it alive even if the peer exits before the
  // main program waits for it.
  for (int i = 0; i < kStepCount; ++i) gEvents[i] = CreateEventW(nullptr, 1, 0, kEventNames[i]);
#ifdef PEER
  RunPeer();
#else
  RunMain();
#endif
  for (void* event : gEvents) CloseHandle(event);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gMutexClass = qvkit::MakeSubclass({"LockFile", "Mutex", nullptr, 0, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 1), qvkit::NoInitialization);
}
