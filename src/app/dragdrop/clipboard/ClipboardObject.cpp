#include "app/dragdrop/clipboard/ClipboardObject.h"

#include <windows.h>

#include "app/dragdrop/foreign/DibPicture.h"
#include "app/dragdrop/foreign/ForeignData.h"
#include "app/dragdrop/foreign/GlobalBlock.h"
#include "core/events/SharedAccessors.h"
#include "core/timers/WinTimer.h"
#include "core/win32/Com.h"
#include "files/objects/FolderItem.h"
#include "files/paths/WidePath.h"
#include "files/places/PlaceExports.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/PackedDib.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

// The picture drawn into an enhanced metafile in memory, or 0.
HENHMETAFILE MetafileOfPicture(RuntimeObject* picture) {
  constexpr int32_t kEnhancedMetafile = 301;
  RuntimeObject* item = getTemporaryFolderItem();
  FolderItemImp* file = item ? FolderItemImpOf(item) : nullptr;
  HENHMETAFILE copy = nullptr;
  if (file && TheMediaIO().SaveAsPicture(file, picture, kEnhancedMetafile, -1)) {
    HENHMETAFILE saved = GetEnhMetaFileW(WidePath(file->AbsolutePath()).get());
    copy = saved ? CopyEnhMetaFileW(saved, nullptr) : nullptr;
    if (saved) DeleteEnhMetaFile(saved);
  }
  if (file) file->Delete();
  RuntimeUnlockObject(item);
  return copy;
}

ClipboardFields* ClipboardFieldsOf(RuntimeObject* clip) {
  return FieldOf<ClipboardFields, FieldsAfterHeader, 0>(clip);
}

MORVstring ReadText() {
  if (HANDLE wide = GetClipboardData(CF_UNICODETEXT)) return WideBlockText(LockedBlock(wide));
  if (HANDLE narrow = GetClipboardData(CF_TEXT)) return NarrowBlockText(LockedBlock(narrow), SystemTextEncoding());
  return MORVstring();
}

MORVstring ReadBlock(uint32_t format) {
  HANDLE handle = format ? GetClipboardData(format) : nullptr;
  if (!handle) return MORVstring();
  LockedBlock block(handle);
  return MORVstring::FromBytes(block.Bytes(), static_cast<uint32_t>(block.Size()), kEncodingUndetermined);
}

// Allocation failures leave the format unset.
void PutBlock(uint32_t format, const void* bytes, size_t size, size_t zeros) {
  HGLOBAL block = NewGlobalBlock(bytes, size, zeros);
  if (block && !SetClipboardData(format, block)) GlobalFree(block);
}

void WriteText(const MORVstring& text) {
  MORVstring wide = TextInEncoding(text, kEncodingUTF16);
  PutBlock(CF_UNICODETEXT, wide.DataPtr(), wide.ByteLength(), 2);
  MORVstring ansi = TextInEncoding(text, SystemTextEncoding());
  PutBlock(CF_TEXT, ansi.DataPtr(), ansi.ByteLength(), 1);
}

// The registered format named by the type's bytes up to any zero; 0 for none.
uint32_t MacDataFormat(const MORVstring& type) {
  if (type.IsEmpty()) return 0;
  return RegisterClipboardFormatA(reinterpret_cast<const char*>(type.DataPtr()));
}

}  // namespace

ClassRef* ClipboardClassRef() {
  static ClassRef ref = {MORVstring("Clipboard", kEncodingASCII), nullptr};
  return &ref;
}

bool ClipboardOpen(RuntimeObject* clip) {
  ClipboardFields* fields = ClipboardFieldsOf(clip);
  if (!fields) return false;
  if (fields->isOpen) return true;
  EnsureOleInitialized();
  // An owner window, so that the clipboard emptied by this object is owned
  // and later writes are accepted.
  if (!OpenClipboard(TimerWindow())) return false;
  fields->isOpen = 1;
  return true;
}

MORVstring ClipboardGetData(RuntimeObject* clip, uint32_t format) {
  if (!ClipboardOpen(clip)) return MORVstring();
  return format == kClipboardTextFormat ? ReadText() : ReadBlock(format);
}

