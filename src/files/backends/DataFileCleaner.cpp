#include "files/backends/DataFileCleaner.h"

#include "files/backends/DataFile.h"

// The file is opened to delete itself on its last close; clearing its cleaner
// first makes that Close release the handle instead of coming back here.
DataFileCleaner::~DataFileCleaner() {
  file_->cleaner = nullptr;
  file_->Close();
}

bool DataFile::CloseThroughCleaner() {
  if (!cleaner) return false;
  DataFileCleaner* owner = cleaner;
  cleaner = nullptr;
  delete owner;
  return true;
}
