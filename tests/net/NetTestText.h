#pragma once
#include <string>

#include "strings/classic/StringRecord.h"

// The bytes of a result record, whose reference it takes.
std::string Text(StringRecord* record);
MORVstring Ascii(const char* text);
