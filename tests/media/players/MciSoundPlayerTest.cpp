/*
 * Checks the MCI command strings that sounds send when they are played, adjusted, stopped or told
 * that their device has ended. A LoggingSender takes the place of the real sender and records each
 * command, so most tests need no audio device and fake the end notice by sending MM_MCINOTIFY to
 * the notification window. The last test passes its commands on to winmm and waits for a real
 * notice. The sender must be installed before a sound is first used, and tests clear its log to
 * look at one step alone.
 */
#include "media/players/MciSoundPlayer.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <string>
#include <vector>

#include "support/MediaClasses.h"
#include "app/MessagePump.h"
#include "media/players/MciSender.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"
#include "media/sound/SoundPlayers.h"
#include "support/TestFolder.h"

extern "C" {
void soundPlay(RuntimeObject*);
void soundPlayLooping(RuntimeObject*);
void soundStop(RuntimeObject*);
bool soundIsPlaying(RuntimeObject*);
void SoundVolumeSetter(RuntimeObject*, int32_t, int32_t);
void SoundPanSetter(RuntimeObject*, int32_t, int32_t);
}

namespace {

// Logs every command; answers 0 itself, or hands the command to winmm.
struct LoggingSender : MciSender {
  explicit LoggingSender(bool toWinmm = false) : toWinmm(toWinmm) { SetMciSender(this); }
  ~LoggingSender() override { SetMciSender(nullptr); }
  uint32_t Send(const wchar_t* command, HWND callback) override {
    char text[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, command, -1, text, sizeof text - 1, nullptr, nullptr);
    log.push_back(text);
    // 0 is MCI's success code, so the player goes on as if the device had obeyed. The qualified
    // call runs the base version; an unqualified one would come back here.
    return toWinmm ? MciSender::Send(command, callback) : 0;
  }
  uint32_t SendAnsi(const char* command) override {
    log.push_back(command);
    return toWinmm ? MciSender::SendAnsi(command) : 0;
  }
  bool toWinmm;
  std::vector<std::string> log;
};

RuntimeObject* FileSound(const std::string& path) {
  RuntimeObject* sound = NewTestSound();
  AttachMciPlayer(sound, MORVstring(path.c_str(), kEncodingUTF8));
  return sound;
}

// Returning TRUE keeps the enumeration going, so the last window of this class on the thread is
// the one kept.
BOOL CALLBACK KeepNotifyWindow(HWND window, LPARAM out) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) == "QVMCISoundWnd") *reinterpret_cast<HWND*>(out) = window;
  return TRUE;
}

// The window the device's end notices go to.
HWND NotifyWindowOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), KeepNotifyWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

using Lines = std::vector<std::string>;

TEST(MciSoundPlayer, PlayOpensTheFileUnderItsNumberAndSetsPanAndVolume) {
  LoggingSender sender;
  // The literal is split because "c" is a hex digit and would otherwise be read as part of the
  // \xB6 escape.
  RuntimeObject* sound = FileSound("C:\\music\\Gl\xC3\xB6" "ckchen.mid");
  SoundPanSetter(sound, 0, -50);
  SoundVolumeSetter(sound, 0, 70);
  sender.log.clear();
  soundPlay(sound);
  // Pan lowers only the opposite side: -50 leaves left at 1000 and puts right at (100 - 50) * 10 =
  // 500. Volume 70 becomes 700 on MCI's scale of 0 to 1000.
  EXPECT_EQ(sender.log, (Lines{"open \"C:\\music\\Gl\xC3\xB6" "ckchen.mid\" alias 0", "play 0 notify",
                               "setaudio 0 left volume to 1000", "setaudio 0 right volume to 500",
                               "setaudio 0 volume to 700"}));
  EXPECT_TRUE(soundIsPlaying(sound));
  sender.log.clear();
  SoundPanSetter(sound, 0, 30);
  EXPECT_EQ(sender.log, (Lines{"setaudio 0 left volume to 700", "setaudio 0 right volume to 1000"}));
  sender.log.clear();
  soundStop(sound);
  EXPECT_EQ(sender.log, (Lines{"stop 0", "close 0"}));
  EXPECT_FALSE(soundIsPlaying(sound));
  RuntimeUnlockObject(sound);
}

TEST(MciSoundPlayer, WithoutADeviceTheSettersStillSendForDeviceMinusOne) {
  LoggingSender sender;
  RuntimeObject* sound = FileSound("a.mp3");
  SoundVolumeSetter(sound, 0, 20);
  EXPECT_EQ(sender.log, (Lines{"setaudio -1 volume to 200"}));
  RuntimeUnlockObject(sound);
}

