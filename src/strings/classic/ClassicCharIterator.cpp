#include "strings/classic/ClassicCharIterator.h"

#include "strings/encodings/UnicodeForms.h"
#include "strings/encodings/Utf8.h"

void ClassicCharIterator::Init(const StringRecord* s, int32_t start, int32_t count) {
  record_ = RecordIsEmpty(s) ? nullptr : s;
  offset_ = 0;
  remaining_ = record_ ? (count < 0 ? -1 : count) : 0;
  if (!record_) return;
  model_ = CharModelOf(s->mEncoding, false);
  if (start > 1) offset_ = model_.SkipChars(s->Text(), s->length, 0, int64_t(start) - 1);
  if (offset_ >= s->length) remaining_ = 0;
}

uint32_t ClassicCharIterator::Decode() {
  const uint8_t* text = record_->Text();
  size_t length = record_->length, left = length - offset_;
  uint32_t code = 0;
  switch (model_.form) {
    case CharForm::Utf8: {
      const uint8_t* p = text + offset_;
      code = Utf8DecodeNext(p, text + length);
      offset_ = static_cast<size_t>(p - text);
      return code;
    }
    case CharForm::Utf16: code = ReadUnit16(text + offset_, left); break;
    case CharForm::Utf32: code = ReadUnit32(text + offset_, left); break;
    case CharForm::DoubleByte:
      if (model_.leadTable[text[offset_]] && left >= 2)
        code = text[offset_] * 256u + text[offset_ + 1];
      else
        code = text[offset_];
      break;
    default: code = text[offset_]; break;
  }
  offset_ = model_.SkipChars(text, length, offset_, 1);
  return code;
}

uint32_t ClassicCharIterator::Next() {
  if (remaining_ == 0) return 0;
  if (remaining_ > 0) --remaining_;
  uint32_t code = Decode();
  if (offset_ >= record_->length) remaining_ = 0;
  return code;
}

uint32_t ClassicCharIterator::Peek() {
  size_t offset = offset_;
  int64_t remaining = remaining_;
  uint32_t code = Next();
  offset_ = offset;
  remaining_ = remaining;
  return code;
}
