#include "textedit/styled/RunText.h"

#include "strings/classic/CharModel.h"

int32_t RunTextChars(const MORVstring& text) {
  if (text.IsEmpty()) return 0;
  size_t n = CharModelOf(text.Encoding(), false).CountChars(text.DataPtr(), text.ByteLength());
  return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

MORVstring RunTextSlice(const MORVstring& text, int64_t from, int64_t to) {
  if (text.IsEmpty() || to <= from || to <= 0) return MORVstring();
  CharModel model = CharModelOf(text.Encoding(), false);
  if (from < 0) from = 0;
  const uint8_t* bytes = text.DataPtr();
  size_t first = model.SkipChars(bytes, text.ByteLength(), 0, from);
  size_t last = model.SkipChars(bytes, text.ByteLength(), first, to - from);
  if (first == 0 && last >= text.ByteLength()) return text;
  if (last <= first) return MORVstring();
  return MORVstring::FromBytes(bytes + first, static_cast<uint32_t>(last - first), text.Encoding());
}
