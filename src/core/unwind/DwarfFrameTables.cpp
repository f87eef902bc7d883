/*
 * Finds the landing pad for a code address by following the tables from one to the next: the FDE
 * gives the function start and leads to its CIE, the CIE tells how the LSDA pointer is encoded,
 * and the LSDA's call-site table gives the landing pad. Each table is read through a DwarfReader
 * whose failure is lasting, so several fields can be read in a row and checked once afterwards.
 * Fields that are not needed are still read, since their sizes decide where the next one begins.
 */
#include "core/unwind/DwarfFrameTables.h"

#include <cstring>

#include "core/exceptions/Assert.h"

namespace {

const char kDwarfSource[] = "RuntimeCore\\DwarfExceptions";
constexpr int32_t kFixedReadLine = 71, kSkipLine = 116, kUnsupportedFormatLine = 194,
                  kUnsignedPcRelativeLine = 221, kUnknownApplicationLine = 225,
                  kUnknownAugmentationLine = 308;
// No table is read further than this, whatever its length says.
constexpr uint32_t kLongestTable = 0x7FFFFFFF;

enum : uint8_t {
  kUleb128 = 0x01, kUdata2 = 0x02, kUdata4 = 0x03, kUdata8 = 0x04,
  kSleb128 = 0x09, kSdata2 = 0x0A, kSdata4 = 0x0B, kSdata8 = 0x0C,
  kFormatBits = 0x0F, kSignedBit = 0x08, kApplicationBits = 0x70, kIndirectBit = 0x80,
  kAbsolute = 0x00, kPcRelative = 0x10,
};

uint32_t AddressOf(const uint8_t* at) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(at)); }
const uint8_t* PointerTo(uint32_t address) { return reinterpret_cast<const uint8_t*>(uintptr_t{address}); }

// Narrows a 64-bit length without wrapping, so an oversized one becomes the limit and not a small
// number.
uint32_t Capped(uint64_t length) { return length < kLongestTable ? uint32_t(length) : kLongestTable; }

// A table that starts with its length word: that word and what it counts,
// within the readable memory.
uint32_t TableLength(const uint8_t* table, ReadableExtent extent) {
  // With fewer than four readable bytes the length word itself is not touched; the reader made
  // with this short length then fails on its first read.
  uint32_t readable = Capped(extent(table));
  if (readable < sizeof(uint32_t)) return readable;
  uint32_t length;
  std::memcpy(&length, table, sizeof length);
  // The length word does not count itself: a stored 0x14 makes a table of 0x18 bytes. In 64 bits a
  // stored 0xFFFFFFFF cannot wrap to 3.
  uint64_t whole = uint64_t{length} + sizeof length;
  return whole < readable ? uint32_t(whole) : readable;
}

bool FormatSupported(uint8_t encoding) {
  switch (encoding & kFormatBits) {
    case kUleb128: case kUdata2: case kUdata4: case kUdata8:
    case kSleb128: case kSdata2: case kSdata4: case kSdata8:
      return true;
    default:
      return false;
  }
}

void ReportUnsupportedFormat() { AssertFailed(kDwarfSource, kUnsupportedFormatLine, "0", "", ""); }

// The defaults describe a CIE without augmentation: an omitted LSDA encoding makes
// ReadEncodedPointer give 0, which ends the search without an LSDA.
struct CieFields {
  bool augmented = false;  // "z": the FDE carries augmentation data
  uint8_t lsdaEncoding = kEncodingOmitted;
};

CieFields ReadCie(const uint8_t* cie, ReadableExtent extent) {
  CieFields fields;
  DwarfReader reader(cie, TableLength(cie, extent));
  reader.U32();  // length
  reader.U32();  // CIE id
  reader.U8();   // version
  const uint8_t* letters = reader.Current();
  // Ends on a table without a closing zero too, because a failed read gives 0.
  while (reader.U8() != 0) {
  }
  reader.Uleb128();  // code alignment factor
  reader.Sleb128();  // data alignment factor
  reader.U8();       // return-address register
  // Failure is tested first: only a successful read proves that the letters and their closing zero
  // lie inside the table, which the loop below depends on.
  if (reader.Failed() || letters[0] != 'z') return fields;
  fields.augmented = true;
  reader.Uleb128();  // augmentation-data length
  // The augmentation data follows the order of the letters. For "zPLR" it holds the personality
  // encoding and pointer, the LSDA encoding, then the FDE pointer encoding, so each case must
  // consume exactly its own part.
  for (const uint8_t* letter = letters + 1; *letter; ++letter) {
    switch (*letter) {
      case 'P':  // the personality routine is never called
        ReadEncodedPointer(reader, reader.U8(), extent);
        break;
      case 'L':
        fields.lsdaEncoding = reader.U8();
        break;
      case 'R':  // every FDE pointer is read as pc-relative sdata4
        reader.Skip(1);
        break;
      default:
        AssertFailed(kDwarfSource, kUnknownAugmentationLine, "0", "", "");
        // The size of an unknown letter's data is not known, so the letters after it cannot be
        // read; what was found before it is kept.
        return fields;
    }
  }
  return fields;
}

