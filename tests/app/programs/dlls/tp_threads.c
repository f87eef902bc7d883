/* A plugin whose work leaves the scheduler: the calling thread detaches,
 * waits outside it until the main thread has had a turn, re-attaches and
 * yields, through the entry points it resolves at start. */
#include <windows.h>

typedef void* (*Resolver)(const char* name);
typedef void* (*Detach)(void);
typedef void (*Attach)(void* token);
typedef void (*Yield)(void);

static Detach gDetach;
static Attach gAttach;
static Yield gYield;
static HANDLE gMainRan;

__declspec(dllexport) void MORVPluginMain(Resolver resolve) {
  gDetach = (Detach)resolve("_UnsafeDetachCurrentThread");
  gAttach = (Attach)resolve("_UnsafeAttachCurrentThread");
  gYield = (Yield)resolve("MORVYieldToQV");
  gMainRan = CreateEventW(NULL, TRUE, FALSE, NULL);
}

/* 1 when the main thread ran while this thread was detached, 2 when it did
 * not within five seconds, 0 when the thread could not detach. */
__declspec(dllexport) int TPDetachedWork(void) {
  if (!gDetach || !gAttach || !gYield) return 0;
  void* token = gDetach();
  if (!token) return 0;
  int result = WaitForSingleObject(gMainRan, 5000) == WAIT_OBJECT_0 ? 1 : 2;
  gAttach(token);
  gYield();
  return result;
}

__declspec(dllexport) void TPMainRuns(void) { SetEvent(gMainRan); }
