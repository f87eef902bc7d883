/*
 * Hands out lines, byte counts or the whole rest of a text stream, reading ahead through the block
 * in its fields. NextLine and NextBytes do the reading for the exported functions, which wrap the
 * result as a String or as Text. Block and back-end form one state: bytes between the block's
 * position and fill have left the back-end but not yet reached the caller. End, position and
 * remaining count must therefore take both into account, and Close or a new position empties the
 * block.
 */
#include <climits>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamReads.h"
#include "files/streams/StreamRecords.h"
#include "strings/encodings/EncodingObjects.h"
#include "strings/text/TextConversion.h"

namespace {

// Makes no nil check: callers rule nil out first, and the object must be a text input stream.
TextInputStreamFields* FieldsOf(RuntimeObject* stream) {
  return StreamFieldsOf<TextInputStreamFields>(stream);
}

// The encoding argument's code, else the stream's Encoding's.
TextEncodingCode CodeFor(TextInputStreamFields* fields, RuntimeObject* encoding) {
  return EncodingCodeOf(encoding ? encoding : fields->encoding);
}

MORVstring NextLine(RuntimeObject* stream, RuntimeObject* encoding) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  if (!fields || !fields->mechanism) return MORVstring();
  TextEncodingCode code = CodeFor(fields, encoding);
  LineUnit unit = LineUnitFor(code);
  const uint8_t* bytes = nullptr;
  uint32_t length = 0;
  // The quick way, for a line that lies whole in the block. If it does not, nothing was taken, and
  // ReadTextLine starts from the same position and gathers the pieces across refills.
  if (TakeLineInBlock(fields->block, unit, &bytes, &length)) return MORVstring::FromBytes(bytes, length, code);
  GrowableBytes line;
  ReadTextLine(fields->block, fields->mechanism, unit, line);
  return MORVstring::FromBytes(line.Data(), uint32_t(line.Length()), code);
}

// Up to count bytes: the buffered ones first, then straight from the back-end.
MORVstring NextBytes(RuntimeObject* stream, int32_t count, RuntimeObject* encoding) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  if (!fields || !fields->mechanism || count <= 0) return MORVstring();
  TextInputBlock& block = fields->block;
  const uint8_t* held = block.bytes + block.position;
  uint32_t heldCount = uint32_t(block.Buffered());
  // Enough is buffered, so the back-end is left alone: with 900 held, a count of 100 moves the
  // position by 100 and leaves 800.
  if (uint32_t(count) <= heldCount) {
    block.position += count;
    return MORVstring::FromBytes(held, uint32_t(count), CodeFor(fields, encoding));
  }
  MORVstring bytes = ReadStreamBytes(fields->mechanism, held, heldCount, uint32_t(count),
                                     CodeFor(fields, encoding), nullptr);
  // Reached only when count exceeds the buffered bytes, so the request covers all of them.
  block.position = block.fill = 0;
  return bytes;
}

// Every byte still to come: the back-end's rest and the buffered ones.
int32_t RemainingCount(RuntimeObject* stream) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  if (!fields || !fields->mechanism) return 0;
  // With a length of 5000, the back-end at 1024 and 900 bytes buffered, 3976 + 900 = 4876 remain.
  // A position past the end counts as no rest, and the cap makes the sum fit the int32_t count
  // that the reads take.
  int64_t rest = fields->mechanism->Length() - fields->mechanism->Position();
  int64_t count = (rest > 0 ? rest : 0) + fields->block.Buffered();
  return count > INT_MAX ? INT_MAX : int32_t(count);
}

}  // namespace

QV_EXPORT void TextInputStreamInitializer(RuntimeObject* stream) {
  if (!stream) return;
  FieldsOf(stream)->encoding = GetEncodingObjectFromCode(kEncodingUTF8);
  FieldsOf(stream)->savedLastError = 0;
}

QV_EXPORT void TextInputStreamClose(RuntimeObject* stream) {
  if (!stream) return;
  TextInputStreamFields* fields = FieldsOf(stream);
  CloseStreamMechanism(fields->mechanism, fields->savedLastError);
  fields->block.position = fields->block.fill = 0;
}

