#pragma once
#include <cstdint>

// Frames are found only through the frame-pointer chain: a frame's first word
// is the caller's saved frame pointer, its second the return address.
using FrameCallback = bool (*)(const uint32_t* frame, void* userData);  // true stops

// The frame pointer of the caller's frame.
const uint32_t* CurrentFramePointer();
// The highest address of the current thread's stack.
const uint32_t* ThreadStackUpperBound();
// Calls back for each frame from `start` up to `limit`, while the chain climbs
// strictly towards the limit and the saved frame pointer is non-zero.
void WalkFrameChain(const uint32_t* start, const uint32_t* limit, FrameCallback callback,
                    void* userData);

// The compiled program's symbol that `address` lies in and the distance from
// its start; false outside the program's code or before its first symbol.
bool LookupCodeSymbol(uint32_t address, const char** name, uint32_t* offset);
// For a frame given as {saved frame pointer, return address}: stores the
// return address and looks it up when both words are non-zero.
bool DescribeStackFrame(const uint32_t frame[2], const char** name, uint32_t* offset,
                        uint32_t* address);
