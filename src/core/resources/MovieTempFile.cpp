/*
 * Writes a resource's bytes to a newly created, randomly numbered file in the temporary folder and
 * puts its path on the temporary file list. The caller's path buffer is filled while names are
 * tried, then serves for registration or removal.
 */
#include "core/resources/MovieTempFile.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>

#include "core/resources/TempFileList.h"

namespace {

// Names drawn before giving up when every one is taken.
constexpr int kNameAttempts = 64;

HANDLE CreateNewFile(const wchar_t* prefix, const wchar_t* extension, wchar_t* path, size_t capacity,
                     int (*draw)()) {
  wchar_t folder[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH, folder);
  if (length == 0 || length > MAX_PATH) return INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    int written = std::swprintf(path, capacity, L"%ls%ls%d%ls", folder, prefix, draw(), extension);
    if (written < 0) return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    // Only a taken name leads to another draw; a different error ends the search at once with the
    // invalid handle.
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

int DrawTempFileNumber() {
  static bool seeded = false;
  if (!seeded) {
    // Seeding once keeps calls within the same tick from restarting the sequence and repeating a
    // number.
    std::srand(GetTickCount());
    seeded = true;
  }
  return std::rand();
}

bool WriteMovieTempFile(const uint8_t* data, uint32_t size, wchar_t* path, size_t capacity,
                        int (*draw)()) {
  return WriteTempFile(data, size, L"", MovieFileExtension(data, size), path, capacity, draw);
}

bool WriteTempFile(const uint8_t* data, uint32_t size, const wchar_t* prefix, const wchar_t* extension,
                   wchar_t* path, size_t capacity, int (*draw)()) {
  HANDLE file = CreateNewFile(prefix, extension, path, capacity, draw);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool complete = WriteFile(file, data, size, &written, nullptr) && written == size;
  // The file was opened without sharing, so it must be closed before DeleteFileW can remove it or
  // a player can open it.
  CloseHandle(file);
  // An unlisted file would stay behind, so a failed registration removes it just like a short
  // write.
  if (complete && TempFileListAdd(path)) return true;
  DeleteFileW(path);
  return false;
}
