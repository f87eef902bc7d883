#include "pelm/text/TextEncodingImp.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <cstdlib>
#include <new>

#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "pelm/core/PelmExceptions.h"

namespace {

const char kInvalidCharacter[] = "Encountered invalid character.";

bool IsInvalidInput(UErrorCode status) {
  return status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND ||
         status == U_TRUNCATED_CHAR_FOUND;
}

template <typename T>
ErrorOr<T> Failure(const char* reason) {
  return ErrorOrFromMessage<T>(reason);
}

template <typename T>
ErrorOr<T> OutOfMemory() {
  GlueDecl* decl = FindGlueDeclNamed("OutOfMemoryException");
  return ErrorOrFromException<T>(decl ? decl : &gRuntimeExceptionDecl, nullptr);
}

void SetCallbacks(UConverter* converter, bool allowLossy) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_reset(converter);
  ucnv_setToUCallBack(converter,
                      allowLossy ? UCNV_TO_U_CALLBACK_SUBSTITUTE : UCNV_TO_U_CALLBACK_STOP,
                      nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter,
                        allowLossy ? UCNV_FROM_U_CALLBACK_SUBSTITUTE : UCNV_FROM_U_CALLBACK_STOP,
                        nullptr, nullptr, nullptr, &status);
}

// A measuring pass reports overflow; that is the expected outcome.
void ClearMeasuringStatus(UErrorCode& status) {
  if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING)
    status = U_ZERO_ERROR;
}

struct Utf8EncodingHolder {
  TextEncodingImp* imp = EncodingFromName("UTF-8");
  ~Utf8EncodingHolder() { delete imp; }
};

}  // namespace

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = other.data_;
    length_ = other.length_;
    other.data_ = nullptr;
    other.length_ = 0;
  }
  return *this;
}

ByteBlock::~ByteBlock() { std::free(data_); }

bool ByteBlock::Resize(uint32_t length) {
  if (length == UINT32_MAX) return false;
  auto* data = static_cast<uint8_t*>(std::realloc(data_, size_t(length) + 1));
  if (!data) return false;
  data[length] = 0;
  data_ = data;
  length_ = length;
  return true;
}

char* ByteBlock::Release() {
  char* data = reinterpret_cast<char*>(data_);
  data_ = nullptr;
  length_ = 0;
  return data;
}

TextEncodingImp::~TextEncodingImp() { ucnv_close(converter_); }

ErrorOr<ByteBlock> TextEncodingImp::TextToData(const Text& text, bool allowLossy) {
  SetCallbacks(converter_, allowLossy);
  const auto* units = reinterpret_cast<const UChar*>(text.Units());
  int32_t count = int32_t(text.Length());
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = ucnv_fromUChars(converter_, nullptr, 0, units, count, &status);
  ClearMeasuringStatus(status);
  if (IsInvalidInput(status)) return Failure<ByteBlock>(kInvalidCharacter);
  if (U_FAILURE(status) || length < 0)
    return Failure<ByteBlock>("An unexpected failure occurred when converting text to data.");
  ByteBlock block;
  if (!block.Resize(uint32_t(length))) return OutOfMemory<ByteBlock>();
  ucnv_fromUChars(converter_, reinterpret_cast<char*>(block.Data()), length + 1, units, count,
                  &status);
  if (U_FAILURE(status))
    return Failure<ByteBlock>("An unexpected failure occurred when converting text to data.");
  return ErrorOrFromValue(std::move(block));
}

ErrorOr<Text> TextEncodingImp::DataToText(const uint8_t* bytes, uint32_t length, bool allowLossy) {
  const char kUnexpected[] = "An unexpected failure occurred when converting data to text.";
  if (length > INT32_MAX) return Failure<Text>(kUnexpected);
  SetCallbacks(converter_, allowLossy);
  const auto* source = reinterpret_cast<const char*>(bytes);
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = ucnv_toUChars(converter_, nullptr, 0, source, int32_t(length), &status);
  ClearMeasuringStatus(status);
  if (IsInvalidInput(status)) return Failure<Text>(kInvalidCharacter);
  if (U_FAILURE(status) || units < 0) return Failure<Text>(kUnexpected);
  if (units == 0) return ErrorOrFromValue(Text());
  uint16_t* buffer = NewZeroedUChars(uint32_t(units));
  if (!buffer) return OutOfMemory<Text>();
  ucnv_toUChars(converter_, reinterpret_cast<UChar*>(buffer), units + 1, source, int32_t(length),
                &status);
  if (U_FAILURE(status)) {
    FreeUChars(buffer);
    return Failure<Text>(kUnexpected);
  }
  return ErrorOrFromValue(Text::Adopt(TextAdoptUtf16(buffer, uint32_t(units), 0)));
}

TextEncodingImp* EncodingFromName(const char* name) {
  if (!name || !*name) {
    RaiseFrameworkException(&gRuntimeExceptionDecl, 0,
                            Text::FromUtf8("Encoding name cannot be empty"));
    return nullptr;
  }
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(name, &status);
  TextEncodingImp* imp = U_SUCCESS(status) ? new (std::nothrow) TextEncodingImp(converter) : nullptr;
  if (!imp) {
    ucnv_close(converter);
    RaiseFrameworkException(&gRuntimeExceptionDecl, 0, Text::FromUtf8("Invalid encoding name"));
  }
  return imp;
}

TextEncodingImp* Utf8Encoding() {
  static Utf8EncodingHolder holder;
  return holder.imp;
}
