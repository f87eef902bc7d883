#include "debugger/inspection/KeptValues.h"

#include "core/containers/SimpleVector.h"

namespace {

SimpleVector<RuntimeObject*> gKeptObjects;
SimpleVector<TextBuffer*> gKeptTexts;

}  // namespace

void KeepObject(RuntimeObject* object) {
  if (!object || !gKeptObjects.Append(object)) return;
  RuntimeLockObject(object);
}

void KeepText(TextBuffer* text) {
  if (text && !gKeptTexts.Append(text)) TextRelease(text);
}

void ReleaseKeptValues() {
  // Unlocking may destroy objects that run code; the lists are emptied first.
  SimpleVector<RuntimeObject*> objects = gKeptObjects;
  SimpleVector<TextBuffer*> texts = gKeptTexts;
  gKeptObjects.SetCapacity(0);
  gKeptTexts.SetCapacity(0);
  for (uint32_t i = 0; i < objects.Count(); ++i) RuntimeUnlockObject(objects[i]);
  for (uint32_t i = 0; i < texts.Count(); ++i) TextRelease(texts[i]);
}
