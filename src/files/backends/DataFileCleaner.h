#pragma once
#include "core/loader/ShutdownHook.h"

class DataFile;

// Deletes one temporary file exactly once: when its owner closes it, or at
// the latest when the application runs its shutdown hooks.
class DataFileCleaner : public ShutdownHook {
 public:
  explicit DataFileCleaner(DataFile* file) : file_(file) {}
  ~DataFileCleaner() override;

 private:
  DataFile* file_;
};
