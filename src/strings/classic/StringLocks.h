#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// Native forms of strings for compiled code: NUL-terminated bytes, Pascal
// strings (length byte, then at most 255 bytes) and NUL-terminated UTF-16.
// Each buffer made here is kept in the lock map of its form with count 1 and
// freed by the unlock that takes its count below 1; static empty texts and
// foreign buffers are never entered, so locking or unlocking them does nothing.

QV_EXPORT const char* StringToCString(StringRecord* s);
QV_EXPORT const uint8_t* StringToPString(StringRecord* s);
QV_EXPORT const uint16_t* StringToWString(StringRecord* s);
// The first four bytes in Macintosh Roman, most significant first; "????"
// when empty or unconvertible.
QV_EXPORT uint32_t StringToOSType(StringRecord* s);
// A malloc'ed buffer made elsewhere enters the C-string map; null becomes a
// new empty text.
char* RegisterCStringLock(char* bytes);

// A zeroed wide string of units + 1 units to fill, entered in the wide map;
// null when no memory can be had.
uint16_t* NewWStringLock(uint32_t units);

QV_EXPORT StringRecord* StringFromCString(const char* bytes);
QV_EXPORT StringRecord* StringFromPString(const uint8_t* p);
QV_EXPORT StringRecord* StringFromWString(const uint16_t* units);
QV_EXPORT StringRecord* StringFromOSType(uint32_t code);

QV_EXPORT void LockWString(const uint16_t* buffer);
QV_EXPORT void UnlockWString(const uint16_t* buffer);
QV_EXPORT void SwapWStringLocks(const uint16_t* newBuffer, const uint16_t* oldBuffer);
QV_EXPORT void RuntimeLockCString(const char* buffer);
QV_EXPORT void RuntimeUnlockCString(const char* buffer);
QV_EXPORT void RuntimeSwapCStringLocks(const char* newBuffer, const char* oldBuffer);
QV_EXPORT void RuntimeLockPString(const uint8_t* buffer);
QV_EXPORT void RuntimeUnlockPString(const uint8_t* buffer);
QV_EXPORT void RuntimeSwapPStringLocks(const uint8_t* newBuffer, const uint8_t* oldBuffer);
