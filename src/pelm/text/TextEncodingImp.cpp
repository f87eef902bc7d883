/*
 * Converts between UTF-16 text and bytes through ICU, with the encoding chosen by name.
 * EncodingFromName checks the name's form and makes a PelmTextEncodingICU, which opens its
 * converter at the first use and keeps it. Strict UTF-8 goes through ICU's direct string
 * functions; other conversions run the converter twice, once to measure and once to write.
 * Failures travel back as ErrorOr values, and EncodeText turns them into raised exceptions.
 */
#include "pelm/text/TextEncodingImp.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <cstring>

#include <cstdlib>
#include <new>
#include <utility>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/RuntimeException.h"

namespace {

const char kInvalidCharacter[] = "Encountered invalid character.";
const char kNotRepresentable[] = "The text could not be represented in this encoding.";
const char kLossyMode[] = "Could not disable lossy mode.";
const char kToDataFailed[] = "An unexpected failure occurred when converting text to data.";
const char kToTextFailed[] = "An unexpected failure occurred when converting data to text.";

// These statuses blame the input and get their own message; other failures get the general one.
bool IsInvalidInput(UErrorCode status) {
  return status == U_INVALID_CHAR_FOUND || status == U_TRUNCATED_CHAR_FOUND ||
         status == U_ILLEGAL_CHAR_FOUND;
}

const UChar* UnitsOf(const Text& text) { return reinterpret_cast<const UChar*>(text.Units()); }

void RaiseNameError(const char* message) {
  RaiseExceptionWithMessage(&gRuntimeExceptionDecl, 0, MORVstring(message, kEncodingASCII));
}

// The name's ASCII bytes, or empty when ICU reports that they do not fit.
std::string EncodingNameBytes(const Text& name) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* ascii = ucnv_open("ASCII", &status);
  if (!QV_CHECK_MSG(ascii && U_SUCCESS(status), "Could not open ASCII converter")) return {};
  char bytes[kEncodingNameBufferSize] = {};
  ucnv_fromUChars(ascii, bytes, sizeof bytes, UnitsOf(name), int32_t(name.Length()), &status);
  ucnv_close(ascii);
  // A name filling the whole buffer leaves no terminator: it does not fit.
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
  return bytes;
}

ErrorOr<bool> Utf8FromText(const Text& text, ByteSink& sink) {
  // At most three bytes for each UTF-16 unit.
  uint64_t most = uint64_t(text.Length()) * 3;
  // The 64-bit product cannot wrap. 715827882 units need at most 2147483646 bytes and pass; one
  // unit more exceeds INT32_MAX and fails. A surrogate pair takes four bytes for two units, so
  // three per unit is enough.
  if (most > INT32_MAX || !sink.Resize(uint32_t(most))) return ErrorOrFromMessage<bool>(kToDataFailed);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(reinterpret_cast<char*>(sink.Data()), int32_t(most), &length, UnitsOf(text),
              int32_t(text.Length()), &status);
  if (IsInvalidInput(status)) return ErrorOrFromMessage<bool>(kInvalidCharacter);
  // Cuts the worst-case size to the bytes written: two units, one ASCII and one needing two bytes,
  // reserve 6 and end at 3.
  if (U_FAILURE(status) || !sink.Resize(uint32_t(length)))
    return ErrorOrFromMessage<bool>(kToDataFailed);
  return ErrorOrFromValue(true);
}

// The UTF-16 units that valid UTF-8 decodes to: one per sequence, two for the
// four-byte ones.
uint32_t Utf16UnitsOf(const uint8_t* bytes, int32_t count) {
  uint32_t units = 0;
  // Continuation bytes (10xxxxxx) add 0, other bytes 1, and leads from 0xF0 one more. C3 A9 gives
  // 1 unit, F0 9F 98 80 gives 2.
  for (int32_t i = 0; i < count; ++i) units += ((bytes[i] & 0xC0) != 0x80) + (bytes[i] >= 0xF0);
  return units;
}

