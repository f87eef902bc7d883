#pragma once
#include <cstdint>

// The program image's symbol table: a count, {code offset, name offset} pairs
// in ascending code order, then zero-terminated names. The section comes from
// outside, so it is checked once before any lookup trusts it.
class SymbolSection {
 public:
  // False (and an assertion report) when the table does not fit its section,
  // a name lies outside it or the entries are not in ascending order; the
  // section is then treated as absent.
  bool Parse(const uint8_t* data, uint32_t length);

  uint32_t Count() const { return count_; }
  uint32_t OffsetAt(uint32_t index) const;
  const char* NameAt(uint32_t index) const;

  // Index of the last entry whose code offset is not greater than `offset`,
  // or -1 when every entry lies beyond it.
  int32_t IndexFor(uint32_t offset) const;

 private:
  const uint8_t* entries_ = nullptr;
  const char* names_ = nullptr;
  uint32_t count_ = 0;
};
