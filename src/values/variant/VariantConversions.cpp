/*
 * Reads typed values out of Variants by calling the conversion method that the object's class
 * declares. Each target type has a signature pattern and a cache; FindOperatorConvert searches the
 * class's methods for the pattern, and TryConvert calls what it finds or falls back to a Date's
 * total seconds. The TryVariantTo functions report failure as false, and the VariantTo functions
 * wrap them to raise an exception instead. Dates can also be built from numbers and strings, which
 * relies on these same conversions.
 */
#include "values/variant/VariantConversions.h"

#include <new>

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/containers/IntHashMap.h"
#include "core/exceptions/Raise.h"
#include "strings/numbers/NumberStrings.h"
#include "values/date/ClassicDate.h"
#include "values/numbers/RuntimeNumericFoundation.h"
#include "values/variant/VariantNumbers.h"

namespace {

// One conversion target: the return-type code its methods declare and the
// methods found so far, by class.
struct ConvertTarget {
  // The signs on both sides make the whole code match: "%c%" is not found in "%?<CString>%",
  // although a bare "c" would be.
  const char* pattern;  // "%" code "%"
  // Made on first use; maps a class pointer to the method's address.
  IntHashMap* cache;
};

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Tries the pattern at each start in the text. The terminator never equals a pattern character, so
// the inner loop stops at the end of the text.
bool ContainsIgnoringCase(const char* text, const char* pattern) {
  if (!text) return false;
  for (; *text; ++text) {
    size_t i = 0;
    while (pattern[i] && Lower(text[i]) == Lower(pattern[i])) ++i;
    if (!pattern[i]) return true;
  }
  return false;
}

bool IsConvertMethod(const RuntimeMethodEntry& entry, const char* pattern) {
  const char* name = entry.member.name;
  return name && AsciiEqualIgnoringCase(name, "Operator_Convert") &&
         ContainsIgnoringCase(entry.signature, pattern);
}

// The first matching method in table order wins. Only hits are cached: a class without the
// conversion is searched again on each call. If the cache can't be allocated, the search still
// works, just without memory.
void* FindOperatorConvert(RuntimeObject* object, ConvertTarget& target) {
  if (!target.cache) target.cache = new (std::nothrow) IntHashMap;
  RuntimeClass* cls = object->classPtr;
  auto key = reinterpret_cast<uint32_t>(cls);
  uint32_t found = 0;
  if (target.cache && target.cache->Get(key, &found)) return reinterpret_cast<void*>(found);
  if (!cls || !cls->methods.items) return nullptr;
  for (uint32_t i = 0; i < cls->methods.count; ++i) {
    const RuntimeMethodEntry& entry = cls->methods.items[i];
    if (!IsConvertMethod(entry, target.pattern)) continue;
    if (target.cache) target.cache->Set(key, reinterpret_cast<uint32_t>(entry.function));
    return entry.function;
  }
  return nullptr;
}

// Dates declare no conversions: the numeric targets read their total seconds.
template <typename T>
using DateFallback = T (*)(RuntimeObject* date);

template <typename T>
bool TryConvert(Variant value, ConvertTarget& target, T* out, DateFallback<T> fallback) {
  // On each false return *out is left as it was, so callers set their own default first.
  if (!QV_CHECK_TEXT(out, "out")) return false;
  if (!value) return false;
  // The method is called through a pointer typed by T, so T has to agree with the return type
  // named in the pattern; a float read as a double would give garbage.
  if (void* method = FindOperatorConvert(value, target)) {
    *out = reinterpret_cast<T (*)(RuntimeObject*)>(method)(value);
    return true;
  }
  // Targets registered with a null fallback, such as Text and Currency, can't be read from a Date.
  if (!fallback || !ClassRefIsa(value, DateClassRef())) return false;
  *out = fallback(value);
  return true;
}

double Seconds(RuntimeObject* date) { return dateTotalSecondsGetter(date); }
int32_t DateInt32(RuntimeObject* d) { return TruncateToInt32(Seconds(d)); }
uint32_t DateUInt32(RuntimeObject* d) { return TruncateToLowWord(Seconds(d)); }
int64_t DateInt64(RuntimeObject* d) { return TruncateToInt64Checked(Seconds(d)); }
uint64_t DateUInt64(RuntimeObject* d) { return TruncateToUInt64(Seconds(d)); }
uint32_t DateColor(RuntimeObject* d) { return static_cast<uint32_t>(DateInt32(d)); }
// Written as a negated comparison, so NaN counts as true.
bool DateBoolean(RuntimeObject* d) { return !(Seconds(d) == 0); }
float DateSingle(RuntimeObject* d) { return RoundedToSingle(Seconds(d)); }
StringRecord* DateString(RuntimeObject* d) { return DateToSQLDateTime(d).Detach(); }

template <typename T>
T ConvertOrRaise(Variant value, bool (*worker)(Variant, T*)) {
  T result{};
  // Nil leaves here with the zero of the type and no exception; the worker isn't called.
  if (!value || worker(value, &result)) return result;
  RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
  return T{};
}

}  // namespace

