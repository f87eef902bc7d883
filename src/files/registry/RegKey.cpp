#include "files/registry/RegKey.h"

#include <cstdlib>
#include <new>
#include <cstring>

#include "files/paths/WidePath.h"
#include "files/registry/RegistryValue.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

namespace {

// Every open of an existing key takes the first of these the system grants.
constexpr REGSAM kAccessRights[] = {KEY_ALL_ACCESS, KEY_READ | KEY_SET_VALUE, KEY_READ};
constexpr uint32_t kNameUnits = 1024;
constexpr uint32_t kExpansionUnits = 260;

// Small values come back from the first query; a larger one, or one that
// grows meanwhile, is asked for again with the size the system reports.
constexpr DWORD kFirstReadBytes = 256;

HKEY OpenWithRights(HKEY parent, const wchar_t* subkey) {
  for (REGSAM access : kAccessRights) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, subkey, 0, access, &key) == ERROR_SUCCESS) return key;
  }
  return nullptr;
}

HKEY CreateWithRights(HKEY parent, const wchar_t* subkey, const REGSAM* rights, int count) {
  for (int i = 0; i < count; ++i) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(parent, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, rights[i], nullptr,
                        &key, nullptr) == ERROR_SUCCESS)
      return key;
  }
  return nullptr;
}

// The root key a path names and the UTF-16 rest after it.
bool SplitRoot(const MORVstring& path, HKEY* root, MORVstring* rest) {
  MORVstring units = StringToUtf16(path);
  uint32_t count = units.ByteLength() / 2;
  uint32_t key = 0;
  uint32_t consumed = 0;
  if (!RootKeyFromName(units.Utf16Ptr(), count, &key, &consumed)) return false;
  *root = reinterpret_cast<HKEY>(static_cast<uintptr_t>(key));
  *rest = MORVstring::FromBytes(units.Utf16Ptr() + consumed, 2 * (count - consumed), kEncodingUTF16);
  return true;
}

// ExpandEnvironmentStringsW, asked again with the size it reports while the
// expansion does not fit.
MORVstring Expanded(const uint16_t* units, uint32_t count) {
  MORVstring source = MORVstring::FromBytes(units, 2 * count, kEncodingUTF16);
  const wchar_t* text = reinterpret_cast<const wchar_t*>(source.Utf16Ptr());
  DWORD room = kExpansionUnits;
  for (int attempt = 0; attempt < 4; ++attempt) {
    wchar_t* buffer = static_cast<wchar_t*>(std::calloc(room, sizeof(wchar_t)));
    if (!buffer) return MORVstring();
    DWORD needed = ExpandEnvironmentStringsW(text, buffer, room);
    if (needed > 0 && needed <= room) {
      MORVstring result = Utf8FromWide(buffer, static_cast<int32_t>(needed - 1));
      std::free(buffer);
      return result;
    }
    std::free(buffer);
    if (needed == 0) return MORVstring();
    room = needed;
  }
  return MORVstring();
}

// The name at a position: a name too long for the buffer, or none there,
// gives the empty String.
template <typename Enumerate>
MORVstring EnumeratedName(HKEY key, int32_t index, Enumerate enumerate) {
  if (!key || index < 0) return MORVstring();
  wchar_t name[kNameUnits] = {};
  DWORD units = kNameUnits;
  if (enumerate(key, static_cast<DWORD>(index), name, &units, nullptr, nullptr, nullptr, nullptr) !=
      ERROR_SUCCESS)
    return MORVstring();
  return Utf8FromWide(name, static_cast<int32_t>(units < kNameUnits ? units : kNameUnits - 1));
}

using DeleteTreeFunction = LONG(WINAPI*)(HKEY, LPCWSTR);

DeleteTreeFunction ResolveDeleteTree() {
  if (HMODULE advapi = LoadLibraryW(L"AdvApi32"))
    if (FARPROC entry = GetProcAddress(advapi, "RegDeleteTreeW"))
      return reinterpret_cast<DeleteTreeFunction>(reinterpret_cast<void*>(entry));
  if (HMODULE shlwapi = LoadLibraryW(L"ShlWApi"))
    if (FARPROC entry = GetProcAddress(shlwapi, "SHDeleteKeyW"))
      return reinterpret_cast<DeleteTreeFunction>(reinterpret_cast<void*>(entry));
  return nullptr;
}

bool SetValue(HKEY key, const MORVstring& name, DWORD type, const void* bytes, uint32_t count) {
  return key && RegSetValueExW(key, WidePath(name).get(), 0, type, static_cast<const BYTE*>(bytes),
                               count) == ERROR_SUCCESS;
}

uint8_t* CopyBytes(const void* bytes, uint32_t count) {
  uint8_t* copy = static_cast<uint8_t*>(std::malloc(count ? count : 1));
  if (copy && count) std::memcpy(copy, bytes, count);
  return copy;
}

}  // namespace

