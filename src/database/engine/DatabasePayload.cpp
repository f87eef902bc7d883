/*
 * Splits a database resource into engine name and data, reading each length before the bytes it
 * measures and stopping at the first failure.
 */
#include "database/engine/DatabasePayload.h"

#include "core/ByteReader.h"

bool ReadDatabasePayload(const uint8_t* bytes, uint32_t size, DatabasePayload* out) {
  if (!bytes || !out) return false;
  ByteReader reader(bytes, size);
  return reader.ReadU32(&out->engineNameLength) &&
         reader.ReadBytes(out->engineNameLength, &out->engineName) &&
         reader.ReadU32(&out->dataLength) && reader.ReadBytes(out->dataLength, &out->data);
}
