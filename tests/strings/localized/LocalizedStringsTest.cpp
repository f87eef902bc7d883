/*
 * Builds message catalogs as bytes, then checks how they are read and how translations are found
 * in them. Catalog lays out a file and Read collects the pairs that the reader passes to its
 * callback. CatalogFolder writes such bytes to .mo files, which are loaded directly from a
 * temporary folder or found by SystemGetLocalizedString in a folder beside the executable. The
 * first lookup of the last test has to run before that folder is made.
 */
#include "strings/localized/LocalizedStrings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "strings/localized/MessageCatalogReader.h"
#include "strings/StringTestSupport.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

void PutWord(std::string& out, uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    // For the first byte the shift is 24 in big-endian order and 0 in little-endian order, so the
    // highest or the lowest byte goes out first.
    int shift = bigEndian ? 24 - 8 * i : 8 * i;
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// A message catalog of the pairs in the given byte order.
std::string Catalog(const Pairs& pairs, bool bigEndian) {
  auto n = static_cast<uint32_t>(pairs.size());
  // The header is seven words of 4 bytes, and each table entry is a length and an offset, 8 bytes.
  // With three pairs the tables start at 28 and 52 and the strings at 76.
  uint32_t sources = 28;
  uint32_t translations = sources + 8 * n;
  uint32_t offset = translations + 8 * n;
  std::string tables;
  std::string strings;
  // The first round writes the source table, the second the translation table; both point into one
  // shared string area.
  for (int table = 0; table < 2; ++table) {
    for (const auto& pair : pairs) {
      const std::string& s = table == 0 ? pair.first : pair.second;
      PutWord(tables, static_cast<uint32_t>(s.size()), bigEndian);
      // Offsets count from the start of the file. This one is taken before the string is added,
      // and the stored length leaves out the closing zero byte.
      PutWord(tables, offset + static_cast<uint32_t>(strings.size()), bigEndian);
      strings += s;
      strings.push_back('\0');
    }
  }
  std::string file;
  // The order of these words is the file's header. The two zeros at the end stand for an absent
  // hash table.
  for (uint32_t word : {kMessageCatalogMagic, 0u, n, sources, translations, 0u, 0u}) {
    PutWord(file, word, bigEndian);
  }
  return file + tables + strings;
}

Pairs Read(const std::string& file) {
  Pairs pairs;
  ReadMessageCatalog(
      reinterpret_cast<const uint8_t*>(file.data()), file.size(),
      [](void* context, CatalogString source, CatalogString translation) {
        // The bytes are copied by length, so the pairs do not depend on the file's buffer after
        // the call.
        static_cast<Pairs*>(context)->emplace_back(
            std::string(reinterpret_cast<const char*>(source.bytes), source.length),
            std::string(reinterpret_cast<const char*>(translation.bytes), translation.length));
      },
      &pairs);
  return pairs;
}

// The entry with the empty source is the catalog's own header, as usual in gettext files; the
// reader reports it like any other pair.
const Pairs kPairs = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                      {"Hello", "Bonjour"},
                      {"Quit", "Quitter"}};

TEST(MessageCatalogReader, BothByteOrdersGiveTheSamePairs) {
  EXPECT_EQ(Read(Catalog(kPairs, false)), kPairs);
  EXPECT_EQ(Read(Catalog(kPairs, true)), kPairs);
  EXPECT_EQ(static_cast<uint8_t>(Catalog(kPairs, false)[0]), 0xDE);
  EXPECT_EQ(static_cast<uint8_t>(Catalog(kPairs, true)[0]), 0x95);
}

TEST(MessageCatalogReader, DamagedFilesKeepWhatLiesInside) {
  std::string file = Catalog(kPairs, false);
  // "Quitter" and its zero byte are the last 8 bytes, so only the third pair loses its text.
  EXPECT_EQ(Read(file.substr(0, file.size() - 8)), Pairs(kPairs.begin(), kPairs.begin() + 2))
      << "the last translation is cut off";
  // Twenty bytes hold the count and both table offsets, but none of the tables.
  EXPECT_EQ(Read(file.substr(0, 20)), Pairs{}) << "the tables are cut off";
  EXPECT_EQ(Read(file.substr(0, 3)), Pairs{});
  std::string huge = file;
  // Bytes 8 to 11 are the pair count, the third word of the header.
  huge[8] = huge[9] = huge[10] = huge[11] = '\xFF';
  EXPECT_EQ(Read(huge), kPairs) << "a count past the tables ends with them";
  std::string badOffset = file;
  // 28 is the start of the source table, 8 skips entry 0, 4 skips the length of entry 1, and 3
  // picks the top byte of its little-endian offset. The offset then lies far past the end; that
  // pair alone is dropped and reading goes on.
  badOffset[28 + 8 + 4 + 3] = '\x7F';  // the offset of source 1
  EXPECT_EQ(Read(badOffset), (Pairs{kPairs[0], kPairs[2]}));
}

