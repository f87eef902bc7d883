#pragma once

// Base of the objects that must do work when the application ends. A new hook
// links itself at the head of the process-wide list; RunShutdownHooks destroys
// the head until the list is empty, so hooks go newest first.
class ShutdownHook {
 public:
  ShutdownHook();
  virtual ~ShutdownHook();
  ShutdownHook(const ShutdownHook&) = delete;
  ShutdownHook& operator=(const ShutdownHook&) = delete;

  ShutdownHook* Next() const { return next_; }

 private:
  void Unlink();
  ShutdownHook* next_;
};

// The newest hook, or null when none is registered.
ShutdownHook* ShutdownListHead();

// Destroys every registered hook, newest first; hooks made by a destructor
// while this runs are destroyed in the same call.
void RunShutdownHooks();
