/*
 * Converts between std::string and MORVstring and builds owned Win32 implementations, so that
 * tests can compare plain UTF-8 bytes.
 */
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "files/items/FolderItemImpWin32.h"
#include "files/items/Shortcuts.h"
#include "support/Framework.h"
#include "support/TestFolder.h"

using Imp = std::unique_ptr<FolderItemImp>;

/* The length comes from the std::string, so zero bytes inside the text are kept. */
inline MORVstring U8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), uint32_t(text.size()), kEncodingUTF8);
}
inline std::string Text(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}
inline Imp ItemAt(const std::string& path, bool makeAbsolute = false, bool* invalid = nullptr) {
  return Imp(FolderItemImpWin32::Make(U8(path), makeAbsolute, false, invalid));
}
/* Has no trailing backslash; callers add it. */
inline std::string ExecutableFolderUtf8() { return Utf8Of(ExecutableFolder()); }
