#include "app/dragdrop/dragsource/DragItemDrag.h"

#include <shlguid.h>

#include <algorithm>
#include <climits>
#include <new>

#include "app/dragdrop/dragsource/DragDataObject.h"
#include "app/dragdrop/dragsource/DragDropSource.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"
#include "core/win32/Com.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Raise.h"
#include "graphics/pictures/PictureIcons.h"

namespace {

bool IsOutlined(const Rect16& rect) { return rect.top || rect.left || rect.bottom || rect.right; }

// The smallest rectangle holding every outlined item.
RECT OutlineUnion(const DragItemFields* fields) {
  RECT all = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const DragItemEntryList* list = fields->firstItem; list; list = list->next) {
    if (!IsOutlined(list->rect)) continue;
    all.left = std::min<LONG>(all.left, list->rect.left);
    all.top = std::min<LONG>(all.top, list->rect.top);
    all.right = std::max<LONG>(all.right, list->rect.right);
    all.bottom = std::max<LONG>(all.bottom, list->rect.bottom);
  }
  return all;
}

// A top-down 32-bit bitmap of the size, and its pixels.
HBITMAP NewSurface(int32_t width, int32_t height, uint32_t** pixels) {
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  *pixels = static_cast<uint32_t*>(bits);
  return bitmap;
}

// Every pixel opaque, white, and the outlines black.
void DrawOutlines(HBITMAP bitmap, uint32_t* pixels, const DragItemFields* fields, const RECT& all) {
  int32_t width = all.right - all.left, height = all.bottom - all.top;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT whole = {0, 0, width, height};
  FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (const DragItemEntryList* list = fields->firstItem; list; list = list->next) {
    if (!IsOutlined(list->rect)) continue;
    RECT frame = {list->rect.left - all.left, list->rect.top - all.top, list->rect.right - all.left,
                  list->rect.bottom - all.top};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  GdiFlush();
  SelectObject(dc, old);
  DeleteDC(dc);
  for (int32_t i = 0; i < width * height; ++i) pixels[i] |= 0xFF000000u;
}

// The cursor in the source window's client coordinates and that window's band.
POINT SourceCursor(const DragItemFields* fields, int32_t* bandHeight) {
  POINT cursor = {};
  GetCursorPos(&cursor);
  *bandHeight = 0;
  if (WindowPane* window = fields->sourceWindow) {
    ScreenToClient(window->Window(), &cursor);
    *bandHeight = window->BandHeight();
  }
  return cursor;
}

bool PictureDragImage(const DragItemFields* fields, POINT cursor, int32_t bandHeight, SHDRAGIMAGE* image) {
  HBITMAP bitmap = PictureToBitmap(fields->dragPicture, false, true);
  BITMAP shape = {};
  if (!bitmap || !GetObject(bitmap, sizeof shape, &shape)) {
    if (bitmap) DeleteObject(bitmap);
    return false;
  }
  const Rect16& rect = fields->currentItem ? fields->currentItem->rect : Rect16{};
  *image = {{shape.bmWidth, shape.bmHeight}, {cursor.x - rect.left, cursor.y - rect.top - bandHeight}, bitmap,
            CLR_NONE};
  return true;
}

bool OutlineDragImage(const DragItemFields* fields, POINT cursor, int32_t bandHeight, SHDRAGIMAGE* image) {
  RECT all = OutlineUnion(fields);
  if (all.right <= all.left || all.bottom <= all.top) return false;
  int32_t width = all.right - all.left, height = all.bottom - all.top;
  uint32_t* pixels = nullptr;
  HBITMAP bitmap = NewSurface(width, height, &pixels);
  if (!bitmap) return false;
  DrawOutlines(bitmap, pixels, fields, all);
  *image = {{width, height}, {cursor.x - all.left, cursor.y - all.top - bandHeight}, bitmap, RGB(255, 255, 255)};
  return true;
}

// The shell's helper shows the image while the drag runs; without it the drag runs bare.
void SetDragImage(IDataObject* data, RuntimeObject* item) {
  IDragSourceHelper* helper = nullptr;
  if (FAILED(CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper,
                              reinterpret_cast<void**>(&helper))))
    return;
  int32_t bandHeight = 0;
  POINT cursor = SourceCursor(DragItemFieldsOf(item), &bandHeight);
  SHDRAGIMAGE image = {};
  if (DragImageFor(item, cursor, bandHeight, &image) && FAILED(helper->InitializeFromBitmap(&image, data)))
    DeleteObject(image.hbmpDragImage);
  helper->Release();
}

// The own drag starts where the cursor is in the source window.
void RecordStartPoint(const DragItemFields* fields) {
  OwnDragPoint& point = OwnDragLastPoint();
  point.recorded = false;
  if (!fields->sourceWindow) return;
  int32_t bandHeight = 0;
  POINT cursor = SourceCursor(fields, &bandHeight);
  point = {true, cursor.x, cursor.y};
}

}  // namespace

bool DragImageFor(RuntimeObject* item, POINT cursor, int32_t bandHeight, SHDRAGIMAGE* image) {
  const DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields || !image) return false;
  return fields->dragPicture ? PictureDragImage(fields, cursor, bandHeight, image)
                             : OutlineDragImage(fields, cursor, bandHeight, image);
}

void DragItemDoDragDrop(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  // One drag at a time: a drag started from inside the loop is not run.
  if (!fields || OwnDragItem()) return;
  EnsureOleInitialized();
  auto* data = new (std::nothrow) DragDataObject(item);
  auto* source = new (std::nothrow) DragDropSource;
  if (data && source) {
    SetOwnDragItem(item);
    OwnDragLastPoint().recorded = false;
    SetDragImage(data, item);
    RecordStartPoint(fields);
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
    SetOwnDragItem(nullptr);
  }
  if (source) source->Release();
  if (data) data->Release();
}

QV_EXPORT void DragItemDrag(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return;
  }
  DragItemDoDragDrop(item);
}
