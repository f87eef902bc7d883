#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "dll/ExportedNames.h"
#include "support/Framework.h"

namespace {

bool IsUndecorated(const std::string& name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

TEST(Dll, LoadsAndAnswersThroughAnUndecoratedExport) {
  ASSERT_NE(Framework::Module(), nullptr) << GetLastError();
  auto rgb = Framework::Export<uint32_t (*)(int32_t, int32_t, int32_t)>("RuntimeRGB");
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb(300, -5, 128), 0x00FF0080u);
}

TEST(Dll, ExportsOnlyUndecoratedNames) {
  ASSERT_NE(Framework::Module(), nullptr);
  std::vector<std::string> names = ExportedNames(Framework::Module());
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(IsUndecorated(name)) << name;
}

TEST(Dll, CarriesAVersionResource) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(Framework::Module(), path, MAX_PATH);
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1);
}

// The list header's resize cursors, loaded as the library loads them.
TEST(Dll, CarriesTheHeaderResizeCursors) {
  ASSERT_NE(Framework::Module(), nullptr);
  for (int id : {6601, 6602, 6603}) {
    HANDLE cursor = LoadImageA(Framework::Module(), MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE);
    EXPECT_NE(cursor, nullptr) << id;
    if (cursor) DestroyCursor(static_cast<HCURSOR>(cursor));
  }
}

// Whether code starts by realigning the stack through a copied return
// address: an optional register push, lea r,[esp+n], and esp,-m (then the
// copy is pushed). Such a function returns through the original slot, while
// the exception dispatcher rewrites the copy beside the saved frame pointer,
// so a raise under an export made that way would never reach compiled code's
// handler.
bool RealignsThroughACopiedReturnAddress(const uint8_t* code) {
  if (code[0] >= 0x50 && code[0] <= 0x57) ++code;
  bool leaOfArguments = code[0] == 0x8D && (code[1] & 0xC7) == 0x44 && code[2] == 0x24;
  return leaOfArguments && code[4] == 0x83 && code[5] == 0xE4;
}

TEST(Dll, NoExportRealignsItsStackThroughACopiedReturnAddress) {
  ASSERT_NE(Framework::Module(), nullptr);
  for (const std::string& name : ExportedNames(Framework::Module())) {
    auto code = reinterpret_cast<const uint8_t*>(GetProcAddress(Framework::Module(), name.c_str()));
    EXPECT_FALSE(code && RealignsThroughACopiedReturnAddress(code)) << name;
  }
}

}  // namespace
