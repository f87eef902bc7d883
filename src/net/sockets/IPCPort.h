#pragma once
// Plain byte code: both ends of an IPC path turn it into the same loopback port.
#include <cstdint>

// Letters a-z count as upper case, every byte as a signed 8-bit value; peers
// compute the same rule, ports below 1024 included. The empty path gives 1025.
int32_t IPCPortOfBytes(const uint8_t* bytes, uint32_t length);
