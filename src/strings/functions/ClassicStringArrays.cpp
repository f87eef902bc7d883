/*
 * Converts between delimited strings and runtime String arrays, reaching the elements through the
 * array's own operation table. Splitting pushes fields into a new array through a callback, while
 * joining pulls them out by index.
 */
#include "strings/functions/ClassicStringArrays.h"

#include "strings/functions/StringFields.h"
#include "strings/functions/StringReplace.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

// Each field goes after the last element; the array adds its own count.
void AppendToArray(void* context, StringRecord* field) {
  ArrayObject* array = static_cast<ArrayObject*>(context);
  // An empty array has upper bound -1, so the first field is inserted at 0 and the order of the
  // fields is kept.
  ArraySlotAs<void(ArrayObject*, int32_t, StringRecord*)>(array->ops->insert)(
      array, RuntimeUBound(array) + 1, field);
}

StringRecord* ArrayItem(void* array, int32_t index) {
  ArrayObject* a = static_cast<ArrayObject*>(array);
  return ArraySlotAs<StringRecord*(ArrayObject*, int32_t)>(a->ops->get)(a, index);
}

ArrayObject* SplitIntoArray(StringRecord* source, StringRecord* delimiter, bool byteMode) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kString, -1);
  // A null source leaves the array empty, and a failed creation returns null before the callback
  // could use it.
  if (!array || !source) return array;
  // The split releases its fields once the callbacks are done, so the array's own counts keep them
  // alive.
  if (byteMode) SplitB(source, delimiter, AppendToArray, array);
  else Split(source, delimiter, AppendToArray, array);
  return array;
}

}  // namespace

ArrayObject* StringSplit(StringRecord* source, StringRecord* delimiter) {
  return SplitIntoArray(source, delimiter, false);
}

ArrayObject* StringSplitB(StringRecord* source, StringRecord* delimiter) {
  return SplitIntoArray(source, delimiter, true);
}

StringRecord* StringJoin(ArrayObject* fields, StringRecord* delimiter) {
  if (!fields) return nullptr;
  int32_t last = RuntimeUBound(fields);
  // An upper bound of -1 means no elements, and the result is null, the empty string.
  if (last < 0) return nullptr;
  return Join(ArrayItem, fields, last, delimiter);
}