ErrorOr<Text> TextFromUtf8(const uint8_t* bytes, int32_t count) {
  // Sized for valid bytes; anything else fails the conversion, which then
  // tells invalid bytes from any other failure with room for the most units.
  for (uint32_t room : {Utf16UnitsOf(bytes, count), uint32_t(count)}) {
    // Bytes that are all continuations count as 0 units; a lone 0x80 skips to the second round,
    // where ICU reports it as invalid.
    if (room == 0) continue;
    uint16_t* units = NewZeroedUChars(room);
    if (!units) break;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(reinterpret_cast<UChar*>(units), int32_t(room) + 1, &length,
                  reinterpret_cast<const char*>(bytes), count, &status);
    // The text adopts the buffer at exactly `room` units, so a different length is not accepted.
    // Once adopted, the buffer belongs to the text; otherwise it is freed below.
    if (U_SUCCESS(status) && length > 0 && uint32_t(length) == room)
      return ErrorOrFromValue(Text::Adopt(TextAdoptUtf16(units, room, 0)));
    FreeUChars(units);
    if (IsInvalidInput(status)) return ErrorOrFromMessage<Text>(kInvalidCharacter);
  }
  return ErrorOrFromMessage<Text>(kToTextFailed);
}

struct Utf8Singleton {
  TextEncodingImp* imp = EncodingFromName(Text::FromUtf8("UTF-8"));
  ~Utf8Singleton() { delete imp; }
};

}  // namespace

// The source is left with no buffer and a capacity of 0, so its next Resize allocates afresh.
// Without the self test, the block would free its own bytes.
ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

ByteBlock::~ByteBlock() { std::free(data_); }

// Keeps capacity_ above size_ and a zero byte after the data. Resize(5) on an empty block
// allocates 6 bytes; Resize(3) then keeps that buffer and puts the zero at index 3. Bytes gained
// by growing are not cleared.
bool ByteBlock::Resize(uint32_t size) {
  if (size > INT32_MAX) return false;
  if (size >= capacity_) {
    auto* data = static_cast<uint8_t*>(std::realloc(data_, size_t(size) + 1));
    // A failed realloc leaves the old buffer valid, so the block keeps its bytes and size.
    if (!data) return false;
    data_ = data;
    capacity_ = size + 1;
  }
  data_[size] = 0;
  size_ = size;
  return true;
}

// The caller must release the result with std::free and read the size beforehand, as it is set to
// 0 here. Null when nothing was ever allocated.
char* ByteBlock::Release() {
  size_ = 0;
  capacity_ = 0;
  return reinterpret_cast<char*>(std::exchange(data_, nullptr));
}

PelmTextEncodingICU::~PelmTextEncodingICU() {
  if (converter_) ucnv_close(converter_);
}

// An unknown encoding name first shows here, as null, and the next call tries to open it again.
// The reset drops state left by an earlier conversion but keeps the callbacks, so each conversion
// sets its own.
UConverter* PelmTextEncodingICU::Converter() {
  if (!converter_) {
    UErrorCode status = U_ZERO_ERROR;
    converter_ = ucnv_open(name_.c_str(), &status);
    if (U_FAILURE(status) && converter_) {
      ucnv_close(converter_);
      converter_ = nullptr;
    }
  }
  if (converter_) ucnv_reset(converter_);
  return converter_;
}

// Compares ICU's canonical name, so an alias such as "utf8" matches too. Only a positive answer is
// remembered. Lossy conversions are kept off the direct path because it stops at bad input instead
// of substituting.
bool PelmTextEncodingICU::IsStrictUtf8(bool allowLossy) {
  if (!utf8_ && Converter()) {
    UErrorCode status = U_ZERO_ERROR;
    utf8_ = std::strcmp(ucnv_getName(converter_, &status), "UTF-8") == 0;
  }
  return utf8_ && !allowLossy;
}

ErrorOr<Text> PelmTextEncodingICU::IANAName() {
  UErrorCode status = U_ZERO_ERROR;
  const char* iana = ucnv_getStandardName(name_.c_str(), "IANA", &status);
  if (!iana) return ErrorOrFromMessage<Text>("Cannot retrieve IANA name from encoding name");
  return ErrorOrFromValue(Text::FromUtf8(iana));
}

