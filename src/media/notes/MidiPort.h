#pragma once
// NotePlayers reach the MIDI output through this header; tests put a recording port in place.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>

// The three MIDI output calls NotePlayers make: winmm's by default.
class MidiPort {
 public:
  virtual ~MidiPort() = default;
  // 0 (MMSYSERR_NOERROR) on success.
  virtual uint32_t Open(HMIDIOUT* handle, uint32_t device);
  virtual uint32_t ShortMessage(HMIDIOUT handle, uint32_t message);
  virtual uint32_t Close(HMIDIOUT handle);
};

MidiPort& TheMidiPort();
// Puts a port in place (null for winmm's) and gives the one it replaces.
MidiPort* SetMidiPort(MidiPort* port);
