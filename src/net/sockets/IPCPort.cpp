#include "net/sockets/IPCPort.h"

int32_t IPCPortOfBytes(const uint8_t* bytes, uint32_t length) {
  uint32_t h = 0;  // a signed 32-bit hash with wrap-around
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t byte = bytes[i];
    if (byte >= 'a' && byte <= 'z') byte -= 0x20;
    h = h * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(byte)));
  }
  int32_t remainder = static_cast<int32_t>(h) % 64510;  // truncated toward zero
  return static_cast<uint16_t>(1025 + remainder);
}
