// NotePlayers share one MIDI output, opened with the first and closed with
// the last; each holds one of its sixteen channels while it lives. A
// NotePlayer without a channel is silent.
#include "media/notes/NotePlayer.h"

#include "core/Export.h"
#include "media/notes/MidiPort.h"

namespace {

constexpr uint32_t kChannels = 16;
constexpr uint32_t kFirstDevice = 0;
constexpr uint32_t kNoteOn = 0x90, kNoteOff = 0x80, kProgramChange = 0xC0;
constexpr uint32_t kReleaseVelocity = 0x40;

HMIDIOUT gOutput = nullptr;
uint32_t gPlayers = 0;
uint8_t gChannelUsed[kChannels];

void OpenOutput() {
  HMIDIOUT handle = nullptr;
  if (TheMidiPort().Open(&handle, kFirstDevice) != MMSYSERR_NOERROR &&
      TheMidiPort().Open(&handle, MIDI_MAPPER) != MMSYSERR_NOERROR)
    handle = nullptr;
  gOutput = handle;
}

// A data byte of a MIDI message: 0..127, so it cannot spill into the status
// byte or the other data byte.
uint32_t DataByte(int32_t value) { return static_cast<uint32_t>(value < 0 ? 0 : value > 127 ? 127 : value); }

void Send(NotePlayerFields* fields, uint32_t status, uint32_t first, uint32_t second) {
  TheMidiPort().ShortMessage(gOutput, second << 16 | first << 8 | (status + static_cast<uint32_t>(fields->channel)));
}

}  // namespace

QV_EXPORT void RuntimeNotePlayerConstructor(RuntimeObject* player) {
  if (!player) return;
  if (gPlayers == 0) OpenOutput();
  ++gPlayers;
  if (!gOutput) return;
  NotePlayerFields* fields = NotePlayerFieldsOf(player);
  for (uint32_t channel = 0; channel < kChannels; ++channel) {
    if (gChannelUsed[channel]) continue;
    gChannelUsed[channel] = 1;
    fields->channel = static_cast<int32_t>(channel);
    fields->open = 1;
    return;
  }
}

QV_EXPORT void RuntimeNotePlayerDestructor(RuntimeObject* player) {
  if (!player) return;
  NotePlayerFields* fields = NotePlayerFieldsOf(player);
  if (fields->open) {
    fields->open = 0;
    gChannelUsed[fields->channel & (kChannels - 1)] = 0;
  }
  if (gPlayers > 0 && --gPlayers == 0 && gOutput) {
    TheMidiPort().Close(gOutput);
    gOutput = nullptr;
  }
}

QV_EXPORT void notePlayerPlayNote(RuntimeObject* player, int32_t note, int32_t velocity) {
  if (!player || !NotePlayerFieldsOf(player)->open) return;
  NotePlayerFields* fields = NotePlayerFieldsOf(player);
  if (velocity != 0)
    Send(fields, kNoteOn, DataByte(note), DataByte(velocity));
  else
    Send(fields, kNoteOff, DataByte(note), kReleaseVelocity);
}

QV_EXPORT void notePlayerInstrumentSetter(RuntimeObject* player, int32_t, int32_t instrument) {
  if (!player) return;
  NotePlayerFields* fields = NotePlayerFieldsOf(player);
  if (instrument == fields->instrument) return;
  fields->instrument = instrument;
  if (fields->open) Send(fields, kProgramChange, DataByte(instrument - 1), 0);
}
