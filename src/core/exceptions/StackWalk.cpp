#include "core/exceptions/StackWalk.h"

#include "core/loader/ImageLoaderWindows.h"

__attribute__((noinline)) const uint32_t* CurrentFramePointer() {
  const auto* own = static_cast<const uint32_t*>(__builtin_frame_address(0));
  return reinterpret_cast<const uint32_t*>(own[0]);
}

const uint32_t* ThreadStackUpperBound() {
  // The stack base of the thread information block.
  const uint32_t* base;
  asm("movl %%fs:4, %0" : "=r"(base));
  return base;
}

void WalkFrameChain(const uint32_t* start, const uint32_t* limit, FrameCallback callback,
                    void* userData) {
  // A frame is read whole below the limit, and each step must climb: a damaged
  // chain ends the walk instead of looping or leaving the stack.
  for (const uint32_t* frame = start; frame && frame + 2 <= limit && frame[0] != 0;) {
    if (callback(frame, userData)) return;
    const uint32_t* next = reinterpret_cast<const uint32_t*>(frame[0]);
    if (next <= frame || reinterpret_cast<uintptr_t>(next) % 4 != 0) return;
    frame = next;
  }
}

bool LookupCodeSymbol(uint32_t address, const char** name, uint32_t* offset) {
  *name = nullptr;
  *offset = 0;
  ImageLoaderWindows* loader = TheLoader();
  if (!loader || !loader->LookupSymbol(reinterpret_cast<const void*>(address), name, offset))
    return false;
  return *name && **name;
}

bool DescribeStackFrame(const uint32_t frame[2], const char** name, uint32_t* offset,
                        uint32_t* address) {
  *address = frame[1];
  if (frame[0] == 0 || frame[1] == 0) return false;
  return LookupCodeSymbol(frame[1], name, offset);
}
