/*
 * Adds a length limit to the program's arguments unless one is already given.
 */
#include "InputCap.h"

#include <cstring>
#include <string>
#include <vector>

int CapInputLength(int* argc, char*** argv, size_t bytes) {
  static const char kFlag[] = "-max_len=";
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], kFlag, sizeof kFlag - 1) == 0) return 0;
  static std::string flag = kFlag + std::to_string(bytes);
  // Static, since the caller reads these pointers after the return.
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.push_back(flag.data());
  // The closing null is not counted in argc.
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  return 0;
}
