/*
 * Formats an engine's date and time parts as text with the Windows locale functions. The parts are
 * laid over the current local time, and Append collects the formatted pieces in one UTF-8 buffer
 * with a running length.
 */
#include <windows.h>

#include "database/recordsets/EngineValue.h"
#include "database/recordsets/FieldValues.h"

namespace {

// The current time with the delivered parts in place.
SYSTEMTIME TimeWithParts(const EngineDateParts& parts) {
  SYSTEMTIME time;
  GetLocalTime(&time);
  WORD* fields[6] = {&time.wYear, &time.wMonth, &time.wDay, &time.wHour, &time.wMinute, &time.wSecond};
  // A part of -1 keeps the current value, so a time-only value still has a valid date in the
  // struct.
  for (int i = 0; i < 6; ++i)
    if (parts.part[i] >= 0) *fields[i] = static_cast<WORD>(parts.part[i]);
  time.wMilliseconds = 0;
  return time;
}

// Appends the text as UTF-8, or the failure text when there is none.
void Append(char* out, int* used, const wchar_t* text, const char* failure) {
  int room = 160 - *used;
  int written = text ? WideCharToMultiByte(CP_UTF8, 0, text, -1, out + *used, room, nullptr, nullptr) : 0;
  // The count includes the terminator, which the next piece has to overwrite.
  if (written > 0) {
    *used += written - 1;
    return;
  }
  lstrcpynA(out + *used, failure, room);
  *used += lstrlenA(out + *used);
}

}  // namespace

MORVstring EngineDateText(const EngineDateParts& parts, uint8_t type) {
  SYSTEMTIME time = TimeWithParts(parts);
  wchar_t date[64], clock[64];
  char text[160] = {};
  int used = 0;
  // Code 9 skips the date, code 8 the clock; code 10 gives both, as in "2024-03-05 14:30:00".
  if (type != 9) {
    bool ok = GetDateFormatW(LOCALE_USER_DEFAULT, 0, &time, L"yyyy-MM-dd", date, 64) > 0;
    Append(text, &used, ok ? date : nullptr, "0-00-00");
  }
  if (type == 10) Append(text, &used, L" ", "");
  if (type != 8) {
    bool ok = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, L"HH':'mm':'ss", clock, 64) > 0;
    Append(text, &used, ok ? clock : nullptr, "00:00:00");
  }
  return MORVstring::FromBytes(text, used, kEncodingUTF8);
}
