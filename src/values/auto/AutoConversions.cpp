/*
 * Turns Auto values back into typed values and puts two of them in order. A conversion asks
 * AutoTypeOf what it was given, fetches the payload through the readers in Auto.cpp, and raises a
 * type mismatch when the types do not fit. Numeric conversions share ReadNumber, which picks one
 * of four converters by the kind of the source. RuntimeCompareAuto finds a common type for both
 * sides and compares them through these same conversions. Strings, texts, objects and arrays are
 * handed out with a reference or lock that the caller must give back.
 */
#include "values/auto/AutoConversions.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "strings/classic/StringLocks.h"
#include "strings/text/TextConversion.h"
#include "strings/text/TextValue.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/numbers/RuntimeNumericFoundation.h"
#include "values/variant/VariantNumbers.h"

namespace {

constexpr const char* kAutoSource = "RuntimeAuto";
// The lines its reports name, which programs' logs have always shown.
enum ReportLine : int32_t { kCFStringToTextLine = 700, kCFStringToStringLine = 733, kNotAnArrayLine = 1002 };

enum class NumberKind { Signed, Unsigned, Float, Currency, None };

// Relies on the numbering of AutoTypes, with 1 to 4 signed and 5 to 8 unsigned, so renumbering the
// enum would silently change the result.
NumberKind KindOf(AutoTypes t) {
  auto code = static_cast<uint32_t>(t);
  if (code >= 1 && code <= 4) return NumberKind::Signed;
  if (code >= 5 && code <= 8) return NumberKind::Unsigned;
  if (t == AutoTypes::Single || t == AutoTypes::Double) return NumberKind::Float;
  if (t == AutoTypes::Currency) return NumberKind::Currency;
  return NumberKind::None;
}

template <typename T>
T Mismatch() {
  // Control can come back from the raise, so the caller still needs a value: zero, false or null,
  // depending on T.
  RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
  return T{};
}

// The four readings of a number: from a signed, an unsigned, a floating and a
// Currency source.
template <typename T, typename FromFloat>
T ReadNumber(AutoWord value, T (*fromSigned)(int64_t), T (*fromUnsigned)(uint64_t),
             FromFloat fromFloat, T (*fromCurrency)(int64_t)) {
  // The kind comes from the type, so inline and boxed values take the same path. Nil, strings,
  // objects and the other non-numbers end in a mismatch.
  switch (KindOf(AutoTypeOf(value))) {
    case NumberKind::Signed: return fromSigned(AutoSignedValue(value));
    case NumberKind::Unsigned: return fromUnsigned(AutoUnsignedValue(value));
    case NumberKind::Float: return fromFloat(AutoFloatValue(value));
    case NumberKind::Currency: return fromCurrency(AutoCurrencyValue(value));
    default: return Mismatch<T>();
  }
}

// Keeps the low 32 bits and drops the rest without a check: 4294967297 becomes 1, and -1 becomes
// 0xFFFFFFFF when T is unsigned.
template <typename T>
T Low(int64_t v) { return static_cast<T>(static_cast<uint32_t>(v)); }
template <typename T>
T LowU(uint64_t v) { return static_cast<T>(static_cast<uint32_t>(v)); }
// The division comes before the cut to 32 bits and rounds toward zero, so the fraction of an
// amount is dropped for either sign.
template <typename T>
T Units(int64_t v) { return static_cast<T>(static_cast<uint32_t>(v / kCurrencyScale)); }

// Null unless the word is an object word of that type. An inline value is refused even when its
// type matches, since there is no box to read.
AutoBox* BoxOfType(AutoWord value, AutoTypes type) {
  return value && AutoTagOf(value) == kAutoTagObject && AutoTypeOf(value) == type
             ? reinterpret_cast<AutoBox*>(value)
             : nullptr;
}

uint32_t BoxWord(AutoWord value, AutoTypes type) {
  AutoBox* box = BoxOfType(value, type);
  return box ? box->u.words[0] : Mismatch<uint32_t>();
}

void ReportCFString(int32_t line) {
  AssertFailed(kAutoSource, line, "false", "Somehow created a CFString auto", "");
}

// The checks build on each other: the type proves that the word points to an array, the class that
// it has an ops table, and the table that the element type can be asked for.
bool IsArrayOfType(AutoWord value, int32_t elementType) {
  if (AutoTypeOf(value) != AutoTypes::Array) return false;
  auto* array = reinterpret_cast<ArrayObject*>(value);
  if (array->header.classPtr != ArrayClassRecord()) return false;
  if (!QV_CHECK_TEXT(array->ops && array->ops->elementType, "getter")) return false;
  return array->ops->elementType(array) == elementType;
}

// Must follow a successful IsArrayOfType, because it uses the ops table without testing it. What
// comes back depends on the element type: a structure array gives its structure name, an object
// array is compared by class.
const void* ElementDetail(AutoWord value) {
  auto* array = reinterpret_cast<ArrayObject*>(value);
  if (!QV_CHECK_TEXT(array->ops->elementTypeDetail, "elementTypeGetter")) return nullptr;
  return array->ops->elementTypeDetail(array);
}

// The caller has already decided whether the array fits; this raises or locks accordingly. The
// returned array carries a lock that the caller must release.
RuntimeObject* ArrayOrMismatch(AutoWord value, bool matches) {
  if (!matches) return Mismatch<RuntimeObject*>();
  auto* array = reinterpret_cast<RuntimeObject*>(value);
  RuntimeLockObject(array);
  return array;
}

template <typename T>
int32_t Order(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int32_t CompareStructures(AutoWord a, AutoWord b) {
  const char *leftName, *rightName;
  const uint8_t *leftData, *rightData;
  uint32_t leftSize, rightSize;
  AutoStructureParts(a, &leftName, &leftData, &leftSize);
  AutoStructureParts(b, &rightName, &rightData, &rightSize);
  // Names decide first, so structures of different kinds are grouped by name and their bytes are
  // not compared.
  int32_t byName = std::strcmp(leftName ? leftName : "", rightName ? rightName : "");
  if (byName) return byName < 0 ? -1 : 1;
  // Without two blocks of equal size memcmp could read past an end, so the sizes decide instead.
  // Two zero-size structures of the same name therefore come out equal.
  if (!QV_CHECK(leftData && rightData) || !QV_CHECK(leftSize == rightSize))
    return Order(leftSize, rightSize);
  // This compares raw bytes, not field values: on a little-endian machine an integer field of 256
  // sorts before one of 1, because its first byte is 0.
  int32_t byData = std::memcmp(leftData, rightData, leftSize);
  return byData < 0 ? -1 : byData > 0 ? 1 : 0;
}

int32_t CompareInCommonType(AutoTypes c, AutoWord a, AutoWord b) {
  switch (c) {
    // The 8-bit and 16-bit types arise as a common type only when neither side has another type,
    // so casting back from the wider conversion loses nothing.
    case AutoTypes::Int8: return Order(int8_t(RuntimeConvertAutoToInt32(a)), int8_t(RuntimeConvertAutoToInt32(b)));
    case AutoTypes::Int16: return Order(int16_t(RuntimeConvertAutoToInt32(a)), int16_t(RuntimeConvertAutoToInt32(b)));
    case AutoTypes::Int32: return Order(RuntimeConvertAutoToInt32(a), RuntimeConvertAutoToInt32(b));
    case AutoTypes::Int64: return Order(RuntimeConvertAutoToInt64(a), RuntimeConvertAutoToInt64(b));
    case AutoTypes::UInt8: return Order(uint8_t(RuntimeConvertAutoToUInt16(a)), uint8_t(RuntimeConvertAutoToUInt16(b)));
    case AutoTypes::UInt16: return Order(uint16_t(RuntimeConvertAutoToUInt16(a)), uint16_t(RuntimeConvertAutoToUInt16(b)));
    case AutoTypes::UInt32: return Order(RuntimeConvertAutoToUInt32(a), RuntimeConvertAutoToUInt32(b));
    case AutoTypes::UInt64: return Order(RuntimeConvertAutoToUInt64(a), RuntimeConvertAutoToUInt64(b));
    case AutoTypes::Single:
    case AutoTypes::Double: {
      double x = RuntimeConvertAutoToDouble(a), y = RuntimeConvertAutoToDouble(b);
      // When neither test holds the answer is -1, which is also what a NaN on either side gives.
      return x == y ? 0 : x > y ? 1 : -1;
    }
    case AutoTypes::Currency: return Order(RuntimeConvertAutoToCurrency(a), RuntimeConvertAutoToCurrency(b));
    case AutoTypes::Text: {
      // The conversions return counted references; Adopt takes them over, so both are released
      // when the case ends.
      Text x = Text::Adopt(RuntimeConvertAutoToText(a)), y = Text::Adopt(RuntimeConvertAutoToText(b));
      return TextCompareCore(x, y, false);
    }
    case AutoTypes::String: {
      MORVstring x = MORVstring::Adopt(RuntimeConvertAutoToString(a));
      MORVstring y = MORVstring::Adopt(RuntimeConvertAutoToString(b));
      return x.CompareNoCase(y);
    }
    // Identity is all there is to compare here, so the order is that of the addresses and means
    // nothing beyond the current run.
    case AutoTypes::Object: case AutoTypes::Array: return Order(a, b);
    case AutoTypes::Ptr: return Order(RuntimeConvertAutoToPtr(a), RuntimeConvertAutoToPtr(b));
    case AutoTypes::Color: return Order(RuntimeConvertAutoToColor(a), RuntimeConvertAutoToColor(b));
    case AutoTypes::OSType: return Order(RuntimeConvertAutoToOSType(a), RuntimeConvertAutoToOSType(b));
    case AutoTypes::WindowPtr: return Order(RuntimeConvertAutoToWindowPtr(a), RuntimeConvertAutoToWindowPtr(b));
    case AutoTypes::Boolean: return Order(RuntimeConvertAutoToBoolean(a), RuntimeConvertAutoToBoolean(b));
    case AutoTypes::Structure: return CompareStructures(a, b);
    default: return b < a ? 1 : -1;  // no common type: the order of the words
  }
}

bool IsInteger(uint32_t t) { return t >= 1 && t <= 8; }
bool IsSigned(uint32_t t) { return t >= 1 && t <= 4; }

}  // namespace

// Gives the type in which two values can be compared; swapping the arguments does not change the
// result. Nil yields to the other type, and Nil as a result for two different types means that
// they have nothing in common.
AutoTypes AutoCommonType(AutoTypes x, AutoTypes y) {
  if (x == y || y == AutoTypes::Nil) return x;
  if (x == AutoTypes::Nil) return y;
  auto a = static_cast<uint32_t>(x), b = static_cast<uint32_t>(y);
  if (IsInteger(a) && IsInteger(b)) {
    // Codes 4 and 8 are Int64 and UInt64. One 64-bit side widens the result and one signed side
    // makes it signed: Int8 with UInt64 gives Int64, UInt8 with UInt16 gives UInt32.
    bool wide = a == 4 || a == 8 || b == 4 || b == 8;
    bool isSigned = IsSigned(a) || IsSigned(b);
    if (wide) return isSigned ? AutoTypes::Int64 : AutoTypes::UInt64;
    return isSigned ? AutoTypes::Int32 : AutoTypes::UInt32;
  }
  // Pairs of integers have returned by now, so at least one side is a Single, Double or Currency.
  // Int32 with Currency gives Double.
  if (a >= 1 && a <= 11 && b >= 1 && b <= 11) return AutoTypes::Double;
  auto pairIs = [&](uint32_t p, uint32_t qLow, uint32_t qHigh) {
    return (a == p && b >= qLow && b <= qHigh) || (b == p && a >= qLow && a <= qHigh);
  };
  // String (17) absorbs OSType, the native strings and CFStringRef (18 to 22), and also Text (12).
  if (pairIs(17, 18, 22) || pairIs(12, 17, 17)) return AutoTypes::String;
  // Text meets only CFStringRef and WString as Text; with a CString or PString it has no common
  // type.
  if (pairIs(12, 22, 22) || pairIs(12, 20, 20)) return AutoTypes::Text;
  return AutoTypes::Nil;
}

int32_t RuntimeConvertAutoToInt32(AutoWord value) {
  return ReadNumber<int32_t>(value, Low<int32_t>, LowU<int32_t>, TruncateToInt32, Units<int32_t>);
}

// The result is a full 32-bit word, not cut to 16 bits: 70000 stays 70000. A caller that needs the
// narrow value casts it, as CompareInCommonType does.
uint32_t RuntimeConvertAutoToUInt16(AutoWord value) {
  return ReadNumber<uint32_t>(value, Low<uint32_t>, LowU<uint32_t>,
                              [](double v) { return static_cast<uint32_t>(TruncateToInt32(v)); },
                              Units<uint32_t>);
}

uint32_t RuntimeConvertAutoToUInt32(AutoWord value) {
  return ReadNumber<uint32_t>(value, Low<uint32_t>, LowU<uint32_t>, TruncateToLowWord, Units<uint32_t>);
}

// An unsigned source keeps its bits, so values from 2^63 upwards turn negative. A Currency loses
// its fraction.
int64_t RuntimeConvertAutoToInt64(AutoWord value) {
  return ReadNumber<int64_t>(
      value, [](int64_t v) { return v; }, [](uint64_t v) { return static_cast<int64_t>(v); },
      TruncateToInt64Checked, [](int64_t v) { return v / kCurrencyScale; });
}

// A negative source wraps: -1 becomes 2^64 - 1.
uint64_t RuntimeConvertAutoToUInt64(AutoWord value) {
  return ReadNumber<uint64_t>(
      value, [](int64_t v) { return static_cast<uint64_t>(v); }, [](uint64_t v) { return v; },
      TruncateToUInt64, [](int64_t v) { return static_cast<uint64_t>(v / kCurrencyScale); });
}

// An integer becomes the nearest Double or Single at once (through a Double,
// a Single past 2^53 would be rounded twice), handed back as exactly that.
double RuntimeConvertAutoToDouble(AutoWord value) {
  // A Single is held as a double in its box, so the floating reading can pass through unchanged.
  return ReadNumber<double>(value, RuntimeCvtSInt64ToReal64, RuntimeCvtUInt64ToReal64,
                            [](double v) { return v; }, RuntimeCvtCurrencyToReal64);
}

float RuntimeConvertAutoToSingle(AutoWord value) {
  return ReadNumber<float>(value, RuntimeCvtInt64ToReal32, RuntimeCvtUInt64ToReal32,
                           [](double v) { return RoundedToSingle(v); },
                           [](int64_t v) { return RoundedToSingle(RuntimeCvtCurrencyToReal64(v)); });
}

// A Currency source is already scaled and is returned as it is; integers and floating values are
// scaled on the way.
int64_t RuntimeConvertAutoToCurrency(AutoWord value) {
  return ReadNumber<int64_t>(
      value, [](int64_t v) { return RuntimeCvtSInt64ToCurrency(v); },
      [](uint64_t v) { return RuntimeCvtSInt64ToCurrency(static_cast<int64_t>(v)); },
      RuntimeCvtReal64ToCurrency, [](int64_t v) { return v; });
}

// AutoColorValue handles both the inline and the boxed form, so only the type is tested here.
// Numbers are not accepted as colours.
uint32_t RuntimeConvertAutoToColor(AutoWord value) {
  return AutoTypeOf(value) == AutoTypes::Color ? AutoColorValue(value) : Mismatch<uint32_t>();
}

bool RuntimeConvertAutoToBoolean(AutoWord value) {
  if (AutoTypeOf(value) != AutoTypes::Boolean) return Mismatch<bool>();
  // An inline boolean has its value in the top byte: true is 0x0100002F and false 0x2F, so
  // comparing with 0x01000000 tells them apart.
  if (AutoTagOf(value) == kAutoTagBoolean) return value >= 0x01000000;
  return reinterpret_cast<AutoBox*>(value)->u.boolean != 0;
}

uint32_t RuntimeConvertAutoToPtr(AutoWord value) {
  // Nil converts to a null pointer without an exception; any other type than Ptr is a mismatch.
  return value ? BoxWord(value, AutoTypes::Ptr) : 0;
}

uint32_t RuntimeConvertAutoToWindowPtr(AutoWord value) {
  return value ? BoxWord(value, AutoTypes::WindowPtr) : 0;
}

uint32_t RuntimeConvertAutoToOSType(AutoWord value) {
  // A string is accepted as well and converted to a code. Unlike the pointer conversions, Nil
  // raises here.
  if (AutoTypeOf(value) == AutoTypes::String) return StringToOSType(AutoStringPayload(value));
  return BoxWord(value, AutoTypes::OSType);
}

RuntimeObject* RuntimeConvertAutoToObject(AutoWord value) {
  if (!value) return nullptr;
  // Arrays and boxed values have types of their own and are refused, although their words are
  // object pointers too.
  if (AutoTypeOf(value) != AutoTypes::Object) return Mismatch<RuntimeObject*>();
  auto* object = reinterpret_cast<RuntimeObject*>(value);
  // The caller receives its own lock, so the object outlives the Auto if need be.
  RuntimeLockObject(object);
  return object;
}

// A Text is shared with one more reference, while a WString box yields a text made from its
// characters. A String is not accepted, and Text and String are therefore compared as String.
TextBuffer* RuntimeConvertAutoToText(AutoWord value) {
  switch (AutoTypeOf(value)) {
    case AutoTypes::Text: return TextRetainGet(AutoTextPayload(value));
    case AutoTypes::WString:
      return RuntimeTextFromWString(static_cast<const uint16_t*>(reinterpret_cast<AutoBox*>(value)->u.pointer));
    case AutoTypes::CFStringRef: ReportCFString(kCFStringToTextLine); return nullptr;
    default: return Mismatch<TextBuffer*>();
  }
}

// The result carries a reference that the caller takes over, whether the record is shared or made
// for the call. Texts, native strings and OSType codes are converted.
StringRecord* RuntimeConvertAutoToString(AutoWord value) {
  // Used only by the CString, PString and WString cases, whose boxes hold a character pointer in
  // this member.
  void* copy = BoxOfType(value, AutoTypeOf(value)) ? reinterpret_cast<AutoBox*>(value)->u.pointer : nullptr;
  switch (AutoTypeOf(value)) {
    case AutoTypes::Text: return RuntimeStringFromText(AutoTextPayload(value));
    case AutoTypes::String: return StringRetain(AutoStringPayload(value));
    case AutoTypes::CString: return StringFromCString(static_cast<const char*>(copy));
    case AutoTypes::PString: return StringFromPString(static_cast<const uint8_t*>(copy));
    case AutoTypes::WString: return StringFromWString(static_cast<const uint16_t*>(copy));
    case AutoTypes::OSType: return StringFromOSType(BoxWord(value, AutoTypes::OSType));
    case AutoTypes::CFStringRef: ReportCFString(kCFStringToStringLine); return nullptr;
    default: return Mismatch<StringRecord*>();
  }
}

const char* RuntimeConvertAutoToCString(AutoWord value) {
  if (AutoTypeOf(value) == AutoTypes::String) return StringToCString(AutoStringPayload(value));
  AutoBox* box = BoxOfType(value, AutoTypes::CString);
  if (!box) return Mismatch<const char*>();
  // The caller gets the box's own copy, not a new one. The extra lock keeps it valid after the box
  // is gone, until the caller unlocks it.
  RuntimeLockCString(static_cast<const char*>(box->u.pointer));
  return static_cast<const char*>(box->u.pointer);
}

// Text and String are converted, while a WString box shares its copy under an extra lock, as the
// CString conversion does.
const uint16_t* RuntimeConvertAutoToWString(AutoWord value) {
  if (AutoTypeOf(value) == AutoTypes::Text) return RuntimeTextToWString(AutoTextPayload(value));
  if (AutoTypeOf(value) == AutoTypes::String) return StringToWString(AutoStringPayload(value));
  AutoBox* box = BoxOfType(value, AutoTypes::WString);
  if (!box) return Mismatch<const uint16_t*>();
  LockWString(static_cast<const uint16_t*>(box->u.pointer));
  return static_cast<const uint16_t*>(box->u.pointer);
}

// Accepts a String or a PString box; as with CString, the box's pointer is shared and locked once
// more for the caller.
const uint8_t* RuntimeConvertAutoToPString(AutoWord value) {
  if (AutoTypeOf(value) == AutoTypes::String) return StringToPString(AutoStringPayload(value));
  AutoBox* box = BoxOfType(value, AutoTypes::PString);
  if (!box) return Mismatch<const uint8_t*>();
  RuntimeLockPString(static_cast<const uint8_t*>(box->u.pointer));
  return static_cast<const uint8_t*>(box->u.pointer);
}

uint32_t RuntimeConvertAutoToCFString(AutoWord) { return Mismatch<uint32_t>(); }

// A size that differs from the stored one is reported and only the smaller
// count is copied, so the copy never reads past the stored bytes.
void RuntimeConvertAutoToStruct(AutoWord value, const char* name, uint32_t size, void* destination) {
  AutoBox* box = BoxOfType(value, AutoTypes::Structure);
  const char* stored = box ? box->u.structValue.name : nullptr;
  // Structures are matched by exact name, and a missing name on either side counts as a mismatch.
  // The destination is then left untouched.
  if (!box || !stored || !name || std::strcmp(stored, name) != 0) {
    Mismatch<int>();
    return;
  }
  uint32_t storedSize = box->u.structValue.size;
  QV_CHECK_TEXT(size == storedSize, "size == obj->u.structValue.size");
  // With 12 bytes stored, a request for 8 copies 8; a request for 16 copies 12 and leaves the last
  // 4 bytes of the destination as they were.
  uint32_t count = size < storedSize ? size : storedSize;
  if (count && destination && box->u.structValue.data)
    std::memcpy(destination, box->u.structValue.data, count);
}

// Nil is a mismatch here, whereas RuntimeConvertAutoToObject turns it into null.
RuntimeObject* RuntimeConvertAutoToArray(AutoWord value, int32_t elementType) {
  return ArrayOrMismatch(value, IsArrayOfType(value, elementType));
}

RuntimeObject* RuntimeConvertAutoToStructArray(AutoWord value, const char* name) {
  bool matches = IsArrayOfType(value, RuntimeArray::kStructure);
  // The detail may be asked for only after the match, because ElementDetail reads the word as an
  // array unconditionally. For structure arrays it is the structure's name.
  const char* detail = matches ? static_cast<const char*>(ElementDetail(value)) : nullptr;
  return ArrayOrMismatch(value, detail && name && std::strcmp(detail, name) == 0);
}

RuntimeObject* RuntimeConvertAutoToObjectArray(AutoWord value, RuntimeClass* cls) {
  // The element class must be this very class record; an array of a subclass does not match.
  // Testing for the table entry first makes an array without one a plain mismatch.
  bool matches = IsArrayOfType(value, RuntimeArray::kObject) &&
                 reinterpret_cast<ArrayObject*>(value)->ops->elementTypeDetail &&
                 ElementDetail(value) == cls;
  return ArrayOrMismatch(value, matches);
}

// Takes an array of any element type and returns it locked. A failure is reported and gives null,
// with no type mismatch raised.
RuntimeObject* GetAutoArrayValue(AutoWord value) {
  if (AutoTypeOf(value) == AutoTypes::Array &&
      reinterpret_cast<RuntimeObject*>(value)->classPtr == ArrayClassRecord()) {
    RuntimeLockObject(reinterpret_cast<RuntimeObject*>(value));
    return reinterpret_cast<RuntimeObject*>(value);
  }
  AssertFailedFormat(kAutoSource, kNotAnArrayLine, "false", "", "not an array: %i",
                     static_cast<int>(AutoTypeOf(value)));
  return nullptr;
}

int32_t RuntimeCompareAuto(AutoWord a, AutoWord b) {
  // Identical words are equal without a look at their contents, which settles equal inline values
  // and shared references at once.
  if (a == b) return 0;
  // Nil sorts after everything else, so an ascending sort puts it last.
  if (!a) return 1;
  if (!b) return -1;
  return CompareInCommonType(AutoCommonType(AutoTypeOf(a), AutoTypeOf(b)), a, b);
}
