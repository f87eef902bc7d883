/*
 * Builds two runtime classes by hand on first use and creates test objects from them. Both
 * creators install the classes first, so a test need not do so itself.
 */
#include "support/MediaClasses.h"

#include "controls/control/ControlFields.h"
#include "core/objects/RuntimeClass.h"
#include "media/notes/NotePlayer.h"
#include "media/sound/SoundObject.h"

extern "C" {
// Declared by hand: C linkage leaves parameter types out of the name, so the linker would not
// notice a mismatch.
void RuntimeSoundConstructor(RuntimeObject*);
void RuntimeSoundDestructor(RuntimeObject*);
void RuntimeNotePlayerConstructor(RuntimeObject*);
void RuntimeNotePlayerDestructor(RuntimeObject*);
}

namespace {

RuntimeClass* gSound;
RuntimeClass* gNotePlayer;

RuntimeClass* MakeClass(const char* name, uint32_t size, ObjectHook constructor, ObjectHook destructor) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  cls->initializer = constructor;
  cls->destructor = destructor;
  return cls;
}

}  // namespace

void InstallMediaClasses() {
  // The first class stands for both, as they are set in the same call.
  if (gSound) return;
  gSound = MakeClass("Sound", sizeof(RuntimeObject) + sizeof(SoundFields), RuntimeSoundConstructor,
                     RuntimeSoundDestructor);
  // Room for the object header, then the control's fields, then the player's own.
  gNotePlayer = MakeClass("NotePlayer", sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(NotePlayerFields),
                          RuntimeNotePlayerConstructor, RuntimeNotePlayerDestructor);
}

RuntimeObject* NewTestSound() {
  InstallMediaClasses();
  return RuntimeNewObject(gSound);
}

RuntimeObject* NewTestNotePlayer() {
  InstallMediaClasses();
  return RuntimeNewObject(gNotePlayer);
}
