/*
 * Plays an enhanced metafile through GDI's enumeration and collects its shapes in a new group. The
 * translator and its sink live on the stack of one import, so no state carries over to the next.
 * The size comes from the metafile header; when that cannot be read, the group is returned empty
 * and the outputs stay untouched.
 */
#include "graphics/metafiles/MetafileImporter.h"

#include <windows.h>

#include "files/paths/WidePath.h"
#include "graphics/metafiles/MetafileShapes.h"
#include "graphics/vector/Group2D.h"

namespace {

// Hands each record and its size over: the translator reads nothing past it.
int CALLBACK TranslateRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int objectCount, LPARAM data) {
  // A count of 0 or less is passed as 0, since casting -1 would give 4294967295 handles.
  reinterpret_cast<EmfTranslator*>(data)->Translate(reinterpret_cast<const uint8_t*>(record), record->nSize,
                                                   objectCount > 0 ? uint32_t(objectCount) : 0);
  // Nonzero keeps the enumeration going, so a record the translator skips does not end the import.
  return 1;
}

// Whether the path's last four bytes are the extension, in any case.
bool EndsWith(const MORVstring& path, const char* extension) {
  uint32_t length = path.ByteLength();
  // A shorter path would put the tail before the start of its data.
  if (length < 4) return false;
  const uint8_t* tail = path.DataPtr() + length - 4;
  for (int i = 0; i < 4; ++i) {
    uint8_t c = tail[i];
    if (c >= 'A' && c <= 'Z') c = uint8_t(c - 'A' + 'a');
    if (c != uint8_t(extension[i])) return false;
  }
  return true;
}

}  // namespace

RuntimeObject* ImportEnhancedMetafile(const MORVstring& path, int32_t* width, int32_t* height) {
  HENHMETAFILE metafile = GetEnhMetaFileW(WidePath(path).get());
  if (!metafile) return nullptr;
  RuntimeObject* group = NewGroup2D();
  ENHMETAHEADER header = {};
  if (group && GetEnhMetaFileHeader(metafile, sizeof header, &header)) {
    RECT bounds = {header.rclBounds.left, header.rclBounds.top, header.rclBounds.right, header.rclBounds.bottom};
    MetafileShapes shapes(group);
    EmfTranslator translator(&shapes);
    HDC screen = GetDC(nullptr);
    // The callback plays no record, so nothing is drawn on the screen.
    EnumEnhMetaFile(screen, metafile, TranslateRecord, &translator, &bounds);
    ReleaseDC(nullptr, screen);
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
  }
  DeleteEnhMetaFile(metafile);
  return group;
}

RuntimeObject* OpenVectorPictureFile(const MORVstring& path, int32_t* width, int32_t* height) {
  return EndsWith(path, ".emf") ? ImportEnhancedMetafile(path, width, height) : nullptr;
}
