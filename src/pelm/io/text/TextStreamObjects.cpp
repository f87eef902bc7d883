/*
 * Exports the two stream classes to compiled code. The makers check their arguments, then build a
 * stream implementation, open it and hand back an object that holds it; the other exports reach
 * that implementation through InputCall or OutputCall, which pass its ErrorOr to FrameCall. The
 * descriptor rows at the end tie each class name to its data size and its construct and destroy
 * operations.
 */
#include "pelm/io/text/TextStreamObjects.h"

#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/io/OwnedImp.h"
#include "pelm/io/folderitem/FolderItemObject.h"
#include "pelm/text/TextEncodingObject.h"

namespace {

const char kNilEncoding[] = "Encoding cannot be Nil";

// Each call names the class and the data member that holds the implementation, so an export has
// just the stream operation to supply.
template <typename Call>
auto InputCall(RuntimeObject* self, Call call) {
  return FrameCall(kTextInputStreamClass, self, &TextInputStreamData::imp, call);
}
template <typename Call>
auto OutputCall(RuntimeObject* self, Call call) {
  return FrameCall(kTextOutputStreamClass, self, &TextOutputStreamData::imp, call);
}

// The maker's arguments: the file's implementation, or null after raising
// for a nil file or encoding.
PelmFolderItemImp* MakerArguments(RuntimeObject* file, RuntimeObject* encoding) {
  // The checks run in order, file first, so with both nil the file is the one reported.
  if (FrameNilArgument(file, "FolderItem cannot be Nil")) return nullptr;
  // The encoding must also hold an implementation, since the stream cannot decode or encode
  // without one.
  if (FrameNilArgument(encoding, kNilEncoding) || !TextEncodingImpOf(encoding)) return nullptr;
  return FolderItemArgument(file);
}

template <typename Imp>
ErrorOr<RuntimeObject*> EncodingOf(Imp& imp) {
  // The stream keeps its own reference in encoding_, so the caller gets one more with the object.
  RuntimeLockObject(imp.Encoding());
  return ErrorOrFromValue(imp.Encoding());
}

template <typename Imp>
ErrorOr<bool> SetEncodingOf(Imp& imp, RuntimeObject* encoding) {
  imp.SetEncoding(encoding);
  return ErrorOrFromValue(true);
}

}  // namespace

const PelmClass kTextInputStreamClass("Pelm.IO.TextInputStream");
const PelmClass kTextOutputStreamClass("Pelm.IO.TextOutputStream");
const GlueOperations kTextInputStreamOperations = {ConstructOwnedImp<TextInputStreamData>,
                                                   DestroyOwnedImp<TextInputStreamData>};
const GlueOperations kTextOutputStreamOperations = {ConstructOwnedImp<TextOutputStreamData>,
                                                    DestroyOwnedImp<TextOutputStreamData>};

QV_EXPORT RuntimeObject* TextInputStream_Open(RuntimeObject* file, RuntimeObject* encoding) {
  PelmFolderItemImp* item = MakerArguments(file, encoding);
  if (!item) return nullptr;
  // The lambda takes item and encoding by reference, so it must run before this function returns.
  return NewOpenedObject<TextInputStreamData, TextInputStreamImp>(
      kTextInputStreamClass,
      [&](TextInputStreamImp& imp) { return imp.Open(item->Path(), encoding); });
}

QV_EXPORT void TextInputStream_Constructor(RuntimeObject* self, uint32_t handle, int32_t type,
                                           RuntimeObject* encoding) {
  // There is no file argument here, so MakerArguments does not fit and only the encoding is
  // checked.
  if (FrameNilArgument(encoding, kNilEncoding)) return;
  // self exists already, so its data receives the opened implementation, where
  // TextInputStream_Open makes a new object.
  ReplaceOpenedImp<TextInputStreamData, TextInputStreamImp>(
      kTextInputStreamClass, self,
      [&](TextInputStreamImp& imp) { return imp.FromHandle(handle, type, encoding); });
}

