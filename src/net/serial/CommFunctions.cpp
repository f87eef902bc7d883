#include "net/serial/CommFunctions.h"

namespace {

const CommFunctions kSystem = {
    CreateFileA,      CloseHandle,   GetCommState,         SetCommState,
    SetCommTimeouts,  EscapeCommFunction, ClearCommError,  GetCommModemStatus,
    GetCommProperties, SetCommBreak, ClearCommBreak,       ReadFile,
    WriteFile,        GetOverlappedResult, WaitForSingleObject, CancelIo,
    QueryDosDeviceA,  GetDefaultCommConfigA,
};

CommFunctions gInUse = kSystem;

}  // namespace

const CommFunctions& Comm() { return gInUse; }
void UseCommFunctions(const CommFunctions* table) { gInUse = table ? *table : kSystem; }
