/*
 * Supplies the base class's fallbacks, written over its own virtual methods so that they do not
 * depend on one file system. Listing and recursive deletion go through Count and Item, copying and
 * the write probe through back-ends, and the URL through the chain of Parent calls. Items and
 * back-ends received from those calls are owned here and deleted, unless they are the object
 * itself or the caller's destination, or have been handed on.
 */
#include <cstring>
#include <utility>

#include "core/containers/GrowableBytes.h"
#include "files/items/FolderChildIterator.h"
#include "files/items/FolderItemImp.h"
#include "files/items/FolderItemPollTask.h"
#include "strings/classic/StringDerivations.h"
#include "strings/numbers/RadixText.h"

namespace {

constexpr uint32_t kCopyChunk = 4096;
// The probe's test file tries "TestFile", "0TestFile", "1TestFile", ...
constexpr int kProbeNames = 100;

void DeleteAllOf(SimpleVector<FolderItemImp*>& items) {
  for (uint32_t i = 0; i < items.Count(); ++i) delete items[i];
}

MORVstring ProbeName(const MORVstring& name, int attempt) {
  if (attempt == 0) return name;
  char prefix[16];
  int n = 0;
  // Writes the digits lowest first, then reverses them: attempt 11 has the value 10, stored as
  // "01" and turned into "10". Testing after the write gives the value 0 its one digit.
  for (int value = attempt - 1;; value /= 10) {
    prefix[n++] = char('0' + value % 10);
    if (value < 10) break;
  }
  for (int i = 0; i < n / 2; ++i) std::swap(prefix[i], prefix[n - 1 - i]);
  prefix[n] = 0;
  return StringConcat(MORVstring(prefix, kEncodingUTF8), name);
}

// Copies remaining bytes from source to out in chunks; a read that delivers
// nothing before the end fails the copy.
bool CopyBytes(StreamMechanism* source, StreamMechanism* out) {
  int64_t remaining = source->Length();
  if (remaining <= 0) return true;
  // The chunk never exceeds what remains: 10000 bytes go as 4096, 4096 and 1808.
  uint32_t chunk = remaining < kCopyChunk ? uint32_t(remaining) : kCopyChunk;
  uint8_t buffer[kCopyChunk];
  while (remaining > 0) {
    uint32_t got = 0;
    if (!source->Read(buffer, chunk, &got) || got == 0) return false;
    if (!out->Write(buffer, got)) return false;
    remaining -= got;
    if (remaining < chunk) chunk = uint32_t(remaining);
  }
  return true;
}

}  // namespace

FolderChildIterator* FolderItemImp::NewIterator(int32_t flags) {
  return IsDirectory() ? FolderChildIterator::Make(this, flags) : nullptr;
}

bool FolderItemImp::MoveTo(FolderItemImp* destination) {
  // The original is deleted only once the copy has succeeded.
  return CopyTo(destination) && Delete();
}

void FolderItemImp::DefaultAllItems(SimpleVector<FolderItemImp*>* items, int32_t flags) {
  int32_t n = Count();
  if (n > 0) items->SetCapacity(items->Count() + uint32_t(n));
  // Any nonzero flags become kResolveAliases alone, and an item that could not be made is appended
  // as null.
  for (int32_t i = 0; i < n; ++i) items->Append(Item(i, flags ? kResolveAliases : 0));
}

bool FolderItemImp::DefaultDeleteAll() {
  if (!IsDirectory()) return false;
  SimpleVector<FolderItemImp*> entries;
  int32_t n = Count();
  // All entries are fetched before the first deletion, since deleting would shift the indexes that
  // Item takes.
  for (int32_t i = 0; i < n; ++i) entries.Append(Item(i, 0));
  bool ok = true;
  for (uint32_t i = 0; i < entries.Count() && ok; ++i) {
    FolderItemImp* entry = entries[i];
    if (!entry) continue;
    ok = entry->IsDirectory() ? entry->DeleteAll() : entry->Delete();
    if (!ok) mLastError = entry->mLastError;
  }
  // Delete stands first so that it runs even after an entry has failed; the result is false all
  // the same.
  ok = Delete() && ok;
  DeleteAllOf(entries);
  return ok;
}

