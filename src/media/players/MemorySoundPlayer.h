#pragma once
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>
// DirectSound's headers define "interface" again.
#undef interface

#include "media/players/SoundData.h"
#include "media/players/SoundPlayerImp.h"

// Plays WAVE bytes held in memory through a DirectSound secondary buffer,
// made and filled at the first Play; each Play starts from the beginning.
class MemorySoundPlayer : public SoundPlayerImp {
 public:
  // Takes the data's reference.
  explicit MemorySoundPlayer(SoundData* data) : data_(data) {}
  ~MemorySoundPlayer() override;
  SoundPlayerImp* Clone() override;
  bool IsPlaying() override;
  void Play(bool loop) override;
  void Stop() override;
  void SetPan(int32_t pan) override;
  void SetVolume(int32_t volume) override;
  const SoundData& Data() const { return *data_; }

 private:
  bool MakeBuffer();

  IDirectSoundBuffer* buffer_ = nullptr;
  SoundData* data_;
};

// A player over the bytes (taken, and freed with free, when it owns them);
// nil when out of memory.
SoundPlayerImp* MemorySoundPlayerConstruct(const uint8_t* bytes, uint32_t count, bool isRiff,
                                           bool ownsBytes);
