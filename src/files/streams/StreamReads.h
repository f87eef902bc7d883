#pragma once
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextValue.h"

// Up to count bytes as a String tagged with the code: the `held` bytes first,
// then one Read of the rest into the same record, never allocating more than
// the back-end can still deliver. Nil when no byte came. *readOk (when given)
// receives the Read's result, true when no Read was needed.
MORVstring ReadStreamBytes(StreamMechanism* mechanism, const uint8_t* held, uint32_t heldCount,
                           uint32_t count, TextEncodingCode code, bool* readOk);
// A String's bytes decoded as Text in its own code.
Text TextOfBytes(const MORVstring& bytes);
// The code of a TextEncoding object, 0xFFFF for nil.
TextEncodingCode EncodingCodeOf(RuntimeObject* encoding);
