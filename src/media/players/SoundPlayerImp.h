#pragma once
#include <cstdint>

// What a Sound plays through: WAVE bytes in memory or a file through MCI. The
// base only keeps the pan (-100..100) and volume (0..100) set last.
class SoundPlayerImp {
 public:
  SoundPlayerImp() = default;
  SoundPlayerImp(const SoundPlayerImp&) = delete;
  SoundPlayerImp& operator=(const SoundPlayerImp&) = delete;
  virtual ~SoundPlayerImp() = default;
  // A silent player of the same sound at pan 0 and volume 100; nil when out of memory.
  virtual SoundPlayerImp* Clone() = 0;
  virtual bool IsPlaying() = 0;
  // From the start, over and over while looping.
  virtual void Play(bool loop) = 0;
  virtual void Stop() = 0;
  virtual void SetPan(int32_t pan) { pan_ = pan; }
  virtual void SetVolume(int32_t volume) { volume_ = volume; }

  int32_t Pan() const { return pan_; }
  int32_t Volume() const { return volume_; }

 private:
  int32_t pan_ = 0;
  int32_t volume_ = 100;
};
