/*
 * Sends MIDI output to winmm through a replaceable port; SetMidiPort reports winmm's own port as
 * null, so passing its result back restores the port that was there before.
 */
#include "media/notes/MidiPort.h"

namespace {
MidiPort gWinmm;
MidiPort* gPort = &gWinmm;
}  // namespace

uint32_t MidiPort::Open(HMIDIOUT* handle, uint32_t device) { return midiOutOpen(handle, device, 0, 0, CALLBACK_NULL); }

uint32_t MidiPort::ShortMessage(HMIDIOUT handle, uint32_t message) { return midiOutShortMsg(handle, message); }

uint32_t MidiPort::Close(HMIDIOUT handle) { return midiOutClose(handle); }

MidiPort& TheMidiPort() { return *gPort; }

MidiPort* SetMidiPort(MidiPort* port) {
  MidiPort* previous = gPort == &gWinmm ? nullptr : gPort;
  gPort = port ? port : &gWinmm;
  return previous;
}
