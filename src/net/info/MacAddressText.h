#pragma once
// Plain byte code: the hardware address comes from the system's adapter record.
#include <cstdint>

// The record holds at most this many address bytes, whatever its length says.
constexpr uint32_t kMacAddressCapacity = 8;
// Room for the longest text and its terminator.
constexpr uint32_t kMacTextCapacity = kMacAddressCapacity * 3;

// Each of the first length bytes (at most the record's capacity) as two
// upper-case hexadecimal digits, joined by ":"; gives the text's length.
uint32_t MacAddressText(const uint8_t* bytes, uint32_t length, char (&text)[kMacTextCapacity]);
