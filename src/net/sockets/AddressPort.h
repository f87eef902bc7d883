#pragma once
// Plain byte code: a datagram's address text comes from the program or a peer.
#include <cstdint>

// "host:port" with exactly one colon: the host's length and the port (the
// number text read as Val reads it, truncated toward zero; 0 when it does not
// fit an Integer). False for any other text, which is then the address whole.
bool SplitAddressPort(const uint8_t* text, uint32_t length, uint32_t* hostLength, int32_t* port);
