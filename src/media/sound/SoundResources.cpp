// The resource manager's sound getters: each gives a new Sound with one
// reference, or nil for a missing record, another kind or a file that cannot
// be written. MIDI and MPEG data play from files in the temporary folder,
// deleted when the application ends.
#include <windows.h>

#include <string>

#include "core/Export.h"
#include "core/resources/MovieTempFile.h"
#include "core/resources/ResourceManager.h"
#include "media/sound/SoundPlayers.h"
#include "media/sound/SoundResourceNames.h"
#include "strings/encodings/WideText.h"

namespace {

RuntimeObject* WaveSound(const uint8_t* bytes, uint32_t count, bool isRiff) {
  RuntimeObject* sound = NewSoundObject();
  if (sound) GiveMemorySoundPlayer(sound, bytes, count, isRiff, false);
  return sound;
}

RuntimeObject* FileSound(const uint8_t* bytes, uint32_t count, const char* name, const wchar_t* extension) {
  std::wstring prefix = WideFromUtf8(SafeSoundFileName(name));
  std::wstring path(MAX_PATH + prefix.size() + 16, L'\0');
  if (!WriteTempFile(bytes, count, prefix.c_str(), extension, path.data(), path.size(), DrawTempFileNumber))
    return nullptr;
  RuntimeObject* sound = NewSoundObject();
  if (sound) AttachMciPlayer(sound, Utf8FromWide(path.c_str()));
  return sound;
}

RuntimeObject* SoundResourceByName(const char* name) {
  ResourceRecord record = TheResourceManager().ResourceFindByName(kNamedSoundResource, name);
  NamedSoundKind kind = ReadNamedSoundKind(record.data, record.size);
  if (kind == NamedSoundKind::kNone) return nullptr;
  const uint8_t* bytes = record.data + 4;
  uint32_t count = record.size - 4;
  switch (kind) {
    case NamedSoundKind::kWave:
      return WaveSound(bytes, count, true);
    case NamedSoundKind::kMidi:
      return FileSound(bytes, count, record.name, L".mid");
    case NamedSoundKind::kMpeg:
      return FileSound(bytes, count, record.name, L".mp3");
    case NamedSoundKind::kNone:
      break;
  }
  return nullptr;
}

RuntimeObject* SoundResourceById(uint16_t id) {
  const ResourceManager& resources = TheResourceManager();
  ResourceRecord record = resources.ResourceFindById(FourCharCode("WAVE"), id);
  if (record.data) return WaveSound(record.data, record.size, true);
  record = resources.ResourceFindById(FourCharCode("SND "), id);
  if (record.data) return WaveSound(record.data, record.size, false);
  record = resources.ResourceFindById(FourCharCode("MIDI"), id);
  if (record.data) return FileSound(record.data, record.size, "", L".mid");
  record = resources.ResourceFindById(FourCharCode("MPEG"), id);
  if (record.data) return FileSound(record.data, record.size, "", L".mp3");
  return nullptr;
}

}  // namespace

QV_EXPORT RuntimeObject* RuntimeGetSoundFromResourceManager(int32_t id) {
  return SoundResourceById(static_cast<uint16_t>(id));
}

QV_EXPORT RuntimeObject* RuntimeGetSoundByNameFromResourceManager(const char* name) {
  return SoundResourceByName(name);
}
