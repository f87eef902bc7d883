// The object sizes of the kit's Sound and NotePlayer classes, from the library's own layouts.
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "media/notes/NotePlayer.h"
#include "media/sound/SoundObject.h"

namespace qvkit {

extern const uint32_t kSoundSize = sizeof(RuntimeObject) + sizeof(SoundFields);
extern const uint32_t kNotePlayerSize = sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(NotePlayerFields);

}  // namespace qvkit
