/*
 * Connects the runtime's cipher and data objects to the tables kept in the cipher object's own
 * fields. BlowfishInitialize has to key those tables before the other calls give meaningful
 * results. The single-block calls change two words in place, while the ByBlock pair share one loop
 * and differ in the member function they pass to it.
 */
#include "values/memoryblock/BlowFish.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"

namespace {

constexpr int32_t kBlockBytes = 8;

const BlowfishTables* TablesOf(RuntimeObject* cipher) {
  if (!cipher) RaiseNilObjectException();
  return cipher ? NativeFieldsOf<BlowfishTables>(cipher) : nullptr;
}

using BlockOperation = void (BlowfishTables::*)(uint32_t&, uint32_t&) const;

// Every 8-byte block in place, each on its own, read and written as two
// 32-bit values in the data block's own byte order.
void EachBlock(RuntimeObject* cipher, RuntimeObject* data, BlockOperation operation,
               const char* sizeMessage) {
  const BlowfishTables* tables = TablesOf(cipher);
  // A nil cipher has raised by now; nil data or a block without storage is passed over silently.
  if (!tables || !data || !MemoryBlockFieldsOf(data)->data) return;
  int32_t size = MemoryBlockFieldsOf(data)->size;
  // Tested before the first block is touched, so 12 bytes are refused whole instead of being left
  // half converted. Foreign memory has size 0 and passes, but the loop then does nothing.
  if (size % kBlockBytes != 0)
    return RaiseExceptionNamed("UnsupportedFormatException", 0, sizeMessage);
  for (int32_t offset = 0; offset < size; offset += kBlockBytes) {
    uint32_t left = memoryGetUInt32(data, offset), right = memoryGetUInt32(data, offset + 4);
    (tables->*operation)(left, right);
    memorySetUInt32(data, offset, left);
    memorySetUInt32(data, offset + 4, right);
  }
}

}  // namespace

void BlowfishInitialize(RuntimeObject* cipher, StringRecord* key) {
  // An empty key is reported and the tables stay as they were.
  if (RecordIsEmpty(key)) {
    AssertFailed(__FILE__, __LINE__, "initStr", "Cannot initialize blowfish with an empty string",
                 "");
    return;
  }
  if (!cipher) return RaiseNilObjectException();
  const uint8_t* bytes = RecordText(key);
  // The key ends at its first zero byte, even when the record is longer: "ab", a zero and "cd"
  // give a length of 2.
  size_t length = strnlen(reinterpret_cast<const char*>(bytes), RecordLength(key));
  NativeFieldsOf<BlowfishTables>(cipher)->Key(bytes, length);
}

void BlowfishEncipher(RuntimeObject* cipher, uint32_t* left, uint32_t* right) {
  if (const BlowfishTables* tables = TablesOf(cipher)) tables->Encipher(*left, *right);
}

void BlowfishDecipher(RuntimeObject* cipher, uint32_t* left, uint32_t* right) {
  if (const BlowfishTables* tables = TablesOf(cipher)) tables->Decipher(*left, *right);
}

void BlowfishEncipherByBlock(RuntimeObject* cipher, RuntimeObject* data) {
  EachBlock(cipher, data, &BlowfishTables::Encipher,
            "The data being encrypted must be in multiples of 8 bytes");
}

void BlowfishDecipherByBlock(RuntimeObject* cipher, RuntimeObject* data) {
  EachBlock(cipher, data, &BlowfishTables::Decipher,
            "The data being decrypted must be in multiples of 8 bytes");
}
