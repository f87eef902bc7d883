/*
 * ReadLine fills ahead_ in chunks and hands out lines from it, so the file's own position runs
 * ahead of the logical one, which is aheadStart_ + consumed_. Read, ReadAll and Handle go through
 * Rewind before they use file_, and IsAtEnd does so once no unread byte is left. An empty ahead_
 * means that file_ itself stands at the logical position. units_ is derived from encoding_, so
 * both change together in SetEncoding.
 */
#include "pelm/io/text/TextInputStreamImp.h"

#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/text/TextEncodingObject.h"

namespace {

constexpr size_t kReadAhead = 64 * 1024;

// The encoding's implementation; a nil result when the object holds none.
template <typename T, typename Call>
ErrorOr<T> WithEncoding(RuntimeObject* encoding, Call call) {
  TextEncodingImp* imp = encoding ? TextEncodingImpOf(encoding) : nullptr;
  if (!imp) return NilObjectResult<T>();
  return call(*imp);
}

uint32_t EncodedSize(TextEncodingImp& encoding, const char* utf8) {
  ByteBlock bytes;
  ErrorOr<bool> converted = encoding.ConvertTextToData(Text::FromUtf8(utf8), false, bytes);
  return converted.Valid() ? bytes.Size() : 0;
}

}  // namespace

// One CR more lengthens the bytes by one code unit, whatever a byte-order
// mark in front; the unit's first byte tells the order.
LineUnits LineUnitsOf(TextEncodingImp* encoding) {
  LineUnits units;
  if (!encoding) return units;
  ByteBlock twice;
  uint32_t once = EncodedSize(*encoding, "\r");
  ErrorOr<bool> converted = encoding->ConvertTextToData(Text::FromUtf8("\r\r"), false, twice);
  if (!converted.Valid() || twice.Size() <= once) return units;
  // UTF-16 with a mark gives 4 bytes for one CR and 6 for two: the width is 2, and the byte at
  // offset 4 is 13 only in little-endian order.
  uint32_t width = twice.Size() - once;
  if (width != 2 && width != 4) return units;
  units.width = width;
  units.littleEndian = twice.Bytes()[twice.Size() - width] == 13;
  return units;
}

// Bytes already read ahead stay: the next line is cut and decoded by the new encoding from the
// logical position on.
void TextInputStreamImp::SetEncoding(RuntimeObject* encoding) {
  encoding_ = ObjectRef(encoding);
  units_ = LineUnitsOf(encoding ? TextEncodingImpOf(encoding) : nullptr);
}

ErrorOr<bool> TextInputStreamImp::Open(const Text& path, RuntimeObject* encoding) {
  Close();
  SetEncoding(encoding);
  return file_.Open(path, 0);
}

ErrorOr<bool> TextInputStreamImp::FromHandle(uint32_t handle, int32_t type, RuntimeObject* encoding) {
  SetEncoding(encoding);
  return file_.FromHandle(handle, type);
}

void TextInputStreamImp::Rewind() {
  // The seek comes first, as Buffered() and consumed_ are lost below. With aheadStart_ 100 and 30
  // bytes consumed the file goes back to 130.
  if (Buffered()) file_.SetPosition(aheadStart_ + int64_t(consumed_));
  ahead_.Clear();
  consumed_ = 0;
  aheadAtEnd_ = false;
}

ErrorOr<bool> TextInputStreamImp::Close() {
  ahead_.Clear();
  consumed_ = 0;
  return file_.Close();
}

bool TextInputStreamImp::IsAtEnd() {
  if (Buffered() && consumed_ < ahead_.Length()) return false;
  Rewind();
  return file_.IsAtEnd();
}

ErrorOr<int64_t> TextInputStreamImp::Position() {
  if (Buffered()) return ErrorOrFromValue(aheadStart_ + int64_t(consumed_));
  return file_.Position();
}

ErrorOr<bool> TextInputStreamImp::SetPosition(int64_t position) {
  ahead_.Clear();
  consumed_ = 0;
  aheadAtEnd_ = false;
  return file_.SetPosition(position);
}

ErrorOr<uint32_t> TextInputStreamImp::Handle(int32_t type) {
  Rewind();
  return file_.Handle(type);
}

ErrorOr<Text> TextInputStreamImp::Read(int64_t count) {
  Rewind();
  return WithEncoding<Text>(encoding_.Get(), [&](TextEncodingImp& encoding) {
    return file_.ReadText(int32_t(count), encoding);
  });
}

ErrorOr<Text> TextInputStreamImp::ReadAll() {
  Rewind();
  // Measured after Rewind, else the bytes read ahead would be missing from the count.
  ErrorOr<int64_t> length = file_.Length();
  if (!length.Valid()) return ErrorOrPassError<Text>(length);
  ErrorOr<int64_t> position = file_.Position();
  if (!position.Valid()) return ErrorOrPassError<Text>(position);
  return Read(length.ValueRef() - position.ValueRef());
}

TextInputStreamImp::More TextInputStreamImp::ReadMore() {
  // Bytes already given out are dropped only once they exceed one chunk. aheadStart_ grows by as
  // much as consumed_ falls, so the logical position stays the same.
  if (consumed_ > kReadAhead) {
    ahead_.DropFront(consumed_);
    aheadStart_ += int64_t(consumed_);
    consumed_ = 0;
  }
  size_t had = ahead_.Length();
  uint8_t* room = ahead_.Extend(kReadAhead);
  if (!room) return More::kOutOfMemory;
  size_t got = file_.ReadAhead(room, kReadAhead);
  ahead_.Truncate(had + got);
  return got > 0 ? More::kRead : More::kAtEnd;
}

ErrorOr<Text> TextInputStreamImp::LineTooLong() {
  // Rewind first: it needs the buffer's state to find the start of the line.
  Rewind();
  ahead_.Reset();
  return ErrorOrOutOfMemory<Text>("The line is longer than memory can hold");
}

ErrorOr<Text> TextInputStreamImp::ReadLine() {
  if (!Buffered()) {
    ErrorOr<int64_t> start = file_.Position();
    if (!start.Valid()) return ErrorOrPassError<Text>(start);
    aheadStart_ = start.ValueRef();
    consumed_ = 0;
    aheadAtEnd_ = false;
  }
  return WithEncoding<Text>(encoding_.Get(), [&](TextEncodingImp& encoding) {
    size_t scanned = 0;
    LineEnd end;
    for (;;) {
      end = FindLineEnd(ahead_.Data() + consumed_, ahead_.Length() - consumed_, scanned, units_,
                        aheadAtEnd_);
      if (end.found) break;
      // Relative to consumed_, so it still holds after ReadMore drops the front.
      scanned = end.scanned;
      More more = ReadMore();
      if (more == More::kOutOfMemory) return LineTooLong();
      // The next pass then ends the loop, since FindLineEnd finds a line whenever atEnd is true.
      if (more == More::kAtEnd) aheadAtEnd_ = true;
    }
    const uint8_t* line = ahead_.Data() + consumed_;
    // Moved on before decoding, so a line that fails to decode is not read again.
    consumed_ += end.lineBytes + end.terminatorBytes;
    if (end.lineBytes == 0) return ErrorOrFromValue(Text());
    return encoding.ConvertDataToText(line, int32_t(end.lineBytes), true);
  });
}
