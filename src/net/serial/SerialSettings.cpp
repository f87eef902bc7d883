/*
 * Translates between the framework's serial codes and the values Windows uses, and checks data
 * bits against stop bits. The lookups fall back to a fixed value or pass the input through when
 * nothing matches, and no function keeps state.
 */
#include "net/serial/SerialSettings.h"

#include <cstdio>

#include "net/serial/SerialObjects.h"

namespace {

constexpr int32_t kRates[] = {300,   600,   1200,  1800,  2400,  3600,   4800,   7200,
                              9600,  14400, 19200, 28800, 38400, 57600, 115200, 230400};
constexpr int32_t kDefaultRate = 57600;
constexpr int32_t kFirstPlainRate = 50;

// dwMaxBaud bits and their speeds, in the order they are compared.
struct MaxBaudRow {
  uint32_t bits;
  int32_t speed;
};
constexpr MaxBaudRow kMaxBauds[] = {
    {0x00000001, 75},    {0x00000002, 110},   {0x00000004, 135},   {0x00000008, 150},
    {0x00000010, 300},   {0x00000020, 600},   {0x00000040, 1200},  {0x00000080, 1800},
    {0x00000100, 2400},  {0x00000200, 4800},  {0x00000400, 7200},  {0x00000800, 9600},
    {0x00001000, 14400}, {0x00002000, 19200}, {0x00004000, 38400}, {0x00008000, 57600},
    {0x00010000, 115200}, {0x00020000, 115200}, {0x00040000, 57600},
};
constexpr int32_t kUserSpeed = 230400;

constexpr uint32_t kErrorInvalidHandle = 6;
constexpr uint32_t kErrorInvalidParameter = 87;

}  // namespace

int32_t BaudRateOfCode(int32_t code) {
  if (code >= kFirstPlainRate) return code;
  // Codes 0 to 15 index the table, so 8 gives 9600; negative codes and 16 to 49 give 57600.
  if (code >= 0 && code < static_cast<int32_t>(sizeof kRates / sizeof kRates[0])) return kRates[code];
  return kDefaultRate;
}

int32_t SpeedOfMaxBaud(uint32_t maxBaud) {
  // Compared as a whole value, not bit by bit: 0 or several bits at once match no row and give
  // 230400.
  for (const MaxBaudRow& row : kMaxBauds)
    if (maxBaud == row.bits) return row.speed;
  return kUserSpeed;
}

int32_t SerialErrorOfWindowsError(uint32_t error) {
  if (error == kErrorInvalidHandle) return kSerialInvalidHandle;
  if (error == kErrorInvalidParameter) return kSerialInvalidParameter;
  return static_cast<int32_t>(error);
}

// Stop code 1 stands for 1.5 stop bits and 2 for two, so 7 bits with stop 1 is refused. The result
// points into the caller's buffer.
const char* IllegalBitsAndStopMessage(int16_t bits, int16_t stop, char (&buffer)[128]) {
  bool illegal = (bits == 5 && stop == 2) || ((bits >= 6 && bits <= 8) && stop == 1);
  if (!illegal) return nullptr;
  std::snprintf(buffer, sizeof buffer,
                "Illegal combination of properties.  You cannot have %d bits with %s stop bits.",
                bits, stop == 2 ? "2" : "1.5");
  return buffer;
}
