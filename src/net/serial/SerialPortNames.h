#pragma once
// Plain byte code: the list of device names comes from the system.
#include <cstdint>

// The port number of one device name: "COM" (any case) and one or more
// decimal digits, numbered 1 to 255; 0 for every other name.
int32_t ComPortNumberOfName(const char* name, uint32_t length);

// Calls add with each port number among the zero-separated names of the
// list's first length bytes, in order (no final double zero is needed).
using AddComPort = void (*)(void* context, int32_t number);
void ForEachComPortOfList(const char* list, uint32_t length, AddComPort add, void* context);
