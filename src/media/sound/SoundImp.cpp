/*
 * Forwards calls to the player, if any, and keeps its own pan and volume so both can be read
 * without one.
 */
#include "media/sound/SoundImp.h"

#include <new>

#include "app/MessagePump.h"
#include "core/exceptions/Assert.h"
#include "media/players/SoundPlayerImp.h"
#include "media/sound/SoundCollector.h"

SoundImp::~SoundImp() {
  // After a successful hand-over the collector owns the player; otherwise it is deleted below.
  if (player_ && player_->IsPlaying() && CollectWhenSilent(player_)) return;
  delete player_;
}

SoundImp* SoundImp::Clone() {
  auto* clone = new (std::nothrow) SoundImp;
  if (!clone) return nullptr;
  clone->pan_ = pan_;
  clone->volume_ = volume_;
  if (!player_) return clone;
  clone->player_ = player_->Clone();
  if (clone->player_) {
    // A cloned player starts at pan 0 and volume 100, so the copied settings must be pushed to it.
    clone->player_->SetPan(pan_);
    clone->player_->SetVolume(volume_);
  }
  return clone;
}

void SoundImp::Play() {
  if (player_) player_->Play(false);
}

void SoundImp::PlayLooping() {
  if (player_) player_->Play(true);
}

bool SoundImp::IsPlaying() {
  PumpOneMessage();
  return player_ && player_->IsPlaying();
}

void SoundImp::Stop() {
  if (player_) player_->Stop();
}

void SoundImp::SetVolume(int32_t volume) {
  volume_ = volume;
  if (player_) player_->SetVolume(volume);
}

void SoundImp::SetPan(int32_t pan) {
  pan_ = pan;
  if (player_) player_->SetPan(pan);
}

bool SoundImp::AdoptPlayer(SoundPlayerImp* player) {
  // The player is consumed either way, so the caller must not use it after false.
  if (!QV_CHECK_TEXT(!player_, "mPlayerImp == NULL")) {
    delete player;
    return false;
  }
  player_ = player;
  return true;
}
