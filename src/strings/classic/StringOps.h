#pragma once
#include <cstdint>

#include "strings/functions/StringFields.h"
#include "strings/classic/StringRecord.h"
#include "strings/functions/StringReplace.h"

struct TextBuffer;

// Walks the characters of a string. The string must outlive the iterator,
// which holds no count on it.
class StringCharIterator {
 public:
  // Characters from the 1-based start; a negative count means no limit.
  virtual void Init(const StringRecord* s, int32_t start, int32_t count) = 0;
  virtual bool AtEnd() = 0;
  virtual uint32_t Next() = 0;
  virtual uint32_t Peek() = 0;
  virtual ~StringCharIterator() = default;
};

// The one object through which classic strings are made, measured, cut and
// read by characters in whatever encoding they carry. String arguments are
// borrowed (null and length 0 are the empty string); string results carry one
// count for the caller. Positions are 1-based.
class StringOps {
 public:
  virtual ~StringOps() = default;
  // A negative length counts the bytes up to their terminator.
  virtual StringRecord* NewString(const void* bytes, TextEncodingCode encoding,
                                  int32_t length) = 0;
  virtual StringRecord* Retain(StringRecord* s) = 0;
  virtual void Release(StringRecord* s) = 0;
  virtual int32_t Len(const StringRecord* s) = 0;
  virtual int32_t LenB(const StringRecord* s) = 0;
  virtual const uint8_t* Data(const StringRecord* s) = 0;
  virtual StringRecord* Mid(StringRecord* s, int32_t start, int32_t count) = 0;
  virtual StringRecord* MidB(StringRecord* s, int32_t start, int32_t count) = 0;
  virtual StringRecord* Lowercase(StringRecord* s) = 0;
  virtual StringRecord* Uppercase(StringRecord* s) = 0;
  virtual StringRecord* Titlecase(StringRecord* s) = 0;
  virtual int32_t InStrB(StringRecord* s, StringRecord* find, int32_t start) = 0;
  // Ignores case.
  virtual int32_t InStr(StringRecord* s, StringRecord* find, int32_t start) = 0;
  virtual StringRecord* Join(JoinItemGetter getter, void* data, int32_t last,
                             StringRecord* separator) = 0;
  virtual StringRecord* Trim(StringRecord* s, bool leading, bool trailing) = 0;
  virtual StringRecord* Chr(int32_t code, TextEncodingCode encoding) = 0;
  virtual StringRecord* ChrB(int32_t byte) = 0;
  virtual int32_t AscAt(StringRecord* s, int32_t position) = 0;
  virtual int32_t AscB(const StringRecord* s) = 0;
  // The last argument has no effect on classic strings.
  virtual int32_t Compare(StringRecord* a, StringRecord* b, bool ignoreCase, bool unused) = 0;
  virtual int32_t CompareB(StringRecord* a, StringRecord* b) = 0;
  // 0-based byte offset of the start of the character holding a 0-based offset.
  virtual int32_t CharStart(const StringRecord* s, int32_t offset) = 0;
  // The bytes in an encoding into a destination of size bytes (zero-filled
  // past the text), or the converted length when destination is null.
  virtual int32_t CopyBytes(StringRecord* s, void* destination, int32_t size,
                            TextEncodingCode encoding) = 0;
  // The caller deletes the iterator.
  virtual StringCharIterator* NewCharIterator(const StringRecord* s, int32_t start,
                                              int32_t count) = 0;
  // Classic strings give the empty Text.
  virtual TextBuffer* ToText(StringRecord* s) = 0;
  virtual bool IsEmpty(const StringRecord* s) = 0;
  virtual StringRecord* Left(StringRecord* s, int32_t n) = 0;
  virtual StringRecord* LeftB(StringRecord* s, int32_t n) { return MidB(s, 1, n); }
  virtual StringRecord* Right(StringRecord* s, int32_t n) = 0;
  virtual StringRecord* RightB(StringRecord* s, int32_t n) {
    return n < 1 ? nullptr : MidB(s, LenB(s) - n + 1, n);
  }
  virtual StringRecord* MidFrom(StringRecord* s, int32_t start) = 0;
  virtual StringRecord* MidBFrom(StringRecord* s, int32_t start) {
    if (start < 1) start = 1;
    return MidB(s, start, LenB(s) - start + 1);
  }
  virtual int32_t CountFields(StringRecord* s, StringRecord* delimiter) = 0;
  virtual int32_t CountFieldsB(StringRecord* s, StringRecord* delimiter) {
    return ::CountFieldsB(s, delimiter);
  }
  virtual StringRecord* NthField(StringRecord* s, StringRecord* delimiter, int32_t n) = 0;
  virtual StringRecord* NthFieldB(StringRecord* s, StringRecord* delimiter, int32_t n) {
    return ::NthFieldB(s, delimiter, n);
  }
  virtual StringRecord* Replace(StringRecord* s, StringRecord* find, StringRecord* replacement) = 0;
  virtual StringRecord* ReplaceB(StringRecord* s, StringRecord* find,
                                 StringRecord* replacement) = 0;
  virtual StringRecord* ReplaceAll(StringRecord* s, StringRecord* find,
                                   StringRecord* replacement) = 0;
  virtual StringRecord* ReplaceAllB(StringRecord* s, StringRecord* find,
                                    StringRecord* replacement) {
    return ::ReplaceAllB(s, find, replacement);
  }
  virtual void Split(StringRecord* s, StringRecord* delimiter, SplitCallback callback,
                     void* context) = 0;
  virtual void SplitB(StringRecord* s, StringRecord* delimiter, SplitCallback callback,
                      void* context) = 0;
  virtual int32_t Asc(const StringRecord* s) = 0;
  // The text when s carries the encoding (its length in outLength), else null.
  virtual const uint8_t* DataIfEncoding(const StringRecord* s, TextEncodingCode encoding,
                                        int32_t* outLength) = 0;
};

StringOps* GetStringOps();
