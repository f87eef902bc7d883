/*
 * Builds a new String array from a Text array, one element at a time, through the get and set
 * functions that each array carries in its ops. The null test has to come first, as the later
 * checks read the array.
 */
#include "core/exceptions/Assert.h"
#include "strings/classic/StringDerivations.h"
#include "strings/text/TextBuffer.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

namespace {

MORVstring Utf8OfText(const TextBuffer* text) {
  // A null element and an empty one both become the empty string.
  if (!text || text->length == 0) return {};
  MORVstring units;
  units.AssignUtf16(text->data, text->length);
  return StringToUtf8(units);
}

}  // namespace

// A one-dimensional String array of the UTF-8 forms of a Text array's
// elements; nil after reporting a missing or many-dimensional array.
QV_EXPORT ArrayObject* RuntimeStringArrayFromTextArray(ArrayObject* arr) {
  if (!arr) {
    AssertFailed(__FILE__, __LINE__, "arr", "", "");
    return nullptr;
  }
  if (RuntimeUBound2Param(arr, -1) != 1) {
    AssertFailed(__FILE__, __LINE__, "RuntimeUBound2Param(arr, -1) == 1", "", "");
    return nullptr;
  }
  // Unlike the two checks above, a wrong element type gives nil without a report.
  if (arr->ops->elementType(arr) != RuntimeArray::kText) return nullptr;
  int32_t upperBound = RuntimeUBound(arr);
  ArrayObject* strings = CreateArray(1, RuntimeArray::kString, upperBound);
  if (!strings) return nullptr;
  auto get = ArraySlotAs<TextBuffer*(ArrayObject*, int32_t)>(arr->ops->get);
  auto set = ArraySlotAs<void(ArrayObject*, StringRecord*, int32_t)>(strings->ops->set);
  // The upper bound is the last index, not a count: a bound of 2 means three elements, 0 to 2.
  for (int32_t i = 0; i <= upperBound; ++i) {
    TextBuffer* text = get(arr, i);
    set(strings, Utf8OfText(text).Record(), i);
    // The loop owns the reference that get returned and gives it up once the converted string is
    // stored; without this each element would leak.
    TextRelease(text);
  }
  return strings;
}
