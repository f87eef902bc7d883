/* What compiled-program code needs to be packed into a program image. */
#ifndef QVPROGRAM_H
#define QVPROGRAM_H
#include <stdint.h>

/* The main function: the packer puts this section first, so it starts at the
 * image's entry point. The loader calls it without arguments; its result is
 * the process result. */
#define QV_MAIN __attribute__((section(".text.qvmain"), used)) int32_t QVMain(void)

/* The string-record header that string constants start with; the loader sets
 * `buffer` to the length byte that follows the header. */
typedef struct QVStringRecord {
  uint32_t usageCount;
  uint8_t* buffer;
  void* variantBox;
  uint32_t length;
  uint32_t encoding;
  uint32_t reserved;
} QVStringRecord;

/* A string constant in the data section (the packer emits kind-5 fixups for
 * references to symbols named __qvstr_*). Its usage count is so high that
 * locks and unlocks never bring it to 0, so it is never freed. For C: C++
 * folds the constant pointer into the code, where no fixup completes the
 * record, so C++ programs make their strings with StringFromCString. */
#define QV_STRING(name, text)                                                  \
  static struct {                                                             \
    QVStringRecord header;                                                    \
    uint8_t lengthByte;                                                       \
    char bytes[sizeof(text)];                                                 \
  } __qvstr_##name = {{0x40000000u, 0, 0, sizeof(text) - 1, 0x08000100u, 0},            \
                      sizeof(text) - 1, text};                                \
  static QVStringRecord* const name = &__qvstr_##name.header

#endif