// The call-site table: records {start, length, landing pad, action}, start and
// landing pad relative to the function start; a landing pad of 0 is none.
uint32_t CallSiteLandingPad(const uint8_t* lsda, uint32_t functionStart, uint32_t address,
                            ReadableExtent extent) {
  // An LSDA has no length word in front, so only the readable memory bounds this reader.
  DwarfReader reader(lsda, Capped(extent(lsda)));
  uint8_t landingPadBase = reader.U8();  // landing pads are always function-relative
  if (landingPadBase != kEncodingOmitted) ReadEncodedPointer(reader, landingPadBase, extent);
  if (reader.U8() != kEncodingOmitted) reader.Uleb128();  // the type table is never read
  uint8_t siteEncoding = reader.U8();
  uint64_t tableLength = reader.Uleb128();
  if (reader.Failed()) return 0;
  if (!FormatSupported(siteEncoding)) {
    ReportUnsupportedFormat();
    return 0;
  }
  // A separate reader ends the loop at the table's end, and a stated length beyond the remaining
  // bytes is cut to them.
  DwarfReader sites(reader.Current(), tableLength < reader.Remaining() ? uint32_t(tableLength)
                                                                       : reader.Remaining());
  while (sites.Remaining() > 0) {
    uint32_t start = functionStart + uint32_t(ReadEncodedValue(sites, siteEncoding));
    uint32_t length = uint32_t(ReadEncodedValue(sites, siteEncoding));
    uint32_t landingPad = uint32_t(ReadEncodedValue(sites, siteEncoding));
    sites.Uleb128();  // action: every landing pad receives every exception
    if (sites.Failed()) return 0;
    // Both ends count, so an address on a border goes to the earlier site: with sites 0x10 to 0x20
    // and 0x20 to 0x30, offset 0x20 takes the first. A matching site without a landing pad gives
    // the function start itself, while no match gives 0.
    if (start <= address && uint64_t{address} <= uint64_t{start} + length)
      return functionStart + landingPad;
  }
  return 0;
}

}  // namespace

// Only the first failure is reported; the flag then makes every later check fail silently.
bool DwarfReader::Check(bool fits, int32_t line, const char* condition) {
  if (fits && !failed_) return true;
  if (!failed_) AssertFailed(kDwarfSource, line, condition, "", "");
  failed_ = true;
  return false;
}

template <typename T>
T DwarfReader::Fixed() {
  const uint8_t* at;
  T value = 0;
  // The test of failed_ comes first so that a smaller read after a failure cannot succeed and move
  // the cursor. The copy by memcpy allows fields at unaligned addresses.
  if (Check(!failed_ && bytes_.ReadBytes(sizeof(T), &at), kFixedReadLine,
            "Position() + sizeof(T) <= mLength"))
    std::memcpy(&value, at, sizeof(T));
  return value;
}

// Seven bits per byte, lowest first, the top bit meaning that more follow: 0x80 0x01 gives 0 + (1
// << 7) = 128. Bits from shift 64 on are dropped, and a failed read gives 0, which ends the loop.
uint64_t DwarfReader::Uleb128() {
  uint64_t value = 0;
  for (uint32_t shift = 0;; shift += 7) {
    uint8_t byte = U8();
    if (shift < 64) value |= uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) return value;
  }
}

int64_t DwarfReader::Sleb128() {
  uint64_t value = 0;
  for (uint32_t shift = 0;; shift += 7) {
    uint8_t byte = U8();
    if (shift < 64) value |= uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) {
      // Bit 0x40 of the last byte is the sign and is spread over the bits above: the single byte
      // 0x7F becomes -1. At shift 63 no bits are left to fill.
      if (shift + 7 < 64 && (byte & 0x40)) value |= ~uint64_t{0} << (shift + 7);
      return static_cast<int64_t>(value);
    }
  }
}

