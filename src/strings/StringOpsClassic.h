#pragma once
#include "strings/StringOps.h"

// The classic string operations: characters as each encoding defines them
// (a UTF-8 sequence, a UTF-16 or UTF-32 unit, a double-byte character of a
// DBCS code page, else a byte).
class StringOpsClassic : public StringOps {
 public:
  StringRecord* NewString(const void* bytes, TextEncodingCode encoding, int32_t length) override;
  StringRecord* Retain(StringRecord* s) override;
  void Release(StringRecord* s) override;
  int32_t Len(const StringRecord* s) override;
  int32_t LenB(const StringRecord* s) override;
  const uint8_t* Data(const StringRecord* s) override;
  StringRecord* Mid(StringRecord* s, int32_t start, int32_t count) override;
  StringRecord* MidB(StringRecord* s, int32_t start, int32_t count) override;
  StringRecord* Chr(int32_t code, TextEncodingCode encoding) override;
  StringRecord* ChrB(int32_t byte) override;
  int32_t AscAt(StringRecord* s, int32_t position) override;
  int32_t AscB(const StringRecord* s) override;
  int32_t CharStart(const StringRecord* s, int32_t offset) override;
  int32_t CopyBytes(StringRecord* s, void* destination, int32_t size,
                    TextEncodingCode encoding) override;
  StringCharIterator* NewCharIterator(const StringRecord* s, int32_t start,
                                      int32_t count) override;
  bool IsEmpty(const StringRecord* s) override;
  StringRecord* Left(StringRecord* s, int32_t n) override;
  StringRecord* Right(StringRecord* s, int32_t n) override;
  StringRecord* MidFrom(StringRecord* s, int32_t start) override;
  int32_t Asc(const StringRecord* s) override;
  const uint8_t* DataIfEncoding(const StringRecord* s, TextEncodingCode encoding,
                                int32_t* outLength) override;
};
