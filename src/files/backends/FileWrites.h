#pragma once
#include <cstdint>

// The writes that this process's file back-ends make to one file, counted,
// so that a back-end holding bytes read ahead sees when another back-end of
// the process (its own handle, maybe by another path) changed the file.
// Files are told apart by volume and file index. Framework code runs on one
// thread at a time, so the list takes no lock.
struct FileWrites {
  uint32_t volume;
  uint32_t indexHigh;
  uint32_t indexLow;
  uint32_t count;  // rises at every write or length change
  uint32_t users;
  FileWrites* next;
};

// The count of the file behind the handle, with one more user; null when the
// handle is no disk file or the system cannot tell which file it is.
FileWrites* JoinFileWrites(void* handle);
void LeaveFileWrites(FileWrites* writes);
