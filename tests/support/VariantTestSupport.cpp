/*
 * Builds the runtime classes that the variant tests need from macro lists of conversions and
 * hashes. The macros expand into kBoxMethods and kBoxHashes, and MakeBoxClass picks the rows whose
 * box name matches to fill one class's method table and its interface entry. InstallVariantClasses
 * does this once for each box with a hash and hands back the interface class they share.
 */
#include "support/VariantTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "values/date/ClassicDate.h"
#include "values/variant/VariantBoxMethods.h"

namespace {

struct TargetCode {
  const char* target;
  const char* signature;
};
const TargetCode kSignatures[] = {
    {"Int32", "%i4%"},     {"UInt32", "%u4%"},  {"Int64", "%i8%"},   {"UInt64", "%u8%"},
    {"Color", "%c%"},      {"Boolean", "%b%"},  {"Single", "%f4%"},  {"Double", "%f8%"},
    {"String", "%s%"},     {"Currency", "%e%"}, {"Ptr", "%p%"},      {"Text", "%y%"},
    {"CString", "%?<CString>%"}, {"WString", "%?<WString>%"}, {"PString", "%?<PString>%"},
    {"CFStringRef", "%?<CFStringRef>%"}, {"WindowPtr", "%?<WindowPtr>%"},
    {"OSType", "%?<OSType>%"},
};

// Null for a target without a row, so a new conversion target needs a row in kSignatures as well.
const char* SignatureOf(const char* target) {
  for (const TargetCode& code : kSignatures)
    if (!std::strcmp(code.target, target)) return code.signature;
  return nullptr;
}

struct BoxMethod {
  const char* box;
  const char* target;
  void* function;
};
// Box String with target Int32 would become "String", "Int32" and the address of
// StringObjectToInt32.
#define QV_TEST_BOX_METHOD(Box, Target) {#Box, #Target, reinterpret_cast<void*>(&Box##ObjectTo##Target)},
const BoxMethod kBoxMethods[] = {QV_VARIANT_BOX_CONVERSIONS(QV_TEST_BOX_METHOD)};

struct BoxHash {
  const char* box;
  void* function;
};
#define QV_TEST_BOX_HASH(Box) {#Box, reinterpret_cast<void*>(&Box##ObjectHash)},
const BoxHash kBoxHashes[] = {QV_VARIANT_BOX_HASHES(QV_TEST_BOX_HASH)};

// Room for the widest value field: a 64-bit number or the two Strings of a Structure.
constexpr uint32_t kBoxSize = sizeof(RuntimeObject) + 8;

void BindHooks(RuntimeClass* cls, const std::string& box) {
  if (box == "String") cls->destructor = StringObjectDestructor, cls->finalizer = StringObjectFinalizer;
  if (box == "Structure")
    cls->destructor = StructureObjectDestructor, cls->finalizer = StructureObjectFinalizer;
  if (box == "Text") cls->destructor = TextObjectDestructor;
}

void MakeBoxClass(const char* box, RuntimeClass* hashable) {
  std::vector<const BoxMethod*> methods;
  for (const BoxMethod& method : kBoxMethods)
    if (!std::strcmp(method.box, box)) methods.push_back(&method);
  // The rows are gathered first because RuntimeNewClass takes the method count.
  RuntimeClass* cls = RuntimeNewClass(nullptr, methods.size(), 1, 0, 0, 0, 0);
  // The class keeps a pointer, so the name needs a copy that outlives the temporary string.
  cls->name = strdup(("_Variant" + std::string(box)).c_str());
  cls->size = kBoxSize;
  for (size_t i = 0; i < methods.size(); ++i) {
    // The conversions of a box share this name; only the signature tells them apart.
    cls->methods.items[i].member.name = "Operator_Convert";
    cls->methods.items[i].signature = SignatureOf(methods[i]->target);
    cls->methods.items[i].function = methods[i]->function;
  }
  RuntimeInterfaceEntry& entry = cls->Interfaces()[0];
  entry.interface = hashable;
  entry.methods.count = 1;
  entry.methods.table = static_cast<void**>(std::malloc(sizeof(void*)));
  // A row is always found, since InstallVariantClasses takes the box names from this same table.
  for (const BoxHash& hash : kBoxHashes)
    if (!std::strcmp(hash.box, box)) entry.methods.table[0] = hash.function;
  BindHooks(cls, box);
}

}  // namespace

RuntimeClass* TestClassNamed(const char* name, RuntimeClass* base) {
  uint32_t methods = base ? base->methods.count : 0;
  uint32_t interfaces = base ? base->interfaceCount : 0;
  RuntimeClass* cls = RuntimeNewClass(base, methods, interfaces, 0, 0, 0, 0);
  // The pointer is kept, not the text, so `name` must last as long as the class.
  cls->name = name;
  cls->size = base ? base->size : kBoxSize;
  return cls;
}

RuntimeClass* PlainClass() {
  static RuntimeClass* plain = TestClassNamed("Plain");
  return plain;
}

RuntimeClass* InstallVariantClasses() {
  static RuntimeClass* hashable = nullptr;
  if (hashable) return hashable;
  // Set before the loop, as each box's interface entry points to it.
  hashable = TestClassNamed("_Hashable");
  hashable->flags = RuntimeClass::kInterfaceFlag;
  for (const BoxHash& hash : kBoxHashes) MakeBoxClass(hash.box, hashable);
  RuntimeClass* date = TestClassNamed("Date");
  date->initializer = AutoInitDate;
  date->finalizer = DateFinalizer;
  return hashable;
}
