/*
 * Checks how note players share one MIDI output, by putting a recording port in place of the real
 * one and comparing the calls and packed messages it collects. Creating a player claims a channel
 * and, for the first, opens the device; unlocking the last one closes it. The port has to exist
 * before the players and outlive them, or their open and close calls go unrecorded.
 */
#include "media/notes/NotePlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/MediaClasses.h"
#include "media/notes/MidiPort.h"

extern "C" {
void notePlayerPlayNote(RuntimeObject*, int32_t, int32_t);
void notePlayerInstrumentSetter(RuntimeObject*, int32_t, int32_t);
}

namespace {

// Records the three MIDI calls; opening fails for the devices listed.
struct CapturingPort : MidiPort {
  explicit CapturingPort(std::vector<uint32_t> refused = {}) : refused(refused) { SetMidiPort(this); }
  ~CapturingPort() override { SetMidiPort(nullptr); }
  uint32_t Open(HMIDIOUT* handle, uint32_t device) override {
    // The signed cast makes MIDI_MAPPER, which is the unsigned form of -1, read "open -1" in the
    // log.
    calls.push_back("open " + std::to_string(int32_t(device)));
    for (uint32_t no : refused)
      if (no == device) return MMSYSERR_BADDEVICEID;
    *handle = reinterpret_cast<HMIDIOUT>(0x1234);
    return MMSYSERR_NOERROR;
  }
  uint32_t ShortMessage(HMIDIOUT handle, uint32_t message) override {
    messages.push_back(message);
    return MMSYSERR_NOERROR;
  }
  uint32_t Close(HMIDIOUT handle) override {
    calls.push_back("close");
    return MMSYSERR_NOERROR;
  }
  std::vector<uint32_t> refused;
  std::vector<std::string> calls;
  std::vector<uint32_t> messages;
};

using Players = std::vector<RuntimeObject*>;

Players Make(size_t count) {
  Players players;
  for (size_t i = 0; i < count; ++i) players.push_back(NewTestNotePlayer());
  return players;
}

void Drop(const Players& players) {
  for (RuntimeObject* player : players) RuntimeUnlockObject(player);
}

TEST(NotePlayer, ChannelsGoFirstFreeFirstAndTheSeventeenthIsSilent) {
  CapturingPort port;
  Players players = Make(17);
  for (int32_t i = 0; i < 16; ++i) {
    EXPECT_TRUE(NotePlayerFieldsOf(players[i])->open) << i;
    EXPECT_EQ(NotePlayerFieldsOf(players[i])->channel, i);
  }
  EXPECT_EQ(NotePlayerFieldsOf(players[9])->channel, 9);
  EXPECT_FALSE(NotePlayerFieldsOf(players[16])->open);
  notePlayerPlayNote(players[16], 60, 100);
  EXPECT_TRUE(port.messages.empty());

  // Frees channels 3 and 5. The next player gets 3, the lowest free one, while the seventeenth
  // stays closed: a channel is claimed at creation and not handed on later.
  RuntimeUnlockObject(players[3]);
  RuntimeUnlockObject(players[5]);
  RuntimeObject* reuser = NewTestNotePlayer();
  EXPECT_EQ(NotePlayerFieldsOf(reuser)->channel, 3);
  EXPECT_FALSE(NotePlayerFieldsOf(players[16])->open);
  RuntimeUnlockObject(reuser);
  // The two players already unlocked must leave the list before Drop, or they would be unlocked
  // twice. The higher index goes first so that 3 still names the right entry.
  players.erase(players.begin() + 5);
  players.erase(players.begin() + 3);
  Drop(players);
  EXPECT_EQ(port.calls, (std::vector<std::string>{"open 0", "close"}));
}

TEST(NotePlayer, NotesAndProgramsArePackedOnTheChannelWithValuesKeptTo127) {
  CapturingPort port;
  Players players = Make(3);
  RuntimeObject* third = players[2];
  notePlayerPlayNote(third, 60, 100);
  notePlayerPlayNote(third, 60, 0);
  notePlayerInstrumentSetter(third, 0, 1);
  notePlayerInstrumentSetter(third, 0, 1);
  notePlayerInstrumentSetter(third, 0, 41);
  notePlayerPlayNote(third, 300, 200);
  notePlayerPlayNote(third, -5, 0);
  notePlayerInstrumentSetter(third, 0, 500);
  notePlayerInstrumentSetter(third, 0, 0);
  EXPECT_EQ(NotePlayerFieldsOf(third)->instrument, 0);
  // The third player is on channel 2, and the status byte is lowest: note 60 at velocity 100 is
  // 0x90 + 2, 0x3C, 0x64. Velocity 0 becomes a note-off (0x82) with release velocity 0x40.
  // Instruments count from 1, so 41 goes out as 0x28, and 0 goes out as program 0 like 1. Setting
  // instrument 1 again sends nothing, hence eight messages from nine calls. Notes 300 and -5 are
  // clamped to 0x7F and 0.
  EXPECT_EQ(port.messages, (std::vector<uint32_t>{0x643C92, 0x403C82, 0x00C2, 0x28C2, 0x7F7F92, 0x400082, 0x7FC2,
                                                  0x00C2}));
  Drop(players);
}

TEST(NotePlayer, TheMapperStandsInForDeviceZeroAndTheLastPlayerClosesIt) {
  CapturingPort port({0});
  Players players = Make(2);
  EXPECT_TRUE(NotePlayerFieldsOf(players[1])->open);
  RuntimeUnlockObject(players[0]);
  // No "close" yet, since the second player still uses the device.
  EXPECT_EQ(port.calls, (std::vector<std::string>{"open 0", "open -1"}));
  RuntimeUnlockObject(players[1]);
  EXPECT_EQ(port.calls.back(), "close");
}

TEST(NotePlayer, WithNoDeviceEveryPlayerStaysClosedAndSilent) {
  CapturingPort port({0, MIDI_MAPPER});
  Players players = Make(2);
  for (RuntimeObject* player : players) EXPECT_FALSE(NotePlayerFieldsOf(player)->open);
  notePlayerPlayNote(players[0], 60, 100);
  notePlayerInstrumentSetter(players[0], 0, 5);
  EXPECT_EQ(NotePlayerFieldsOf(players[0])->instrument, 5);
  EXPECT_TRUE(port.messages.empty());
  Drop(players);
  // The failed pair of opens appears once for two players, so the second does not try again, and
  // there is no close for a device that never opened.
  EXPECT_EQ(port.calls, (std::vector<std::string>{"open 0", "open -1"}));
}

// Wine's winmm has no MIDI output at all.
TEST(NotePlayer, OnTheSystemsOutputWithoutDevicesAllStayClosed) {
  // No CapturingPort here, so the players reach the default output.
  Players players = Make(2);
  for (RuntimeObject* player : players) EXPECT_FALSE(NotePlayerFieldsOf(player)->open);
  notePlayerPlayNote(players[0], 60, 100);
  Drop(players);
}

TEST(NotePlayer, NilDoesNothing) {
  notePlayerPlayNote(nullptr, 60, 100);
  notePlayerInstrumentSetter(nullptr, 0, 3);
}

}  // namespace
