/*
 * Gives the exported BinaryStream calls their bodies and registers the class. A stream object
 * holds one BinaryStreamImp, working on a file or on a MemoryBlock, and after construction the
 * calls reach it through StreamCall without knowing which. File streams are made whole by
 * NewFileStream, while the MemoryBlock constructor fills an object that already exists. The
 * implementations answer failures as results, and it is on the way out through the frame helpers
 * that these are raised.
 */
#include "pelm/io/binary/BinaryStreamObject.h"

#include <memory>

#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/io/OwnedImp.h"
#include "pelm/io/binary/FileIOStreamPOSIXImp.h"
#include "pelm/io/binary/MemoryBlockStreamImp.h"
#include "pelm/io/folderitem/FolderItemObject.h"
#include "pelm/text/TextEncodingObject.h"

namespace {

// Each callback answers an ErrorOr, and what comes back is the plain value for the export to
// return. The implementation belongs to the object, so callbacks use it only for the length of the
// call.
template <typename Call>
auto StreamCall(RuntimeObject* self, Call call) {
  return FrameCall(kBinaryStreamClass, self, &BinaryStreamData::imp, call);
}

template <typename Open>
RuntimeObject* NewFileStream(Open open) {
  // The open callback runs before this returns, so the makers can capture their arguments by
  // reference. If it fails, the new object and its implementation are dropped and the caller gets
  // nil.
  return NewOpenedObject<BinaryStreamData, FileIOStreamPOSIXImp>(kBinaryStreamClass, open);
}

// The encoding argument's implementation; null after raising for nil.
TextEncodingImp* EncodingArgument(RuntimeObject* encoding) {
  if (FrameNilArgument(encoding, "The 'encoding' parameter cannot be Nil")) return nullptr;
  return TextEncodingImpOf(encoding);
}

template <typename T>
T ReadValue(RuntimeObject* self) {
  // T alone decides how many bytes are consumed: a double takes 8 and a float 4. The bits are then
  // reinterpreted, not converted.
  return StreamCall(self, [](BinaryStreamImp& imp) { return imp.ReadValue<T>(); });
}

template <typename T>
void WriteValue(RuntimeObject* self, T value) {
  StreamCall(self, [=](BinaryStreamImp& imp) { return imp.WriteValue(value); });
}

}  // namespace

const PelmClass kBinaryStreamClass("Pelm.IO.BinaryStream");
const GlueOperations kBinaryStreamOperations = {ConstructOwnedImp<BinaryStreamData>,
                                                 DestroyOwnedImp<BinaryStreamData>};

QV_EXPORT RuntimeObject* BinaryStream_Create(RuntimeObject* file) {
  // FolderItemArgument answers null for an argument it cannot use, and then no stream object is
  // made at all.
  PelmFolderItemImp* item = FolderItemArgument(file);
  if (!item) return nullptr;
  return NewFileStream([&](FileIOStreamPOSIXImp& imp) { return imp.Create(item->Path()); });
}

QV_EXPORT RuntimeObject* BinaryStream_Open(RuntimeObject* file, int32_t lockMode) {
  PelmFolderItemImp* item = FolderItemArgument(file);
  if (!item) return nullptr;
  return NewFileStream(
      [&](FileIOStreamPOSIXImp& imp) { return imp.Open(item->Path(), lockMode); });
}

QV_EXPORT RuntimeObject* BinaryStream_FromHandle(uint32_t handle, int32_t type) {
  // The stream closes this handle later, through Close or when the object dies, so after success
  // the caller must not close it too.
  return NewFileStream([&](FileIOStreamPOSIXImp& imp) { return imp.FromHandle(handle, type); });
}

QV_EXPORT void BinaryStream_ConstructorFromMemoryBlock(RuntimeObject* self, RuntimeObject* block) {
  auto* data = FrameData<BinaryStreamData>(kBinaryStreamClass, self);
  // The checks run in this order so that a missing self ends the call before the argument is
  // looked at, and the block is known to have native data before a stream is built on it.
  if (!data || FrameNilArgument(block, "MemoryBlock cannot be Nil") || !MemoryBlockDataOf(block))
    return;
  auto* imp = new (std::nothrow) MemoryBlockStreamImp(ObjectRef(block));
  if (!imp) return;
  // The old implementation goes only once the new one exists, so running out of memory leaves the
  // object as it was.
  delete data->imp;
  data->imp = imp;
}

QV_EXPORT void BinaryStream_Close(RuntimeObject* self) {
  // Closing keeps the implementation in the object; that is why BinaryStream_IsClosed can still
  // ask it afterwards.
  StreamCall(self, [](BinaryStreamImp& imp) { return imp.Close(); });
}

QV_EXPORT bool BinaryStream_IsClosed(RuntimeObject* self) {
  return StreamCall(self, [](BinaryStreamImp& imp) { return ErrorOrFromValue(imp.IsClosed()); });
}

QV_EXPORT bool BinaryStream_EOF(RuntimeObject* self) {
  return StreamCall(self, [](BinaryStreamImp& imp) { return ErrorOrFromValue(imp.IsAtEnd()); });
}

QV_EXPORT void BinaryStream_Flush(RuntimeObject* self) {
  StreamCall(self, [](BinaryStreamImp& imp) { return imp.Flush(); });
}

QV_EXPORT int64_t BinaryStream_Length(RuntimeObject* self) {
  return StreamCall(self, [](BinaryStreamImp& imp) { return imp.Length(); });
}

