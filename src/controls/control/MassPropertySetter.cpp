// Property values that a program image lists for an object, set through the
// setters of the object's class.
#include <string>

#include "controls/control/ControlProperties.h"
#include "controls/control/MassProperties.h"
#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/objects/RuntimeClass.h"

namespace {

bool SameName(const char* property, const char* name, uint32_t length) {
  if (!property) return false;
  for (uint32_t i = 0; i < length; ++i)
    if (AsciiLower(property[i]) != AsciiLower(name[i]) || !property[i]) return false;
  return property[length] == 0;
}

class ClassSetters : public MassPropertyTarget {
 public:
  explicit ClassSetters(RuntimeObject* object) : object_(object) {}

  // The class's own properties come last, so they are searched first.
  Lookup Find(const char* name, uint32_t length, char* type) override {
    const RuntimeClass* cls = object_->classPtr;
    bool matched = false;
    for (uint32_t i = cls ? cls->properties.count : 0; i-- > 0;) {
      const RuntimePropertyEntry& entry = cls->properties.items[i];
      if (!SameName(entry.member.name, name, length)) continue;
      matched = true;
      if (!entry.setter) continue;
      found_ = &entry;
      *type = entry.type ? entry.type[0] : 0;
      return Lookup::kFound;
    }
    return matched ? Lookup::kReadOnly : Lookup::kUnknown;
  }

  void Set(const MassPropertyValue& value) override {
    void* setter = found_->setter;
    uint32_t parameter = found_->parameter;
    switch (value.type) {
      case 'b': Call<uint8_t>(setter, parameter, value.boolean); break;
      case 'i': Call<int32_t>(setter, parameter, value.integer); break;
      case 'c': Call<uint32_t>(setter, parameter, value.color); break;
      case 'f': Call<float>(setter, parameter, value.single); break;
      case 'd': Call<double>(setter, parameter, value.real); break;
      case 's': {
        MORVstring text = MORVstring::FromBytes(value.text, value.textLength, kEncodingUTF8);
        Call<StringRecord*>(setter, parameter, text.Record());
        break;
      }
    }
  }

  void Report(MassPropertyFault fault, const char* name, uint32_t length) override {
    std::string shown(name, length);
    switch (fault) {
      case MassPropertyFault::kUnknownName:
        AssertFailedFormat(__FILE__, __LINE__, "destProperty", "", "Could not find property %s", shown.c_str());
        break;
      case MassPropertyFault::kReadOnly:
        AssertFailedFormat(__FILE__, __LINE__, "destProperty->setter", "", "Assignment to read-only property %s",
                           shown.c_str());
        break;
      case MassPropertyFault::kIllegalType:
        AssertFailed(__FILE__, __LINE__, "0", "Illegal type in mass property input.", "");
        break;
      case MassPropertyFault::kCutRecord:
        AssertFailedFormat(__FILE__, __LINE__, "remaining", "", "Mass property input ends inside %s",
                           shown.c_str());
        break;
    }
  }

 private:
  template <typename T>
  void Call(void* setter, uint32_t parameter, T value) {
    reinterpret_cast<void (*)(RuntimeObject*, uint32_t, T)>(setter)(object_, parameter, value);
  }

  RuntimeObject* object_;
  const RuntimePropertyEntry* found_ = nullptr;
};

}  // namespace

QV_EXPORT void RuntimeMassPropertySetter(RuntimeObject* object, StringRecord* data) {
  if (!object || !data) return;
  ClassSetters setters(object);
  // The setters may replace what the data's record holds; read a copy.
  std::string bytes(reinterpret_cast<const char*>(RecordText(data)), RecordLength(data));
  ReadMassProperties(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()), setters);
}
