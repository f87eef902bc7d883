/*
 * Backs the BinaryStream exports with a StreamMechanism that the stream object owns through its
 * fields. A constructor installs the back-end, the read, write and position calls go through it,
 * and closing or destroying passes it to CloseStreamMechanism with the saved error. The text and
 * Pascal string reads are built on the same counted read. Calls on a stream without a back-end
 * give neutral results such as 0, nil or end of file.
 */
#include <cstring>
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "files/backends/MemoryBlockMechanism.h"
#include "files/backends/StringMemoryMechanism.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamReads.h"
#include "files/streams/StreamRecords.h"
#include "strings/text/TextConversion.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

BinaryStreamFields* FieldsOf(RuntimeObject* stream) {
  return StreamFieldsOf<BinaryStreamFields>(stream);
}

// The back-end of a stream that the export checks for nil.
StreamMechanism* Checked(RuntimeObject* stream) {
  if (!QV_CHECK_TEXT(stream, "stream")) return nullptr;
  // A nil stream is asserted above, but a stream without a back-end yields null silently, so
  // callers have to test the result in both cases.
  return FieldsOf(stream)->mechanism;
}

void Hold(RuntimeObject* stream, StreamMechanism* mechanism) {
  // A failed allocation arrives here as null and is reported before the field is touched, so the
  // former back-end stays in place.
  if (!QV_CHECK_TEXT(mechanism, "obj->mechanism")) return;
  StreamMechanism*& field = FieldsOf(stream)->mechanism;
  delete field;
  field = mechanism;
}

// One Read of up to count bytes; nil when it fails or delivers nothing.
MORVstring CountedRead(RuntimeObject* stream, int32_t count, RuntimeObject* encoding) {
  StreamMechanism* mechanism = Checked(stream);
  // Counts below 1 must stop here: cast to unsigned, -1 would ask for 4294967295 bytes.
  if (!mechanism || count < 1) return MORVstring();
  bool ok = false;
  MORVstring bytes = ReadStreamBytes(mechanism, nullptr, 0, uint32_t(count),
                                     EncodingCodeOf(encoding), &ok);
  return ok ? bytes : MORVstring();
}

}  // namespace

QV_EXPORT void BinaryStreamInitializer(RuntimeObject* stream) {
  if (!stream) return;
  // Has to run before the constructors, because the MemoryBlock one sets littleEndian itself and a
  // later reset would lose that.
  FieldsOf(stream)->littleEndian = false;
  FieldsOf(stream)->savedLastError = 0;
}

