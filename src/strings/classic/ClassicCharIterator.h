#pragma once
#include <cstddef>

#include "strings/classic/CharModel.h"
#include "strings/classic/StringOps.h"

// Decodes one character per step: a UTF-8 sequence, a UTF-16 or UTF-32 unit,
// a double-byte pair as lead * 256 + trail, else one byte.
class ClassicCharIterator : public StringCharIterator {
 public:
  void Init(const StringRecord* s, int32_t start, int32_t count) override;
  bool AtEnd() override { return remaining_ == 0; }
  uint32_t Next() override;
  uint32_t Peek() override;

 private:
  uint32_t Decode();

  const StringRecord* record_ = nullptr;
  size_t offset_ = 0;
  int64_t remaining_ = 0;  // negative: no limit
  CharModel model_{CharForm::SingleByte, nullptr};
};
