// A pane's text from and to files: RTF when the file begins "{\rtf", else
// plain text. A read or write that fails makes the operation answer false.
#include <cstring>

#include "core/exceptions/Assert.h"
#include "files/items/FolderItemImp.h"
#include "files/paths/LongPathForm.h"
#include "files/paths/WidePath.h"
#include "textedit/panes/RichEditPane.h"

namespace {

// The stream's file and whether every read or write of it succeeded.
struct FileStream {
  HANDLE file;
  bool failed;
};

DWORD CALLBACK ReadFromFile(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
  auto* stream = reinterpret_cast<FileStream*>(cookie);
  DWORD read = 0;
  if (!ReadFile(stream->file, buffer, static_cast<DWORD>(wanted), &read, nullptr)) stream->failed = true;
  *got = static_cast<LONG>(read);
  return 0;
}

DWORD CALLBACK WriteToFile(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* written) {
  auto* stream = reinterpret_cast<FileStream*>(cookie);
  DWORD wrote = 0;
  if (!WriteFile(stream->file, buffer, static_cast<DWORD>(count), &wrote, nullptr) ||
      wrote != static_cast<DWORD>(count))
    stream->failed = true;
  *written = static_cast<LONG>(wrote);
  return 0;
}

HANDLE OpenFile(FolderItemImp* file, DWORD access, DWORD disposition) {
  WidePath path(LongPathForm(file->AbsolutePath()));
  return CreateFileW(path.get(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Case matters: "{\RTF" is plain text, as is a file shorter than the marker.
bool BeginsAsRtf(HANDLE file) {
  char head[5] = {};
  DWORD read = 0;
  bool rtf = ReadFile(file, head, sizeof head, &read, nullptr) && read == sizeof head &&
             std::memcmp(head, "{\\rtf", sizeof head) == 0;
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  return rtf;
}

}  // namespace

bool RichEditPane::LoadStyledFile(FolderItemImp* file) {
  if (!file) return false;
  HANDLE handle = OpenFile(file, GENERIC_READ, OPEN_EXISTING);
  if (handle == INVALID_HANDLE_VALUE) return false;
  WPARAM format = BeginsAsRtf(handle) ? SF_RTF : SF_TEXT;
  FileStream stream = {handle, false};
  EDITSTREAM edit = {reinterpret_cast<DWORD_PTR>(&stream), 0, ReadFromFile};
  Send(EM_STREAMIN, format, reinterpret_cast<LPARAM>(&edit));
  CloseHandle(handle);
  runsStale_ = true;
  return !stream.failed && edit.dwError == 0;
}

bool RichEditPane::SaveStyledFile(FolderItemImp* file, bool asRTF) {
  if (!QV_CHECK_TEXT(file, "folderItem")) return false;
  HANDLE handle = OpenFile(file, GENERIC_WRITE, CREATE_ALWAYS);
  if (handle == INVALID_HANDLE_VALUE) return false;
  FileStream stream = {handle, false};
  EDITSTREAM edit = {reinterpret_cast<DWORD_PTR>(&stream), 0, WriteToFile};
  Send(EM_STREAMOUT, asRTF ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&edit));
  bool closed = CloseHandle(handle);
  return !stream.failed && edit.dwError == 0 && closed;
}
