#include "core/Export.h"
#include "pluginservices/PluginProperties.h"
#include "pluginservices/PluginPropertiesTypes.h"
#include "pluginservices/PluginPropertiesValues.h"

namespace {

template <typename R>
R CallGetter(const PluginPropertyAccessor& getter, RuntimeObject* object) {
  return reinterpret_cast<R (*)(RuntimeObject*, uint32_t)>(getter.function)(object, getter.parameter);
}

Number ReadNumber(PropertyKind kind, const PluginPropertyAccessor& getter, RuntimeObject* object) {
  switch (kind) {
    case PropertyKind::kUInt32: return Unsigned(CallGetter<uint32_t>(getter, object));
    case PropertyKind::kInt64:
    case PropertyKind::kCurrency: return Signed(CallGetter<int64_t>(getter, object));
    case PropertyKind::kUInt64: return Unsigned(CallGetter<uint64_t>(getter, object));
    case PropertyKind::kInt16: return Signed(CallGetter<int16_t>(getter, object));
    case PropertyKind::kUInt16: return Unsigned(CallGetter<uint16_t>(getter, object));
    case PropertyKind::kInt8: return Signed(CallGetter<int8_t>(getter, object));
    case PropertyKind::kUInt8:
    case PropertyKind::kBoolean: return Unsigned(CallGetter<uint8_t>(getter, object));
    case PropertyKind::kSingle: return Real(CallGetter<float>(getter, object));
    case PropertyKind::kDouble: return Real(CallGetter<double>(getter, object));
    default: return Signed(CallGetter<int32_t>(getter, object));
  }
}

template <typename T>
bool ReadComputed(RuntimeObject* object, const char* name, const char* const* texts, T* out) {
  void* method = FindComputedProperty(object, name, texts);
  if (method) *out = reinterpret_cast<T (*)(RuntimeObject*)>(method)(object);
  return method != nullptr;
}

enum class Accepts { kNumbers, kNumbersAndBoolean };

template <typename T>
bool ReadNumeric(RuntimeObject* object, const char* name, T* out, Accepts accepts,
                 const char* const* texts, const PropertyValueNames<T>& values) {
  if (!out) return false;
  PluginPropertyAccessor getter;
  if (FindPropertyGetter(object, name, &getter)) {
    PropertyKind kind = getter.kind;
    if (kind == PropertyKind::kNone) return false;
    if (kind == PropertyKind::kBoolean && accepts != Accepts::kNumbersAndBoolean) return false;
    *out = NumberAs<T>(ReadNumber(kind, getter, object));
    return true;
  }
  if (ReadComputed(object, name, texts, out)) return true;
  return values.Read(object, name, out);
}

// Text and pointer members accept only a property of their own type name.
template <typename T>
bool ReadExact(RuntimeObject* object, const char* name, T* out, const char* typeName,
               const char* const* texts, const PropertyValueNames<T>& values) {
  if (!out) return false;
  PluginPropertyAccessor getter;
  if (FindPropertyGetter(object, name, &getter)) {
    if (!TypeIs(*getter.type, typeName)) return false;
    *out = CallGetter<T>(getter, object);
    return true;
  }
  if (ReadComputed(object, name, texts, out)) return true;
  return values.Read(object, name, out);
}

// Computed-property texts of each member, tried in order.
constexpr const char* kIntTexts[] = {"() as Integer", "() as Int32", nullptr};
constexpr const char* kInt64Texts[] = {"() as Int64", nullptr};
constexpr const char* kUInt64Texts[] = {"() as UInt64", nullptr};
constexpr const char* kUInt32Texts[] = {"() as UInt32", nullptr};
constexpr const char* kUInt16Texts[] = {"() as UInt16", nullptr};
constexpr const char* kInt16Texts[] = {"() as Int16", "() as Short", nullptr};
constexpr const char* kUInt8Texts[] = {"() as UInt8", "() as Byte", "() as Boolean", nullptr};
constexpr const char* kInt8Texts[] = {"() as Int8", nullptr};
constexpr const char* kDoubleTexts[] = {"() as Double", nullptr};
constexpr const char* kSingleTexts[] = {"() as Single", nullptr};
constexpr const char* kStringTexts[] = {"() as String", nullptr};
constexpr const char* kPtrTexts[] = {"() as Ptr", nullptr};
constexpr const char* kCStringTexts[] = {"() as CString", nullptr};
constexpr const char* kWStringTexts[] = {"() as WString", nullptr};
constexpr const char* kPStringTexts[] = {"() as PString", nullptr};
constexpr const char* kCFStringRefTexts[] = {"() as CFStringRef", nullptr};
constexpr const char* kObjectTexts[] = {"() as Object", nullptr};

}  // namespace