RegValueRecord::~RegValueRecord() { std::free(mValueData); }

RegValueBytes::~RegValueBytes() { std::free(data); }

bool RegKey::Query(const MORVstring& name, RegValueBytes* out) const {
  if (!mHKey) return false;
  WidePath wide(name);
  DWORD room = kFirstReadBytes;
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::free(out->data);
    out->size = 0;
    if (!(out->data = static_cast<uint8_t*>(std::malloc(room ? room : 1)))) return false;
    DWORD got = room;
    LONG status = RegQueryValueExW(mHKey, wide.get(), nullptr, &out->type, out->data, &got);
    if (status == ERROR_MORE_DATA) {
      room = got;
      continue;
    }
    if (status != ERROR_SUCCESS) return false;
    out->size = got < room ? got : room;
    return true;
  }
  return false;
}

MORVstring RegKey::TextOf(const RegValueBytes& value, bool expand) {
  if (!IsRegistryTextType(value.type) || value.size == 0) return MORVstring();
  uint32_t count = RegistryTextUnitCount(value.data, value.size);
  if (value.type == REG_EXPAND_SZ && expand)
    return Expanded(reinterpret_cast<const uint16_t*>(value.data), count);
  return Utf8FromWide(reinterpret_cast<const wchar_t*>(value.data), static_cast<int32_t>(count));
}

bool RegKey::Open(const MORVstring& path, bool create) {
  Close();
  HKEY root = nullptr;
  MORVstring rest;
  if (!SplitRoot(path, &root, &rest)) return false;
  const wchar_t* subkey = reinterpret_cast<const wchar_t*>(rest.Utf16Ptr());
  HKEY key = create ? CreateWithRights(root, subkey, kAccessRights, 3) : OpenWithRights(root, subkey);
  if (!key) return false;
  mHKey = key;
  SetPaths(path);
  return true;
}

void RegKey::Close() {
  if (mHKey) RegCloseKey(mHKey);
  mHKey = nullptr;
  mParentPath = MORVstring();
  mFullPath = MORVstring();
}

void RegKey::SetPaths(const MORVstring& fullPath) {
  mFullPath = fullPath;
  MORVstring utf8 = StringToUtf8(fullPath);
  mParentPath = MORVstring::FromBytes(utf8.DataPtr(), ParentPathLength(utf8.DataPtr(), utf8.ByteLength()),
                                      kEncodingUTF8);
}

RegKey* RegKey::Adopt(HKEY handle, const MORVstring& fullPath) {
  if (!handle) return nullptr;
  RegKey* key = new (std::nothrow) RegKey;
  if (!key) {
    RegCloseKey(handle);
    return nullptr;
  }
  key->mHKey = handle;
  key->SetPaths(fullPath);
  return key;
}

RegKey* RegKey::Copy(const RegKey& source) {
  if (!source.mHKey) return nullptr;
  return Adopt(OpenWithRights(source.mHKey, L""), source.mFullPath);
}

RegKey* RegKey::CreateSubkey(const MORVstring& name) const {
  if (!mHKey) return nullptr;
  HKEY key = CreateWithRights(mHKey, WidePath(name).get(), kAccessRights, 1);
  return Adopt(key, StringConcat(StringConcat(mFullPath, MORVstring("\\", kEncodingASCII)), name));
}

RegKey* RegKey::OpenSubkey(const MORVstring& name) const {
  if (!mHKey) return nullptr;
  HKEY key = OpenWithRights(mHKey, WidePath(name).get());
  return Adopt(key, StringConcat(StringConcat(mFullPath, MORVstring("\\", kEncodingASCII)), name));
}

RegKey* RegKey::Parent() const {
  HKEY root = nullptr;
  MORVstring rest;
  if (!SplitRoot(mParentPath, &root, &rest)) return nullptr;
  return Adopt(OpenWithRights(root, reinterpret_cast<const wchar_t*>(rest.Utf16Ptr())), mParentPath);
}

int32_t RegKey::ValueType(const MORVstring& name) const {
  DWORD type = REG_NONE;
  if (!mHKey || RegQueryValueExW(mHKey, WidePath(name).get(), nullptr, &type, nullptr, nullptr) !=
                    ERROR_SUCCESS)
    return kKindNone;
  return RegistryKindOfType(type);
}

