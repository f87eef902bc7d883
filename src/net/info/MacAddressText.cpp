#include "net/info/MacAddressText.h"

uint32_t MacAddressText(const uint8_t* bytes, uint32_t length, char (&text)[kMacTextCapacity]) {
  static const char kDigits[] = "0123456789ABCDEF";
  uint32_t n = 0;
  if (!bytes) length = 0;
  if (length > kMacAddressCapacity) length = kMacAddressCapacity;
  for (uint32_t i = 0; i < length; ++i) {
    if (i) text[n++] = ':';
    text[n++] = kDigits[bytes[i] >> 4];
    text[n++] = kDigits[bytes[i] & 15];
  }
  text[n] = 0;
  return n;
}