void ClipboardSetData(RuntimeObject* clip, const MORVstring& data, uint32_t format) {
  if (!ClipboardOpen(clip) || !format) return;
  ClipboardFields* fields = ClipboardFieldsOf(clip);
  if (!fields->hasEmptied) {
    EmptyClipboard();
    fields->hasEmptied = 1;
  }
  if (format == kClipboardTextFormat)
    WriteText(data);
  else
    PutBlock(format, data.DataPtr(), data.ByteLength(), 0);
}

QV_EXPORT void ClipboardInitializer(RuntimeObject* clip) {
  if (ClipboardFields* fields = ClipboardFieldsOf(clip)) fields->isOpen = 0;
}

QV_EXPORT void ClipboardFinalizer(RuntimeObject* clip) {
  ClipboardFields* fields = ClipboardFieldsOf(clip);
  if (!fields || !fields->isOpen) return;
  CloseClipboard();
  fields->isOpen = 0;
}

QV_EXPORT StringRecord* clipboardTextGetter(RuntimeObject* clip) {
  return ClipboardGetData(clip, kClipboardTextFormat).Detach();
}

QV_EXPORT void clipboardSetText(RuntimeObject* clip, StringRecord* text) {
  ClipboardSetData(clip, MORVstring(text), kClipboardTextFormat);
}

QV_EXPORT void clipboardTextSetter(RuntimeObject* clip, int32_t, StringRecord* text) {
  clipboardSetText(clip, text);
}

// The system offers CF_TEXT for any CF_UNICODETEXT, so the wide text, when
// there is one, decides.
QV_EXPORT bool clipboardTextAvailable(RuntimeObject* clip) {
  if (!ClipboardOpen(clip)) return false;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT)) return !ReadText().IsEmpty();
  return IsClipboardFormatAvailable(CF_TEXT);
}

QV_EXPORT StringRecord* clipboardMacData(RuntimeObject* clip, StringRecord* type) {
  MORVstring name = MORVstring::Adopt(type);
  uint32_t format = MacDataFormat(name);
  return format ? ClipboardGetData(clip, format).Detach() : nullptr;
}

QV_EXPORT void clipboardAddMacData(RuntimeObject* clip, StringRecord* data, StringRecord* type) {
  if (uint32_t format = MacDataFormat(MORVstring(type))) ClipboardSetData(clip, MORVstring(data), format);
}

QV_EXPORT bool clipboardMacDataAvailable(RuntimeObject* clip, StringRecord* type) {
  uint32_t format = MacDataFormat(MORVstring(type));
  return format && ClipboardOpen(clip) && IsClipboardFormatAvailable(format);
}

QV_EXPORT bool clipboardPictureAvailable(RuntimeObject* clip) {
  return ClipboardOpen(clip) && IsClipboardFormatAvailable(CF_DIB);
}

QV_EXPORT RuntimeObject* clipboardPictureGetter(RuntimeObject* clip) {
  HANDLE dib = ClipboardOpen(clip) ? GetClipboardData(CF_DIB) : nullptr;
  return dib ? PictureAtDibDepth(dib) : nullptr;
}

// Pixel pictures go as a DIB; vector pictures as an enhanced metafile, saved
// to a temporary file and read back into memory, so that the file can go.
QV_EXPORT void clipboardPictureSetter(RuntimeObject* clip, int32_t, RuntimeObject* picture) {
  if (!ClipboardOpen(clip)) return;
  if (!picture) {
    SetClipboardData(CF_DIB, nullptr);
    return;
  }
  PictureFields* fields = PictureFieldsOf(picture);
  if (fields && !fields->image) {
    HENHMETAFILE metafile = fields->objects ? MetafileOfPicture(picture) : nullptr;
    if (metafile && !SetClipboardData(CF_ENHMETAFILE, metafile)) DeleteEnhMetaFile(metafile);
    return;
  }
  HGLOBAL dib = fields ? ExportPackedDib(fields->image) : nullptr;
  if (dib && !SetClipboardData(CF_DIB, dib)) GlobalFree(dib);
}