// The Encoding is released with the stream, so it is not kept alive for good.
QV_EXPORT void TextInputStreamDestructor(RuntimeObject* stream) {
  if (!stream) return;
  TextInputStreamClose(stream);
  RuntimeUnlockObject(FieldsOf(stream)->encoding);
  // Cleared so that no second release can follow.
  FieldsOf(stream)->encoding = nullptr;
}

QV_EXPORT StringRecord* TextInputStreamReadLine(RuntimeObject* stream, RuntimeObject* encoding) {
  return NextLine(stream, encoding).Detach();
}

QV_EXPORT TextBuffer* TextInputStreamReadLineT(RuntimeObject* stream, RuntimeObject* encoding) {
  return TextOfBytes(NextLine(stream, encoding)).Detach();
}

QV_EXPORT StringRecord* TextInputStreamRead(RuntimeObject* stream, int32_t count,
                                            RuntimeObject* encoding) {
  return NextBytes(stream, count, encoding).Detach();
}

QV_EXPORT TextBuffer* TextInputStreamReadT(RuntimeObject* stream, int32_t count,
                                           RuntimeObject* encoding) {
  return TextOfBytes(NextBytes(stream, count, encoding)).Detach();
}

QV_EXPORT StringRecord* TextInputStreamReadAll(RuntimeObject* stream, RuntimeObject* encoding) {
  // For a nil, closed or used-up stream the count is 0, which gives nil.
  return TextInputStreamRead(stream, RemainingCount(stream), encoding);
}

QV_EXPORT TextBuffer* TextInputStreamReadAllT(RuntimeObject* stream, RuntimeObject* encoding) {
  return TextInputStreamReadT(stream, RemainingCount(stream), encoding);
}

QV_EXPORT uint8_t TextInputStreamEOF(RuntimeObject* stream) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  // The back-end can be at its end while the block still holds unread bytes.
  if (!fields || !fields->mechanism || fields->block.Buffered() > 0) return false;
  return fields->mechanism->IsEOF();
}

QV_EXPORT int64_t TextInputStreamGetPosition(RuntimeObject* stream) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  if (!fields || !fields->mechanism) return 0;
  // The back-end runs ahead of the caller: when it is at 1024 with 1000 bytes buffered, the caller
  // is at 24.
  return fields->mechanism->Position() - fields->block.Buffered();
}

QV_EXPORT void TextInputStreamSetPosition(RuntimeObject* stream, int32_t, int64_t position) {
  TextInputStreamFields* fields = stream ? FieldsOf(stream) : nullptr;
  if (!fields || !fields->mechanism) return;
  fields->mechanism->SetPosition(position);
  // Emptied before the refill, which would otherwise keep the old bytes in front of the new ones.
  fields->block.position = fields->block.fill = 0;
  RefillTextBlock(fields->block, fields->mechanism);
}

QV_EXPORT RuntimeObject* TextInputStreamEncodingGetter(RuntimeObject* stream) {
  return ObjectGetter<FieldsAfterHeader, offsetof(TextInputStreamFields, encoding)>(stream);
}

QV_EXPORT void TextInputStreamEncodingSetter(RuntimeObject* stream, RuntimeObject* encoding) {
  if (!stream) return;
  // Locked before the old one is unlocked, so setting the same object again cannot drop its last
  // reference in between.
  RuntimeLockObject(encoding);
  RuntimeUnlockObject(FieldsOf(stream)->encoding);
  FieldsOf(stream)->encoding = encoding;
}

QV_EXPORT int32_t TextInputStreamLastErrorGetter(RuntimeObject* stream) {
  if (!QV_CHECK_TEXT(stream, "obj")) return 0;
  return StreamLastError(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT uint8_t TextInputStreamGetUseIOExceptions(RuntimeObject* stream) {
  return BooleanGetter<FieldsAfterHeader, kTextInputUseIOExceptionsOffset>(stream);
}
QV_EXPORT void TextInputStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kTextInputUseIOExceptionsOffset>(stream, value);
}
