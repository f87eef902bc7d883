#pragma once
#include <cstdint>

// The file extension a movie resource is written with, from its first bytes:
// ".avi" for RIFF data of form "AVI", ".wmv" for data that begins with the
// first word of the ASF header identifier, else ".mov".
const wchar_t* MovieFileExtension(const uint8_t* data, uint32_t size);