TEST(MciSoundPlayer, ASecondSoundClosesAllAndTheFirstNoLongerPlays) {
  LoggingSender sender;
  RuntimeObject* first = FileSound("one.mid");
  RuntimeObject* second = FileSound("two.mid");
  soundPlay(first);
  sender.log.clear();
  soundPlay(second);
  ASSERT_GE(sender.log.size(), 2u);
  EXPECT_EQ(sender.log[0], "close all");
  EXPECT_EQ(sender.log[1], "open \"two.mid\" alias 1");
  EXPECT_FALSE(soundIsPlaying(first));
  EXPECT_TRUE(soundIsPlaying(second));
  sender.log.clear();
  // The first sound's device went with "close all", so its stop must send nothing; a "stop" here
  // would be aimed at a device that is gone.
  soundStop(first);
  EXPECT_TRUE(sender.log.empty());
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(second);
}

TEST(MciSoundPlayer, AnEndNoticeRestartsALoopingSoundAndClosesAnyOther) {
  LoggingSender sender;
  RuntimeObject* sound = FileSound("loop.mid");
  soundPlayLooping(sound);
  HWND window = NotifyWindowOfThisThread();
  ASSERT_NE(window, nullptr);
  sender.log.clear();
  // SendMessage returns only after the window procedure has run, so the log can be checked at
  // once.
  SendMessageA(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
  EXPECT_EQ(sender.log, (Lines{"seek 0 to start", "play 0 notify"}));
  EXPECT_TRUE(soundIsPlaying(sound));

  soundPlay(sound);
  // Looked up again, as playing anew may have changed the window. This play opened device 1, which
  // is why the close below names 1.
  window = NotifyWindowOfThisThread();
  sender.log.clear();
  SendMessageA(window, MM_MCINOTIFY, MCI_NOTIFY_ABORTED, 0);
  EXPECT_TRUE(sender.log.empty());
  SendMessageA(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
  EXPECT_EQ(sender.log, (Lines{"close 1"}));
  EXPECT_FALSE(soundIsPlaying(sound));
  RuntimeUnlockObject(sound);
}

TEST(MciSoundPlayer, APathWithAQuotePlaysNothing) {
  LoggingSender sender;
  // The open command wraps the path in quotes, so this one would end the file name early and the
  // rest would be read as command words.
  RuntimeObject* sound = FileSound("x.mid\" alias 7 wait");
  soundPlay(sound);
  EXPECT_TRUE(sender.log.empty());
  EXPECT_FALSE(soundIsPlaying(sound));
  RuntimeUnlockObject(sound);
}

TEST(MciSoundPlayer, AClonePlaysTheSameFileSilentUntilPlayed) {
  LoggingSender sender;
  RuntimeObject* sound = FileSound("same.mid");
  soundPlay(sound);
  SoundImp* clone = SoundImpOf(sound)->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_FALSE(clone->IsPlaying());
  auto* player = dynamic_cast<MciSoundPlayer*>(clone->Player());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(player->Path().DataPtr())), "same.mid");
  // The clone is a bare SoundImp with no runtime object around it, so the test deletes it itself.
  delete clone;
  RuntimeUnlockObject(sound);
}

// WAVE data named ".mp3" goes to the MPEG device, which posts a successful end.
TEST(MciSoundPlayer, TheMpegDevicesEndNoticeStopsTheSound) {
  TestFolder folder;
  // 2205 one-byte samples at 22050 a second last a tenth of a second; 0x80 is silence in unsigned
  // 8-bit audio.
  std::string samples(2205, char(0x80));
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  // The explicit length 4 keeps the zero bytes, at which a plain C string would end. The fields
  // are PCM, one channel, 22050 samples and bytes a second, one byte a frame, 8 bits.
  std::string format = std::string("\x01\x00\x01\x00", 4) + u32(22050) + u32(22050) + std::string("\x01\x00\x08\x00", 4);
  std::string chunks = "fmt " + u32(16) + format + "data" + u32(uint32_t(samples.size())) + samples;
  // The RIFF size covers "WAVE" as well as the chunks, hence the 4 added.
  folder.Write(L"tenth.mp3", "RIFF" + u32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks);
  std::string path = folder.Utf8(L"tenth.mp3");

  LoggingSender sender(true);
  RuntimeObject* sound = FileSound(path);
  soundPlay(sound);
  ASSERT_GE(sender.log.size(), 2u);
  ASSERT_TRUE(soundIsPlaying(sound)) << sender.log[0];
  // The unsigned difference stays right even if the tick count wraps, and the wait gives up after
  // 20 seconds.
  DWORD start = GetTickCount();
  while (soundIsPlaying(sound) && GetTickCount() - start < 20000) Sleep(10);
  EXPECT_FALSE(soundIsPlaying(sound));
  EXPECT_EQ(sender.log.back(), "close 0");
  RuntimeUnlockObject(sound);
}

}  // namespace
