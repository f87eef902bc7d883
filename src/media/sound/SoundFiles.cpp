/*
 * Decides whether a file holds a sound and makes a Sound for it. OpenSoundFile looks for "RIFF",
 * then "MThd", then MPEG audio, and the helpers open the file afresh for each look, so each reads
 * from the start. RIFF bytes are read whole into a buffer that passes to a memory player.
 * FolderItemOpenSound then attaches a file player to a Sound that has none.
 */
#include "media/sound/SoundFiles.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/exceptions/Raise.h"
#include "files/backends/StreamMechanism.h"
#include "files/items/FolderItemImp.h"
#include "files/objects/FolderItemAccess.h"
#include "graphics/media/MediaRefusals.h"
#include "media/sound/SoundFileKinds.h"
#include "media/sound/SoundPlayers.h"
#include "strings/classic/StringDerivations.h"

namespace {

constexpr int32_t kRead = 1;
constexpr uint32_t kScanBlock = 64 * 1024;

std::unique_ptr<StreamMechanism> OpenBytes(FolderItemImp* file) {
  return std::unique_ptr<StreamMechanism>(file->OpenForRead(kRead));
}

bool BeginsWith(FolderItemImp* file, const char (&magic)[5]) {
  std::unique_ptr<StreamMechanism> bytes = OpenBytes(file);
  char head[4];
  uint32_t actual = 0;
  // A file shorter than four bytes matches nothing.
  return bytes && bytes->Read(head, 4, &actual) && actual == 4 && std::memcmp(head, magic, 4) == 0;
}

// Reads the file in blocks of whole four-byte groups and tests each group
// from the start; a last group under four bytes is not tested.
bool HasMpegFrame(FolderItemImp* file) {
  std::unique_ptr<StreamMechanism> bytes = OpenBytes(file);
  if (!bytes) return false;
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kScanBlock]);
  if (!block) return false;
  uint32_t kept = 0;
  for (;;) {
    uint32_t actual = 0;
    // A failed read is treated like the end of the file.
    if (!bytes->Read(block.get() + kept, kScanBlock - kept, &actual)) actual = 0;
    uint32_t held = kept + actual;
    // Rounds down to a multiple of four: with 10 bytes held, 8 are tested and 2 wait for the next
    // read.
    uint32_t whole = held & ~3u;
    for (uint32_t at = 0; at < whole; at += 4)
      if (IsMpegFrameHeader(block.get() + at)) return true;
    if (actual == 0) return false;
    kept = held - whole;
    // The leftover moves to the front, so that groups stay aligned to the file's start across
    // reads.
    std::memmove(block.get(), block.get() + whole, kept);
  }
}

bool IsMpegAudioFile(FolderItemImp* file) {
  MORVstring name = StringToUtf8(file->Name());
  // The name is tried first because the frame search may read the entire file.
  return HasMpegAudioExtension(name.DataPtr(), name.ByteLength()) || HasMpegFrame(file);
}

// The whole file into a buffer of its own; false after raising when it is too
// large for a memory sound.
bool ReadWhole(FolderItemImp* file, uint8_t** buffer, uint32_t* count) {
  *buffer = nullptr;
  *count = 0;
  std::unique_ptr<StreamMechanism> bytes = OpenBytes(file);
  // An unopenable or empty file gives true with a null buffer; false is kept for the case that has
  // raised.
  if (!bytes) return true;
  int64_t length = bytes->Length();
  if (length > 0xFFFFFFFFll) {
    RaiseExceptionNamed("UnsupportedFormatException", 0,
                        "Cannot open sounds that are larger than &hFFFFFF bytes long");
    return false;
  }
  if (length <= 0) return true;
  *buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
  // After a failed read the buffer is still handed out, with count 0, and stays the caller's to
  // pass on or free.
  if (*buffer && !bytes->Read(*buffer, static_cast<uint32_t>(length), count)) *count = 0;
  return true;
}

}  // namespace

RuntimeObject* OpenSoundFile(FolderItemImp* file) {
  if (RefusedToOpen(file)) return nullptr;
  bool wave = BeginsWith(file, "RIFF");
  if (!wave && !BeginsWith(file, "MThd") && !IsMpegAudioFile(file)) return nullptr;
  RuntimeObject* sound = NewSoundObject();
  // MIDI and MPEG Sounds go back without a player, as does a nil Sound.
  if (!sound || !wave) return sound;
  uint8_t* buffer;
  uint32_t count;
  if (!ReadWhole(file, &buffer, &count)) {
    // Gives up the new Sound's one reference, so none is left behind when the exception is raised.
    RuntimeUnlockObject(sound);
    return nullptr;
  }
  // The player takes the buffer and releases it with free, so it has to come from malloc.
  if (buffer) GiveMemorySoundPlayer(sound, buffer, count, true, true);
  return sound;
}

QV_EXPORT RuntimeObject* FolderItemOpenSound(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  RuntimeObject* sound = imp ? OpenSoundFile(imp) : nullptr;
  // A Sound that has a player is left alone; besides MIDI and MPEG, this serves a RIFF file for
  // which no memory player could be made.
  if (sound) AttachMciPlayer(sound, imp->AbsolutePath());
  return sound;
}
