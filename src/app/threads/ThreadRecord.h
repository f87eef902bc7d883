#pragma once
#include <cstdint>

struct RuntimeObject;

// The scheduler's record of one thread that runs framework code. The main
// thread's record is made while the library loads; the others come and go
// with their threads.
class ThreadRecord {
 public:
  enum State : uint32_t { kSuspended = 1, kSleeping = 2, kWaiting = 4, kFinished = 8 };

  ThreadRecord();
  virtual ~ThreadRecord();
  // Where the thread last gave up its turn.
  virtual uint32_t SavedFramePointer() const { return savedFrame; }
  // The highest address of the thread's stack.
  virtual uint32_t StackBase() const { return stackBase; }

  ThreadRecord(const ThreadRecord&) = delete;
  ThreadRecord& operator=(const ThreadRecord&) = delete;

  uint32_t mThreadID = 0;
  uint32_t stackBase = 0;
  uint32_t stackSize = 0;
  uint32_t savedFrame = 0;
  RuntimeObject* threadObject = nullptr;  // nil for the main thread
  ThreadRecord* next = nullptr;           // live list, or dead list once finished
  uint32_t wakeTime = 0;                  // scheduler clock
  uint32_t sleepStart = 0;
  int32_t waitCount = 0;  // reasons not to run: suspends, lock waits, detachment
  int32_t priority = 0;   // run-queue entries owned
  bool wakeEarly = false;
  bool finished = false;
  bool killRequested = false;
  bool reattachRequested = false;
  uint32_t state = 0;
};
