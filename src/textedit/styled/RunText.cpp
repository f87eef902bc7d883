/*
 * Counts a run text's characters in its own encoding, capped at INT32_MAX.
 */
#include "textedit/styled/RunText.h"

#include "strings/classic/CharModel.h"

int32_t RunTextChars(const MORVstring& text) {
  if (text.IsEmpty()) return 0;
  size_t n = CharModelOf(text.Encoding(), false).CountChars(text.DataPtr(), text.ByteLength());
  return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}
