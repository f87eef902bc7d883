/*
 * Checks how a movie's bytes choose a file extension, how the movie is written to a temporary file
 * under a free name, and how listed files and folders are removed by the shutdown hooks. Real
 * files in the user's temporary folder are used, through the helpers TempPath, Write and Contents.
 * The name draw is replaced by a fixed table so that a collision is certain.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/resources/MovieTempFile.h"
#include "core/resources/TempFileList.h"

namespace {

struct ExtensionCase {
  std::string data;
  const wchar_t* extension;
};

TEST(MovieTempFile, ExtensionFollowsTheData) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal would end after "RIFF\x10". The form type
  // occupies bytes 8 to 11, so the third case, ten bytes long, ends before it is complete and
  // falls back to .mov, as do the two-byte and empty inputs.
  for (const ExtensionCase& c : {ExtensionCase{"RIFF\x10\0\0\0AVI LIST"s, L".avi"},
                                 ExtensionCase{"RIFF\x10\0\0\0WAVEfmt "s, L".mov"},
                                 ExtensionCase{"RIFF\x10\0\0\0AV"s, L".mov"},
                                 ExtensionCase{"\x30\x26\xB2\x75\x8E\x66"s, L".wmv"},
                                 ExtensionCase{"\x30\x26"s, L".mov"},
                                 ExtensionCase{"", L".mov"}}) {
    EXPECT_STREQ(MovieFileExtension(reinterpret_cast<const uint8_t*>(c.data.data()),
                                    static_cast<uint32_t>(c.data.size())),
                 c.extension)
        << c.data;
  }
}

std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // GetTempPathW ends the folder with a backslash, so the name follows directly.
  return std::wstring(folder) + name;
}

std::string Contents(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
  // string.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[64] = {};
  DWORD got = 0;
  ReadFile(file, buffer, sizeof buffer, &got, nullptr);
  CloseHandle(file);
  return std::string(buffer, got);
}

void Write(const std::wstring& path, const std::string& text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// The first two draws hit the occupied 31001 and the third gives 31002, so the writer has to go on
// after more than one failure.
int gDraws[] = {31001, 31001, 31002};
int gDrawn;
int DrawFromTable() { return gDraws[gDrawn++ % 3]; }

// Another program's file of the drawn name is neither overwritten nor
// deleted at exit; the movie goes to the next free name and is deleted.
TEST(MovieTempFile, IsCreatedOnlyUnderAFreeNameAndDeletedAtShutdown) {
  std::wstring theirs = TempPath(L"31001.mov"), ours = TempPath(L"31002.mov");
  // A file left by an earlier run would occupy the only other name the table can give.
  DeleteFileW(ours.c_str());
  Write(theirs, "another program's file");
  gDrawn = 0;
  wchar_t path[MAX_PATH * 2];
  const std::string movie = "movie bytes";
  ASSERT_TRUE(WriteMovieTempFile(reinterpret_cast<const uint8_t*>(movie.data()),
                                 static_cast<uint32_t>(movie.size()), path, MAX_PATH * 2, DrawFromTable));
  EXPECT_EQ(std::wstring(path), ours);
  EXPECT_EQ(Contents(ours), movie);
  RunShutdownHooks();
  EXPECT_EQ(Contents(ours), "<missing>");
  EXPECT_EQ(Contents(theirs), "another program's file");
  DeleteFileW(theirs.c_str());
}

TEST(TempFileList, EmptiesAFolderDepthFirstThenRemovesIt) {
  std::wstring root = TempPath(L"qvt_tempfolder");
  CreateDirectoryW(root.c_str(), nullptr);
  CreateDirectoryW((root + L"\\inner").c_str(), nullptr);
  Write(root + L"\\a.txt", "a");
  Write(root + L"\\inner\\b.txt", "b");
  // Just the root is listed. Windows removes a folder only when it is empty, so inner\b.txt, inner
  // and a.txt have to go before it.
  ASSERT_TRUE(TempFileListAdd(root.c_str()));
  RunShutdownHooks();
  EXPECT_EQ(GetFileAttributesW(root.c_str()), INVALID_FILE_ATTRIBUTES);
  // The list was destroyed with the shutdown objects; a new one is made on demand.
  Write(root + L".txt", "later");
  ASSERT_TRUE(TempFileListAdd((root + L".txt").c_str()));
  RunShutdownHooks();
  EXPECT_EQ(Contents(root + L".txt"), "<missing>");
}

}  // namespace
