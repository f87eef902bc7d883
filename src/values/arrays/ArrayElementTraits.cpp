#include "values/arrays/ArrayElementTraits.h"

#include "strings/functions/ClassicStringFunctions.h"

void StringElementRetain(StringRecord* s) { RuntimeLockString(s); }
void StringElementRelease(StringRecord* s) { RuntimeUnlockString(s); }
void TextElementRetain(TextBuffer* t) { TextRetainGet(t); }
void TextElementRelease(TextBuffer* t) { TextRelease(t); }
void ObjectElementRetain(RuntimeObject* o) { RuntimeLockObject(o); }
void ObjectElementRelease(RuntimeObject* o) { RuntimeUnlockObject(o); }
void AutoElementRetain(AutoWord a) { RuntimeLockAuto(a); }
void AutoElementRelease(AutoWord a) { RuntimeUnlockAuto(a); }

// Null is the empty string, and live records are never empty, so the
// language's comparison also decides equality.
bool StringElement::Matches(StringRecord* element, StringRecord* value) {
  return RuntimeStringCompare(element, value) == 0;
}

int32_t StringElementCompare(uint32_t a, uint32_t b) {
  return RuntimeStringCompare(reinterpret_cast<StringRecord*>(a),
                              reinterpret_cast<StringRecord*>(b));
}

int32_t TextElementCompare(uint32_t a, uint32_t b) {
  return TextCompareNoCase(reinterpret_cast<TextBuffer*>(a), reinterpret_cast<TextBuffer*>(b));
}
