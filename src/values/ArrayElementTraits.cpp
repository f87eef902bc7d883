#include "values/ArrayElementTraits.h"

void StringElementRetain(StringRecord* s) { RuntimeLockString(s); }
void StringElementRelease(StringRecord* s) { RuntimeUnlockString(s); }
void TextElementRetain(TextBuffer* t) { TextRetainGet(t); }
void TextElementRelease(TextBuffer* t) { TextRelease(t); }
void ObjectElementRetain(RuntimeObject* o) { RuntimeLockObject(o); }
void ObjectElementRelease(RuntimeObject* o) { RuntimeUnlockObject(o); }
void AutoElementRetain(AutoWord a) { RuntimeLockAuto(a); }
void AutoElementRelease(AutoWord a) { RuntimeUnlockAuto(a); }

namespace {

int32_t CompareRecordsNoCase(StringRecord* a, StringRecord* b) {
  return MORVstring(a).CompareNoCase(MORVstring(b));
}

}  // namespace

bool StringElement::Matches(StringRecord* element, StringRecord* value) {
  return element == value || CompareRecordsNoCase(element, value) == 0;
}

int32_t StringElementCompare(uint32_t a, uint32_t b) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  int32_t order = CompareRecordsNoCase(reinterpret_cast<StringRecord*>(a),
                                       reinterpret_cast<StringRecord*>(b));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int32_t TextElementCompare(uint32_t a, uint32_t b) {
  return TextCompareNoCase(reinterpret_cast<TextBuffer*>(a), reinterpret_cast<TextBuffer*>(b));
}