QV_EXPORT bool MORVGetPropValueInt(RuntimeObject* o, const char* name, int32_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kIntTexts, Int32ValueNames());
}
QV_EXPORT bool MORVGetPropValueInt64(RuntimeObject* o, const char* name, int64_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kInt64Texts, Int64ValueNames());
}
QV_EXPORT bool MORVGetPropValueUInt64(RuntimeObject* o, const char* name, uint64_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kUInt64Texts, UInt64ValueNames());
}
QV_EXPORT bool MORVGetPropValueUInt32(RuntimeObject* o, const char* name, uint32_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kUInt32Texts, UInt32ValueNames());
}
QV_EXPORT bool MORVGetPropValueUInt16(RuntimeObject* o, const char* name, uint16_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kUInt16Texts, UInt16ValueNames());
}
QV_EXPORT bool MORVGetPropValueInt16(RuntimeObject* o, const char* name, int16_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kInt16Texts, Int16ValueNames());
}
// Also exported as MORVGetPropValueBool.
QV_EXPORT bool MORVGetPropValueUInt8(RuntimeObject* o, const char* name, uint8_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbersAndBoolean, kUInt8Texts, UInt8ValueNames());
}
QV_EXPORT bool MORVGetPropValueInt8(RuntimeObject* o, const char* name, int8_t* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kInt8Texts, Int8ValueNames());
}
QV_EXPORT bool MORVGetPropValueDouble(RuntimeObject* o, const char* name, double* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kDoubleTexts, DoubleValueNames());
}
QV_EXPORT bool MORVGetPropValueSingle(RuntimeObject* o, const char* name, float* out) {
  return ReadNumeric(o, name, out, Accepts::kNumbers, kSingleTexts, SingleValueNames());
}
QV_EXPORT bool MORVGetPropValueString(RuntimeObject* o, const char* name, StringRecord** out) {
  return ReadExact(o, name, out, "String", kStringTexts, StringValueNames());
}
QV_EXPORT bool MORVGetPropValuePtr(RuntimeObject* o, const char* name, uint32_t* out) {
  return ReadExact(o, name, out, "Ptr", kPtrTexts, PtrValueNames());
}
QV_EXPORT bool MORVGetPropValueCString(RuntimeObject* o, const char* name, const char** out) {
  return ReadExact(o, name, out, "CString", kCStringTexts, CStringValueNames());
}
QV_EXPORT bool MORVGetPropValueWString(RuntimeObject* o, const char* name, const uint16_t** out) {
  return ReadExact(o, name, out, "WString", kWStringTexts, WStringValueNames());
}
QV_EXPORT bool MORVGetPropValuePString(RuntimeObject* o, const char* name, const uint8_t** out) {
  return ReadExact(o, name, out, "PString", kPStringTexts, PStringValueNames());
}
QV_EXPORT bool MORVGetPropValueCFStringRef(RuntimeObject* o, const char* name, uint32_t* out) {
  return ReadExact(o, name, out, "CFStringRef", kCFStringRefTexts,
                   CFStringRefValueNames());
}

QV_EXPORT bool MORVGetPropValueObject(RuntimeObject* o, const char* name, RuntimeObject** out) {
  if (!out) return false;
  PluginPropertyAccessor getter;
  if (FindPropertyGetter(o, name, &getter)) {
    if (IsScalarTypeName(*getter.type, true)) return false;
    *out = CallGetter<RuntimeObject*>(getter, o);
    return true;
  }
  if (ReadComputed(o, name, kObjectTexts, out)) return true;
  return ObjectValueNames().Read(o, name, out);
}