void DwarfReader::Skip(uint32_t size) {
  const uint8_t* at;
  Check(!failed_ && bytes_.ReadBytes(size, &at), kSkipLine, "Position() + size <= mLength");
}

uint64_t ReadEncodedValue(DwarfReader& reader, uint8_t encoding) {
  switch (encoding & kFormatBits) {
    case kUleb128: return reader.Uleb128();
    case kUdata2: return reader.U16();
    case kUdata4: return reader.U32();
    case kUdata8: return reader.U64();
    case kSleb128: return static_cast<uint64_t>(reader.Sleb128());
    // The step through int16_t extends the sign: 0xFFF0 becomes -16, not 65520.
    case kSdata2: return static_cast<uint64_t>(int64_t{static_cast<int16_t>(reader.U16())});
    case kSdata4: return static_cast<uint64_t>(int64_t{static_cast<int32_t>(reader.U32())});
    case kSdata8: return reader.U64();
    default:
      ReportUnsupportedFormat();
      return 0;
  }
}

uint32_t ReadEncodedPointer(DwarfReader& reader, uint8_t encoding, ReadableExtent extent) {
  // Must come before the format check, which would report 0xFF as unsupported.
  if (encoding == kEncodingOmitted) return 0;
  if (!FormatSupported(encoding)) {
    ReportUnsupportedFormat();
    return 0;
  }
  // Taken before the read moves the cursor, since a pc-relative value counts from its own field.
  // Unsigned wrapping handles negative values: field 0x2000 with -0x10 gives 0x1FF0.
  uint32_t field = AddressOf(reader.Current());
  uint32_t value = uint32_t(ReadEncodedValue(reader, encoding));
  switch (encoding & kApplicationBits) {
    case kAbsolute:
      break;
    case kPcRelative:
      if (!(encoding & kSignedBit))
        AssertFailed(kDwarfSource, kUnsignedPcRelativeLine, "encoding & DW_EH_PE_signed",
                     "Odd, this value should be signed...", "");
      value += field;
      break;
    default:
      AssertFailed(kDwarfSource, kUnknownApplicationLine, "0", "", "");
      return 0;
  }
  if (encoding & kIndirectBit) {
    // The value is the address of a slot that holds the real pointer; the slot gets its own bound
    // because it may lie outside this table.
    DwarfReader target(PointerTo(value), Capped(extent(PointerTo(value))));
    value = target.U32();
  }
  return value;
}

bool FdeCovers(const uint8_t* fde, uint32_t address) {
  uint32_t length;
  std::memcpy(&length, fde, sizeof length);
  DwarfReader reader(fde, Capped(uint64_t{length} + sizeof length));
  reader.Skip(2 * sizeof(uint32_t));  // length, CIE pointer
  uint32_t start = AddressOf(reader.Current()) + reader.U32();
  uint32_t range = reader.U32();
  // The 64-bit sum keeps a function near the top of the address space from wrapping to a low end.
  return !reader.Failed() && start <= address && uint64_t{address} <= uint64_t{start} + range;
}

LandingPadSearch LandingPadForAddress(const uint8_t* fde, uint32_t address, ReadableExtent extent) {
  LandingPadSearch search;
  DwarfReader reader(fde, TableLength(fde, extent));
  reader.U32();  // length
  uint32_t cieField = AddressOf(reader.Current());
  uint32_t cieOffset = reader.U32();
  uint32_t beginField = AddressOf(reader.Current());
  search.functionStart = beginField + reader.U32();
  reader.U32();  // range
  if (reader.Failed()) return search;
  // The stored offset is the distance back from its own field to the CIE: field 0x5004 with offset
  // 0x44 gives 0x4FC0.
  CieFields cie = ReadCie(PointerTo(cieField - cieOffset), extent);
  if (cie.augmented) reader.Uleb128();  // augmentation-data length
  uint32_t lsda = ReadEncodedPointer(reader, cie.lsdaEncoding, extent);
  if (lsda == 0) return search;
  search.hasLsda = true;
  search.landingPad = CallSiteLandingPad(PointerTo(lsda), search.functionStart, address, extent);
  return search;
}
