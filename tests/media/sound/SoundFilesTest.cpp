/*
 * Checks how a file on disk becomes a sound. Each row writes its bytes into a test folder, opens
 * them through OpenSoundFile and looks at the player behind the result: a RIFF file must end in a
 * memory player that holds the whole file, while the other accepted kinds must leave the sound
 * without a player. Two smaller groups call the helpers for MPEG frame headers and file extensions
 * directly.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "core/exceptions/Raise.h"
#include "files/items/FolderItemImpWin32.h"
#include "media/players/MemorySoundPlayer.h"
#include "media/sound/SoundFileKinds.h"
#include "media/sound/SoundFiles.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"
#include "support/CaseName.h"
#include "support/MediaClasses.h"
#include "support/TestFolder.h"

namespace {

struct FileCase {
  const char* name;
  const wchar_t* file;
  std::string bytes;
  // False means that OpenSoundFile must return null; the test then ends before it looks at memory.
  bool sound;
  bool memory;  // a WAVE file, read whole
};

class OpenAsSound : public testing::TestWithParam<FileCase> {};

TEST_P(OpenAsSound, TellsTheKindByItsFirstBytesOrName) {
  const FileCase& c = GetParam();
  InstallMediaClasses();
  TestFolder folder;
  folder.Write(c.file, c.bytes);
  std::unique_ptr<FolderItemImp> item(
      FolderItemImpWin32::Make(MORVstring(folder.Utf8(c.file).c_str(), kEncodingUTF8), false, false, nullptr));
  RuntimeObject* sound = OpenSoundFile(item.get());
  ASSERT_EQ(sound != nullptr, c.sound);
  if (!sound) return;
  // A dynamic_cast of null gives null, so a missing player and one of another class look alike
  // here. The else branch below tells them apart.
  auto* player = dynamic_cast<MemorySoundPlayer*>(SoundImpOf(sound)->Player());
  ASSERT_EQ(player != nullptr, c.memory);
  if (player) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(player->Data().bytes), player->Data().count), c.bytes);
    // The bytes were read from the file for this sound alone, so its player owns them, unlike
    // those of a resource.
    EXPECT_TRUE(player->Data().isRiff && player->Data().ownsBytes);
  } else {
    EXPECT_EQ(SoundImpOf(sound)->Player(), nullptr);
  }
  // The player belongs to the sound, so the unlock comes after the last look at it.
  RuntimeUnlockObject(sound);
}

// The rows below place it at offset 8, a multiple of four, and at offset 6. Both files are 12
// bytes long, so only the offset differs.
const std::string kFrame = "\xFF\xFB\x90\x64";

INSTANTIATE_TEST_SUITE_P(
    Table, OpenAsSound,
    testing::Values(FileCase{"RIFF is WAVE", L"a.bin", "RIFF\x04\0\0\0WAVE", true, true},
                    FileCase{"MIDI", L"b.bin", "MThd\0\0\0\x06", true, false},
                    FileCase{"MPEG by name", L"c.MPeG", "anything", true, false},
                    FileCase{"MPEG by a frame header on a group of four", L"d.bin", "abcdefgh" + kFrame, true, false},
                    FileCase{"a frame header off the groups is no MPEG", L"e.bin", "abcdef" + kFrame + "xy", false,
                             false},
                    FileCase{"plain text", L"f.txt", "not a sound", false, false},
                    FileCase{"empty", L"g.bin", "", false, false}),
    CaseName());

struct HeaderCase {
  const char* name;
  std::string bytes;
  bool frame;
};

class MpegFrameHeader : public testing::TestWithParam<HeaderCase> {};

// Each refused row differs from the accepted first one in a single byte, so a failure points at
// one check: 0x90 to 0x9C changes just the sampling rate bits.
TEST_P(MpegFrameHeader, RefusesTheReservedValues) {
  EXPECT_EQ(IsMpegFrameHeader(reinterpret_cast<const uint8_t*>(GetParam().bytes.data())), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Table, MpegFrameHeader,
                         testing::Values(HeaderCase{"layer 3", "\xFF\xFB\x90\x64", true},
                                         HeaderCase{"no sync", "\xFE\xFB\x90\x64", false},
                                         HeaderCase{"short sync", "\xFF\xCB\x90\x64", false},
                                         HeaderCase{"bad bit rate", "\xFF\xFB\xF0\x64", false},
                                         HeaderCase{"reserved version", "\xFF\xEB\x90\x64", false},
                                         HeaderCase{"reserved layer", "\xFF\xF9\x90\x64", false},
                                         HeaderCase{"reserved rate", "\xFF\xFB\x9C\x64", false},
                                         HeaderCase{"reserved emphasis", "\xFF\xFB\x90\x66", false}),
                         CaseName());

TEST(MpegAudioName, EndsWithOneOfTheExtensionsInAnyCase) {
  for (const char* name : {"a.mp3", "B.MP2", "c.Mpg", "d.mpeg", "e.WMA"})
    EXPECT_TRUE(HasMpegAudioExtension(reinterpret_cast<const uint8_t*>(name), uint32_t(strlen(name)))) << name;
  // A bare "mp3" has no dot, and "a.mp3.txt" has the extension in the wrong place: it must end the
  // name.
  for (const char* name : {"a.mp4", "mp3", "a.mp3.txt", ""})
    EXPECT_FALSE(HasMpegAudioExtension(reinterpret_cast<const uint8_t*>(name), uint32_t(strlen(name)))) << name;
}

}  // namespace
