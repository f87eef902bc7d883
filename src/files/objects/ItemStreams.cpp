#include "files/objects/ItemStreams.h"

#include "files/streams/StreamRecords.h"

namespace {

constexpr int32_t kRead = 1, kReadWrite = 3;

RuntimeObject* StreamOver(StreamKind kind, StreamMechanism* mechanism) {
  return mechanism ? NewStreamObject(kind, mechanism) : nullptr;
}

}  // namespace

RuntimeObject* OpenTextInputStream(FolderItemImp* imp) {
  return StreamOver(StreamKind::TextInput, imp->OpenForRead(kRead));
}

RuntimeObject* CreateTextOutputStream(FolderItemImp* imp) {
  if (imp->Locked()) return nullptr;
  return StreamOver(StreamKind::TextOutput, imp->CreateAsFile(MORVstring("text", kEncodingASCII)));
}

RuntimeObject* AppendTextOutputStream(FolderItemImp* imp) {
  if (imp->Locked()) return nullptr;
  bool existed = imp->Exists();
  StreamMechanism* mechanism = imp->OpenForRead(kReadWrite);
  if (!mechanism) return existed ? nullptr : CreateTextOutputStream(imp);
  mechanism->SetPosition(mechanism->Length());
  return NewStreamObject(StreamKind::TextOutput, mechanism);
}

RuntimeObject* OpenBinaryStream(FolderItemImp* imp, bool readWrite) {
  return StreamOver(StreamKind::Binary, imp->OpenForRead(readWrite ? kReadWrite : kRead));
}

RuntimeObject* CreateBinaryStream(FolderItemImp* imp, const MORVstring& fileType) {
  if (imp->Locked()) return nullptr;
  return StreamOver(StreamKind::Binary, imp->CreateAsFile(fileType));
}
