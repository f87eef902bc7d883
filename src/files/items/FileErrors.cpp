/*
 * Sorts system error numbers into the five folder-item codes with a single switch; a number
 * without a case, 0 included, comes back as it went in.
 */
#include "files/items/FileErrors.h"

#include "files/items/FolderItemImp.h"

int32_t MapFileError(int32_t error) {
  switch (error) {
    case 2: case 3: case 15:
      return kFolderItemNotFound;
    case 5: case 16: case 19: case 29: case 30: case 65: case 108: case 148: case 266:
      return kFolderItemAccessDenied;
    case 8: case 14: case 39:
      return kFolderItemOutOfSpace;
    case 26: case 32: case 33:
      return kFolderItemInUse;
    case 123: case 161: case 267: case 1006:
      return kFolderItemInvalidName;
    default:
      return error;
  }
}
