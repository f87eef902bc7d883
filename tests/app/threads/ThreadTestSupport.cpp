/*
 * Gives the thread and lock tests a small runtime of their own: classes made by hand, and holders
 * for objects of them. BindThreadClasses builds the classes once; TestThread and TestLock call it,
 * then create an object and own one reference to it. When a thread runs, its Run event reaches
 * RunTestThread, which calls the function stored in the object. YieldUntil and YieldTurns give the
 * threads their turns, and RaiseMark tells whether something was raised since it was made.
 */
#include "app/threads/ThreadTestSupport.h"

#include <windows.h>

#include "app/threads/LockObjects.h"
#include "app/threads/ThreadObject.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"

namespace {

// The header comes first so that a RuntimeObject pointer can be read as ThreadFields; run points
// into the TestThread, which owns the function.
struct ThreadFields {
  RuntimeObject header;
  std::function<void(RuntimeObject*)>* run;
};

void RunTestThread(RuntimeObject* thread) {
  auto* fields = reinterpret_cast<ThreadFields*>(thread);
  if (fields->run) (*fields->run)(thread);
}

struct ClassRow {
  const char* name;
  const char* base;
  ObjectHook initializer = nullptr;
  ObjectHook finalizer = nullptr;
};

// A base must stand above the rows that name it, because MakeClasses looks it up among the classes
// made so far: row 1 finds RuntimeException in gClasses[0].
const ClassRow kRows[] = {
    {"RuntimeException", nullptr},
    {"ThreadAlreadyRunningException", "RuntimeException"},
    {"ThreadEndException", "RuntimeException"},
    {"IllegalLockingException", "RuntimeException"},
    {"UnsupportedFormatException", "RuntimeException"},
    {"StackOverflowException", "RuntimeException"},
    {"OutOfMemoryException", "RuntimeException"},
    {"Semaphore", nullptr, SemaphoreInitializer, SemaphoreFinalizer},
    {"CriticalSection", nullptr, CriticalSectionInitializer, CriticalSectionFinalizer},
    {"Mutex", nullptr, MutexInitializer, MutexFinalizer},
};
constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];

RuntimeClass* gClasses[kRowCount];
RuntimeClass* gThreadClass;

RuntimeClass* ClassNamed(const char* name) {
  for (size_t i = 0; i < kRowCount; ++i)
    if (std::string(kRows[i].name) == name) return gClasses[i];
  return nullptr;
}

RuntimeClass* MakeClass(const char* name, RuntimeClass* base, uint32_t events, uint32_t size) {
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, events, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  return cls;
}

void MakeClasses() {
  for (size_t i = 0; i < kRowCount; ++i) {
    const ClassRow& row = kRows[i];
    RuntimeClass* cls = MakeClass(row.name, row.base ? ClassNamed(row.base) : nullptr, 0, sizeof(RuntimeObject));
    cls->initializer = row.initializer;
    cls->finalizer = row.finalizer;
    gClasses[i] = cls;
  }
  gThreadClass = MakeClass("Thread", nullptr, 1, sizeof(ThreadFields));
  gThreadClass->initializer = ThreadInitializer;
  gThreadClass->events.items[0].member.name = "Run";
  gThreadClass->events.items[0].handler = reinterpret_cast<void*>(RunTestThread);
}

}  // namespace

void BindThreadClasses() {
  static const bool bound = [] {
    MakeClasses();
    BindGlueDeclarations();
    return true;
  }();
  (void)bound;
}

TestThread::TestThread(std::function<void(RuntimeObject*)> run) : run_(std::move(run)) {
  BindThreadClasses();
  object_ = RuntimeNewObject(gThreadClass);
  // The object keeps the address of run_, so this TestThread has to stay where it is while the
  // object can run.
  reinterpret_cast<ThreadFields*>(object_)->run = &run_;
}

TestThread::~TestThread() {
  // Cleared first, as another reference may keep the object beyond this holder; RunTestThread then
  // does nothing.
  reinterpret_cast<ThreadFields*>(object_)->run = nullptr;
  RuntimeUnlockObject(object_);
}

TestLock::TestLock(const char* className) {
  BindThreadClasses();
  object_ = RuntimeNewObject(ClassNamed(className));
}

TestLock::~TestLock() { RuntimeUnlockObject(object_); }

bool YieldUntil(const std::function<bool()>& done, uint32_t milliseconds) {
  // The unsigned difference holds across the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32
  // ms. done is asked once more after the limit, so a late success still counts.
  DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < milliseconds) YieldToNextThread();
  return done();
}

void YieldTurns(int turns) {
  for (int i = 0; i < turns; ++i) YieldToNextThread();
}

RaiseMark::RaiseMark() : serial_(RaiseSerial()) {}
bool RaiseMark::Raised() const { return RaiseSerial() != serial_; }
std::string RaiseMark::ClassName() const { return Raised() ? LastRaisedException().className : ""; }
int32_t RaiseMark::ErrorNumber() const { return Raised() ? LastRaisedException().errorNumber : 0; }
std::string RaiseMark::Message() const { return Raised() ? LastRaisedException().message : ""; }
