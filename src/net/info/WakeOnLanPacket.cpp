#include "net/info/WakeOnLanPacket.h"

#include <cstring>

#include "strings/numbers/ValParser.h"

namespace {

constexpr uint32_t kDigits = 12;

bool IsSeparator(uint8_t c) { return c == '-' || c == ':' || c == '.'; }

// The first twelve characters of the text with each separated part cut or
// padded to two; gives how many there are.
uint32_t Normalised(const uint8_t* mac, uint32_t length, uint8_t (&out)[kDigits]) {
  bool separated = false;
  for (uint32_t i = 0; i < length && !separated; ++i) separated = IsSeparator(mac[i]);
  uint32_t n = 0;
  if (!separated) {
    for (; n < length && n < kDigits; ++n) out[n] = mac[n];
    return n;
  }
  uint32_t start = 0;
  for (uint32_t i = 0; i <= length && n < kDigits; ++i) {
    if (i < length && !IsSeparator(mac[i])) continue;
    uint32_t part = i - start;
    out[n++] = part >= 2 ? mac[i - 2] : '0';
    if (n < kDigits) out[n++] = part >= 1 ? mac[i - 1] : '0';
    start = i + 1;
  }
  return n;
}

}  // namespace

void BuildWakeOnLanPacket(const uint8_t* mac, uint32_t length,
                          uint8_t (&packet)[kWakeOnLanPacketSize]) {
  uint8_t digits[kDigits];
  uint32_t count = mac ? Normalised(mac, length, digits) : 0;
  uint8_t address[6];
  for (uint32_t i = 0; i < 6; ++i) {
    uint8_t text[4] = {'&', 'h', 0, 0};
    uint32_t n = 2;
    for (uint32_t j = 2 * i; j < 2 * i + 2 && j < count; ++j) text[n++] = digits[j];
    address[i] = static_cast<uint8_t>(static_cast<int32_t>(ValParse(text, n, nullptr)));
  }
  std::memset(packet, 0xFF, 6);
  for (uint32_t copy = 0; copy < 16; ++copy) std::memcpy(packet + 6 + 6 * copy, address, 6);
}
