#pragma once
#include <functional>
#include <string>

#include "core/objects/RuntimeObject.h"

// The thread and lock classes and the exceptions they raise, as a compiled
// program declares them (with the initializers and finalizers it names),
// bound once per test process.
void BindThreadClasses();

// A Thread object whose Run event calls the given function with it.
class TestThread {
 public:
  explicit TestThread(std::function<void(RuntimeObject*)> run);
  ~TestThread();
  TestThread(const TestThread&) = delete;
  TestThread& operator=(const TestThread&) = delete;
  RuntimeObject* Get() const { return object_; }

 private:
  std::function<void(RuntimeObject*)> run_;
  RuntimeObject* object_;
};

// A new object of one of the lock classes ("Semaphore", "CriticalSection",
// "Mutex"), released when the holder goes.
class TestLock {
 public:
  explicit TestLock(const char* className);
  ~TestLock();
  TestLock(const TestLock&) = delete;
  TestLock& operator=(const TestLock&) = delete;
  RuntimeObject* Get() const { return object_; }

 private:
  RuntimeObject* object_;
};

// Yields until the condition holds, for at most `milliseconds`; gives the
// condition once more at the end. The bound is for a hang on a busy machine,
// where a thread that waits for the test's next step may wait long.
bool YieldUntil(const std::function<bool()>& done, uint32_t milliseconds = 60000);
// Gives the other threads this many turns of this thread.
void YieldTurns(int turns);

// Whether the calling thread raised since the mark, and what: as compiled
// code's handler would see it.
class RaiseMark {
 public:
  RaiseMark();
  bool Raised() const;
  std::string ClassName() const;
  int32_t ErrorNumber() const;
  std::string Message() const;

 private:
  uint32_t serial_;
};
