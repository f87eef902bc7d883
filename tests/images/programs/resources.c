/* Text resources as compiled code asks for them: 0 when every lookup gives
 * what the manifest holds, else the number of the first that did not. */
#include "qvprogram.h"

QVStringRecord* RuntimeGetTextFileFromResourceManager(int32_t id);
QVStringRecord* RuntimeGetTextFileByNameFromResourceManager(const char* name);
void RuntimeUnlockString(QVStringRecord* record);

static int32_t SameText(QVStringRecord* record, const char* text) {
  uint32_t i = 0;
  if (!record) return 0;
  for (; text[i]; ++i)
    if (i >= record->length || record->buffer[1 + i] != (uint8_t)text[i]) return 0;
  return i == record->length && record->encoding == 0xFFFF;
}

static int32_t Check(QVStringRecord* record, const char* text) {
  int32_t same = SameText(record, text);
  RuntimeUnlockString(record);
  return same;
}

QV_MAIN {
  if (!Check(RuntimeGetTextFileFromResourceManager(128), "first text")) return 1;
  if (!Check(RuntimeGetTextFileByNameFromResourceManager("readme"), "named text")) return 2;
  if (RuntimeGetTextFileFromResourceManager(129)) return 3;   /* empty resource */
  if (RuntimeGetTextFileFromResourceManager(7)) return 4;     /* only a named record has id 7 */
  if (RuntimeGetTextFileByNameFromResourceManager("nothing")) return 5;
  return 0;
}
