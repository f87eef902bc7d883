#include "files/filetypes/FileTypes.h"
#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"
#include "strings/encodings/EncodingConversion.h"
#include "values/date/ClassicDate.h"

namespace {

using Imp = FolderItemImp;

// A new Date at the seconds; nil when the program has no Date class.
RuntimeObject* DateAt(double seconds) {
  RuntimeObject* date = NewDate();
  if (DateImp* imp = date ? DateImpOf(date) : nullptr) imp->SetTotalSeconds(seconds);
  return date;
}

// The seconds of a Date, 0 when it has no calendar.
double SecondsOf(RuntimeObject* date) {
  DateImp* imp = DateImpOf(date);
  return imp ? imp->TotalSeconds() : 0.0;
}

// Four bytes, most significant first, in Mac Roman.
StringRecord* CodeText(uint32_t code) {
  uint8_t bytes[4] = {uint8_t(code >> 24), uint8_t(code >> 16), uint8_t(code >> 8), uint8_t(code)};
  return MORVstring::FromBytes(bytes, 4, kEncodingMacRoman).Detach();
}

// The first four bytes of the text in Mac Roman, padded with spaces.
uint32_t CodeOf(StringRecord* text) {
  MORVstring roman = ConvertStringEncoding(kEncodingMacRoman, MORVstring(text));
  return FourCharCodeOfBytes(roman.DataPtr(), roman.ByteLength(), ' ');
}

template <bool (Imp::*Write)(bool)>
void CheckedFlagSetter(RuntimeObject* item, uint8_t value) {
  if (FolderItemImp* imp = CheckedImp(item)) (imp->*Write)(value != 0);
}

template <bool (Imp::*Write)(double)>
void DateSetter(RuntimeObject* item, RuntimeObject* date) {
  FolderItemImp* imp = CheckedImp(item);
  if (imp && date) (imp->*Write)(SecondsOf(date));
}

template <bool (Imp::*Write)(uint32_t)>
void CodeSetter(RuntimeObject* item, StringRecord* code) {
  FolderItemImp* imp = CheckedImp(item);
  if (imp && !RecordIsEmpty(code)) (imp->*Write)(CodeOf(code));
}

template <MORVstring (Imp::*Read)()>
StringRecord* ReportedText(RuntimeObject* item) {
  FolderItemImp* imp = ReportedImp(item);
  return imp ? (imp->*Read)().Detach() : nullptr;
}

// Owner and group: a nil item is a broken invariant, a missing
// implementation reads as nil and writes nothing.
template <MORVstring (Imp::*Read)()>
StringRecord* AccountGetter(RuntimeObject* item) {
  FolderItemImp* imp = QV_CHECK_TEXT(item, "obj") ? FolderItemImpOf(item) : nullptr;
  return imp ? (imp->*Read)().Detach() : nullptr;
}
template <bool (Imp::*Write)(const MORVstring&)>
void AccountSetter(RuntimeObject* item, StringRecord* value) {
  FolderItemImp* imp = QV_CHECK_TEXT(item, "obj") ? FolderItemImpOf(item) : nullptr;
  if (imp && !RecordIsEmpty(value)) (imp->*Write)(MORVstring(value));
}

}  // namespace

QV_EXPORT int32_t fileCountGetter(RuntimeObject* item) { return ImpRead<int32_t, &Imp::Count>(item); }
QV_EXPORT StringRecord* fileNameGetter(RuntimeObject* item) { return ImpText<&Imp::Name>(item); }

QV_EXPORT void fileNameSetter(RuntimeObject* item, int32_t, StringRecord* name) {
  if (FolderItemImp* imp = CheckedImp(item)) imp->Rename(MORVstring(name));
}

QV_EXPORT int64_t fileSizeGetter(RuntimeObject* item) { return ImpRead<int64_t, &Imp::Length>(item); }
QV_EXPORT int64_t fileRFSizeGetter(RuntimeObject* item) {
  return ImpRead<int64_t, &Imp::ResourceForkLength>(item);
}
QV_EXPORT bool fileDirectoryGetter(RuntimeObject* item) { return ImpRead<bool, &Imp::IsDirectory>(item); }
QV_EXPORT bool fileLockedGetter(RuntimeObject* item) { return ImpRead<bool, &Imp::Locked>(item); }
QV_EXPORT void fileLockedSetter(RuntimeObject* item, int32_t, uint8_t locked) {
  CheckedFlagSetter<&Imp::SetLocked>(item, locked);
}
QV_EXPORT bool fileAliasGetter(RuntimeObject* item) { return ImpRead<bool, &Imp::IsAlias>(item); }
QV_EXPORT bool fileExistsGetter(RuntimeObject* item) { return ImpRead<bool, &Imp::Exists>(item); }
QV_EXPORT int32_t fileVRefNumGetter(RuntimeObject* item) { return ImpRead<int32_t, &Imp::VRefNum>(item); }
QV_EXPORT int32_t fileDirIDGetter(RuntimeObject* item) { return ImpRead<int32_t, &Imp::DirID>(item); }
QV_EXPORT bool fileVisibleGetter(RuntimeObject* item) { return ImpRead<bool, &Imp::Visible>(item); }

