// The file-type routines over any registry and any texts: list fields give
// back the list, the filter of a type list ends in its two NULs (or is the
// ready-made filter itself), type-record lists keep one entry per field, and
// a new extension keeps the name within its limit.
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "files/filetypes/FileTypeRegistry.h"

namespace {

// The input's bytes cut at every 0xFF.
FUZZ_UNTRACED std::vector<MORVstring> Pieces(const uint8_t* data, size_t size) {
  std::vector<MORVstring> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0xFF) continue;
    pieces.push_back(MORVstring::FromBytes(data + start, uint32_t(i - start), kEncodingUTF8));
    start = i + 1;
  }
  return pieces;
}

MORVstring PieceAt(const std::vector<MORVstring>& pieces, size_t i) {
  return i < pieces.size() ? pieces[i] : MORVstring();
}

// UTF-16 units from the bytes, two at a time.
std::vector<char16_t> Units(const MORVstring& text) {
  std::vector<char16_t> units(text.ByteLength() / 2);
  if (!units.empty()) memcpy(units.data(), text.DataPtr(), units.size() * 2);
  return units;
}

FUZZ_UNTRACED uint32_t FieldCount(TextSpan list) {
  uint32_t position = 0, count = 0, bytes = 0;
  TextSpan field;
  while (NextListField(list, &position, &field)) {
    FUZZ_EXPECT(field.data >= list.data && field.data + field.length <= list.data + list.length);
    ++count;
    bytes += field.length;
  }
  // Every field and the separator after all but a last one make up the list.
  FUZZ_EXPECT(bytes + count >= list.length && bytes + count <= list.length + 1);
  return count;
}

}  // namespace

// A dialog filter holds every extension of every record for each name of the
// list, appended a byte at a time, so its length is the product of the two:
// an eighth of a kilobyte already makes filters of a thousand bytes.
FUZZ_INPUT_CAP(128)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t records = input.Byte() % 5;
  uint32_t code = input.Word();
  uint32_t maxLength = input.Byte() % 64;
  std::vector<MORVstring> pieces = Pieces(input.Rest(), input.RestSize());
  FileTypeRegistry registry;
  for (uint32_t r = 0; r < records; ++r)
    registry.Register(PieceAt(pieces, 4 * r), PieceAt(pieces, 4 * r + 1), PieceAt(pieces, 4 * r + 2),
                      PieceAt(pieces, 4 * r + 3));
  size_t next = 4 * records;
  MORVstring list = PieceAt(pieces, next), name = PieceAt(pieces, next + 1);

  uint32_t fields = FieldCount(SpanOf(list));
  BestFileType(registry, SpanOf(name));
  FileTypeListMatches(registry, SpanOf(list), SpanOf(name), code);
  SimpleVector<const FileTypeRecord*> typeList;
  FileTypeListFromNames(registry, &typeList, SpanOf(list));
  FUZZ_EXPECT(typeList.Count() == fields);
  for (const FileTypeRecord* r = registry.First(); r; r = r->mNext) FileTypePrimaryExtension(*r);

  GrowableBytes filter;
  MORVstring extension;
  if (BuildFileDialogFilter(registry, SpanOf(list), &filter, &extension)) {
    bool readyMade = list.IsEmpty() || list.DataPtr()[list.ByteLength() - 1] == 0;
    if (readyMade) {
      FUZZ_EXPECT(filter.Length() == list.ByteLength());
    } else {
      FUZZ_EXPECT(filter.Length() >= 2 && filter.Last() == 0 && filter[filter.Length() - 2] == 0);
    }
  }

  std::vector<char16_t> fileName = Units(PieceAt(pieces, next + 2));
  std::vector<char16_t> accepted = Units(PieceAt(pieces, next + 3));
  std::vector<char16_t> newExtension = Units(PieceAt(pieces, next + 4));
  uint32_t length = uint32_t(fileName.size()) < maxLength ? uint32_t(fileName.size()) : maxLength;
  std::vector<char16_t> buffer(fileName.begin(), fileName.begin() + length);
  buffer.resize(maxLength);
  ExactCopy exact(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size() * 2);
  bool changed = ApplyFileExtension(reinterpret_cast<char16_t*>(exact.Data()), &length, maxLength,
                                    accepted.data(), uint32_t(accepted.size()),
                                    newExtension.data(), uint32_t(newExtension.size()));
  FUZZ_EXPECT(length <= maxLength);
  if (changed) {
    const char16_t* result = reinterpret_cast<const char16_t*>(exact.Data());
    FUZZ_EXPECT(length > newExtension.size() && result[length - newExtension.size() - 1] == u'.');
  }
  return 0;
}
