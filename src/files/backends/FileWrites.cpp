/*
 * Keeps one record per joined disk file in a linked list, so that back-ends over the same file
 * share one write count. A join finds or adds the record; the last leave unlinks and frees it.
 */
#include "files/backends/FileWrites.h"

#include <new>

#include <windows.h>

namespace {

FileWrites* gFiles = nullptr;

}  // namespace

FileWrites* JoinFileWrites(void* handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!handle || GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info))
    return nullptr;
  for (FileWrites* file = gFiles; file; file = file->next) {
    if (file->volume == info.dwVolumeSerialNumber && file->indexHigh == info.nFileIndexHigh &&
        file->indexLow == info.nFileIndexLow) {
      ++file->users;
      return file;
    }
  }
  // A new record starts with count 0 and one user, at the head of the list.
  FileWrites* file = new (std::nothrow)
      FileWrites{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, 0, 1, gFiles};
  if (file) gFiles = file;
  return file;
}

void LeaveFileWrites(FileWrites* writes) {
  // Null is accepted, because a handle that is no disk file has no record.
  if (!writes || --writes->users > 0) return;
  for (FileWrites** link = &gFiles; *link; link = &(*link)->next) {
    if (*link == writes) {
      *link = writes->next;
      break;
    }
  }
  delete writes;
}
