#include "textedit/styled/Paragraphs.h"

#include "strings/classic/CharModel.h"

namespace {

enum class CharKind { kOther, kCR, kLF };

// Reads the characters of a text one at a time, in its own encoding.
class LineEndReader {
 public:
  explicit LineEndReader(const MORVstring& text)
      : bytes_(text.DataPtr()), length_(text.ByteLength()), encoding_(text.Encoding()),
        model_(CharModelOf(text.Encoding(), false)) {
    // Bytes short of a whole unit are no character, as Len counts them.
    if (model_.form == CharForm::Utf16) length_ &= ~size_t(1);
    if (model_.form == CharForm::Utf32) length_ &= ~size_t(3);
    // Nor are continuation bytes before the first character.
    if (model_.form == CharForm::Utf8)
      while (offset_ < length_ && (bytes_[offset_] & 0xC0) == 0x80) ++offset_;
  }

  bool AtEnd() const { return offset_ >= length_; }
  // The next character, CR LF read as one CR and LF as CR.
  bool NextIsLineEnd() {
    CharKind kind = Next();
    if (kind == CharKind::kCR && !AtEnd()) {
      size_t mark = offset_;
      if (Next() != CharKind::kLF) offset_ = mark;
    }
    return kind != CharKind::kOther;
  }

 private:
  CharKind Next() {
    size_t next = model_.SkipChars(bytes_, length_, offset_, 1);
    uint32_t code = Code(bytes_ + offset_, next - offset_);
    offset_ = next;
    return code == '\r' ? CharKind::kCR : code == '\n' ? CharKind::kLF : CharKind::kOther;
  }

  // The character's code where it may be a line end; any other value else.
  uint32_t Code(const uint8_t* p, size_t width) const {
    const bool bigEndian = encoding_ == kEncodingUTF16BE || encoding_ == kEncodingUTF32BE;
    switch (model_.form) {
      case CharForm::Utf16:
        if (width != 2) return 0;
        return bigEndian ? uint32_t(p[0]) << 8 | p[1] : uint32_t(p[1]) << 8 | p[0];
      case CharForm::Utf32:
        if (width != 4) return 0;
        return bigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                         : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
      default:
        return width == 1 ? p[0] : 0;
    }
  }

  const uint8_t* bytes_;
  size_t length_;
  TextEncodingCode encoding_;
  CharModel model_;
  size_t offset_ = 0;
};

}  // namespace

// A text without characters (bytes short of one included) has no paragraphs.
int32_t CountParagraphs(const MORVstring& text) {
  LineEndReader reader(text);
  if (reader.AtEnd()) return 0;
  int32_t count = 0;
  bool inLineEnds = false;
  while (!reader.AtEnd()) {
    bool lineEnd = reader.NextIsLineEnd();
    if (lineEnd && !inLineEnds) ++count;
    inLineEnds = lineEnd;
  }
  return count + (inLineEnds ? 0 : 1);
}

bool FindParagraph(const MORVstring& text, int32_t index, ParagraphSpan* paragraph) {
  LineEndReader reader(text);
  if (reader.AtEnd()) return false;
  int64_t position = 0, start = 0, lastLineEnd = 0, runsSeen = 0;
  bool inLineEnds = false;
  while (!reader.AtEnd()) {
    const int64_t p = position++;
    if (reader.NextIsLineEnd()) {
      lastLineEnd = p;
      if (!inLineEnds && ++runsSeen == int64_t(index) + 1) break;
      inLineEnds = true;
    } else {
      if (inLineEnds) start = p;
      inLineEnds = false;
    }
  }
  const int64_t end = start < lastLineEnd ? lastLineEnd : position;
  paragraph->start = static_cast<int32_t>(start);
  paragraph->end = static_cast<int32_t>(end);
  return true;
}