QV_EXPORT void TextInputStream_Close(RuntimeObject* self) {
  InputCall(self, [](TextInputStreamImp& imp) { return imp.Close(); });
}
QV_EXPORT bool TextInputStream_EOF(RuntimeObject* self) {
  return InputCall(self, [](TextInputStreamImp& imp) { return ErrorOrFromValue(imp.IsAtEnd()); });
}
QV_EXPORT int64_t TextInputStream_BytePosition(RuntimeObject* self) {
  return InputCall(self, [](TextInputStreamImp& imp) { return imp.Position(); });
}
QV_EXPORT void TextInputStream_SetBytePosition(RuntimeObject* self, int64_t position) {
  InputCall(self, [=](TextInputStreamImp& imp) { return imp.SetPosition(position); });
}
QV_EXPORT uint32_t TextInputStream_Handle(RuntimeObject* self, int32_t type) {
  // Taking the handle also puts the file back at the logical position, so a user of the handle
  // starts where reading stopped.
  return InputCall(self, [=](TextInputStreamImp& imp) { return imp.Handle(type); });
}
QV_EXPORT RuntimeObject* TextInputStream_Encoding(RuntimeObject* self) {
  return InputCall(self, EncodingOf<TextInputStreamImp>);
}
QV_EXPORT void TextInputStream_SetEncoding(RuntimeObject* self, RuntimeObject* encoding) {
  // Refused here, as a stream left without an encoding could not read any more.
  if (FrameNilArgument(encoding, kNilEncoding)) return;
  InputCall(self, [=](TextInputStreamImp& imp) { return SetEncodingOf(imp, encoding); });
}
QV_EXPORT TextBuffer* TextInputStream_Read(RuntimeObject* self, int64_t count) {
  // count is in bytes, so a character can be cut at the end of one call.
  return InputCall(self, [=](TextInputStreamImp& imp) { return imp.Read(count); });
}
QV_EXPORT TextBuffer* TextInputStream_ReadAll(RuntimeObject* self) {
  return InputCall(self, [](TextInputStreamImp& imp) { return imp.ReadAll(); });
}
QV_EXPORT TextBuffer* TextInputStream_ReadLine(RuntimeObject* self) {
  // A blank line and the end both give the empty text, so a loop has to ask TextInputStream_EOF.
  return InputCall(self, [](TextInputStreamImp& imp) { return imp.ReadLine(); });
}

QV_EXPORT RuntimeObject* TextOutputStream_Create(RuntimeObject* file, RuntimeObject* encoding) {
  PelmFolderItemImp* item = MakerArguments(file, encoding);
  if (!item) return nullptr;
  return NewOpenedObject<TextOutputStreamData, TextOutputStreamImp>(
      kTextOutputStreamClass,
      [&](TextOutputStreamImp& imp) { return imp.Create(item->Path(), encoding); });
}

QV_EXPORT RuntimeObject* TextOutputStream_Append(RuntimeObject* file, RuntimeObject* encoding) {
  PelmFolderItemImp* item = MakerArguments(file, encoding);
  if (!item) return nullptr;
  // Unlike Create, this needs a file that exists; writing starts at its end.
  return NewOpenedObject<TextOutputStreamData, TextOutputStreamImp>(
      kTextOutputStreamClass,
      [&](TextOutputStreamImp& imp) { return imp.Append(item->Path(), encoding); });
}

QV_EXPORT void TextOutputStream_Close(RuntimeObject* self) {
  OutputCall(self, [](TextOutputStreamImp& imp) { return imp.Close(); });
}
QV_EXPORT void TextOutputStream_Flush(RuntimeObject* self) {
  OutputCall(self, [](TextOutputStreamImp& imp) { return imp.Flush(); });
}
QV_EXPORT uint32_t TextOutputStream_Handle(RuntimeObject* self, int32_t type) {
  // The output stream reads nothing ahead, so no seek comes before the handle is given.
  return OutputCall(self, [=](TextOutputStreamImp& imp) { return imp.Handle(type); });
}
QV_EXPORT RuntimeObject* TextOutputStream_Encoding(RuntimeObject* self) {
  return OutputCall(self, EncodingOf<TextOutputStreamImp>);
}
QV_EXPORT void TextOutputStream_SetEncoding(RuntimeObject* self, RuntimeObject* encoding) {
  if (FrameNilArgument(encoding, kNilEncoding)) return;
  OutputCall(self, [=](TextOutputStreamImp& imp) { return SetEncodingOf(imp, encoding); });
}
QV_EXPORT TextBuffer* TextOutputStream_Delimiter(RuntimeObject* self) {
  return OutputCall(self, [](TextOutputStreamImp& imp) { return ErrorOrFromValue(imp.Delimiter()); });
}
QV_EXPORT void TextOutputStream_SetDelimiter(RuntimeObject* self, TextBuffer* delimiter) {
  OutputCall(self, [=](TextOutputStreamImp& imp) {
    // Holds for later WriteLine calls; the empty text turns the line ending off.
    imp.SetDelimiter(Text(delimiter));
    return ErrorOrFromValue(true);
  });
}
QV_EXPORT void TextOutputStream_Write(RuntimeObject* self, TextBuffer* text) {
  OutputCall(self, [=](TextOutputStreamImp& imp) { return imp.Write(Text(text)); });
}
QV_EXPORT void TextOutputStream_WriteLine(RuntimeObject* self, TextBuffer* text) {
  // Text and delimiter are two writes, so a failure in the second leaves the text written.
  OutputCall(self, [=](TextOutputStreamImp& imp) { return imp.WriteLine(Text(text)); });
}

namespace {

// Names and data types here have to agree with the PelmClass objects and operations above.
const StaticDescriptorRow kTextStreamRows[] = {
    {41, "Pelm.IO.TextInputStream", nullptr, sizeof(TextInputStreamData), &kTextInputStreamOperations},
    {42, "Pelm.IO.TextOutputStream", nullptr, sizeof(TextOutputStreamData), &kTextOutputStreamOperations},
};
QV_STATIC_DESCRIPTORS(gTextStreamDescriptors, kTextStreamRows);

}  // namespace
