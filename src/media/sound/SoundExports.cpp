// The Sound object's exports: with no native part every call does nothing and
// the getters give 0 or false. The setters' second argument is not read.
#include <new>

#include "core/Export.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"

namespace {

SoundFields* Fields(RuntimeObject* sound) { return reinterpret_cast<SoundFields*>(sound + 1); }

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

}  // namespace

ClassRef* SoundClassRef() {
  static ClassRef ref = {MORVstring("Sound", kEncodingASCII), nullptr};
  return &ref;
}

SoundImp* SoundImpOf(RuntimeObject* sound) { return sound ? Fields(sound)->imp : nullptr; }

QV_EXPORT void RuntimeSoundConstructor(RuntimeObject* sound) {
  if (sound) Fields(sound)->imp = new (std::nothrow) SoundImp;
}

QV_EXPORT void RuntimeSoundDestructor(RuntimeObject* sound) {
  if (!sound) return;
  delete Fields(sound)->imp;
  Fields(sound)->imp = nullptr;
}

QV_EXPORT RuntimeObject* SoundClone(RuntimeObject* sound) {
  SoundImp* imp = SoundImpOf(sound);
  if (!imp) return nullptr;
  RuntimeObject* clone = ClassRefNewObject(SoundClassRef());
  if (!clone) return nullptr;
  delete Fields(clone)->imp;
  Fields(clone)->imp = imp->Clone();
  return clone;
}

QV_EXPORT void soundPlay(RuntimeObject* sound) {
  if (SoundImp* imp = SoundImpOf(sound)) imp->Play();
}

QV_EXPORT void soundPlayLooping(RuntimeObject* sound) {
  if (SoundImp* imp = SoundImpOf(sound)) imp->PlayLooping();
}

QV_EXPORT void soundStop(RuntimeObject* sound) {
  if (SoundImp* imp = SoundImpOf(sound)) imp->Stop();
}

// The Sound is held while the pump runs, so a handler that drops it cannot
// free it under the call.
QV_EXPORT bool soundIsPlaying(RuntimeObject* sound) {
  if (!SoundImpOf(sound)) return false;
  RuntimeLockObject(sound);
  SoundImp* imp = SoundImpOf(sound);
  bool playing = imp && imp->IsPlaying();
  RuntimeUnlockObject(sound);
  return playing;
}

QV_EXPORT void SoundVolumeSetter(RuntimeObject* sound, int32_t, int32_t value) {
  if (SoundImp* imp = SoundImpOf(sound)) imp->SetVolume(Clamp(value, 0, 100));
}

QV_EXPORT int32_t SoundVolumeGetter(RuntimeObject* sound) {
  SoundImp* imp = SoundImpOf(sound);
  return imp ? imp->Volume() : 0;
}

QV_EXPORT void SoundPanSetter(RuntimeObject* sound, int32_t, int32_t value) {
  if (SoundImp* imp = SoundImpOf(sound)) imp->SetPan(Clamp(value, -100, 100));
}

QV_EXPORT int32_t SoundPanGetter(RuntimeObject* sound) {
  SoundImp* imp = SoundImpOf(sound);
  return imp ? imp->Pan() : 0;
}
