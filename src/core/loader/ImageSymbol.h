#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// One entry of the loader's symbol table as the debugger and call stacks use it.
struct ImageSymbol {
  uint32_t codeOffset;
  MORVstring name;
};
