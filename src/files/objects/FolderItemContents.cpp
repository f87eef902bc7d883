#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"
#include "files/objects/ItemStreams.h"

QV_EXPORT RuntimeObject* FolderItemOpenTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? OpenTextInputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemCreateTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? CreateTextOutputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemAppendTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? AppendTextOutputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenBinaryFile(RuntimeObject* item, uint8_t readWrite) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? OpenBinaryStream(imp, readWrite != 0) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemCreateBinaryFile(RuntimeObject* item, StringRecord* fileType) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? CreateBinaryStream(imp, MORVstring(fileType)) : nullptr;
}
