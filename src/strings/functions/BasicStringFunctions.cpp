/*
 * Exported string functions that forward to the table from GetStringOps. The plain names use its B
 * entries and the DBCS names the entries without B. A null string is answered here with null or 0,
 * so the table is not called for it.
 */
#include "strings/functions/BasicStringFunctions.h"

#include "strings/classic/StringOps.h"

// The count is passed on unchanged, even when zero or negative.
QV_EXPORT StringRecord* StringLeft(StringRecord* str, int32_t count) {
  return str ? GetStringOps()->LeftB(str, count) : nullptr;
}

QV_EXPORT StringRecord* StringDBCSLeft(StringRecord* str, int32_t count) {
  return str ? GetStringOps()->Left(str, count) : nullptr;
}

QV_EXPORT StringRecord* StringRight(StringRecord* str, int32_t count) {
  return str ? GetStringOps()->RightB(str, count) : nullptr;
}

QV_EXPORT StringRecord* StringDBCSRight(StringRecord* str, int32_t count) {
  return str ? GetStringOps()->Right(str, count) : nullptr;
}

QV_EXPORT StringRecord* StringMid2(StringRecord* source, int32_t start) {
  return source ? GetStringOps()->MidBFrom(source, start) : nullptr;
}

QV_EXPORT StringRecord* StringDBCSMid2(StringRecord* source, int32_t start) {
  return source ? GetStringOps()->MidFrom(source, start) : nullptr;
}

// A length below 1 gives null without a call, while start is passed on as it is.
QV_EXPORT StringRecord* StringMid3(StringRecord* source, int32_t start, int32_t length) {
  return source && length >= 1 ? GetStringOps()->MidB(source, start, length) : nullptr;
}

QV_EXPORT StringRecord* StringDBCSMid3(StringRecord* source, int32_t start, int32_t length) {
  return source && length >= 1 ? GetStringOps()->Mid(source, start, length) : nullptr;
}

QV_EXPORT int32_t StringLen(StringRecord* str) { return str ? GetStringOps()->LenB(str) : 0; }

QV_EXPORT int32_t StringDBCSLen(StringRecord* str) { return str ? GetStringOps()->Len(str) : 0; }

QV_EXPORT int32_t StringAsc(StringRecord* str) {
  // The mask keeps the result within 0 to 255: a sign-extended -23 would become 233.
  return str ? GetStringOps()->AscB(str) & 0xFF : 0;
}

QV_EXPORT int32_t StringDBCSAsc(StringRecord* str) { return str ? GetStringOps()->Asc(str) : 0; }

QV_EXPORT StringRecord* StringChr(int32_t value) { return GetStringOps()->ChrB(value); }

// There is no string to take an encoding from, so the undetermined code is passed.
QV_EXPORT StringRecord* StringDBCSChr(int32_t value) {
  return GetStringOps()->Chr(value, kEncodingUndetermined);
}
