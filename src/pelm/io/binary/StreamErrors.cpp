#include "pelm/core/PelmExceptions.h"
#include "pelm/io/binary/BinaryStreamImp.h"

RuntimeObject* NewIOException(int32_t errorNumber, const char* message) {
  return NewFrameworkException(IOExceptionDecl(), errorNumber, Text::FromUtf8(message));
}

uint64_t ReverseWord(uint64_t word, uint32_t width) {
  switch (width) {
    case 2: return __builtin_bswap16(uint16_t(word));
    case 4: return __builtin_bswap32(uint32_t(word));
    case 8: return __builtin_bswap64(word);
    default: return word;
  }
}
