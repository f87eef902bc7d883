/*
 * Reads the clipboard's text, or asks whether there is any, through a runtime Clipboard object
 * that lives for the one call.
 */
#include "textedit/panes/ClipboardText.h"

#include "app/dragdrop/clipboard/ClipboardObject.h"
#include "core/objects/ClassRef.h"

namespace {

// A Clipboard object as compiled code holds one, released when the read ends.
class ClipboardObject {
 public:
  ClipboardObject() {
    // Without the class object_ stays null, and both readers test for that.
    if (RuntimeClass* cls = ResolveClassRef(ClipboardClassRef())) object_ = RuntimeNewObject(cls);
  }
  ~ClipboardObject() { RuntimeUnlockObject(object_); }
  // A copy would unlock the same object a second time.
  ClipboardObject(const ClipboardObject&) = delete;
  ClipboardObject& operator=(const ClipboardObject&) = delete;
  RuntimeObject* Get() const { return object_; }

 private:
  RuntimeObject* object_ = nullptr;
};

}  // namespace

MORVstring ClipboardText() {
  ClipboardObject clip;
  return clip.Get() ? ClipboardGetData(clip.Get(), kClipboardTextFormat) : MORVstring();
}

bool ClipboardHoldsText() {
  ClipboardObject clip;
  return clip.Get() && clipboardTextAvailable(clip.Get());
}
