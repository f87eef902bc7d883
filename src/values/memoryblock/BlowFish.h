#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"

constexpr size_t kBlowfishPiWordCount = 18 + 4 * 256;
extern const uint32_t kBlowfishPiWords[kBlowfishPiWordCount];

// The keyed tables of the 64-bit block cipher, laid out as the Blowfish
// object's fields after its header: the four S-boxes, then the P-array.
struct BlowfishTables {
  uint32_t s[4][256];
  uint32_t p[18];

  // Keys the tables; the key bytes are used cyclically, so only the first 72 matter.
  void Key(const uint8_t* key, size_t length);
  void Encipher(uint32_t& left, uint32_t& right) const;
  void Decipher(uint32_t& left, uint32_t& right) const;

 private:
  uint32_t Round(uint32_t x) const;
};
static_assert(offsetof(BlowfishTables, s) == 0, "S-boxes first");
static_assert(offsetof(BlowfishTables, p) == 4096, "P-array after the S-boxes");
static_assert(sizeof(BlowfishTables) == 4168, "Blowfish fields");

struct RuntimeObject;
struct StringRecord;
QV_EXPORT void BlowfishInitialize(RuntimeObject* cipher, StringRecord* key);
QV_EXPORT void BlowfishEncipher(RuntimeObject* cipher, uint32_t* left, uint32_t* right);
QV_EXPORT void BlowfishDecipher(RuntimeObject* cipher, uint32_t* left, uint32_t* right);
QV_EXPORT void BlowfishEncipherByBlock(RuntimeObject* cipher, RuntimeObject* data);
QV_EXPORT void BlowfishDecipherByBlock(RuntimeObject* cipher, RuntimeObject* data);