// Makes three things for a target: its file-local ConvertTarget, the TryVariantTo function and the
// raising VariantTo function. The code is a string literal joined at compile time, so "i4" becomes
// "%i4%".
#define QV_VARIANT_TARGET(Name, T, code, fallback)                        \
  namespace {                                                             \
  ConvertTarget g##Name##Target = {"%" code "%", nullptr};                \
  }                                                                       \
  bool TryVariantTo##Name(Variant value, T* out) {                        \
    return TryConvert<T>(value, g##Name##Target, out, fallback);          \
  }                                                                       \
  T VariantTo##Name(Variant value) { return ConvertOrRaise<T>(value, TryVariantTo##Name); }

QV_VARIANT_TARGET(Int32, int32_t, "i4", DateInt32)
QV_VARIANT_TARGET(UInt32, uint32_t, "u4", DateUInt32)
QV_VARIANT_TARGET(Int64, int64_t, "i8", DateInt64)
QV_VARIANT_TARGET(UInt64, uint64_t, "u8", DateUInt64)
QV_VARIANT_TARGET(Color, uint32_t, "c", DateColor)
QV_VARIANT_TARGET(Single, float, "f4", DateSingle)
QV_VARIANT_TARGET(Double, double, "f8", Seconds)
QV_VARIANT_TARGET(String, StringRecord*, "s", DateString)
QV_VARIANT_TARGET(Text, TextBuffer*, "y", nullptr)
QV_VARIANT_TARGET(Currency, int64_t, "e", nullptr)
QV_VARIANT_TARGET(Ptr, uint32_t, "p", nullptr)
QV_VARIANT_TARGET(CString, const char*, "?<CString>", nullptr)
QV_VARIANT_TARGET(WString, const uint16_t*, "?<WString>", nullptr)
QV_VARIANT_TARGET(PString, const uint8_t*, "?<PString>", nullptr)
QV_VARIANT_TARGET(CFStringRef, uint32_t, "?<CFStringRef>", nullptr)
QV_VARIANT_TARGET(WindowPtr, uint32_t, "?<WindowPtr>", nullptr)
QV_VARIANT_TARGET(OSType, uint32_t, "?<OSType>", nullptr)

void* VariantInt32Converter(Variant value) {
  // Shares the target, and so the cache, with VariantToInt32. The Date fallback isn't consulted: a
  // Date without a method of its own gives null even though VariantToInt32 can read it.
  return value ? FindOperatorConvert(value, gInt32Target) : nullptr;
}

void* VariantInt64Converter(Variant value) {
  return value ? FindOperatorConvert(value, gInt64Target) : nullptr;
}

// Boolean methods answer in one byte.
bool TryVariantToBoolean(Variant value, uint8_t* out) {
  static ConvertTarget target = {"%b%", nullptr};
  bool answer = false;
  // TryConvert gets the address of the local answer, so its own check can't notice a null out; it
  // has to be tested here first.
  if (!QV_CHECK_TEXT(out, "out") || !TryConvert<bool>(value, target, &answer, DateBoolean)) return false;
  *out = answer ? 1 : 0;
  return true;
}
bool VariantToBoolean(Variant value) { return ConvertOrRaise<uint8_t>(value, TryVariantToBoolean) != 0; }

StringRecord* StringStrVariant(Variant value) {
  StringRecord* text = nullptr;
  if (!value || TryVariantToString(value, &text)) return text;
  RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
  return nullptr;
}

// Floating and Currency values follow the user's decimal separator.
StringRecord* runCStr(Variant value) {
  if (!value) return nullptr;
  int32_t type = VarType(value);
  double number = 0;
  // If the number can't be read, control falls through to the plain string conversion. A Date has
  // its own code and goes there too.
  if ((type == kVarSingle || type == kVarDouble || type == kVarCurrency) &&
      TryVariantToDouble(value, &number))
    return CStrOfDouble(number).Detach();
  return VariantToString(value);
}

// A new Date from a number of seconds, or the Date itself.
bool TryVariantToDate(Variant value, RuntimeObject** out) {
  if (!QV_CHECK_TEXT(out, "out")) return false;
  double seconds = 0;
  switch (VarType(value)) {
    case kVarNil: RaiseNilObjectException(); return false;
    case kVarInt32: case kVarBoolean: case kVarColor:
      // The seconds are taken as unsigned, so -1 becomes 4294967295.
      seconds = static_cast<uint32_t>(VariantToInt32(value));
      break;
    case kVarDouble: seconds = VariantToDouble(value); break;
    // The extra lock gives the caller a reference to release, just as with a newly made Date.
    case kVarDate: RuntimeLockObject(value); *out = value; return true;
    case kVarString:
      *out = NewDateFromSQLDateTime(MORVstring::Adopt(VariantToString(value)));
      return *out != nullptr;
    // Int64, Single and Currency values end up here too, although they are numbers.
    default: RaiseExceptionNamed("TypeMismatchException", 0, nullptr); return false;
  }
  *out = NewDate();
  if (*out) dateTotalSecondsSetter(*out, 0, seconds);
  return *out != nullptr;
}

// ConvertOrRaise returns null for Nil before the worker runs, so the worker's NilObjectException
// can't arise on this path.
RuntimeObject* VariantToDate(Variant value) { return ConvertOrRaise<RuntimeObject*>(value, TryVariantToDate); }
