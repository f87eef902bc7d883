#include "core/loader/ShutdownHook.h"

namespace {
ShutdownHook* gShutdownHead = nullptr;
}

ShutdownHook::ShutdownHook() : next_(gShutdownHead) { gShutdownHead = this; }

ShutdownHook::~ShutdownHook() { Unlink(); }

// A hook that is no longer on the list leaves the list alone: its stale next
// link must never become the head.
void ShutdownHook::Unlink() {
  ShutdownHook* previous = nullptr;
  for (ShutdownHook* hook = gShutdownHead; hook; previous = hook, hook = hook->next_) {
    if (hook != this) continue;
    if (previous)
      previous->next_ = next_;
    else
      gShutdownHead = next_;
    next_ = nullptr;
    return;
  }
}

ShutdownHook* ShutdownListHead() { return gShutdownHead; }

void RunShutdownHooks() {
  while (gShutdownHead) delete gShutdownHead;
}
