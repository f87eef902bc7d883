#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/variant/VariantBoxes.h"
#include "values/variant/VariantConversions.h"

// The program's box classes, "Date" and the "_Hashable" interface, declared
// once as the compiled class library declares them and kept for the process
// (the library caches class records for good).
RuntimeClass* InstallVariantClasses();
RuntimeClass* TestClassNamed(const char* name, RuntimeClass* base = nullptr);
// A class without conversions, made once.
RuntimeClass* PlainClass();

struct VariantUnlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using VariantRef = std::unique_ptr<RuntimeObject, VariantUnlocker>;

inline std::string TextOf(StringRecord* record) {
  MORVstring s = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

inline VariantRef StringVariant(const char* text) {
  MORVstring s(text, kEncodingUTF8);
  return VariantRef(StringToVariant(s.Record()));
}

// Tests that box values: the classes exist and the last raise starts cleared.
class VariantTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallVariantClasses();
    ClearLastRaisedException();
  }
  static std::string Raised() {
    return LastRaisedException().count ? LastRaisedException().className : "";
  }
};
