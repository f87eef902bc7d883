/*
 * Writes text and line delimiters straight to a stream's back-end, without buffering or converting
 * the text itself. WriteLine passes its text to Write, then asks DelimiterFor for matching bytes
 * to follow it. The Delimiter is a counted string that the setter replaces and the destructor
 * releases; Close drops only the back-end, so the Delimiter outlasts it.
 */
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamRecords.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

TextOutputStreamFields* FieldsOf(RuntimeObject* stream) {
  return StreamFieldsOf<TextOutputStreamFields>(stream);
}

// The Delimiter, or CR LF, in the encoding of the text it follows.
MORVstring DelimiterFor(TextOutputStreamFields* fields, StringRecord* text) {
  MORVstring delimiter(fields->delimiter);
  if (delimiter.IsEmpty()) delimiter = MORVstring("\r\n", kEncodingASCII);
  TextEncodingCode target = text ? RecordEncoding(text) : kEncodingASCII;
  // An undetermined delimiter goes out byte for byte. Otherwise it takes the text's encoding:
  // after little-endian UTF-16 text the default becomes 0D 00 0A 00, since a plain 0D 0A would
  // read as one wrong unit.
  if (delimiter.Encoding() == target || delimiter.Encoding() == kEncodingUndetermined)
    return delimiter;
  return ConvertStringEncoding(target, delimiter);
}

}  // namespace

QV_EXPORT void TextOutputStreamInitializer(RuntimeObject* stream) {
  if (stream) FieldsOf(stream)->savedLastError = 0;
}

QV_EXPORT void TextOutputStreamClose(RuntimeObject* stream) {
  if (stream) CloseStreamMechanism(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT void TextOutputStreamDestructor(RuntimeObject* stream) {
  if (!stream) return;
  TextOutputStreamClose(stream);
  StringRelease(FieldsOf(stream)->delimiter);
  FieldsOf(stream)->delimiter = nullptr;
}

QV_EXPORT void TextOutputStreamWrite(RuntimeObject* stream, StringRecord* text) {
  StreamMechanism* mechanism = MechanismOf(stream);
  if (mechanism && text) mechanism->Write(RecordText(text), RecordLength(text));
}

QV_EXPORT void TextOutputStreamWriteLine(RuntimeObject* stream, StringRecord* text) {
  StreamMechanism* mechanism = MechanismOf(stream);
  // Checked here as well as in Write, because the delimiter goes to the back-end directly.
  if (!mechanism) return;
  TextOutputStreamWrite(stream, text);
  MORVstring delimiter = DelimiterFor(FieldsOf(stream), text);
  mechanism->Write(delimiter.DataPtr(), delimiter.ByteLength());
}

QV_EXPORT StringRecord* TextOutputStreamDelimiterGetter(RuntimeObject* stream) {
  return StringGetter<FieldsAfterHeader, offsetof(TextOutputStreamFields, delimiter)>(stream);
}

QV_EXPORT void TextOutputStreamDelimiterSetter(RuntimeObject* stream, StringRecord* delimiter) {
  if (!stream) return;
  StringRecord* old = FieldsOf(stream)->delimiter;
  // Retained and stored before the old one is released, so setting the same string again keeps it
  // alive.
  FieldsOf(stream)->delimiter = StringRetain(delimiter);
  StringRelease(old);
}

QV_EXPORT void TextOutputStreamFlush(RuntimeObject* stream) {
  // Unlike Write, this puts a nil stream through QV_CHECK_TEXT; a closed one is passed over
  // silently.
  if (!QV_CHECK_TEXT(stream, "obj")) return;
  if (StreamMechanism* mechanism = FieldsOf(stream)->mechanism) mechanism->Flush();
}

QV_EXPORT int32_t TextOutputStreamLastErrorGetter(RuntimeObject* stream) {
  if (!QV_CHECK_TEXT(stream, "obj")) return 0;
  return StreamLastError(FieldsOf(stream)->mechanism, FieldsOf(stream)->savedLastError);
}

QV_EXPORT uint8_t TextOutputStreamGetUseIOExceptions(RuntimeObject* stream) {
  return BooleanGetter<FieldsAfterHeader, kTextOutputUseIOExceptionsOffset>(stream);
}
QV_EXPORT void TextOutputStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kTextOutputUseIOExceptionsOffset>(stream, value);
}
