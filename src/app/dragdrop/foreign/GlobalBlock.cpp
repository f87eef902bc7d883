/*
 * Allocates global blocks for handing out and turns received ones into strings. Text lengths come
 * from the bounded scans, so an unterminated block is read only to its end.
 */
#include "app/dragdrop/foreign/GlobalBlock.h"

#include <cstring>

#include "app/dragdrop/foreign/ForeignData.h"
#include "strings/encodings/EncodingConversion.h"

HGLOBAL NewGlobalBlock(const void* bytes, size_t size, size_t zeros) {
  // At least one byte is requested, because a moveable block of size zero comes back discarded and
  // cannot be locked. The trailing zeros need no writing, as the allocation is zero-filled.
  size_t total = size + zeros ? size + zeros : 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, total);
  void* target = block ? GlobalLock(block) : nullptr;
  if (!target) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  if (size) std::memcpy(target, bytes, size);
  GlobalUnlock(block);
  return block;
}

MORVstring WideBlockText(const LockedBlock& block) {
  MORVstring text;
  text.AssignUtf16(reinterpret_cast<const uint16_t*>(block.Bytes()),
                   static_cast<uint32_t>(WideTextUnits(block.Bytes(), block.Size())));
  return ConvertStringEncoding(kEncodingUTF8, text);
}

MORVstring NarrowBlockText(const LockedBlock& block, TextEncodingCode encoding) {
  return MORVstring::FromBytes(block.Bytes(), static_cast<uint32_t>(NarrowTextLength(block.Bytes(), block.Size())),
                               encoding);
}

MORVstring TextInEncoding(MORVstring text, TextEncodingCode encoding) {
  // Bytes of undetermined encoding are first labelled with the system encoding, giving the
  // conversion a known source.
  if (text.Encoding() == kEncodingUndetermined)
    text = MORVstring::FromBytes(text.DataPtr(), text.ByteLength(), SystemTextEncoding());
  return ConvertStringEncoding(encoding, text);
}
