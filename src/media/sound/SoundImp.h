#pragma once
#include <cstdint>

class SoundPlayerImp;

// The native part of a Sound: the volume and pan the program set and the
// player, if the Sound has anything to play. Without a player every
// operation does nothing.
class SoundImp {
 public:
  SoundImp() = default;
  SoundImp(const SoundImp&) = delete;
  SoundImp& operator=(const SoundImp&) = delete;
  // A player still playing goes on, handed to the collector.
  virtual ~SoundImp();
  // A silent copy with the same volume and pan; nil when out of memory.
  virtual SoundImp* Clone();
  virtual void Play();
  virtual void PlayLooping();
  // Handles one waiting message first, so that a loop polling it lets the
  // end notices of file sounds arrive.
  virtual bool IsPlaying();
  virtual void Stop();
  virtual void SetVolume(int32_t volume);
  virtual void SetPan(int32_t pan);
  virtual int32_t Volume() { return volume_; }
  virtual int32_t Pan() { return pan_; }

  SoundPlayerImp* Player() const { return player_; }
  // Takes the player; false (and the player deleted) when one is set already.
  bool AdoptPlayer(SoundPlayerImp* player);

 private:
  SoundPlayerImp* player_ = nullptr;
  int32_t pan_ = 0;
  int32_t volume_ = 100;
};
