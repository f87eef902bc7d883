/*
 * Turns back-end bytes into tagged strings and Text: ReadStreamBytes joins bytes read ahead with
 * fresh ones, and TextOfBytes decodes such a result.
 */
#include "files/streams/StreamReads.h"

#include <cstring>

#include "files/backends/MechanismValues.h"
#include "strings/encodings/EncodingObjects.h"
#include "strings/text/TextConversion.h"

MORVstring ReadStreamBytes(StreamMechanism* mechanism, const uint8_t* held, uint32_t heldCount,
                           uint32_t count, TextEncodingCode code, bool* readOk) {
  if (readOk) *readOk = true;
  if (heldCount > count) heldCount = count;
  // With 10 held, 100 asked for and 50 deliverable, the record gets 60 bytes; a Read that brings
  // 30 then cuts its length to 40.
  uint32_t wanted = count > heldCount ? DeliverableBytes(mechanism, count - heldCount) : 0;
  StringRecord* record = StringRecordAlloc(heldCount + wanted);
  if (!record) return MORVstring();
  if (heldCount) std::memcpy(record->Text(), held, heldCount);
  uint32_t got = 0;
  if (wanted) {
    bool ok = mechanism->Read(record->Text() + heldCount, wanted, &got);
    if (readOk) *readOk = ok;
    // A failed Read loses its own bytes only; the held ones are still returned.
    if (!ok || got > wanted) got = 0;
  }
  MORVstring result = MORVstring::Adopt(record);
  if (heldCount + got == 0) return MORVstring();
  StringRecordSetLength(record, heldCount + got);
  record->mEncoding = code;
  return result;
}

Text TextOfBytes(const MORVstring& bytes) {
  return TextFromBytes(bytes.DataPtr(), bytes.ByteLength(), bytes.Encoding());
}

TextEncodingCode EncodingCodeOf(RuntimeObject* encoding) {
  return GetEncodingFromTEObject(encoding);
}
