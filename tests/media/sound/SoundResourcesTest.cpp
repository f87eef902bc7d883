/*
 * Adds records to the shared resource manager, fetches them as sounds by name or by id, and
 * inspects the player behind each. WAVE and SND data play from memory, while MIDI and MPEG data go
 * to files in the temporary folder, whose paths are read back from the player. No test removes its
 * records, so each uses names and ids of its own. The fixture installs the media classes before
 * each test.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "core/loader/ShutdownHook.h"
#include "core/resources/ResourceManager.h"
#include "support/MediaClasses.h"
#include "media/players/MciSoundPlayer.h"
#include "media/players/MemorySoundPlayer.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"

extern "C" {
RuntimeObject* RuntimeGetSoundFromResourceManager(int32_t id);
RuntimeObject* RuntimeGetSoundByNameFromResourceManager(const char* name);
}

namespace {

// Records point into their data for the process, as into a loaded section.
void AddNamed(uint32_t type, const char* name, const std::string& data) {
  auto* kept = new std::string(data);
  ResourceRecord record;
  record.type = type;
  record.name = name;
  record.byName = true;
  record.data = reinterpret_cast<const uint8_t*>(kept->data());
  record.size = uint32_t(kept->size());
  TheResourceManager().ResourceAdd(record);
}

void AddById(const char* type, uint16_t id, const std::string& data) {
  auto* kept = new std::string(data);
  ResourceRecord record;
  // Packs the four letters with the first in the highest byte, so "SND " becomes 0x534E4420. The
  // type must have four characters; the trailing space counts.
  for (int i = 0; i < 4; ++i) record.type = record.type << 8 | uint8_t(type[i]);
  record.id = id;
  record.data = reinterpret_cast<const uint8_t*>(kept->data());
  record.size = uint32_t(kept->size());
  TheResourceManager().ResourceAdd(record);
}

// Holds one reference to a sound and gives it back at the end of the scope. What Player and Memory
// return is borrowed and must not be used after that. Do not copy a Got, since both copies would
// unlock the same reference.
struct Got {
  explicit Got(RuntimeObject* sound) : sound(sound) {}
  ~Got() { RuntimeUnlockObject(sound); }
  SoundPlayerImp* Player() const { return sound ? SoundImpOf(sound)->Player() : nullptr; }
  // Null when there is no sound, no player or a player of another class, so one assertion covers
  // all three.
  const SoundData* Memory() const {
    auto* player = dynamic_cast<MemorySoundPlayer*>(Player());
    return player ? &player->Data() : nullptr;
  }
  std::wstring File() const {
    auto* player = dynamic_cast<MciSoundPlayer*>(Player());
    if (!player) return L"";
    // The conversion below is given -1 as its length and reads up to a terminator, which the copy
    // in a std::string has.
    std::string path(reinterpret_cast<const char*>(player->Path().DataPtr()), player->Path().ByteLength());
    wchar_t wide[1024] = {};
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, 1024);
    return wide;
  }
  RuntimeObject* sound;
};

// The path Windows returns ends in a backslash, so its length is also the offset at which a file's
// own name starts.
std::wstring TempFolder() {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return folder;
}

std::string Contents(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // Any failure to open gives this text, which keeps a deleted file apart from an empty one.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[64] = {};
  DWORD got = 0;
  ReadFile(file, buffer, sizeof buffer, &got, nullptr);
  CloseHandle(file);
  return std::string(buffer, got);
}

class SoundResources : public testing::Test {
 protected:
  void SetUp() override { InstallMediaClasses(); }
};

TEST_F(SoundResources, ANamedRecordsKindIsReadInAnyCaseAndTheRestIsTheSound) {
  AddNamed(4, "Chime", "wave" + std::string("RIFFdata"));
  AddNamed(4, "Short", "WAV");
  AddNamed(4, "Movie", "MOOVdata");
  Got chime(RuntimeGetSoundByNameFromResourceManager("CHIME"));
  ASSERT_NE(chime.Memory(), nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(chime.Memory()->bytes), chime.Memory()->count), "RIFFdata");
  EXPECT_TRUE(chime.Memory()->isRiff);
  // The player points into the record's data, which outlives it, and must not free it.
  EXPECT_FALSE(chime.Memory()->ownsBytes);
  for (const char* name : {"Short", "Movie", "Missing"}) EXPECT_EQ(RuntimeGetSoundByNameFromResourceManager(name), nullptr) << name;
  EXPECT_EQ(RuntimeGetSoundByNameFromResourceManager(nullptr), nullptr);
}

// Ids 7 to 10 each lack one more type from the front of the order WAVE, SND, MIDI, MPEG. The
// records are added in the reverse order, so the result cannot come from taking the first one
// added. Each holds its type's name as data, which shows which record was used. Id 11 has just an
// unsupported type and id 12 has no record.
TEST_F(SoundResources, ByIdTheTypesAreTriedInOrder) {
  for (const char* type : {"MPEG", "MIDI", "SND ", "WAVE"}) AddById(type, 7, type);
  for (const char* type : {"MPEG", "MIDI", "SND "}) AddById(type, 8, type);
  for (const char* type : {"MPEG", "MIDI"}) AddById(type, 9, type);
  AddById("MPEG", 10, "MPEG");
  AddById("moov", 11, "moov");
  Got wave(RuntimeGetSoundFromResourceManager(7)), raw(RuntimeGetSoundFromResourceManager(8)),
      midi(RuntimeGetSoundFromResourceManager(9)), mpeg(RuntimeGetSoundFromResourceManager(10));
  ASSERT_TRUE(wave.Memory() && raw.Memory());
  EXPECT_TRUE(wave.Memory()->isRiff);
  EXPECT_FALSE(raw.Memory()->isRiff);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw.Memory()->bytes), raw.Memory()->count), "SND ");
  EXPECT_EQ(midi.File().substr(midi.File().size() - 4), L".mid");
  EXPECT_EQ(Contents(midi.File()), "MIDI");
  EXPECT_EQ(mpeg.File().substr(mpeg.File().size() - 4), L".mp3");
  EXPECT_EQ(RuntimeGetSoundFromResourceManager(11), nullptr);
  EXPECT_EQ(RuntimeGetSoundFromResourceManager(12), nullptr);
}

TEST_F(SoundResources, AHostileNameStaysInTheTemporaryFolderAndTheFilesGoAtExit) {
  AddNamed(4, "..\\..\\Tune", "MPEGframes");
  AddNamed(4, "C:\\Song", "midiMThd");
  Got tune(RuntimeGetSoundByNameFromResourceManager("..\\..\\Tune"));
  Got song(RuntimeGetSoundByNameFromResourceManager("c:\\song"));
  std::wstring folder = TempFolder();
  for (const std::wstring& path : {tune.File(), song.File()}) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(0, folder.size()), folder);
    // No further backslash after the folder means that the file lies directly in it.
    EXPECT_EQ(path.find(L'\\', folder.size()), std::wstring::npos) << path;
  }
  EXPECT_EQ(tune.File().substr(folder.size(), 6), L"____Tu");
  // The capital C comes from the record: the file is named after the stored name, not after the
  // "c:\song" that was asked for.
  EXPECT_EQ(song.File().substr(folder.size(), 6), L"C__Son");
  EXPECT_EQ(Contents(tune.File()), "frames");
  EXPECT_EQ(Contents(song.File()), "MThd");
  // Both sounds are still held here, so the files must go even while players refer to them, and
  // File can still tell their paths afterwards.
  RunShutdownHooks();
  EXPECT_EQ(Contents(tune.File()), "<missing>");
  EXPECT_EQ(Contents(song.File()), "<missing>");
}

}  // namespace
