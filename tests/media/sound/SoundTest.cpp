/*
 * Drives the exported Sound functions and the collector that takes over sounds dropped while they
 * play. Most of the player tests use a fake whose playing flag the test sets, so a sound ends at a
 * known moment; the clone test plays a real wave through DirectSound. When a playing sound loses
 * its last reference, the collector keeps it and deletes it on a tick after it has fallen silent.
 * The collector tests count from nothing, so they need a process in which no sound was collected
 * before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MediaClasses.h"
#include "app/MessagePump.h"
#include "support/AssertionWatcher.h"
#include "support/Delivery.h"
#include "media/players/DirectSoundDevice.h"
#include "media/players/SoundPlayerImp.h"
#include "media/sound/SoundCollector.h"
#include "media/sound/SoundImp.h"
#include "media/sound/SoundObject.h"
#include "media/sound/SoundPlayers.h"

extern "C" {
void RuntimeSoundDestructor(RuntimeObject*);
RuntimeObject* SoundClone(RuntimeObject*);
void soundPlay(RuntimeObject*);
void soundPlayLooping(RuntimeObject*);
void soundStop(RuntimeObject*);
bool soundIsPlaying(RuntimeObject*);
void SoundVolumeSetter(RuntimeObject*, int32_t, int32_t);
int32_t SoundVolumeGetter(RuntimeObject*);
void SoundPanSetter(RuntimeObject*, int32_t, int32_t);
int32_t SoundPanGetter(RuntimeObject*);
}

namespace {

// A player that plays until the test says it ended, and says when it is deleted.
struct FakePlayer : SoundPlayerImp {
  // The flag lives outside the player because it is read after the player is gone.
  explicit FakePlayer(bool* deleted) : deleted(deleted) {}
  ~FakePlayer() override { *deleted = true; }
  SoundPlayerImp* Clone() override { return nullptr; }
  bool IsPlaying() override { return playing; }
  // The loop argument is ignored: looping or not, the fake plays until the flag is cleared.
  void Play(bool loop) override { playing = true; }
  void Stop() override { playing = false; }
  bool playing = false;
  bool* deleted;
};

std::string U16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
std::string U32(uint32_t v) { return U16(uint16_t(v)) + U16(uint16_t(v >> 16)); }

// Two seconds of 8-bit mono silence at 22,050 Hz as a RIFF WAVE file.
const std::string kWave = [] {
  // 44,100 samples of one byte at 22,050 per second last two seconds, so the sound is still
  // playing when the test asks. Unsigned 8-bit samples have their middle at 0x80, so this value is
  // silence and zero would not be.
  std::string samples(44100, char(0x80));
  std::string format = U16(1) + U16(1) + U32(22050) + U32(22050) + U16(1) + U16(8);
  std::string chunks = "fmt " + U32(16) + format + "data" + U32(uint32_t(samples.size())) + samples;
  // The RIFF size counts "WAVE" and the chunks but not the first eight bytes: 4 + 24 + 44,108 =
  // 44,136.
  return "RIFF" + U32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks;
}();

TEST(SoundExports, WithoutNativePartOrPlayerGiveNeutralValues) {
  RuntimeObject* sound = NewTestSound();
  soundPlay(sound);
  soundPlayLooping(sound);
  EXPECT_FALSE(soundIsPlaying(sound));
  soundStop(sound);
  EXPECT_EQ(SoundVolumeGetter(sound), 100);
  EXPECT_EQ(SoundPanGetter(sound), 0);
  RuntimeObject* clone = SoundClone(sound);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(SoundImpOf(clone)->Player(), nullptr);
  RuntimeUnlockObject(clone);

  // Called directly while the reference is still held, so the object outlives its native part.
  // From here the volume reads 0 instead of the default 100, the setter has no effect and a clone
  // is null.
  RuntimeSoundDestructor(sound);
  EXPECT_EQ(SoundImpOf(sound), nullptr);
  SoundVolumeSetter(sound, 0, 50);
  EXPECT_EQ(SoundVolumeGetter(sound), 0);
  EXPECT_FALSE(soundIsPlaying(sound));
  EXPECT_EQ(SoundClone(sound), nullptr);
  RuntimeUnlockObject(sound);
}

TEST(SoundExports, SettersClampVolumeAndPan) {
  RuntimeObject* sound = NewTestSound();
  // One input serves both ranges, 0 to 100 for volume and -100 to 100 for pan: -300 becomes 0 for
  // the one and -100 for the other.
  const struct { int32_t set, volume, pan; } cases[] = {{150, 100, 100}, {-300, 0, -100}, {42, 42, 42}};
  for (const auto& c : cases) {
    SoundVolumeSetter(sound, 0, c.set);
    SoundPanSetter(sound, 0, c.set);
    EXPECT_EQ(SoundVolumeGetter(sound), c.volume) << c.set;
    EXPECT_EQ(SoundPanGetter(sound), c.pan) << c.set;
  }
  RuntimeUnlockObject(sound);
}

TEST(SoundExports, AClonePlayingSoundIsASilentCopyWithTheSameSettings) {
  if (!GetDirectSound()) GTEST_SKIP() << "no DirectSound device in this session";
  RuntimeObject* sound = NewTestSound();
  GiveMemorySoundPlayer(sound, reinterpret_cast<const uint8_t*>(kWave.data()), uint32_t(kWave.size()), true, false);
  SoundVolumeSetter(sound, 0, 30);
  SoundPanSetter(sound, 0, -40);
  soundPlay(sound);
  ASSERT_TRUE(soundIsPlaying(sound));
  RuntimeObject* clone = SoundClone(sound);
  EXPECT_FALSE(soundIsPlaying(clone));
  EXPECT_EQ(SoundVolumeGetter(clone), 30);
  EXPECT_EQ(SoundPanGetter(clone), -40);
  // Asks the cloned player itself, since right answers from the sound's getters would not prove
  // that the settings reached it.
  EXPECT_EQ(SoundImpOf(clone)->Player()->Volume(), 30);
  EXPECT_EQ(SoundImpOf(clone)->Player()->Pan(), -40);
  soundStop(sound);
  EXPECT_FALSE(soundIsPlaying(sound));
  RuntimeUnlockObject(clone);
  RuntimeUnlockObject(sound);
}

TEST(SoundExports, ASecondPlayerIsRefusedAsAnAssertion) {
  RuntimeObject* sound = NewTestSound();
  bool firstDeleted = false, secondDeleted = false;
  SoundImpOf(sound)->AdoptPlayer(new FakePlayer(&firstDeleted));
  AttachMciPlayer(sound, MORVstring("a.mid", kEncodingASCII));
  AssertionWatcher watcher;
  // AdoptPlayer takes ownership even when it refuses: it returns false and has already deleted the
  // new player, so the caller must not free it.
  EXPECT_FALSE(SoundImpOf(sound)->AdoptPlayer(new FakePlayer(&secondDeleted)));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("mPlayerImp == NULL"), std::string::npos) << watcher.Reports()[0];
  EXPECT_TRUE(secondDeleted);
  EXPECT_FALSE(firstDeleted);
  RuntimeUnlockObject(sound);
  EXPECT_TRUE(firstDeleted);
}

// The collector's tests give a Sound a player that plays until told.
struct Collected {
  Collected(bool looping) : sound(NewTestSound()) {
    player = new FakePlayer(&deleted);
    SoundImpOf(sound)->AdoptPlayer(player);
    looping ? soundPlayLooping(sound) : soundPlay(sound);
  }
  RuntimeObject* sound;
  // Owned by the sound once adopted, so it may be used only until deleted turns true.
  FakePlayer* player;
  bool deleted = false;
};

TEST(SoundCollector, ADroppedSoundPlaysOnAndGoesAtTheFirstTickAfterItsEnd) {
  Collected ending(false), looping(true);
  RuntimeUnlockObject(ending.sound);
  RuntimeUnlockObject(looping.sound);
  ASSERT_NE(TheSoundCollector(), nullptr);
  EXPECT_EQ(TheSoundCollector()->Count(), 2u);
  EXPECT_FALSE(ending.deleted);
  // Both still play, so this tick must leave the count at 2. After the first one ends, the next
  // tick brings it to 1 and keeps the looping sound.
  TheSoundCollector()->Fire();
  EXPECT_EQ(TheSoundCollector()->Count(), 2u);
  ending.player->playing = false;
  TheSoundCollector()->Fire();
  EXPECT_TRUE(ending.deleted);
  EXPECT_FALSE(looping.deleted);
  EXPECT_EQ(TheSoundCollector()->Count(), 1u);
  TheSoundCollector()->Fire();
  EXPECT_FALSE(looping.deleted);
}

TEST(SoundCollector, ASilentSoundIsDeletedAtOnce) {
  Collected stopped(false);
  soundStop(stopped.sound);
  RuntimeUnlockObject(stopped.sound);
  EXPECT_TRUE(stopped.deleted);
  // A sound that is silent when dropped never reaches the collector, so none has been created.
  EXPECT_EQ(TheSoundCollector(), nullptr);
}

TEST(SoundCollector, ItsOwnTimerFiresWithinFiveSeconds) {
  Collected ending(false);
  RuntimeUnlockObject(ending.sound);
  // Cleared after the unlock on purpose: a sound already silent would be deleted at once and the
  // timer would not be tested. Nothing calls Fire here, so the tick has to arrive through the
  // pumped messages.
  ending.player->playing = false;
  EXPECT_TRUE(DeliverUntil([&] { return ending.deleted; }, kDeliveryLimit, PumpOneMessage));
  EXPECT_EQ(TheSoundCollector()->Count(), 0u);
}

}  // namespace
