#include "strings/TextBuffer.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <cstring>

TextBuffer* TextFromUtf16(const uint16_t* units, uint32_t count) {
  if (!units || count == 0) return nullptr;
  TextBuffer* text = static_cast<TextBuffer*>(calloc(1, sizeof(TextBuffer)));
  uint16_t* data = static_cast<uint16_t*>(malloc((size_t(count) + 1) * sizeof(uint16_t)));
  if (!text || !data) {
    free(text);
    free(data);
    return nullptr;
  }
  memcpy(data, units, size_t(count) * sizeof(uint16_t));
  data[count] = 0;
  text->count = 1;
  text->data = data;
  text->length = count;
  return text;
}

TextBuffer* TextRetainGet(TextBuffer* text) {
  if (text) ++text->count;
  return text;
}

void TextRelease(TextBuffer* text) {
  if (!text || --text->count != 0) return;
  free(text->data);
  free(text->auxiliary);
  free(text);
}

int32_t TextCompareNoCase(const TextBuffer* a, const TextBuffer* b) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  UErrorCode status = U_ZERO_ERROR;
  return u_strCaseCompare(reinterpret_cast<const UChar*>(a->data), int32_t(a->length),
                          reinterpret_cast<const UChar*>(b->data), int32_t(b->length),
                          U_FOLD_CASE_DEFAULT, &status);
}
