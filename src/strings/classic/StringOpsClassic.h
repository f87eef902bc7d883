/*
 * Adapts the StringOps interface to StringRecord pointers. Searching, comparing, case mapping,
 * trimming, joining, splitting and replacing are forwarded inline, with their arguments in the
 * same order, to global functions that carry the member's own name. Creating records, counting
 * references, measuring, slicing, character codes and byte copies are declared here and defined
 * out of line. The class declares no fields, so the text, its encoding and its holder count travel
 * in the record, and a null pointer stands for the empty string.
 */
#pragma once
#include "strings/classic/StringOps.h"
#include "strings/search/StringSearch.h"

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
  // The leading :: matters in this and the other forwarding members. Inside the class the plain
  // name finds the member first, so Lowercase(s) without it would call itself without end.
  StringRecord* Lowercase(StringRecord* s) override { return ::Lowercase(s); }
  StringRecord* Uppercase(StringRecord* s) override { return ::Uppercase(s); }
  StringRecord* Titlecase(StringRecord* s) override { return ::Titlecase(s); }
  int32_t InStrB(StringRecord* s, StringRecord* find, int32_t start) override {
    return ::InStrB(s, find, start);
  }
  int32_t InStr(StringRecord* s, StringRecord* find, int32_t start) override {
    return ::InStr(s, find, start);
  }
  // The items are not passed as an array: getter and data go on to the global Join unchanged, so
  // data must stay valid for the whole call.
  StringRecord* Join(JoinItemGetter getter, void* data, int32_t last,
                     StringRecord* separator) override {
    return ::Join(getter, data, last, separator);
  }
  StringRecord* Trim(StringRecord* s, bool leading, bool trailing) override {
    return ::Trim(s, leading, trailing);
  }
  StringRecord* Chr(int32_t code, TextEncodingCode encoding) override;
  StringRecord* ChrB(int32_t byte) override;
  int32_t AscAt(StringRecord* s, int32_t position) override;
  int32_t AscB(const StringRecord* s) override;
  // The unnamed last flag is there to match the interface and has no effect: the result depends on
  // the two strings and ignoreCase alone.
  int32_t Compare(StringRecord* a, StringRecord* b, bool ignoreCase, bool) override {
    return ::Compare(a, b, ignoreCase);
  }
  int32_t CompareB(StringRecord* a, StringRecord* b) override { return ::CompareB(a, b); }
  int32_t CharStart(const StringRecord* s, int32_t offset) override;
  int32_t CopyBytes(StringRecord* s, void* destination, int32_t size,
                    TextEncodingCode encoding) override;
  StringCharIterator* NewCharIterator(const StringRecord* s, int32_t start,
                                      int32_t count) override;
  // Gives null for every record without reading it or changing its count, so a caller has to
  // handle null even when the string has text.
  TextBuffer* ToText(StringRecord*) override { return nullptr; }
  bool IsEmpty(const StringRecord* s) override;
  StringRecord* Left(StringRecord* s, int32_t n) override;
  StringRecord* Right(StringRecord* s, int32_t n) override;
  StringRecord* MidFrom(StringRecord* s, int32_t start) override;
  int32_t CountFields(StringRecord* s, StringRecord* delimiter) override {
    return ::CountFields(s, delimiter);
  }
  StringRecord* NthField(StringRecord* s, StringRecord* delimiter, int32_t n) override {
    return ::NthField(s, delimiter, n);
  }
  StringRecord* Replace(StringRecord* s, StringRecord* find, StringRecord* replacement) override {
    return ::Replace(s, find, replacement);
  }
  StringRecord* ReplaceB(StringRecord* s, StringRecord* find, StringRecord* replacement) override {
    return ::ReplaceB(s, find, replacement);
  }
  StringRecord* ReplaceAll(StringRecord* s, StringRecord* find,
                           StringRecord* replacement) override {
    return ::ReplaceAll(s, find, replacement);
  }
  // Returns nothing itself, so the caller gets the pieces through callback; context is handed on
  // as it came, and null is passed along unchecked.
  void Split(StringRecord* s, StringRecord* delimiter, SplitCallback callback,
             void* context) override {
    ::Split(s, delimiter, callback, context);
  }
  void SplitB(StringRecord* s, StringRecord* delimiter, SplitCallback callback,
              void* context) override {
    ::SplitB(s, delimiter, callback, context);
  }
  int32_t Asc(const StringRecord* s) override;
  const uint8_t* DataIfEncoding(const StringRecord* s, TextEncodingCode encoding,
                                int32_t* outLength) override;
};