QV_EXPORT void BinaryStreamClose(RuntimeObject* stream) {
  if (!Checked(stream)) return;
  // The same pair of fields goes to StreamLastError when a program asks for the last error.
  CloseStreamMechanism(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT void BinaryStreamDestructor(RuntimeObject* stream) {
  // Unlike Close, this ignores a nil stream without an assertion and calls the helper even when
  // the stream has no back-end.
  if (stream) CloseStreamMechanism(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT void BinaryStringStringCtor(RuntimeObject* stream, StringRecord* data) {
  // The nothrow form turns a lack of memory into a null that Hold reports, instead of a C++
  // exception crossing the export.
  if (stream) Hold(stream, new (std::nothrow) StringMemoryMechanism(MORVstring(data)));
}

QV_EXPORT void BinaryStringMemoryBlockCtor(RuntimeObject* stream, RuntimeObject* block) {
  // Tested before the stream, so a nil block raises even when the stream is nil too.
  if (!block) {
    RaiseNilObjectException();
    return;
  }
  if (!stream) return;
  // The byte order is taken once, at construction; changing the block's setting afterwards does
  // not alter the stream's.
  FieldsOf(stream)->littleEndian = MemoryBlockLittleEndianGetter(block);
  Hold(stream, NewMemoryBlockMechanism(block));
}

QV_EXPORT int32_t BinaryStreamLastErrorGetter(RuntimeObject* stream) {
  if (!stream) {
    AssertFailed(__FILE__, __LINE__, "obj", "No binary stream to get last error code on!", "");
    return 0;
  }
  return StreamLastError(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT uint8_t BinaryStreamLittleEndianGetter(RuntimeObject* stream) {
  // The field is reached by offset instead of by member name, so the constant must agree with the
  // layout of BinaryStreamFields. The same holds for the three accessors below.
  return BooleanGetter<FieldsAfterHeader, kBinaryLittleEndianOffset>(stream);
}
QV_EXPORT void BinaryStreamLittleEndianSetter(RuntimeObject* stream, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kBinaryLittleEndianOffset>(stream, value);
}
QV_EXPORT uint8_t BinaryStreamGetUseIOExceptions(RuntimeObject* stream) {
  return BooleanGetter<FieldsAfterHeader, kBinaryUseIOExceptionsOffset>(stream);
}
QV_EXPORT void BinaryStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kBinaryUseIOExceptionsOffset>(stream, value);
}

QV_EXPORT int64_t BinaryStreamGetPosition(RuntimeObject* stream) {
  StreamMechanism* mechanism = Checked(stream);
  return mechanism ? mechanism->Position() : 0;
}

QV_EXPORT void BinaryStreamSetPosition(RuntimeObject* stream, int32_t, int64_t position) {
  // The unnamed integer parameter is ignored; only the position reaches the back-end.
  if (StreamMechanism* mechanism = Checked(stream)) mechanism->SetPosition(position);
}

QV_EXPORT int64_t BinaryStreamGetLength(RuntimeObject* stream) {
  StreamMechanism* mechanism = Checked(stream);
  return mechanism ? mechanism->Length() : 0;
}

QV_EXPORT void BinaryStreamSetLength(RuntimeObject* stream, int32_t, int64_t length) {
  if (StreamMechanism* mechanism = Checked(stream)) mechanism->SetLength(length);
}

QV_EXPORT uint8_t BinaryStreamEOF(RuntimeObject* stream) {
  // A nil stream, or one without a back-end, counts as being at its end, so a loop that reads
  // until EOF still stops.
  if (!QV_CHECK_TEXT(stream, "stream")) return true;
  StreamMechanism* mechanism = FieldsOf(stream)->mechanism;
  return mechanism ? mechanism->IsEOF() : true;
}

QV_EXPORT void BinaryStreamFlush(RuntimeObject* stream) {
  if (StreamMechanism* mechanism = MechanismOf(stream)) mechanism->Flush();
}

QV_EXPORT StringRecord* BinaryStreamRead(RuntimeObject* stream, int32_t count,
                                         RuntimeObject* encoding) {
  return CountedRead(stream, count, encoding).Detach();
}

QV_EXPORT TextBuffer* BinaryStreamReadT(RuntimeObject* stream, int32_t count,
                                        RuntimeObject* encoding) {
  return TextOfBytes(CountedRead(stream, count, encoding)).Detach();
}

// Reads one length byte and then that many bytes of text: 03 41 42 43 gives "ABC". A length of 0
// gives nil, because the counted read refuses counts below 1.
QV_EXPORT StringRecord* BinaryStreamReadPString(RuntimeObject* stream, RuntimeObject* encoding) {
  StreamMechanism* mechanism = Checked(stream);
  uint8_t length = 0;
  uint32_t got = 0;
  // Both tests are needed, as a read can succeed and still deliver no byte.
  if (!mechanism || !mechanism->Read(&length, 1, &got) || got != 1) return nullptr;
  return BinaryStreamRead(stream, length, encoding);
}

QV_EXPORT void BinaryStreamWrite(RuntimeObject* stream, StringRecord* data) {
  StreamMechanism* mechanism = Checked(stream);
  // Nil data writes nothing at all, so the position does not move.
  if (mechanism && data) mechanism->Write(RecordText(data), RecordLength(data));
}

QV_EXPORT void BinaryStreamWritePString(RuntimeObject* stream, StringRecord* data) {
  StreamMechanism* mechanism = Checked(stream);
  if (!mechanism) return;
  // One byte holds at most 255, so a longer text is cut. The same length serves as prefix and as
  // write count, which keeps the two in agreement for the reader.
  uint8_t length = SaturatedLengthByte(RecordLength(data));
  mechanism->Write(&length, 1);
  // An empty text is stored as a single zero byte.
  if (length) mechanism->Write(RecordText(data), length);
}