// Removes what it wrote when it goes out of scope. The files go first, because RemoveDirectoryW
// only removes an empty folder.
class CatalogFolder {
 public:
  explicit CatalogFolder(std::wstring path) : path_(std::move(path)) {
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~CatalogFolder() {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  void Write(const std::wstring& name, const std::string& bytes) {
    files_.push_back(path_ + L"\\" + name);
    // Binary mode keeps each "\n" one byte; a CR LF would shift the offsets in the catalog. The
    // temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(files_.back().c_str(), std::ios::binary) << bytes;
  }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
};

std::wstring ExeFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring exe(path, length);
  // Keeps the closing backslash, so a folder name can be added directly. With no separator, npos +
  // 1 wraps to 0 and the result is empty.
  return exe.substr(0, exe.find_last_of(L"\\/") + 1);
}

std::string Localized(const char* key, const char* fallback, const char* language) {
  return Bytes(Owned(SystemGetLocalizedString(Str(key, kEncodingUTF8).Record(),
                                              Str(fallback, kEncodingUTF8).Record(),
                                              Str(language, kEncodingASCII).Record())));
}

TEST(LocalizedStrings, CatalogsByLanguageRegionAndBoth) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  CatalogFolder folder(std::wstring(temp) + L"qv-catalogs");
  folder.Write(L"fr_CA.mo", Catalog({{"Hello", "Allo"}}, true));
  folder.Write(L"fr.mo", Catalog(kPairs, false));
  folder.Write(L"BE.mo", Catalog({{"Hello", "Salut"}}, false));
  struct Case {
    const char* language;
    const char* region;
    const char* translation;
  } cases[] = {{"fr", "CA", "Allo"}, {"fr", "", "Bonjour"}, {"nl", "BE", "Salut"}, {"de", "", ""}};
  for (const Case& c : cases) {
    MessageCatalog* catalog = LoadCatalogFrom(folder.Path().c_str(), Str(c.language, kEncodingUTF8),
                                              Str(c.region, kEncodingUTF8));
    ASSERT_NE(catalog, nullptr);
    // The key is in capitals while the files have "Hello": lookups ignore case.
    EXPECT_EQ(Bytes(Owned(catalog->Translate(Str("HELLO", kEncodingUTF8)))), c.translation)
        << c.language << "_" << c.region;
    delete catalog;
  }
}

TEST(LocalizedStrings, LookupsFallBackFromRegionToLanguageToDefault) {
  EXPECT_EQ(Localized("Hello", "default", "qa_QB"), "default") << "no resources folder";
  CatalogFolder folder(ExeFolder() + L"strings_tests Resources");
  folder.Write(L"qq_RR.mo", Catalog({{"Hello", "regional"}}, true));
  folder.Write(L"qq.mo", Catalog(kPairs, false));
  EXPECT_EQ(Localized("Hello", "default", "qq_RR"), "regional");
  // qq_RR.mo has no such key, so the search goes on to qq.mo.
  EXPECT_EQ(Localized("quit", "default", "qq_RR"), "Quitter") << "from the language's catalog";
  EXPECT_EQ(Localized("Hello", "default", "qq"), "Bonjour");
  EXPECT_EQ(Localized("Missing", "default", "qq_RR_extra"), "default");
  // Without a fallback, a missing key gives null and not an empty string.
  EXPECT_EQ(SystemGetLocalizedString(Str("Missing", kEncodingUTF8).Record(), nullptr,
                                     Str("qq", kEncodingASCII).Record()),
            nullptr);
  EXPECT_EQ(Localized("Hello", "default", "qa_QB"), "default") << "cached empty before the folder";
}

}  // namespace
