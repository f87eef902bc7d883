#include "core/unwind/ExceptionDispatcher.h"

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "core/unwind/DwarfFrameTables.h"
#include "core/unwind/HandlerMarkers.h"
#include "core/loader/ImageLoaderWindows.h"
#include "core/unwind/RegisteredFrameTables.h"
#include "core/exceptions/StackWalk.h"

namespace {

const char kDwarfHandlingSource[] = "RuntimeCore\\RuntimeDwarfExceptionHandling";
constexpr int32_t kNoLandingPadLine = 70;

RuntimeObject* gCurrentException = nullptr;
const void* gLastHandOverFrame = nullptr;

struct CodeRange {
  const uint8_t* base = nullptr;
  uint32_t size = 0;
};

// The program's code stays where the loader put it, so its range is kept once known.
const CodeRange& ImageCode() {
  static CodeRange range;
  if (!range.base) {
    if (ImageLoaderWindows* loader = TheLoader()) range = {loader->CodeBase(), loader->CodeSize()};
  }
  return range;
}

// Bytes readable from `at` within its memory region.
uint32_t ReadableBytes(const uint8_t* at) {
  MEMORY_BASIC_INFORMATION region;
  if (!at || !VirtualQuery(at, &region, sizeof region) || region.State != MEM_COMMIT) return 0;
  constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                              PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  if (!(region.Protect & kReadable) || (region.Protect & PAGE_GUARD)) return 0;
  uintptr_t end = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
  uintptr_t extent = end - reinterpret_cast<uintptr_t>(at);
  return extent < UINT32_MAX ? static_cast<uint32_t>(extent) : UINT32_MAX;
}

void HoldAsCurrent(RuntimeObject* exception) {
  RuntimeLockObject(exception);
  RuntimeObject* earlier = gCurrentException;
  gCurrentException = exception;
  // A landing pad that never took the earlier one gave it up.
  RuntimeUnlockObject(earlier);
}

// A handler marked in the program's code after `returnAddress`: the exception
// goes to its variable in the frame `callerFrame`, control to the handler.
bool HandOverToImageHandler(uint32_t returnAddress, uint32_t* slot, uint8_t* callerFrame,
                            RuntimeObject* exception) {
  if (!IsInImageCode(returnAddress)) return false;
  const CodeRange& code = ImageCode();
  uint32_t offset = returnAddress - reinterpret_cast<uintptr_t>(code.base);
  ImageHandler handler;
  if (!ScanForImageHandler(code.base, code.size, offset, &handler)) return false;
  if (handler.variableOffset != 0) {
    *reinterpret_cast<RuntimeObject**>(callerFrame + handler.variableOffset) = exception;
    RuntimeLockObject(exception);
  }
  *slot = reinterpret_cast<uintptr_t>(code.base) + handler.codeOffset;
  return true;
}

}  // namespace

bool IsInImageCode(uint32_t address) {
  const CodeRange& code = ImageCode();
  uintptr_t base = reinterpret_cast<uintptr_t>(code.base);
  return code.base && base <= address && address - base < code.size;
}

bool FindLandingPad(uint32_t returnAddress, uint32_t* slot, RuntimeObject* exception) {
  const uint8_t* fde = FindRegisteredFDE(returnAddress);
  if (!fde) return false;
  LandingPadSearch search = LandingPadForAddress(fde, returnAddress, ReadableBytes);
  // Without an LSDA the function has no handlers: the walk passes it by.
  if (!search.hasLsda) return false;
  if (search.landingPad == 0) {
    AssertFailedFormat(kDwarfHandlingSource, kNoLandingPadLine, "landingPad", "",
                       "No landing pad in the LSDA, but the FDE said we should have one!");
    return false;
  }
  if (search.landingPad == search.functionStart) return false;
  HoldAsCurrent(exception);
  *slot = search.landingPad;
  return true;
}

// Walks the saved frame pointers from its own frame up the stack. A frame's
// return address belongs to the function of the next frame; when that
// function handles the exception, the return address is replaced so that
// the call chain, finishing normally, returns into the handler.
__attribute__((noinline)) bool DispatchException(RuntimeObject* exception) {
  gLastHandOverFrame = nullptr;
  const uint32_t* limit = ThreadStackUpperBound();
  auto* frame = static_cast<uint32_t*>(__builtin_frame_address(0));
  while (frame) {
    auto* next = reinterpret_cast<uint32_t*>(frame[0]);
    // A chain that goes down, stands still or leaves the stack is broken.
    if (next <= frame || next + 2 > limit || reinterpret_cast<uintptr_t>(next) % 4 != 0) return false;
    uint32_t* slot = frame + 1;
    if (FindLandingPad(*slot, slot, exception) ||
        HandOverToImageHandler(*slot, slot, reinterpret_cast<uint8_t*>(next), exception)) {
      gLastHandOverFrame = next;
      return true;
    }
    frame = next;
  }
  return false;
}

const void* LastHandOverFrame() { return gLastHandOverFrame; }

QV_EXPORT RuntimeObject* TakeCurrentException() {
  RuntimeObject* exception = gCurrentException;
  gCurrentException = nullptr;
  return exception;
}
