#pragma once
#include <cstddef>

// Caps the inputs libFuzzer makes for a target at `bytes`, unless the command
// line names a -max_len of its own. A target whose run costs a lot a byte
// (say why beside the cap) declares it with FUZZ_INPUT_CAP: libFuzzer lets
// its initializer change the arguments before it reads them.
int CapInputLength(int* argc, char*** argv, size_t bytes);

#define FUZZ_INPUT_CAP(bytes)                                   \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
    return CapInputLength(argc, argv, bytes);                    \
  }
