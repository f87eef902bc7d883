/*
 * Adds 40 and 2 through functions looked up by name in the library, as a compiled program would
 * call them. The Int32 box class has to be declared before the first box is made, and each box and
 * string returned is unlocked by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "support/Framework.h"

namespace {

template <typename Fn>
Fn Dll(const char* name) {
  Fn fn = Framework::Export<Fn>(name);
  // EXPECT is used because the ASSERT macros need a function that returns void.
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

// The Int32 box class as a compiled program declares it to the library, bound
// to the library's own box methods.
void DeclareBoxes() {
  // Keeps the class from being declared twice in one process.
  static bool done = false;
  if (done) return;
  done = true;
  auto newClass = Dll<decltype(&RuntimeNewClass)>("RuntimeNewClass");
  const struct {
    const char* signature;
    const char* method;
  } methods[] = {{"%i4%", "Int32ObjectToInt32"}, {"%s%", "Int32ObjectToString"}};
  RuntimeClass* cls = newClass(nullptr, 2, 0, 0, 0, 0, 0);
  cls->name = "_VariantInt32";
  cls->size = sizeof(RuntimeObject) + 8;
  for (uint32_t i = 0; i < 2; ++i) {
    // Both entries have the same name, so the signature tells the integer conversion from the
    // string one.
    cls->methods.items[i].member.name = "Operator_Convert";
    cls->methods.items[i].signature = methods[i].signature;
    cls->methods.items[i].function = Dll<void*>(methods[i].method);
  }
}

TEST(VariantExports, CompiledCodeAddsAndReadsThroughTheLibrary) {
  DeclareBoxes();
  auto fromInt = Dll<RuntimeObject* (*)(int32_t)>("Int32ToVariant");
  auto add = Dll<RuntimeObject* (*)(RuntimeObject*, RuntimeObject*)>("VariantAdd");
  auto toString = Dll<StringRecord* (*)(RuntimeObject*)>("VariantToString");
  auto varType = Dll<int32_t (*)(RuntimeObject*)>("VarType");
  auto unlock = Dll<void (*)(RuntimeObject*)>("RuntimeUnlockObject");
  auto unlockString = Dll<void (*)(StringRecord*)>("RuntimeUnlockString");
  RuntimeObject* a = fromInt(40);
  RuntimeObject* b = fromInt(2);
  RuntimeObject* sum = add(a, b);
  EXPECT_EQ(varType(sum), 2);
  StringRecord* text = toString(sum);
  ASSERT_NE(text, nullptr);
  // Built from the stored length, without relying on a terminator.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text->Text()), text->length), "42");
  unlockString(text);
  unlock(sum);
  unlock(b);
  unlock(a);
}

}  // namespace
