#include "core/exceptions/Assert.h"
#include "core/Export.h"
#include "pluginservices/PluginProperties.h"
#include "pluginservices/PluginPropertiesTypes.h"

namespace {

template <typename V>
void CallSetter(const PluginPropertyAccessor& setter, RuntimeObject* object, V value) {
  reinterpret_cast<void (*)(RuntimeObject*, uint32_t, V)>(setter.function)(object, setter.parameter, value);
}

// The value in the representation of the declared type; false for a type
// outside the member's list.
bool WriteNumber(PropertyKind kind, const PluginPropertyAccessor& setter, RuntimeObject* object,
                 const Number& value, bool byteMember) {
  switch (kind) {
    case PropertyKind::kNone: return false;
    case PropertyKind::kBoolean:
      if (!byteMember) return false;
      CallSetter(setter, object, NumberAs<uint8_t>(value));
      return true;
    case PropertyKind::kOSType:
      if (byteMember) return false;
      CallSetter(setter, object, NumberAs<int32_t>(value));
      return true;
    case PropertyKind::kInt64:
    case PropertyKind::kUInt64:
    case PropertyKind::kCurrency: CallSetter(setter, object, NumberAs<int64_t>(value)); return true;
    case PropertyKind::kDouble: CallSetter(setter, object, NumberAs<double>(value)); return true;
    case PropertyKind::kSingle: CallSetter(setter, object, NumberAs<float>(value)); return true;
    default: CallSetter(setter, object, NumberAs<int32_t>(value)); return true;
  }
}


template <typename T>
bool WriteNumeric(RuntimeObject* object, const char* name, T value, const char* const* texts) {
  PluginPropertyAccessor setter;
  if (FindPropertySetter(object, name, &setter))
    return WriteNumber(setter.kind, setter, object, NumberOf(value),
                       sizeof(T) == 1 && !std::is_signed_v<T>);
  void* method = FindComputedProperty(object, name, texts);
  if (method) reinterpret_cast<void (*)(RuntimeObject*, T)>(method)(object, value);
  return method != nullptr;
}

template <typename T>
bool WriteExact(RuntimeObject* object, const char* name, T value, const char* typeName) {
  PluginPropertyAccessor setter;
  if (!FindPropertySetter(object, name, &setter) || !TypeIs(*setter.type, typeName)) return false;
  CallSetter(setter, object, value);
  return true;
}

bool NamedLike(const RuntimeClass* cls, const MORVstring& type) {
  return cls->name && MORVstring(cls->name, kEncodingASCII).EqualsNoCase(type);
}

// The value's class or a base named like the type, or an interface of that
// name listed by the value's class (its bases' interfaces are listed there too).
bool ValueFitsType(RuntimeObject* value, const MORVstring& type) {
  const RuntimeClass* cls = value->classPtr;
  if (!cls) {
    AssertFailed(kPluginSource, kNoValueClassLine, "cls", "", "");
    return false;
  }
  for (const RuntimeClass* c = cls; c; c = c->base)
    if (NamedLike(c, type)) return true;
  for (uint32_t i = 0; i < cls->interfaceCount; ++i) {
    const RuntimeClass* interface = cls->Interfaces()[i].interface;
    if (!interface) {
      AssertFailed(kPluginSource, kNoInterfaceLine, "iface.super", "", "");
      return false;
    }
    if (NamedLike(interface, type)) return true;
  }
  return TypeIs(type, "Object");
}

constexpr const char* kIntTexts[] = {"(assigns foo as Integer)", nullptr};
constexpr const char* kUInt32Texts[] = {"(assigns foo as UInt32)", nullptr};
constexpr const char* kUInt64Texts[] = {"(assigns foo as UInt64)", nullptr};
constexpr const char* kInt64Texts[] = {"(assigns foo as Int64)", nullptr};
constexpr const char* kUInt16Texts[] = {"(assigns foo as UInt16)", nullptr};
constexpr const char* kInt16Texts[] = {"(assigns foo as Int16)", nullptr};
constexpr const char* kBooleanTexts[] = {"(assigns foo as UInt8)", "(assigns foo as Byte)",
                                         "(assigns foo as Boolean)", nullptr};
constexpr const char* kInt8Texts[] = {"(assigns foo as Int8)", nullptr};
constexpr const char* kSingleTexts[] = {"(assigns foo as Single)", nullptr};
constexpr const char* kDoubleTexts[] = {"(assigns foo as Double)", nullptr};

}  // namespace

