/*
 * Finds translations in message catalogs kept in a resources folder beside the executable.
 * SystemGetLocalizedString settles language and region, asks the catalog for both, then the one
 * for the language alone, and falls back to the default. CachedCatalog loads a catalog on first
 * use through LoadCatalogFrom, which passes the file's pairs to MessageCatalog::Add, and keeps it
 * for later calls even when it is empty. The maps hold catalog and record pointers as uint32_t
 * values, so the code relies on 32-bit pointers.
 */
#include "strings/localized/LocalizedStrings.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/exceptions/Assert.h"
#include "strings/localized/MessageCatalogReader.h"
#include "strings/classic/StringDerivations.h"

namespace {

// Catalog files larger than this are not message catalogs worth reading.
constexpr LONGLONG kMaxCatalogBytes = 64ll << 20;

// Catalog keys compare exactly: same length, encoding and bytes.
class CatalogCache : public StringMap {
 public:
  // Bytes count as signed and the sum wraps at 32 bits: "en" gives 101 * 31 + 110 = 3241. The
  // encoding is left out, which is allowed because keys that Equal accepts still hash alike.
  uint32_t Hash(const MORVstring& key) const override {
    uint32_t h = 0;
    for (uint32_t i = 0; i < key.ByteLength(); ++i) {
      h = h * 31 + static_cast<uint32_t>(static_cast<int8_t>(key.DataPtr()[i]));
    }
    return h;
  }
  bool Equal(const MORVstring& a, const MORVstring& b) const override {
    return a.ByteLength() == b.ByteLength() && a.Encoding() == b.Encoding() &&
           std::memcmp(a.DataPtr(), b.DataPtr(), a.ByteLength()) == 0;
  }
};

MORVstring Utf8(const char* bytes, uint32_t length) {
  return MORVstring::FromBytes(bytes, length, kEncodingUTF8);
}

std::wstring Wide(const MORVstring& utf8) {
  int length = static_cast<int>(utf8.ByteLength());
  if (length == 0) return std::wstring();
  const char* bytes = reinterpret_cast<const char*>(utf8.DataPtr());
  int count = MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0);
  std::wstring wide(static_cast<size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes, length, wide.data(), count);
  return wide;
}

bool IsFolder(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so the directory bit alone would also accept a
  // missing path.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "<name> Resources" beside the executable, else "Resources"; empty when
// neither exists.
std::wstring ResourcesFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A result as long as the buffer means that the path was cut off, so it counts as a failure.
  if (length == 0 || length >= MAX_PATH) return std::wstring();
  std::wstring exe(path, length);
  size_t slash = exe.find_last_of(L"\\/");
  // The folder keeps its trailing slash, so names can be appended directly. For C:\Apps\Demo.EXE
  // the candidates become C:\Apps\Demo Resources and then C:\Apps\Resources.
  std::wstring folder = slash == std::wstring::npos ? std::wstring() : exe.substr(0, slash + 1);
  std::wstring name = exe.substr(folder.size());
  if (name.size() >= 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0) {
    name.resize(name.size() - 4);
  }
  for (const std::wstring& candidate : {folder + name + L" Resources", folder + L"Resources"}) {
    if (IsFolder(candidate)) return candidate;
  }
  return std::wstring();
}

// The whole file in one malloc block; false when it cannot be read.
bool ReadWholeFile(const std::wstring& path, uint8_t** data, size_t* size) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER fileSize{};
  // The size limit also keeps the later casts to size_t and DWORD from losing bits. The extra byte
  // in the allocation makes an empty file ask for one byte, since malloc(0) may return null.
  bool ok = GetFileSizeEx(file, &fileSize) && fileSize.QuadPart <= kMaxCatalogBytes;
  auto* bytes = ok ? static_cast<uint8_t*>(std::malloc(static_cast<size_t>(fileSize.QuadPart) + 1))
                   : nullptr;
  DWORD read = 0;
  ok = bytes && ReadFile(file, bytes, static_cast<DWORD>(fileSize.QuadPart), &read, nullptr);
  CloseHandle(file);
  if (!ok) {
    std::free(bytes);
    return false;
  }
  *data = bytes;
  *size = read;  // a file cut short while reading keeps what was read
  return true;
}

void AddPair(void* context, CatalogString source, CatalogString translation) {
  static_cast<MessageCatalog*>(context)->Add(
      Utf8(reinterpret_cast<const char*>(source.bytes), source.length),
      Utf8(reinterpret_cast<const char*>(translation.bytes), translation.length));
}

void FillFromFile(MessageCatalog* catalog, const std::wstring& path) {
  uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(path, &data, &size)) return;
  ReadMessageCatalog(data, size, AddPair, catalog);
  std::free(data);
}

MORVstring LocaleName(LCTYPE type) {
  wchar_t name[16];
  int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, name, 16);
  // The length includes the closing zero: "en" comes back as 3 and gives 2 units, while 0 is a
  // failure and 1 an empty name.
  if (length <= 1) return MORVstring();
  MORVstring units;
  units.AssignUtf16(reinterpret_cast<const uint16_t*>(name), static_cast<uint32_t>(length - 1));
  return StringToUtf8(units);
}

