/*
 * Makes a back-end object, binds it to a path, a descriptor or a temporary file, and returns it
 * only when the binding worked. The factories differ in the class they allocate and in the binding
 * they pass as a lambda. Bound holds the shared handling of failure, so no half-opened object
 * reaches a caller.
 */
#include "files/backends/DataFileFactories.h"

#include <new>

#include "files/backends/HandleDataFile.h"
#include "files/backends/StdioDataFile.h"

namespace {

// The file when the binding succeeded; otherwise null, the file destroyed
// and its error reported.
template <typename Bind>
StreamMechanism* Bound(DataFile* file, uint32_t* error, Bind bind) {
  // A failed allocation ends here too, with *error left untouched.
  if (!file) return nullptr;
  if (bind(file)) return file;
  // The code lives in the file object, so it is copied out before the delete.
  if (error) *error = file->lastError;
  delete file;
  return nullptr;
}

}  // namespace

StreamMechanism* CreateDataFile(uint32_t* error, MORVstring path) {
  return Bound(new (std::nothrow) HandleDataFile, error,
               [&](DataFile* file) { return file->Create(path); });
}

StreamMechanism* OpenDataFile(int32_t mode, MORVstring path, uint32_t* error) {
  return Bound(new (std::nothrow) HandleDataFile, error,
               [&](DataFile* file) { return file->Open(path, mode); });
}

StreamMechanism* DataFileFromDescriptor(intptr_t descriptor, int32_t kind) {
  DataFile* file = nullptr;
  // Another kind leaves file null, which Bound answers with null.
  if (kind == kWin32Handle) file = new (std::nothrow) HandleDataFile;
  if (kind == kStdioFile || kind == kRuntimeDescriptor) file = new (std::nothrow) StdioDataFile;
  return Bound(file, nullptr,
               [&](DataFile* f) { return f->AttachDescriptor(descriptor, kind); });
}

StreamMechanism* NewTempStdioMechanism() {
  return Bound(new (std::nothrow) StdioDataFile, nullptr,
               [](DataFile* file) { return file->CreateTemporary(MORVstring()); });
}

StreamMechanism* NewTemporaryDataFile() {
  return Bound(new (std::nothrow) HandleDataFile, nullptr,
               [](DataFile* file) { return file->CreateTemporary(MORVstring()); });
}
