/*
 * Cuts a block of device names at its zero bytes and reports the pieces that are COM port names,
 * by number.
 */
#include "net/serial/SerialPortNames.h"

namespace {

constexpr int32_t kHighestPort = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

}  // namespace

int32_t ComPortNumberOfName(const char* name, uint32_t length) {
  if (length <= 3 || Upper(name[0]) != 'C' || Upper(name[1]) != 'O' || Upper(name[2]) != 'M')
    return 0;
  int32_t number = 0;
  for (uint32_t i = 3; i < length; ++i) {
    if (!IsDigit(name[i])) return 0;
    // Past the highest port the value only matters as "too big".
    if (number <= kHighestPort) number = number * 10 + (name[i] - '0');
  }
  // COM007 gives 7; COM0 and COM256 give 0.
  return number >= 1 && number <= kHighestPort ? number : 0;
}

void ForEachComPortOfList(const char* list, uint32_t length, AddComPort add, void* context) {
  if (!list) return;
  uint32_t start = 0;
  // The pass at i == length closes a last name that has no zero after it; empty names give 0 and
  // are skipped.
  for (uint32_t i = 0; i <= length; ++i) {
    if (i < length && list[i] != 0) continue;
    if (int32_t number = ComPortNumberOfName(list + start, i - start)) add(context, number);
    start = i + 1;
  }
}