void GetUserLanguageAndRegion(MORVstring* language, MORVstring* region) {
  static MORVstring cachedLanguage;
  static MORVstring cachedRegion;
  // Both names are read together and then kept, so a later change of the user's locale is not
  // seen; while the language is still empty, the next call tries again.
  if (cachedLanguage.IsEmpty()) {
    cachedLanguage = LocaleName(LOCALE_SISO639LANGNAME);
    QV_CHECK_TEXT(!cachedLanguage.IsEmpty(), "length");
    cachedRegion = LocaleName(LOCALE_SISO3166CTRYNAME);
  }
  *language = cachedLanguage;
  *region = cachedRegion;
}

// The language argument "ll_RR...": its first two fields.
void SplitLanguage(const MORVstring& argument, MORVstring* language, MORVstring* region) {
  MORVstring utf8 = StringToUtf8(argument);
  const char* bytes = reinterpret_cast<const char*>(utf8.DataPtr());
  uint32_t length = utf8.ByteLength();
  uint32_t first = 0;
  while (first < length && bytes[first] != '_') ++first;
  *language = Utf8(bytes, first);
  // For "en_US_x" first is 2, second 3 and end 5, giving "en" and "US". For plain "en" second is
  // 3, past the length, so nothing is read there and the region stays empty.
  uint32_t second = first + 1;
  uint32_t end = second;
  while (end < length && bytes[end] != '_') ++end;
  *region = second < length ? Utf8(bytes + second, end - second) : MORVstring();
}

MessageCatalog* CachedCatalog(const MORVstring& language, const MORVstring& region) {
  static CatalogCache* cache = new (std::nothrow) CatalogCache();
  std::string joined(reinterpret_cast<const char*>(language.DataPtr()), language.ByteLength());
  if (!region.IsEmpty()) {
    joined += '_';
    joined.append(reinterpret_cast<const char*>(region.DataPtr()), region.ByteLength());
  }
  MORVstring key = Utf8(joined.data(), static_cast<uint32_t>(joined.size()));
  uint32_t held = 0;
  if (cache && cache->Lookup(key, &held)) return reinterpret_cast<MessageCatalog*>(held);
  std::wstring folder = ResourcesFolder();
  // Without a resources folder an empty catalog is made and cached too, so the folder is not
  // looked for again under this key.
  MessageCatalog* catalog = folder.empty() ? new (std::nothrow) MessageCatalog()
                                           : LoadCatalogFrom(folder.c_str(), language, region);
  if (catalog && cache) cache->Set(key, reinterpret_cast<uint32_t>(catalog));
  return catalog;
}

}  // namespace

MessageCatalog::~MessageCatalog() {
  for (const StringMapEntry* entry = map_.First(); entry; entry = entry->nextInOrder) {
    StringRelease(reinterpret_cast<StringRecord*>(entry->value));
  }
}

void MessageCatalog::Add(const MORVstring& source, const MORVstring& translation) {
  uint32_t old = 0;
  // The old record is fetched before Set overwrites it and released only after the new one is
  // retained, so adding the same record again cannot drop its last count.
  bool replacing = map_.Lookup(source, &old);
  map_.Set(source, reinterpret_cast<uint32_t>(translation.RetainGet()));
  if (replacing) StringRelease(reinterpret_cast<StringRecord*>(old));
}

StringRecord* MessageCatalog::Translate(const MORVstring& key) const {
  uint32_t value = 0;
  if (!map_.Lookup(StringToUtf8(key), &value)) return nullptr;
  return StringRetain(reinterpret_cast<StringRecord*>(value));
}

MessageCatalog* LoadCatalogFrom(const wchar_t* folder, const MORVstring& language,
                                const MORVstring& region) {
  auto* catalog = new (std::nothrow) MessageCatalog();
  if (!catalog) return nullptr;
  std::wstring base = std::wstring(folder) + L"\\";
  std::wstring lang = Wide(language);
  std::wstring reg = Wide(region);
  // The first name that exists ends the search, whatever reading it yields. With "en" and "US" the
  // order is en_US.mo, en.mo, US.mo, so a regional catalog may hold the contents of en.mo.
  for (const std::wstring& name : {lang + L"_" + reg + L".mo", lang + L".mo", reg + L".mo"}) {
    if (GetFileAttributesW((base + name).c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    FillFromFile(catalog, base + name);
    break;
  }
  return catalog;
}

QV_EXPORT StringRecord* SystemGetLocalizedString(StringRecord* key, StringRecord* defaultValue,
                                                 StringRecord* language) {
  MORVstring lang;
  MORVstring region;
  if (!RecordIsEmpty(language)) {
    SplitLanguage(MORVstring(language), &lang, &region);
  } else {
    GetUserLanguageAndRegion(&lang, &region);
  }
  MORVstring wanted(key);
  if (!region.IsEmpty()) {
    MessageCatalog* regional = CachedCatalog(lang, region);
    if (!QV_CHECK_TEXT(regional, "loadedStrings")) return StringRetain(defaultValue);
    if (StringRecord* found = regional->Translate(wanted)) return found;
  }
  // Reached for a missing region and also for a text that the regional catalog lacks, so a
  // regional file need only hold what differs from the general one.
  MessageCatalog* general = CachedCatalog(lang, MORVstring());
  if (!QV_CHECK_TEXT(general, "loadedStrings")) return StringRetain(defaultValue);
  if (StringRecord* found = general->Translate(wanted)) return found;
  return StringRetain(defaultValue);
}