QV_EXPORT bool MORVSetPropValueInt(RuntimeObject* o, const char* name, int32_t value) {
  return WriteNumeric(o, name, value, kIntTexts);
}
QV_EXPORT bool MORVSetPropValueUInt32(RuntimeObject* o, const char* name, uint32_t value) {
  return WriteNumeric(o, name, value, kUInt32Texts);
}
QV_EXPORT bool MORVSetPropValueUInt64(RuntimeObject* o, const char* name, uint64_t value) {
  return WriteNumeric(o, name, value, kUInt64Texts);
}
QV_EXPORT bool MORVSetPropValueInt64(RuntimeObject* o, const char* name, int64_t value) {
  return WriteNumeric(o, name, value, kInt64Texts);
}
QV_EXPORT bool MORVSetPropValueUInt16(RuntimeObject* o, const char* name, uint16_t value) {
  return WriteNumeric(o, name, value, kUInt16Texts);
}
QV_EXPORT bool MORVSetPropValueInt16(RuntimeObject* o, const char* name, int16_t value) {
  return WriteNumeric(o, name, value, kInt16Texts);
}
QV_EXPORT bool MORVSetPropValueBoolean(RuntimeObject* o, const char* name, uint8_t value) {
  return WriteNumeric(o, name, value, kBooleanTexts);
}
QV_EXPORT bool MORVSetPropValueInt8(RuntimeObject* o, const char* name, int8_t value) {
  return WriteNumeric(o, name, value, kInt8Texts);
}
QV_EXPORT bool MORVSetPropValueSingle(RuntimeObject* o, const char* name, float value) {
  return WriteNumeric(o, name, value, kSingleTexts);
}
QV_EXPORT bool MORVSetPropValueDouble(RuntimeObject* o, const char* name, double value) {
  return WriteNumeric(o, name, value, kDoubleTexts);
}
QV_EXPORT bool MORVSetPropValueString(RuntimeObject* o, const char* name, StringRecord* value) {
  return WriteExact(o, name, value, "String");
}
QV_EXPORT bool MORVSetPropValuePtr(RuntimeObject* o, const char* name, uint32_t value) {
  return WriteExact(o, name, value, "Ptr");
}
QV_EXPORT bool MORVSetPropValueCString(RuntimeObject* o, const char* name, const char* value) {
  return WriteExact(o, name, value, "CString");
}
QV_EXPORT bool MORVSetPropValueWString(RuntimeObject* o, const char* name, const uint16_t* value) {
  return WriteExact(o, name, value, "WString");
}
QV_EXPORT bool MORVSetPropValuePString(RuntimeObject* o, const char* name, const uint8_t* value) {
  return WriteExact(o, name, value, "PString");
}
QV_EXPORT bool MORVSetPropValueCFStringRef(RuntimeObject* o, const char* name, uint32_t value) {
  return WriteExact(o, name, value, "CFStringRef");
}

QV_EXPORT bool MORVSetPropValueObject(RuntimeObject* o, const char* name, RuntimeObject* value) {
  PluginPropertyAccessor setter;
  if (!FindPropertySetter(o, name, &setter) || IsScalarTypeName(*setter.type, false)) return false;
  if (value && !ValueFitsType(value, *setter.type)) return false;
  CallSetter(setter, o, value);
  return true;
}