QV_EXPORT void fileVisibleSetter(RuntimeObject* item, int32_t, uint8_t visible) {
  if (FolderItemImp* imp = ImpOrRaise(item)) imp->SetVisible(visible != 0);
}

QV_EXPORT bool FileExtensionVisibleGetter(RuntimeObject* item) {
  return ImpRead<bool, &Imp::ExtensionVisible>(item);
}
QV_EXPORT void FileExtensionVisibleSetter(RuntimeObject* item, int32_t, uint8_t visible) {
  CheckedFlagSetter<&Imp::SetExtensionVisible>(item, visible);
}

QV_EXPORT StringRecord* FolderItemPathGetter(RuntimeObject* item) { return ImpText<&Imp::Path>(item); }
QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* item) {
  return ImpText<&Imp::AbsolutePath>(item);
}
QV_EXPORT StringRecord* FileDisplayNameGetter(RuntimeObject* item) {
  return ImpText<&Imp::DisplayName>(item);
}
QV_EXPORT StringRecord* FileShellPathGetter(RuntimeObject* item) {
  return ReportedText<&Imp::ShellPath>(item);
}
QV_EXPORT StringRecord* FileURLGetter(RuntimeObject* item) { return ReportedText<&Imp::URLPath>(item); }

QV_EXPORT StringRecord* FolderItemOwnerGetter(RuntimeObject* item) {
  return AccountGetter<&Imp::Owner>(item);
}
QV_EXPORT void FolderItemOwnerSetter(RuntimeObject* item, int32_t, StringRecord* owner) {
  AccountSetter<&Imp::SetOwner>(item, owner);
}
QV_EXPORT StringRecord* FolderItemGroupGetter(RuntimeObject* item) {
  return AccountGetter<&Imp::Group>(item);
}
QV_EXPORT void FolderItemGroupSetter(RuntimeObject* item, int32_t, StringRecord* group) {
  AccountSetter<&Imp::SetGroup>(item, group);
}

QV_EXPORT bool FolderItemIsCurrentlyReadable(RuntimeObject* item) {
  return ImpRead<bool, &Imp::IsReadable>(item);
}
QV_EXPORT bool FolderItemIsCurrentlyWriteable(RuntimeObject* item) {
  return ImpRead<bool, &Imp::IsWriteable>(item);
}

QV_EXPORT RuntimeObject* folderGetCreation(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? DateAt(imp->CreationDate()) : nullptr;
}
QV_EXPORT void folderSetCreation(RuntimeObject* item, int32_t, RuntimeObject* date) {
  DateSetter<&Imp::SetCreationDate>(item, date);
}
QV_EXPORT RuntimeObject* folderGetModified(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? DateAt(imp->ModificationDate()) : nullptr;
}
QV_EXPORT void folderSetModified(RuntimeObject* item, int32_t, RuntimeObject* date) {
  DateSetter<&Imp::SetModificationDate>(item, date);
}

QV_EXPORT StringRecord* fileTypeGetter(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? BestFileTypeName(imp->AbsolutePath()).Detach() : nullptr;
}

QV_EXPORT StringRecord* fileMacTypeGetter(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? CodeText(imp->MacType()) : nullptr;
}
QV_EXPORT void fileMacTypeSetter(RuntimeObject* item, int32_t, StringRecord* code) {
  CodeSetter<&Imp::SetMacType>(item, code);
}
QV_EXPORT StringRecord* fileMacCreatorGetter(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? CodeText(imp->MacCreator()) : nullptr;
}
QV_EXPORT void fileMacCreatorSetter(RuntimeObject* item, int32_t, StringRecord* code) {
  CodeSetter<&Imp::SetMacCreator>(item, code);
}

QV_EXPORT RuntimeObject* folderParentGetter(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? NewFolderItemHolding(imp->Parent(), item->classPtr) : nullptr;
}

QV_EXPORT int32_t FolderItemGetPermissions(RuntimeObject* item) {
  return ImpRead<int32_t, &Imp::Permissions>(item);
}
QV_EXPORT void FolderItemSetPermissionsInteger(RuntimeObject* item, int32_t mask) {
  if (FolderItemImp* imp = ImpOrRaise(item)) imp->SetPermissions(mask);
}
