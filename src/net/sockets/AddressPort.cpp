/*
 * Cuts address text such as "host:7000" at its only colon, giving host length 4 and port 7000. The
 * outputs are left untouched when it returns false.
 */
#include "net/sockets/AddressPort.h"

#include <cstring>

#include "strings/numbers/ValParser.h"

bool SplitAddressPort(const uint8_t* text, uint32_t length, uint32_t* hostLength, int32_t* port) {
  if (!text) return false;
  const void* colon = std::memchr(text, ':', length);
  if (!colon) return false;
  uint32_t at = static_cast<uint32_t>(static_cast<const uint8_t*>(colon) - text);
  // A second colon, as in an IPv6 address, rejects the split.
  if (std::memchr(text + at + 1, ':', length - at - 1)) return false;
  double value = ValParse(text + at + 1, length - at - 1, nullptr);
  *port = value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : 0;
  *hostLength = at;
  return true;
}
