#include "pelm/io/folderitem/PelmFolderItemImp.h"

#include <windows.h>

#include <string>

#include "core/exceptions/ExceptionData.h"
#include "files/items/FolderItemFactories.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/dates/DateImpFactory.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/dates/DateObjects.h"
#include "strings/text/TextBuffer.h"
#include "strings/text/TextConversion.h"
#include "values/date/ClassicDate.h"

namespace {

// Seconds from 1601 (file times) to 1970.
constexpr double kFileTimeEpochTo1970 = 11644473600.0;

bool IsAbsolute(const uint16_t* units, uint32_t length) {
  return length >= 2 && (units[1] == ':' || (units[0] == '\\' && units[1] == '\\'));
}

Text FullPathOf(const Text& path) {
  std::wstring relative(path.Units(), path.Units() + path.Length());
  DWORD needed = GetFullPathNameW(relative.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  DWORD written = GetFullPathNameW(relative.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return path;
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(full.data()), written));
}

// A classic time (local seconds from 1904) as seconds from 1970, through the
// classic calendar's local-time rules; false for 0, which means no time.
bool ClassicToUnixSeconds(double classic, double* unix) {
  std::unique_ptr<DateImp> date(NewDateImp());
  if (classic == 0.0 || !date) return false;
  date->SetTotalSeconds(classic);
  *unix = double(date->GetFileTime()) / 1e7 - kFileTimeEpochTo1970;
  return true;
}

bool UnixToClassicSeconds(double unix, double* classic) {
  std::unique_ptr<DateImp> date(NewDateImp());
  if (!date) return false;
  date->SetFileTime(uint64_t((unix + kFileTimeEpochTo1970) * 1e7));
  *classic = date->TotalSeconds();
  return true;
}

ObjectRef DateObjectFor(double classic) {
  double unix = 0;
  if (!ClassicToUnixSeconds(classic, &unix)) return ObjectRef();
  return ObjectRef::Adopt(NewDateObject(DateImpFactory::FromSeconds(unix, DateImpFactory::CurrentZone())));
}

}  // namespace

std::unique_ptr<PelmFolderItemImp> PelmFolderItemImpFromPath(const Text& path) {
  Text absolute = IsAbsolute(path.Units(), path.Length()) ? path : FullPathOf(path);
  FolderItemImp* classic = FolderItemImpFromPath(StringFromText(absolute));
  if (!classic) return nullptr;
  return std::unique_ptr<PelmFolderItemImp>(new (std::nothrow) PelmFolderItemImp(classic));
}

Text PelmFolderItemImp::Path() { return TextFromString(classic_->Path()); }
Text PelmFolderItemImp::URLPath() { return TextFromString(classic_->URLPath()); }
Text PelmFolderItemImp::Name() { return TextFromString(classic_->Name()); }
Text PelmFolderItemImp::DisplayName() { return TextFromString(classic_->DisplayName()); }

ObjectRef PelmFolderItemImp::CreationDate() { return DateObjectFor(classic_->CreationDate()); }
ObjectRef PelmFolderItemImp::ModificationDate() {
  return DateObjectFor(classic_->ModificationDate());
}

RuntimeObject* PelmFolderItemImp::SetDate(RuntimeObject* date, bool creation) {
  auto* data = date ? FrameData<DateData>(kDateClass, date) : nullptr;
  if (!data || !data->imp) return nullptr;
  double classic = 0;
  if (!UnixToClassicSeconds(data->imp->SecondsFrom1970(), &classic)) return nullptr;
  classic_->mLastError = 0;
  return ErrorUnless(creation ? classic_->SetCreationDate(classic)
                              : classic_->SetModificationDate(classic));
}
RuntimeObject* PelmFolderItemImp::SetCreationDate(RuntimeObject* date) { return SetDate(date, true); }
RuntimeObject* PelmFolderItemImp::SetModificationDate(RuntimeObject* date) {
  return SetDate(date, false);
}

RuntimeObject* PelmFolderItemImp::ClassicError() {
  return NewFrameworkException(&gRuntimeExceptionDecl, classic_->mLastError, Text());
}

RuntimeObject* PelmFolderItemImp::SetName(const Text& name) {
  return ErrorUnless(classic_->Rename(StringFromText(name)));
}

ErrorOr<std::unique_ptr<PelmFolderItemImp>> PelmFolderItemImp::Wrapped(FolderItemImp* made) {
  using Result = std::unique_ptr<PelmFolderItemImp>;
  if (!made) return ErrorOrAdoptError<Result>(ClassicError());
  Result wrapped(new (std::nothrow) PelmFolderItemImp(made));
  if (!wrapped) {
    delete made;
    return ErrorOrAdoptError<Result>(NewReasonException(OutOfMemoryDecl(), nullptr));
  }
  return ErrorOrFromValue(std::move(wrapped));
}

ErrorOr<std::unique_ptr<PelmFolderItemImp>> PelmFolderItemImp::Parent() {
  return Wrapped(classic_->Parent());
}

ErrorOr<std::unique_ptr<PelmFolderItemImp>> PelmFolderItemImp::Child(const Text& name,
                                                                     bool resolveAlias) {
  return Wrapped(classic_->Child(StringFromText(name), resolveAlias ? kResolveAliases : 0));
}

RuntimeObject* PelmFolderItemImp::CopyTo(PelmFolderItemImp& destination) {
  classic_->mLastError = 0;
  classic_->CopyTo(destination.classic_.get());
  return ErrorUnless(classic_->mLastError == 0);
}

RuntimeObject* PelmFolderItemImp::MoveTo(PelmFolderItemImp& destination) {
  classic_->mLastError = 0;
  classic_->MoveTo(destination.classic_.get());
  return ErrorUnless(classic_->mLastError == 0);
}

RuntimeObject* PelmFolderItemImp::CreateAsFolder() { return ErrorUnless(classic_->CreateAsFolder()); }

RuntimeObject* PelmFolderItemImp::Delete() {
  classic_->mLastError = 0;
  classic_->Delete();
  return ErrorUnless(classic_->mLastError == 0);
}
