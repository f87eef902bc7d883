// Pictures to and from the bytes of image files, by type identifier.
#include <memory>

#include "core/exceptions/Raise.h"
#include "files/backends/StreamMechanism.h"
#include "files/objects/FolderItem.h"
#include "files/places/PlaceExports.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

// The format number goes to SaveAsPicture as it stands. No row may use 0, because SaveFormatOf
// returns 0 for an identifier it does not find.
struct TypeIdentifier {
  const char* name;
  int32_t format;
};
// PictureIsFormatSupported and PictureExportToData both look here, so a row added or removed
// changes the answer of one and the behaviour of the other together.
constexpr TypeIdentifier kTypeIdentifiers[] = {{"com.microsoft.bmp", 350},
                                               {"public.png", 150},
                                               {"public.jpeg", 151},
                                               {"com.compuserve.gif", 402},
                                               {"public.tiff", 403}};

// The save format of an identifier (case ignored), or 0.
int32_t SaveFormatOf(StringRecord* identifier) {
  MORVstring name(identifier);
  for (const TypeIdentifier& row : kTypeIdentifiers)
    if (name.EqualsCStringNoCase(row.name)) return row.format;
  return 0;
}

// The whole file in a new MemoryBlock, or nil.
RuntimeObject* ReadWholeFile(FolderItemImp* file) {
  std::unique_ptr<StreamMechanism> stream(file->OpenForRead(1));
  // A stream that did not open counts as length -1, so the next test refuses it along with files
  // too long for the int32_t size of a MemoryBlock.
  int64_t length = stream ? stream->Length() : -1;
  if (length < 0 || length > INT32_MAX) return nullptr;
  RuntimeObject* block = newMemoryBlock(static_cast<int32_t>(length));
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  uint32_t read = 0;
  // An empty file succeeds without a read. Otherwise a short read is a failure: 600 bytes read of
  // a 1000-byte file drop the block and give nil.
  if (fields && (length == 0 || (stream->Read(fields->data, static_cast<uint32_t>(length), &read) && read == length)))
    return block;
  RuntimeUnlockObject(block);
  return nullptr;
}

// What `save` writes to a temporary file, in a new MemoryBlock; nil when it
// writes nothing. The file goes.
template <typename Save>
RuntimeObject* SavedData(Save save) {
  RuntimeObject* item = getTemporaryFolderItem();
  FolderItemImp* file = FolderItemImpOf(item);
  RuntimeObject* data = file && save(file) ? ReadWholeFile(file) : nullptr;
  // By now ReadWholeFile has returned and its stream is destroyed, so the file is not held open by
  // it. The deletion comes before the item's reference is dropped because `file` was obtained from
  // that item.
  if (file) file->Delete();
  RuntimeUnlockObject(item);
  return data;
}

}  // namespace

QV_EXPORT RuntimeObject* PictureFromMemoryBlock(RuntimeObject* block) {
  MemoryBlockFields* fields = block ? MemoryBlockFieldsOf(block) : nullptr;
  if (!fields) {
    RaiseNilObjectException();
    return nullptr;
  }
  // The sign has to be tested before the cast below, which would turn a negative size into a huge
  // unsigned one.
  if (fields->size < 1 || !fields->data) {
    RaiseExceptionNamed("UnsupportedOperationException", 0, "MemoryBlock size must be > 0");
    return nullptr;
  }
  return TheMediaIO().PictureFromBytes(fields->data, static_cast<uint32_t>(fields->size));
}

QV_EXPORT RuntimeObject* PictureExportToData(RuntimeObject* picture, StringRecord* typeIdentifier, int32_t quality) {
  // The lookup comes first, so an unknown identifier raises before a temporary file is asked for.
  int32_t format = SaveFormatOf(typeIdentifier);
  if (!format) {
    RaiseExceptionNamed("UnsupportedFormatException", 0, "This format is not supported");
    return nullptr;
  }
  // Capturing by reference works because SavedData runs the lambda before it returns.
  return SavedData([&](FolderItemImp* file) { return TheMediaIO().SaveAsPicture(file, picture, format, quality); });
}

RuntimeObject* PictureJpegData(RuntimeObject* picture) {
  return SavedData([&](FolderItemImp* file) { return TheMediaIO().SaveAsJPEG(file, picture); });
}

QV_EXPORT bool PictureIsFormatSupported(StringRecord* typeIdentifier) { return SaveFormatOf(typeIdentifier) != 0; }
