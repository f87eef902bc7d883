/*
 * Builds lead-byte and case tables for an encoding on first request and keeps them in a linked
 * list. CodePageTables searches that list, and on a miss finds the code page and has Build add an
 * entry; DoubleByteLeadTable narrows the result to double-byte encodings.
 */
#include "strings/encodings/CodePageTables.h"

#include <windows.h>

#include <new>

#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/TextEncodingTable.h"

namespace {

struct CachedTables {
  TextEncodingCode encoding;
  CachedTables* next;
  CodePageTableSet tables;
};

// Made on first use of each encoding and kept for the life of the process.
CachedTables* gCachedTables = nullptr;

// Passes each byte value through the system mapping as a one-character buffer, which the call
// changes in place.
void FillCaseTable(uint8_t* table, DWORD (WINAPI* map)(LPSTR, DWORD)) {
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    map(&c, 1);
    table[b] = static_cast<uint8_t>(c);
  }
}

CachedTables* Build(TextEncodingCode encoding, uint32_t codePage) {
  auto* entry = new (std::nothrow) CachedTables{};
  if (!entry) return nullptr;
  entry->encoding = encoding;
  CodePageTableSet& t = entry->tables;
  for (int b = 0; b < 256; ++b) {
    t.leadByte[b] = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(b)) ? 1 : 0;
    // Starts false because the entry is value-initialised, and stays true once one lead byte is
    // found.
    t.doubleByte = t.doubleByte || t.leadByte[b];
  }
  // The case tables follow the system's ANSI code page, as the platform's
  // byte case mapping does.
  if (!t.doubleByte) {
    // For a double-byte code page both case tables stay all zero, so check doubleByte before
    // mapping through them.
    FillCaseTable(t.upper, CharUpperBuffA);
    FillCaseTable(t.lower, CharLowerBuffA);
  }
  entry->next = gCachedTables;
  gCachedTables = entry;
  return entry;
}

}  // namespace

const CodePageTableSet* CodePageTables(TextEncodingCode encoding) {
  // Resolved before the search, so undetermined shares the system encoding's entry instead of
  // getting its own.
  if (encoding == kEncodingUndetermined) encoding = SystemTextEncoding();
  for (CachedTables* entry = gCachedTables; entry; entry = entry->next)
    if (entry->encoding == encoding) return &entry->tables;
  uint32_t codePage = 0;
  if (!EncodingToCodePage(codePage, encoding, 0, 0)) return nullptr;
  CachedTables* entry = Build(encoding, codePage);
  return entry ? &entry->tables : nullptr;
}

const uint8_t* DoubleByteLeadTable(TextEncodingCode encoding) {
  const CodePageTableSet* tables = CodePageTables(encoding);
  return tables && tables->doubleByte ? tables->leadByte : nullptr;
}
