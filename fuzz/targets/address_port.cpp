// A datagram's "host:port" text: the split stays inside the text and only one
// colon splits.
#include "FuzzInput.h"
#include "net/sockets/AddressPort.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy text(data, size);
  uint32_t hostLength = 0;
  int32_t port = 0;
  uint32_t length = static_cast<uint32_t>(size);
  if (!SplitAddressPort(text.Data(), length, &hostLength, &port)) return 0;
  FUZZ_EXPECT(hostLength < length && text.Data()[hostLength] == ':');
  for (uint32_t i = 0; i < length; ++i) FUZZ_EXPECT(i == hostLength || text.Data()[i] != ':');
  return 0;
}
