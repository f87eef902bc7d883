#pragma once
// Folder items and file back-ends hand paths to Windows through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// A String's text as NUL-terminated UTF-16 for one wide Windows call.
class WidePath {
 public:
  explicit WidePath(const MORVstring& path);
  const wchar_t* get() const { return reinterpret_cast<const wchar_t*>(units_.Utf16Ptr()); }
  // Characters, without the terminator.
  uint32_t size() const { return units_.ByteLength() / 2; }

 private:
  MORVstring units_;
};
