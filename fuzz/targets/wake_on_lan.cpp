// Any hardware-address text gives a packet of six 0xFF bytes and sixteen
// copies of one six-byte address, reading only the text it is given.
#include <cstring>

#include "FuzzInput.h"
#include "net/info/WakeOnLanPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy text(data, size);
  uint8_t packet[kWakeOnLanPacketSize];
  BuildWakeOnLanPacket(text.Data(), static_cast<uint32_t>(size), packet);
  for (int i = 0; i < 6; ++i) FUZZ_EXPECT(packet[i] == 0xFF);
  for (int copy = 1; copy < 16; ++copy) FUZZ_EXPECT(memcmp(packet + 6, packet + 6 + 6 * copy, 6) == 0);
  return 0;
}
