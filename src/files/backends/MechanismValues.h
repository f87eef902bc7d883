#pragma once
#include <cstdint>

#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"

// Values through any back-end, in the byte order its swap flags set: 32-bit
// integers are big-endian on the medium while swapBytes is set; doubles only
// when swapDoubles is set too.
bool MechanismWriteInt32(StreamMechanism* mechanism, uint32_t value);
// True only when all 4 bytes arrived.
bool MechanismReadInt32(StreamMechanism* mechanism, uint32_t* value);
bool MechanismWriteDouble(StreamMechanism* mechanism, double value);
bool MechanismReadDouble(StreamMechanism* mechanism, double* value);
// The signed variable-length integer: 6 bits and a sign in the first byte,
// 7 bits in each further one, low groups first, bit 7 set while more follow.
// False when a byte cannot be read or more than five bytes would be needed.
bool MechanismReadVarInt(StreamMechanism* mechanism, int32_t* value);
// The line's bytes and CR LF (in the line's encoding) in one write.
bool MechanismWriteLine(StreamMechanism* mechanism, const MORVstring& line);
// How many of count bytes the back-end can still deliver, as far as it knows
// its length and position; count when it knows neither.
uint32_t DeliverableBytes(StreamMechanism* mechanism, uint32_t count);
