#pragma once
// NotePlayer objects are read through this header; compiled code lays the same words out after the control's fields.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

struct NotePlayerFields {
  uint8_t open;        // holds a channel
  int32_t channel;     // 0..15 while open
  int32_t instrument;  // the last set, from 1 (the General MIDI program plus one)
};
static_assert(offsetof(NotePlayerFields, open) == 0);
static_assert(offsetof(NotePlayerFields, channel) == 4);
static_assert(offsetof(NotePlayerFields, instrument) == 8);
static_assert(sizeof(NotePlayerFields) == 12);

// The fields of a NotePlayer object, after the header and the control's.
inline NotePlayerFields* NotePlayerFieldsOf(RuntimeObject* player) {
  return reinterpret_cast<NotePlayerFields*>(reinterpret_cast<uint8_t*>(player + 1) + sizeof(ControlFields));
}
