#pragma once
// The System module's event log; its tests replace the system's calls here.
#include <windows.h>

#include <cstdint>

#include "strings/classic/StringRecord.h"

// The event-log calls the log goes through (the system's unless replaced).
struct EventLogCalls {
  HANDLE(WINAPI* registerSource)(LPCWSTR server, LPCWSTR source);
  BOOL(WINAPI* report)(HANDLE log, WORD type, WORD category, DWORD id, PSID user, WORD strings,
                       DWORD dataSize, LPCWSTR* texts, LPVOID data);
  BOOL(WINAPI* deregisterSource)(HANDLE log);
};
// Null restores the system's.
void SetEventLogCalls(const EventLogCalls* calls);

// The event type a level is reported with.
WORD EventTypeOfLevel(int32_t level);
// An executable's name as an event source: a dot and three characters at the
// end are cut.
MORVstring EventSourceName(const MORVstring& displayName);
