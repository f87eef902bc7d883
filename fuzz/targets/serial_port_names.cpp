// The system's list of device names: the walk stays inside the bytes it is
// given and yields only port numbers 1 to 255.
#include "FuzzInput.h"
#include "net/serial/SerialPortNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy list(data, size);
  ForEachComPortOfList(
      reinterpret_cast<const char*>(list.Data()), static_cast<uint32_t>(size),
      [](void*, int32_t number) { FUZZ_EXPECT(number >= 1 && number <= 255); }, nullptr);
  return 0;
}