QV_EXPORT void BinaryStream_SetLength(RuntimeObject* self, int64_t length) {
  StreamCall(self, [=](BinaryStreamImp& imp) { return imp.SetLength(length); });
}

QV_EXPORT int64_t BinaryStream_Position(RuntimeObject* self) {
  return StreamCall(self, [](BinaryStreamImp& imp) { return imp.Position(); });
}

QV_EXPORT void BinaryStream_SetPosition(RuntimeObject* self, int64_t position) {
  StreamCall(self, [=](BinaryStreamImp& imp) { return imp.SetPosition(position); });
}

QV_EXPORT bool BinaryStream_LittleEndian(RuntimeObject* self) {
  return StreamCall(self, [](BinaryStreamImp& imp) { return ErrorOrFromValue(imp.LittleEndian()); });
}

QV_EXPORT void BinaryStream_SetLittleEndian(RuntimeObject* self, uint8_t value) {
  // Any nonzero byte counts as true. The setting affects typed values read or written from now on;
  // for files, blocks and text pass through in the order they have. The constant success only
  // gives StreamCall a result to unwrap.
  StreamCall(self, [=](BinaryStreamImp& imp) {
    imp.SetLittleEndian(value != 0);
    return ErrorOrFromValue(true);
  });
}

QV_EXPORT uint32_t BinaryStream_Handle(RuntimeObject* self, int32_t type) {
  return StreamCall(self, [=](BinaryStreamImp& imp) { return imp.Handle(type); });
}

QV_EXPORT RuntimeObject* BinaryStream_Read(RuntimeObject* self, int32_t count) {
  return StreamCall(self, [=](BinaryStreamImp& imp) { return imp.Read(count); });
}

QV_EXPORT TextBuffer* BinaryStream_ReadText(RuntimeObject* self, int32_t count,
                                            RuntimeObject* encoding) {
  // The encoding is resolved before the stream is touched, so a nil encoding raises without moving
  // the position.
  TextEncodingImp* codec = EncodingArgument(encoding);
  if (!codec) return nullptr;
  return StreamCall(self, [&](BinaryStreamImp& imp) { return imp.ReadText(count, *codec); });
}

QV_EXPORT void BinaryStream_Write(RuntimeObject* self, RuntimeObject* block) {
  StreamCall(self, [=](BinaryStreamImp& imp) { return imp.Write(ObjectRef(block)); });
}

QV_EXPORT void BinaryStream_WriteText(RuntimeObject* self, TextBuffer* text,
                                      RuntimeObject* encoding) {
  TextEncodingImp* codec = EncodingArgument(encoding);
  if (!codec) return;
  // The Text must outlive the callback, which captures it by reference.
  Text held(text);
  StreamCall(self, [&](BinaryStreamImp& imp) { return imp.WriteText(held, *codec); });
}

QV_EXPORT uint8_t BinaryStream_ReadUInt8(RuntimeObject* self) { return ReadValue<uint8_t>(self); }
// This and ReadInt16 consume the same two bytes and differ only in type: FF FE in a big-endian
// stream is 65534 here and -2 there.
QV_EXPORT uint16_t BinaryStream_ReadUInt16(RuntimeObject* self) { return ReadValue<uint16_t>(self); }
// Sign-extended into the result register as compiled code reads an Int16.
QV_EXPORT int16_t BinaryStream_ReadInt16(RuntimeObject* self) { return ReadValue<int16_t>(self); }
QV_EXPORT uint32_t BinaryStream_ReadUInt32(RuntimeObject* self) { return ReadValue<uint32_t>(self); }
QV_EXPORT uint64_t BinaryStream_ReadUInt64(RuntimeObject* self) { return ReadValue<uint64_t>(self); }
QV_EXPORT double BinaryStream_ReadDouble(RuntimeObject* self) { return ReadValue<double>(self); }
QV_EXPORT float BinaryStream_ReadSingle(RuntimeObject* self) { return ReadValue<float>(self); }

QV_EXPORT void BinaryStream_WriteUInt8(RuntimeObject* self, uint8_t value) { WriteValue(self, value); }
QV_EXPORT void BinaryStream_WriteUInt16(RuntimeObject* self, uint16_t value) { WriteValue(self, value); }
QV_EXPORT void BinaryStream_WriteUInt32(RuntimeObject* self, uint32_t value) { WriteValue(self, value); }
QV_EXPORT void BinaryStream_WriteUInt64(RuntimeObject* self, uint64_t value) { WriteValue(self, value); }
QV_EXPORT void BinaryStream_WriteDouble(RuntimeObject* self, double value) { WriteValue(self, value); }
// For example, 1.0 has the bits 3F800000; a big-endian file stream reverses the word before
// writing, so the file gets 3F 80 00 00, and a little-endian one gets 00 00 80 3F.
QV_EXPORT void BinaryStream_WriteSingle(RuntimeObject* self, float value) { WriteValue(self, value); }

namespace {

// The row ties the class name to the size of its native data and to the operations that set imp to
// nil at construction and delete it at the end.
const StaticDescriptorRow kBinaryStreamRows[] = {
    {38, "Pelm.IO.BinaryStream", nullptr, sizeof(BinaryStreamData), &kBinaryStreamOperations},
};
QV_STATIC_DESCRIPTORS(gBinaryStreamDescriptors, kBinaryStreamRows);

}  // namespace