bool FolderItemImp::StreamCopyTo(FolderItemImp* destination) {
  // Without this test the object would go on to delete itself as the target.
  if (destination == this) return true;
  if (!destination) return false;
  // Opened before the target is deleted, so a source that cannot be read leaves an existing target
  // alone.
  StreamMechanism* source = OpenForRead(1);
  if (!source) return false;
  FolderItemImp* target =
      destination->IsDirectory() ? destination->Child(Name(), kResolveAliases) : destination;
  bool ok = false;
  if (target) {
    target->Delete();
    if (StreamMechanism* out = target->CreateAsFile(MORVstring())) {
      ok = CopyBytes(source, out);
      if (ok) {
        target->SetMacType(MacType());
        target->SetMacCreator(MacCreator());
      }
      delete out;
    }
  }
  // A target made by Child is owned here; the destination itself stays the caller's.
  if (target != destination) delete target;
  delete source;
  return ok;
}

MORVstring FolderItemImp::DefaultURLPath() {
  SimpleVector<MORVstring*> names;
  FolderItemImp* item = this;
  while (item) {
    MORVstring name = StringToUtf8(item->Name());
    // A root named "/" adds no part, because the slash before the next name stands for it.
    if (!name.EqualsCStringNoCase("/")) {
      GrowableBytes encoded;
      UrlPercentEncode(encoded, name.DataPtr(), name.ByteLength());
      names.Append(new (std::nothrow) MORVstring(
          MORVstring::FromBytes(encoded.Data(), uint32_t(encoded.Length()), kEncodingUTF8)));
    }
    FolderItemImp* parent = item->Parent();
    // The parent is fetched before its child is deleted, and the object that was asked is never
    // deleted.
    if (item != this) delete item;
    item = parent;
  }
  GrowableBytes url;
  url.Append("file://");
  for (uint32_t i = names.Count(); i-- > 0;) {
    url.Append('/');
    if (names[i]) url.Append(names[i]->DataPtr(), names[i]->ByteLength());
    delete names[i];
  }
  if (IsDirectory()) url.Append('/');
  return MORVstring::FromBytes(url.Data(), uint32_t(url.Length()), kEncodingUTF8);
}

bool FolderItemImp::IsWriteableProbe() {
  if (Exists() && !IsDirectory()) {
    // Writing the byte back would change the modification date, so it is kept and restored.
    double date = ModificationDate();
    StreamMechanism* m = OpenForRead(3);
    if (!m) return false;
    uint8_t byte = 0;
    uint32_t got = 0;
    bool answer;
    if (m->Read(&byte, 1, &got) && got == 1) {
      m->SetPosition(0);
      answer = m->Write(&byte, 1);
      m->Close();
      if (answer) SetModificationDate(date);
    } else {
      // A read that delivers nothing without an error, as from an empty file, counts as writeable,
      // since opening for writing succeeded.
      answer = m->lastError == 0;
      m->Close();
    }
    delete m;
    return answer;
  }
  bool folderItself = IsDirectory();
  // An item that does not exist is judged by its parent, with a test file under the item's own
  // name.
  FolderItemImp* folder = folderItself ? Clone() : Parent();
  if (!folder) return false;
  MORVstring name = folderItself ? MORVstring("TestFile", kEncodingUTF8) : Name();
  FolderItemImp* child = nullptr;
  for (int attempt = 0; attempt < kProbeNames; ++attempt) {
    child = folder->Child(ProbeName(name, attempt), 0);
    if (!child || !child->Exists()) break;
    delete child;
    // Cleared so that, with all the names taken, no test file is made and the answer is false.
    child = nullptr;
  }
  double date = folder->ModificationDate();
  bool answer = false;
  if (child) {
    if (StreamMechanism* m = child->CreateAsFile(MORVstring("????", kEncodingASCII))) {
      m->Close();
      child->Delete();
      delete m;
      answer = true;
      // A test file that cannot be deleted yet is deleted later, never left.
      if (child->mLastError != 0 && new (std::nothrow) FolderItemPollTask(child)) child = nullptr;
    }
    // Null here when the poll task has taken the child over.
    delete child;
  }
  folder->SetModificationDate(date);
  delete folder;
  return answer;
}
