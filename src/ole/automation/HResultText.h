#pragma once
#include <cstdint>

// The message of a failing HRESULT of an automation call, or null for a code
// outside the table (the caller then writes "Unknown error: " and the number).
const char* HResultText(uint32_t hresult);
