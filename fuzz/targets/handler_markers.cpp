// The scan of compiled code for the handler around a return address.
#include "FuzzInput.h"
#include "core/unwind/HandlerMarkers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t from = input.Word();
  const uint8_t* code = input.Rest();
  uint32_t codeSize = static_cast<uint32_t>(input.RestSize());
  for (uint32_t start : {from, from % (codeSize + 1), 0u}) {
    ImageHandler handler;
    if (ScanForImageHandler(code, codeSize, start, &handler))
      FUZZ_EXPECT(handler.codeOffset > start && handler.codeOffset < codeSize);
  }
  return 0;
}
