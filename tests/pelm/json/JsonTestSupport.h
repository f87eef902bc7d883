/*
 * Makes Auto values for the JSON tests and turns GenerateJSON and ParseJSON results into types
 * that are easy to compare. Each helper that makes a value returns an AutoRef owning it, while raw
 * AutoWord arguments are borrowed for the call.
 */
#pragma once
#include <yajl/yajl_gen.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "pelm/PelmTestSupport.h"
#include "pelm/core/AutoRef.h"
#include "pelm/data/PelmDictionary.h"
#include "pelm/json/JsonExports.h"
#include "values/arrays/ArrayElementOps.h"

inline AutoRef TextAuto(const char* utf8) {
  return AutoRef::Adopt(RuntimeCreateAutoFromText(TextOf(utf8).Buffer()));
}
inline AutoRef IntAuto(int32_t value) { return AutoRef::Adopt(RuntimeCreateAutoFromInt32(value)); }
// Uses up the caller's reference: afterwards the object lives through the returned Auto.
inline AutoRef ObjectAuto(RuntimeObject* object) {
  AutoRef value = AutoRef::Adopt(RuntimeCreateAutoFromObject(object));
  RuntimeUnlockObject(object);  // the Auto holds it now
  return value;
}

// An Auto array holding the values.
inline AutoRef AutoArray(std::initializer_list<AutoWord> values) {
  // Upper bound -1 makes an empty array; the loop then inserts at 0, 1 and so on, keeping the
  // given order.
  ArrayObject* array = CreateArray(1, RuntimeArray::kAuto, -1);
  int32_t index = 0;
  for (AutoWord value : values)
    ArraySlotAs<void(ArrayObject*, int32_t, AutoWord)>(array->ops->insert)(array, index++, value);
  return ObjectAuto(&array->header);
}

// A Dictionary of the program's class holding the pairs.
inline AutoRef AutoDictionary(std::initializer_list<std::pair<AutoWord, AutoWord>> pairs) {
  RuntimeObject* dict = RuntimeNewObject(LayerClass("Pelm.Core.Dictionary"));
  for (const auto& [key, value] : pairs) Pelm_DictionarySetValueForKey(dict, key, value);
  return ObjectAuto(dict);
}

inline std::string Generated(AutoWord value) { return Utf8Adopted(GenerateJSON(value)); }

inline AutoRef Parsed(const std::string& utf8) {
  // c_str() ends at the first NUL, so a U+0000 has to be written as an escape in the JSON text.
  return AutoRef::Adopt(ParseJSON(Text::FromUtf8(utf8.c_str()).Buffer()));
}

// What yajl itself writes for a Double, exponent digits and all.
inline std::string YajlDouble(double value) {
  yajl_gen gen = yajl_gen_alloc(nullptr);
  yajl_gen_double(gen, value);
  const unsigned char* bytes = nullptr;
  size_t length = 0;
  yajl_gen_get_buf(gen, &bytes, &length);
  // Copied while gen still owns the bytes.
  std::string text(reinterpret_cast<const char*>(bytes), length);
  yajl_gen_free(gen);
  return text;
}
