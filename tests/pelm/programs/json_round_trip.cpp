// A compiled program of the newer layer: it declares the Dictionary classes,
// has start-up bind them, writes a Dictionary as JSON, reads the text back and
// returns a number computed from what it read.
#include "qvclasskit.h"

extern "C" {
// These functions are declared by hand with C linkage, so their unmangled names must match the
// library's. The compiler cannot check the signatures against it.
RuntimeClass* RuntimeNewClass(RuntimeClass* base, uint32_t methods, uint32_t interfaces,
                              uint32_t events, uint32_t statics, uint32_t properties,
                              uint32_t extras);
void* RuntimeTextFromWString(const uint16_t* units);
void RuntimeUnlockText(void* text);
QVStringRecord* RuntimeStringFromText(void* text);
uint32_t RuntimeCreateAutoFromText(void* text);
uint32_t RuntimeCreateAutoFromInt32(int32_t value);
uint32_t RuntimeCreateAutoFromObject(RuntimeObject* object);
void RuntimeUnlockAuto(uint32_t value);
int32_t RuntimeConvertAutoToInt32(uint32_t value);
void Pelm_DictionarySetValueForKey(RuntimeObject* dict, uint32_t key, uint32_t value);
uint32_t Pelm_DictionaryValueForKey(RuntimeObject* dict, uint32_t key);
int32_t Pelm_DictionaryCount(RuntimeObject* dict);
void* GenerateJSON(uint32_t value);
// The result is a value handle that main also uses directly as the object's pointer. That works
// because the value holds an object and pointers are 32 bits wide here.
uint32_t ParseJSON(void* text);
}

namespace {

// Describes a class by name so that start-up can bind it; every call has to come before
// RuntimeInitExternalClasses. A null event declares a class without events.
RuntimeClass* Declare(const char* name, const char* event) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, event ? 1 : 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + 8;
  // The slot exists only because one event was requested above, so the count and this write share
  // the same condition.
  if (event) cls->events.items[0].member.name = event;
  return cls;
}

// The caller owns the returned value and must unlock it. The text was needed only to create it and
// is released here.
uint32_t Key(const char16_t* name) {
  void* text = RuntimeTextFromWString(reinterpret_cast<const uint16_t*>(name));
  uint32_t key = RuntimeCreateAutoFromText(text);
  RuntimeUnlockText(text);
  return key;
}

// Key and value are this function's own references, so both are released once the dictionary has
// been given them.
void Set(RuntimeObject* dict, const char16_t* name, int32_t number) {
  uint32_t key = Key(name), value = RuntimeCreateAutoFromInt32(number);
  Pelm_DictionarySetValueForKey(dict, key, value);
  RuntimeUnlockAuto(key);
  RuntimeUnlockAuto(value);
}

// The number is taken out before the value is unlocked, since that may drop the last reference to
// it.
int32_t Get(RuntimeObject* dict, const char16_t* name) {
  uint32_t key = Key(name);
  uint32_t value = Pelm_DictionaryValueForKey(dict, key);
  int32_t number = RuntimeConvertAutoToInt32(value);
  RuntimeUnlockAuto(value);
  RuntimeUnlockAuto(key);
  return number;
}

}  // namespace

// The classes are declared, then bound, and only then is a dictionary created. It holds 40 under
// "width" and 2 under "Height", so an intact round trip logs 2 entries and returns 42. The JSON
// text stays locked until it has been parsed.
QV_MAIN {
  RuntimeClass* dictionary = Declare("Pelm.Core.Dictionary", "CompareKeys");
  Declare("Pelm.Core._DictionaryIterator", nullptr);
  Declare("Pelm.Core.DictionaryEntry", nullptr);
  RuntimeInitExternalClasses();

  RuntimeObject* written = RuntimeNewObject(dictionary);
  Set(written, u"width", 40);
  Set(written, u"Height", 2);
  uint32_t value = RuntimeCreateAutoFromObject(written);
  void* json = GenerateJSON(value);
  QVStringRecord* shown = RuntimeStringFromText(json);
  qvkit::LogString("json", shown);
  RuntimeUnlockString(shown);

  uint32_t parsed = ParseJSON(json);
  auto* read = reinterpret_cast<RuntimeObject*>(parsed);
  qvkit::LogNumber("entries", Pelm_DictionaryCount(read));
  int32_t result = Get(read, u"width") + Get(read, u"Height");
  qvkit::LogNumber("sum", result);

  RuntimeUnlockAuto(parsed);
  RuntimeUnlockText(json);
  RuntimeUnlockAuto(value);
  RuntimeUnlockObject(written);
  return result;
}