ErrorOr<bool> PelmTextEncodingICU::ConvertTextToData(const Text& text, bool allowLossy,
                                                    ByteSink& sink) {
  // Succeeds without touching the sink, which keeps whatever it held before.
  if (text.IsEmpty()) return ErrorOrFromValue(true);
  if (IsStrictUtf8(allowLossy)) return Utf8FromText(text, sink);
  UConverter* converter = Converter();
  if (!converter) return ErrorOrFromMessage<bool>(kNotRepresentable);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter,
                        allowLossy ? UCNV_FROM_U_CALLBACK_SUBSTITUTE : UCNV_FROM_U_CALLBACK_STOP,
                        nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return ErrorOrFromMessage<bool>(kLossyMode);
  int32_t count = int32_t(text.Length());
  // Measures only: with no room given, ICU returns the length needed and sets
  // U_BUFFER_OVERFLOW_ERROR. That status is expected, and it must be cleared before the second
  // call, since ICU functions do nothing when handed a failure.
  int32_t length = ucnv_fromUChars(converter, nullptr, 0, UnitsOf(text), count, &status);
  if (IsInvalidInput(status)) return ErrorOrFromMessage<bool>(kInvalidCharacter);
  if (length < 0 || !sink.Resize(uint32_t(length))) return ErrorOrFromMessage<bool>(kToDataFailed);
  status = U_ZERO_ERROR;
  ucnv_fromUChars(converter, reinterpret_cast<char*>(sink.Data()), length, UnitsOf(text), count,
                  &status);
  if (U_FAILURE(status)) return ErrorOrFromMessage<bool>(kToDataFailed);
  return ErrorOrFromValue(true);
}

ErrorOr<Text> PelmTextEncodingICU::ConvertDataToText(const uint8_t* bytes, int32_t count,
                                                    bool allowLossy) {
  if (count > 0 && bytes && IsStrictUtf8(allowLossy)) return TextFromUtf8(bytes, count);
  UConverter* converter = Converter();
  if (!converter) return ErrorOrFromMessage<Text>(kNotRepresentable);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter, allowLossy ? UCNV_TO_U_CALLBACK_SUBSTITUTE : UCNV_TO_U_CALLBACK_STOP,
                      nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return ErrorOrFromMessage<Text>(kLossyMode);
  const auto* source = reinterpret_cast<const char*>(bytes);
  // ICU reads a length of -1 as zero-terminated input, so negative counts are stopped before they
  // get there.
  if (count < 0 || (!source && count)) return ErrorOrFromMessage<Text>(kToTextFailed);
  int32_t units = ucnv_toUChars(converter, nullptr, 0, source, count, &status);
  if (IsInvalidInput(status)) return ErrorOrFromMessage<Text>(kInvalidCharacter);
  // Empty data measures 0 units and fails here, whereas empty text converts successfully in the
  // other direction.
  if (units <= 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR))
    return ErrorOrFromMessage<Text>(kToTextFailed);
  uint16_t* buffer = NewZeroedUChars(uint32_t(units));
  if (!buffer) return ErrorOrFromMessage<Text>(kToTextFailed);
  status = U_ZERO_ERROR;
  // The extra unit is for the terminator ICU writes; the text adopted below counts just `units`.
  ucnv_toUChars(converter, reinterpret_cast<UChar*>(buffer), units + 1, source, count, &status);
  if (U_FAILURE(status)) {
    FreeUChars(buffer);
    return ErrorOrFromMessage<Text>(kToTextFailed);
  }
  return ErrorOrFromValue(Text::Adopt(TextAdoptUtf16(buffer, uint32_t(units), 0)));
}

// On false an exception has been raised, and `bytes` may already have been resized, so its
// contents must not be used.
bool EncodeText(TextEncodingImp& imp, const Text& text, bool allowLossy, ByteBlock* bytes) {
  ErrorOr<bool> converted = imp.ConvertTextToData(text, allowLossy, *bytes);
  if (converted.Valid()) return true;
  RuntimeRaiseException(*converted.ErrorSlot());
  return false;
}

// The caller owns the result. Null comes with a raised exception for a bad name, but without one
// when memory runs out. Whether ICU knows the encoding is not tested until the first conversion.
TextEncodingImp* EncodingFromName(const Text& name) {
  if (name.IsEmpty()) {
    RaiseNameError("Encoding name cannot be empty");
    return nullptr;
  }
  std::string bytes = EncodingNameBytes(name);
  if (bytes.empty()) {
    RaiseNameError("Invalid encoding name");
    return nullptr;
  }
  return new (std::nothrow) PelmTextEncodingICU(std::move(bytes));
}

// One shared object, made at the first call and deleted by the singleton's destructor; callers
// must not delete it.
TextEncodingImp* Utf8Encoding() {
  static Utf8Singleton singleton;
  QV_CHECK_TEXT(singleton.imp, "sUTF8Encoding");
  return singleton.imp;
}
