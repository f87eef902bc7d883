#pragma once
#include <windows.h>

#include "media/players/SoundPlayerImp.h"
#include "strings/classic/StringRecord.h"

// Plays a file (MIDI, MPEG audio) through an MCI device opened by Play under
// a number of its own. Only the sound started last plays: starting one
// closes every other.
class MciSoundPlayer : public SoundPlayerImp {
 public:
  explicit MciSoundPlayer(const MORVstring& path) : path_(path) {}
  ~MciSoundPlayer() override;
  SoundPlayerImp* Clone() override;
  bool IsPlaying() override;
  void Play(bool loop) override;
  void Stop() override;
  void SetPan(int32_t pan) override;
  void SetVolume(int32_t volume) override;

  // The device's end notification: a looping sound starts again, any other
  // closes.
  void Ended(HWND window);
  const MORVstring& Path() const { return path_; }

 private:
  void ForgetWindow();

  MORVstring path_;
  HWND notifyWindow_ = nullptr;
  int32_t device_ = -1;
  bool looping_ = false;
};

// A player of the file at the path; nil when out of memory.
SoundPlayerImp* NewMciSoundPlayer(const MORVstring& path);
