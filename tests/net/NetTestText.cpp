/*
 * Copies a record's bytes before releasing it, and makes ASCII strings from literals.
 */
#include "net/NetTestText.h"

std::string Text(StringRecord* record) {
  std::string text(reinterpret_cast<const char*>(RecordText(record)), RecordLength(record));
  StringRelease(record);
  return text;
}

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }
