#include "pluginservices/PluginPropertiesValues.h"

#include "values/variant/VariantConversions.h"

namespace {

// A conversion whose result the member stores in a narrower or differently
// signed type, keeping the low bits.
template <typename Wide, bool (*Convert)(Variant, Wide*), typename T>
bool Narrowed(RuntimeObject* object, T* out) {
  Wide value{};
  if (!Convert(object, &value)) return false;
  *out = static_cast<T>(value);
  return true;
}

bool VarTypeOf(RuntimeObject* object, int32_t* out) {
  *out = object ? VarType(object) : 0;
  return true;
}

// The object itself, with a reference for the caller.
bool ObjectItself(RuntimeObject* object, RuntimeObject** out) {
  RuntimeLockObject(object);
  *out = object;
  return true;
}

constexpr PropertyValueName<int32_t> kInt32Names[] = {
    {"Value", TryVariantToInt32},
    {"IntegerValue", TryVariantToInt32},
    {"ColorValue", Narrowed<uint32_t, TryVariantToColor>},
    {"OSTypeValue", Narrowed<uint32_t, TryVariantToOSType>},
    {"Type", VarTypeOf}};
constexpr PropertyValueName<int64_t> kInt64Names[] = {{"Int64Value", TryVariantToInt64},
                                                      {"CurrencyValue", TryVariantToCurrency}};
constexpr PropertyValueName<uint64_t> kUInt64Names[] = {
    {"UInt64Value", TryVariantToUInt64}, {"CurrencyValue", Narrowed<int64_t, TryVariantToCurrency>}};
constexpr PropertyValueName<uint32_t> kUInt32Names[] = {{"UInt32Value", TryVariantToUInt32},
                                                        {"OSTypeValue", TryVariantToOSType}};
constexpr PropertyValueName<uint16_t> kUInt16Names[] = {
    {"UInt16Value", Narrowed<uint32_t, TryVariantToUInt32>}};
constexpr PropertyValueName<int16_t> kInt16Names[] = {{"Int16Value", Narrowed<int32_t, TryVariantToInt32>}};
constexpr PropertyValueName<uint8_t> kUInt8Names[] = {{"UInt8Value", Narrowed<uint32_t, TryVariantToUInt32>},
                                                      {"BooleanValue", TryVariantToBoolean}};
constexpr PropertyValueName<int8_t> kInt8Names[] = {{"Int8Value", Narrowed<int32_t, TryVariantToInt32>}};
constexpr PropertyValueName<double> kDoubleNames[] = {{"Value", TryVariantToDouble},
                                                      {"DoubleValue", TryVariantToDouble}};
constexpr PropertyValueName<float> kSingleNames[] = {{"Value", TryVariantToSingle},
                                                     {"SingleValue", TryVariantToSingle}};
constexpr PropertyValueName<StringRecord*> kStringNames[] = {{"Value", TryVariantToString},
                                                             {"StringValue", TryVariantToString}};
constexpr PropertyValueName<const char*> kCStringNames[] = {{"Value", TryVariantToCString},
                                                            {"CStringValue", TryVariantToCString}};
constexpr PropertyValueName<const uint16_t*> kWStringNames[] = {{"Value", TryVariantToWString},
                                                                {"WStringValue", TryVariantToWString}};
constexpr PropertyValueName<const uint8_t*> kPStringNames[] = {{"Value", TryVariantToPString},
                                                               {"PStringValue", TryVariantToPString}};
constexpr PropertyValueName<uint32_t> kPtrNames[] = {{"Value", TryVariantToPtr}, {"PtrValue", TryVariantToPtr}};
constexpr PropertyValueName<uint32_t> kCFStringRefNames[] = {{"Value", TryVariantToPtr},
                                                             {"CFStringRefValue", TryVariantToPtr}};
constexpr PropertyValueName<RuntimeObject*> kObjectNames[] = {
    {"Value", ObjectItself}, {"ObjectValue", ObjectItself}, {"DateValue", TryVariantToDate}};

}  // namespace

#define QV_VALUE_NAMES(Function, T, table)        \
  const PropertyValueNames<T>& Function() {       \
    static constexpr PropertyValueNames<T> names(table); \
    return names;                                 \
  }

QV_VALUE_NAMES(Int32ValueNames, int32_t, kInt32Names)
QV_VALUE_NAMES(Int64ValueNames, int64_t, kInt64Names)
QV_VALUE_NAMES(UInt64ValueNames, uint64_t, kUInt64Names)
QV_VALUE_NAMES(UInt32ValueNames, uint32_t, kUInt32Names)
QV_VALUE_NAMES(UInt16ValueNames, uint16_t, kUInt16Names)
QV_VALUE_NAMES(Int16ValueNames, int16_t, kInt16Names)
QV_VALUE_NAMES(UInt8ValueNames, uint8_t, kUInt8Names)
QV_VALUE_NAMES(Int8ValueNames, int8_t, kInt8Names)
QV_VALUE_NAMES(DoubleValueNames, double, kDoubleNames)
QV_VALUE_NAMES(SingleValueNames, float, kSingleNames)
QV_VALUE_NAMES(StringValueNames, StringRecord*, kStringNames)
QV_VALUE_NAMES(CStringValueNames, const char*, kCStringNames)
QV_VALUE_NAMES(WStringValueNames, const uint16_t*, kWStringNames)
QV_VALUE_NAMES(PStringValueNames, const uint8_t*, kPStringNames)
QV_VALUE_NAMES(PtrValueNames, uint32_t, kPtrNames)
QV_VALUE_NAMES(CFStringRefValueNames, uint32_t, kCFStringRefNames)
QV_VALUE_NAMES(ObjectValueNames, RuntimeObject*, kObjectNames)
