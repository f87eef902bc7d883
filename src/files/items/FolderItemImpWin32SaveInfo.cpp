#include <cstring>
#include <new>

#include "files/items/FolderItemImpWin32.h"
#include "files/items/SavedInfo.h"
#include "files/paths/WinPathText.h"
#include "strings/classic/StringDerivations.h"

// Saved info: the absolute path and/or the path relative to a base item, so
// that a reference survives when a whole tree moves.

namespace {

// Path records hold the bytes up to the first NUL.
uint32_t PathLength(const MORVstring& path) {
  const void* nul = path.ByteLength() ? std::memchr(path.DataPtr(), 0, path.ByteLength()) : nullptr;
  return nul ? uint32_t(static_cast<const uint8_t*>(nul) - path.DataPtr()) : path.ByteLength();
}

void AppendPath(GrowableBytes& out, uint16_t tag, const MORVstring& path) {
  MORVstring utf8 = StringToUtf8(path);
  AppendSavedInfoRecord(out, tag, utf8.DataPtr(), PathLength(utf8));
}

void AppendFlag(GrowableBytes& out, uint16_t tag, bool flag) {
  uint8_t byte = flag ? 1 : 0;
  AppendSavedInfoRecord(out, tag, &byte, 1);
}

MORVstring RelativePathTo(FolderItemImp* item, const MORVstring& itemPath, FolderItemImp* base) {
  bool itemIsFolder = item->IsDirectory();
  MORVstring itemAbsolute = itemIsFolder ? StringConcat(itemPath, MORVstring("\\", kEncodingUTF8))
                                         : itemPath;
  return RelativePathText(StringToUtf8(base->AbsolutePath()), base->IsDirectory(), itemAbsolute,
                          itemIsFolder);
}

MORVstring ResolveRelativePath(FolderItemImp* base, const MORVstring& relative) {
  return ResolveRelativePathText(StringToUtf8(base->AbsolutePath()), base->IsDirectory(),
                                 relative);
}

bool ExistsAt(const MORVstring& path) {
  FolderItemImpWin32 probe(path, false, false, nullptr);
  return probe.Exists();
}

// Mode 0 with a base: the relative path where an item exists there, else the
// absolute one where one exists, else whichever path there is.
MORVstring ChoosePath(const MORVstring& relative, const MORVstring& absolute) {
  if (!relative.IsEmpty() && ExistsAt(relative)) return relative;
  if (!absolute.IsEmpty() && ExistsAt(absolute)) return absolute;
  return relative.IsEmpty() ? absolute : relative;
}

}  // namespace

// Without a base only the absolute form can be written. A mode other than
// 0, 1 and 2 is written as 2.
MORVstring FolderItemImpWin32::GetSaveInfo(FolderItemImp* base, int32_t mode) {
  if (!base || mode < kSavedInfoBoth || mode > kSavedInfoAbsoluteOnly) mode = kSavedInfoAbsoluteOnly;
  GrowableBytes out;
  AppendSavedInfoHeader(out, uint8_t(mode));
  if (mode != kSavedInfoAbsoluteOnly)
    AppendPath(out, kSavedInfoRelativePath, RelativePathTo(this, mPath, base));
  if (mode != kSavedInfoRelativeOnly) AppendPath(out, kSavedInfoAbsolutePath, mPath);
  AppendFlag(out, kSavedInfoIsVolume, mIsVolume);
  AppendFlag(out, kSavedInfoRecycleBinEntry, recycleBinEntry);
  AppendSavedInfoRecord(out, kSavedInfoEnd, nullptr, 0);
  return MORVstring::FromBytes(out.Data(), uint32_t(out.Length()), kEncodingUndetermined);
}

FolderItemImpWin32* FolderItemImpWin32FromSaveInfo(FolderItemImp* base, const MORVstring& data) {
  SavedInfoReader reader(data.DataPtr(), data.ByteLength());
  if (!reader.Valid()) return nullptr;
  const uint8_t mode = reader.Mode();
  auto* imp = new (std::nothrow) FolderItemImpWin32;
  if (!imp) return nullptr;
  MORVstring relative, absolute;
  SavedInfoRecord record;
  while (reader.Next(record)) {
    MORVstring value = MORVstring::FromBytes(record.value, record.length, kEncodingUTF8);
    bool isPath = record.tag == kSavedInfoAbsolutePath || record.tag == kSavedInfoRelativePath;
    if (record.tag == kSavedInfoIsVolume && record.length) imp->mIsVolume = record.value[0];
    if (record.tag == kSavedInfoRecycleBinEntry && record.length)
      imp->recycleBinEntry = record.value[0];
    if (!isPath) continue;
    if (mode == kSavedInfoAbsoluteOnly || !base) {
      imp->mPath = value;
    } else if (mode == kSavedInfoRelativeOnly) {
      imp->mPath = ResolveRelativePath(base, value);
      if (imp->mPath.IsEmpty()) {
        delete imp;
        return nullptr;
      }
    } else if (mode == kSavedInfoBoth) {
      (record.tag == kSavedInfoAbsolutePath ? absolute : relative) =
          record.tag == kSavedInfoAbsolutePath ? value : ResolveRelativePath(base, value);
    }
  }
  if (mode == kSavedInfoBoth && base) {
    imp->mPath = ChoosePath(relative, absolute);
    if (imp->mPath.IsEmpty()) {
      delete imp;
      return nullptr;
    }
  }
  return imp;
}
