/*
 * Plays sound bytes from memory through a DirectSound buffer that each player makes for itself at
 * its first Play. MakeBuffer finds the format and samples, either in the RIFF chunks or as fixed
 * raw ones, and copies the samples in. Clones share the source bytes by reference count, not the
 * buffer. Until the buffer exists, pan and volume are only remembered, and Play applies them.
 */
#include "media/players/MemorySoundPlayer.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "media/players/DirectSoundDevice.h"
#include "media/sound/WaveChunks.h"

namespace {

constexpr DWORD kBufferFlags = DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS;
constexpr uint32_t kRawRate = 22050;

// The format as a whole WAVEFORMATEX, copied out of the file so that reading
// its extra-byte count never leaves the chunk; free it with free.
WAVEFORMATEX* CopyFormat(const WaveChunks& chunks) {
  uint32_t size = chunks.formatSize;
  // Zeroed and never smaller than the structure: a 16-byte PCM format fills the first 16 of 18
  // bytes and leaves cbSize at 0.
  auto* format = static_cast<WAVEFORMATEX*>(std::calloc(1, size < sizeof(WAVEFORMATEX) ? sizeof(WAVEFORMATEX) : size));
  if (!format) return nullptr;
  std::memcpy(format, chunks.format, size);
  // PCM has no extra bytes, so a count found in the file is dropped.
  if (format->wFormatTag == WAVE_FORMAT_PCM) format->cbSize = 0;
  return format;
}

WAVEFORMATEX* RawFormat() {
  auto* format = static_cast<WAVEFORMATEX*>(std::calloc(1, sizeof(WAVEFORMATEX)));
  if (!format) return nullptr;
  format->wFormatTag = WAVE_FORMAT_PCM;
  format->nChannels = 1;
  format->nSamplesPerSec = kRawRate;
  // One channel of 8 bits makes one byte a sample, so the byte rate equals the sample rate.
  format->nAvgBytesPerSec = kRawRate;
  format->nBlockAlign = 1;
  format->wBitsPerSample = 8;
  return format;
}

bool CopySamples(IDirectSoundBuffer* buffer, const uint8_t* samples, uint32_t count) {
  void* part = nullptr;
  DWORD partSize = 0;
  // The lock starts at 0 in a buffer of just this size, so it cannot wrap and no second part is
  // requested.
  if (FAILED(buffer->Lock(0, count, &part, &partSize, nullptr, nullptr, 0))) return false;
  std::memcpy(part, samples, partSize < count ? partSize : count);
  buffer->Unlock(part, partSize, nullptr, 0);
  return true;
}

}  // namespace

MemorySoundPlayer::~MemorySoundPlayer() {
  if (buffer_) {
    buffer_->Stop();
    buffer_->Release();
  }
  ReleaseSoundData(data_);
}

// The clone takes its own reference to the bytes and fills its own buffer later, so both can sound
// at once.
SoundPlayerImp* MemorySoundPlayer::Clone() {
  return new (std::nothrow) MemorySoundPlayer(RetainSoundData(data_));
}

bool MemorySoundPlayer::MakeBuffer() {
  IDirectSound* sound = GetDirectSound();
  if (!sound) return false;
  WaveChunks chunks;
  if (data_->isRiff) {
    if (!FindWaveChunks(data_->bytes, data_->count, &chunks)) return false;
  } else {
    chunks.samples = data_->bytes;
    chunks.sampleCount = data_->count;
  }
  WAVEFORMATEX* format = data_->isRiff ? CopyFormat(chunks) : RawFormat();
  if (!format) return false;
  DSBUFFERDESC description = {};
  description.dwSize = sizeof description;
  description.dwFlags = kBufferFlags;
  description.dwBufferBytes = chunks.sampleCount;
  description.lpwfxFormat = format;
  HRESULT made = sound->CreateSoundBuffer(&description, &buffer_, nullptr);
  std::free(format);
  if (FAILED(made)) {
    // Staying null makes the next Play try again.
    buffer_ = nullptr;
    return false;
  }
  CopySamples(buffer_, chunks.samples, chunks.sampleCount);
  return true;
}

void MemorySoundPlayer::Play(bool loop) {
  if (!buffer_ && !MakeBuffer()) return;
  SetPan(Pan());
  SetVolume(Volume());
  buffer_->SetCurrentPosition(0);
  buffer_->Play(0, 0, loop ? DSBPLAY_LOOPING : 0);
}

bool MemorySoundPlayer::IsPlaying() {
  DWORD status = 0;
  // A player whose buffer was never made counts as silent.
  return buffer_ && SUCCEEDED(buffer_->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
}

void MemorySoundPlayer::Stop() {
  if (buffer_) buffer_->Stop();
}

void MemorySoundPlayer::SetPan(int32_t pan) {
  SoundPlayerImp::SetPan(pan);
  // DirectSound pans in hundredths of a decibel: -50 becomes -5000, which puts the right channel
  // 50 dB down.
  if (buffer_) buffer_->SetPan(pan * 100);
}

void MemorySoundPlayer::SetVolume(int32_t volume) {
  SoundPlayerImp::SetVolume(volume);
  // Volume is attenuation in hundredths of a decibel: 100 gives 0 (unchanged), 70 gives -3000 (30
  // dB down) and 0 gives -10000 (silence).
  if (buffer_) buffer_->SetVolume((volume - 100) * 100);
}

SoundPlayerImp* MemorySoundPlayerConstruct(const uint8_t* bytes, uint32_t count, bool isRiff,
                                           bool ownsBytes) {
  SoundData* data = NewSoundData(bytes, count, isRiff, ownsBytes);
  if (!data) return nullptr;
  auto* player = new (std::nothrow) MemorySoundPlayer(data);
  // This is the only reference, so releasing it also frees the bytes when they are owned.
  if (!player) ReleaseSoundData(data);
  return player;
}