bool RegKey::ValueExists(const MORVstring& name) const {
  return mHKey &&
         RegQueryValueExW(mHKey, WidePath(name).get(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

MORVstring RegKey::GetString(const MORVstring& name, bool expand) const {
  RegValueBytes value;
  return Query(name, &value) ? TextOf(value, expand) : MORVstring();
}

uint32_t RegKey::GetDWORD(const MORVstring& name) const {
  RegValueBytes value;
  uint32_t result = 0;
  if (!Query(name, &value) ||
      !DecodeRegistryDword(value.type, value.data, value.size, &result))
    return 0xFFFFFFFFu;
  return result;
}

uint64_t RegKey::GetQWORD(const MORVstring& name) const {
  RegValueBytes value;
  uint64_t result = 0;
  if (!Query(name, &value) ||
      !DecodeRegistryQword(value.type, value.data, value.size, &result))
    return ~uint64_t(0);
  return result;
}

bool RegKey::GetBinary(const MORVstring& name, uint8_t** bytes, uint32_t* count) const {
  *bytes = nullptr;
  *count = 0;
  RegValueBytes value;
  if (!Query(name, &value) || value.type != REG_BINARY || value.size == 0) return false;
  *bytes = value.data;
  *count = value.size;
  value.data = nullptr;
  return true;
}

bool RegKey::SetString(const MORVstring& name, const MORVstring& text, bool expand) const {
  MORVstring units = StringToUtf16(text);
  uint32_t count = units.ByteLength() / 2;
  DWORD type = RegistryTypeForText(units.Utf16Ptr(), count, expand);
  // The record keeps zero bytes after its text, so the terminator is there.
  return SetValue(mHKey, name, type, units.Utf16Ptr(), 2 * count + 2);
}

bool RegKey::SetDWORD(const MORVstring& name, uint32_t value) const {
  return SetValue(mHKey, name, REG_DWORD, &value, 4);
}

bool RegKey::SetQWORD(const MORVstring& name, uint64_t value) const {
  return SetValue(mHKey, name, REG_QWORD, &value, 8);
}

bool RegKey::SetBinary(const MORVstring& name, const void* bytes, uint32_t count) const {
  return SetValue(mHKey, name, REG_BINARY, bytes, count);
}

bool RegKey::DeleteValue(const MORVstring& name) const {
  return mHKey && RegDeleteValueW(mHKey, WidePath(name).get()) == ERROR_SUCCESS;
}

bool RegKey::DeleteTree(const MORVstring& name) const {
  static DeleteTreeFunction deleteTree = ResolveDeleteTree();
  return mHKey && deleteTree && deleteTree(mHKey, WidePath(name).get()) == ERROR_SUCCESS;
}

uint32_t RegKey::ValueCount() const {
  DWORD values = 0;
  if (!mHKey || RegQueryInfoKeyW(mHKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &values, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return 0;
  return values;
}

uint32_t RegKey::SubkeyCount() const {
  DWORD subkeys = 0;
  if (!mHKey || RegQueryInfoKeyW(mHKey, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return 0;
  return subkeys;
}

MORVstring RegKey::SubkeyName(int32_t index) const {
  return EnumeratedName(mHKey, index, RegEnumKeyExW);
}

MORVstring RegKey::ValueName(int32_t index) const {
  return EnumeratedName(mHKey, index, RegEnumValueW);
}

RegValueRecord* RegKey::ReadValue(const MORVstring& name, bool expand) const {
  RegValueBytes value;
  if (!Query(name, &value)) return nullptr;
  RegValueRecord* record = new (std::nothrow) RegValueRecord;
  if (!record) return nullptr;
  record->mValueName = name;
  switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ: {
      MORVstring text = TextOf(value, expand);
      record->mValueKind = value.type == REG_EXPAND_SZ ? RegValueRecord::kExpandText : RegValueRecord::kText;
      record->mValueData = CopyBytes(text.DataPtr(), text.ByteLength());
      record->mValueLength = text.ByteLength();
      break;
    }
    case REG_BINARY:
    case REG_DWORD:
    case REG_QWORD:
      if ((value.type == REG_DWORD && value.size != 4) || (value.type == REG_QWORD && value.size != 8))
        break;
      record->mValueKind = value.type == REG_BINARY ? RegValueRecord::kBinary
                           : value.type == REG_DWORD ? RegValueRecord::kDword
                                                     : RegValueRecord::kQword;
      record->mValueData = CopyBytes(value.data, value.size);
      record->mValueLength = value.size;
      break;
    default:
      break;
  }
  if (!record->mValueData) {
    delete record;
    return nullptr;
  }
  return record;
}

bool RegKey::WriteValue(const RegValueRecord& record) const {
  const uint8_t* data = record.mValueData;
  uint32_t length = record.mValueLength;
  switch (record.mValueKind) {
    case RegValueRecord::kText:
    case RegValueRecord::kExpandText:
      return SetString(record.mValueName, MORVstring::FromBytes(data, length, kEncodingUTF8),
                       record.mValueKind == RegValueRecord::kExpandText);
    case RegValueRecord::kDword:
      return length >= 4 && SetValue(mHKey, record.mValueName, REG_DWORD, data, 4);
    case RegValueRecord::kBinary:
      return SetBinary(record.mValueName, data, length);
    case RegValueRecord::kQword:
      return length >= 8 && SetValue(mHKey, record.mValueName, REG_QWORD, data, 8);
    default:
      return false;
  }
}
