#pragma once
// Plain byte code: the hardware address text comes from the program.
#include <cstdint>

constexpr uint32_t kWakeOnLanPacketSize = 102;

// Six 0xFF bytes, then the six address bytes sixteen times. The text may
// separate its pairs by "-", ":" or "." (a one-digit part counts as 0N) or
// not at all; each pair is read as Val reads "&h" and the pair, so characters
// that are not hexadecimal digits are skipped and a pair without one gives 0.
void BuildWakeOnLanPacket(const uint8_t* mac, uint32_t length,
                          uint8_t (&packet)[kWakeOnLanPacketSize]);
