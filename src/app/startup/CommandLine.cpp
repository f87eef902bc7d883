#include "app/startup/CommandLine.h"

namespace {

uint32_t Find(const uint8_t* text, uint32_t from, uint32_t length, uint8_t byte) {
  while (from < length && text[from] != byte) ++from;
  return from;
}

}  // namespace

uint32_t ArgumentTextOffset(const uint8_t* line, uint32_t length) {
  if (!line || length == 0) return length;
  if (line[0] == '"') {
    uint32_t quote = Find(line, 1, length, '"');
    return quote + 2 <= length ? quote + 2 : length;
  }
  uint32_t space = Find(line, 0, length, ' ');
  return space < length ? space + 1 : length;
}

void SplitArguments(const uint8_t* text, uint32_t length, ArgumentCallback each, void* user) {
  uint32_t at = 0;
  while (text && at < length) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    bool quoted = text[at] == '"';
    uint32_t start = quoted ? at + 1 : at;
    uint32_t end = Find(text, start, length, quoted ? '"' : ' ');
    each(ByteSpan{start, end - start}, user);
    at = quoted && end < length ? end + 1 : end;
  }
}
