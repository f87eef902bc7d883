/*
 * Writes and parses the setup string, a series of "key=value" lines ended by CR LF, and converts
 * device names to and from their global-block layout. LineWriter appends lines and remembers any
 * failure; PairReader cuts the text into pairs, and TakePair files each one in SetupStringValues.
 * Device modes are raw bytes that may contain line ends or "=", so a size line must come before
 * each one to tell the reader how many bytes to take. Parsed values and names point into the
 * caller's buffer and live no longer than it does.
 */
#include "graphics/printing/SetupStringText.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The opening line identifies the format: ReadSetupString refuses a text whose first pair is
// anything else, though it ignores ASCII case.
constexpr char kFirstKey[] = "DoNotAlterThis";
constexpr char kFirstValue[] = "SetupString.2";

// --- Writing ---

class LineWriter {
 public:
  explicit LineWriter(SimpleVector<uint8_t>* text) : text_(text) {}

  // The value is passed with its size, not as a C string, because a device mode can contain zero
  // bytes.
  void Line(const char* key, const uint8_t* value, uint32_t size) {
    Bytes(reinterpret_cast<const uint8_t*>(key), static_cast<uint32_t>(std::strlen(key)));
    Bytes(reinterpret_cast<const uint8_t*>("="), 1);
    Bytes(value, size);
    Bytes(reinterpret_cast<const uint8_t*>("\r\n"), 2);
  }
  void Line(const char* key, const char* value) {
    Line(key, reinterpret_cast<const uint8_t*>(value), static_cast<uint32_t>(std::strlen(value)));
  }
  void Number(const char* key, int32_t value) {
    // The longest number, -2147483648, takes 11 characters and a zero byte, so 16 are enough.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%" PRId32, value);
    Line(key, digits);
  }
  void Names(const SetupDeviceNames* names) {
    if (!names) return;
    Line("DriverName", names->driver.data, names->driver.size);
    Line("DeviceName", names->device.data, names->device.size);
    Line("OutputName", names->output.data, names->output.size);
  }
  void DevMode(const char* sizeKey, const char* key, const SetupBytes* devMode) {
    if (!devMode) return;
    // The size line has to precede the structure line, since PairReader cuts the structure by the
    // size it has already seen.
    Number(sizeKey, static_cast<int32_t>(devMode->size));
    Line(key, devMode->data, devMode->size);
    raw_ = true;
  }

  bool Failed() const { return failed_; }
  bool Raw() const { return raw_; }

 private:
  void Bytes(const uint8_t* bytes, uint32_t size) {
    // The failure sticks: after one failed append nothing more is written, so callers can check
    // once at the end.
    for (uint32_t i = 0; i < size && !failed_; ++i) failed_ = !text_->Append(bytes[i]);
  }

  SimpleVector<uint8_t>* text_;
  bool failed_ = false;
  bool raw_ = false;
};

void WritePageSetupGroup(const SetupStringContent& c, LineWriter& out) {
  out.Number("MarginLeft", c.marginLeft);
  out.Number("MarginRight", c.marginRight);
  out.Number("MarginTop", c.marginTop);
  out.Number("MarginBottom", c.marginBottom);
  out.Number("MinMarginLeft", c.minMarginLeft);
  out.Number("MinMarginRight", c.minMarginRight);
  out.Number("MinMarginTop", c.minMarginTop);
  out.Number("MinMarginBottom", c.minMarginBottom);
  // Flags with the top bit set print as a negative number; reading them back into an unsigned
  // field restores the same bits.
  out.Number("PageSetupFlags", static_cast<int32_t>(c.pageSetupFlags));
  out.DevMode("DevModeStructureSizePS", "DevModeStructurePS", c.pageSetupDevMode);
  out.Names(c.pageSetupNames);
}

void WritePrintGroup(const SetupStringContent& c, LineWriter& out) {
  out.Number("PrintSetupFlags", static_cast<int32_t>(c.printFlags));
  out.Number("FromPage", c.fromPage);
  out.Number("ToPage", c.toPage);
  out.Number("MinPage", c.minPage);
  out.Number("MaxPage", c.maxPage);
  // Both groups use the same three name keys, and the reader keeps one set. As this group is
  // written last, its names win when both are present.
  out.Names(c.printNames);
  out.DevMode("DevModeStructureSizePD", "DevModeStructurePD", c.printDevMode);
}

// --- Reading ---

// Keys are matched without regard to ASCII case; names carry their length,
// so most keys are told apart by it alone.
bool SameKey(SetupBytes key, std::string_view name) {
  if (key.size != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    uint8_t a = key.data[i], b = static_cast<uint8_t>(name[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<uint8_t>(a + ('a' - 'A'));
    if (b >= 'A' && b <= 'Z') b = static_cast<uint8_t>(b + ('a' - 'A'));
    if (a != b) return false;
  }
  return true;
}

// Leading spaces, an optional sign, digits up to the first other byte; the
// low 32 bits of the 64-bit value.
int32_t ParseNumber(SetupBytes value) {
  // Worked cases: " -12x" gives -12, "abc" gives 0, and "4294967295" keeps its low 32 bits and
  // gives -1.
  uint32_t i = 0;
  while (i < value.size && value.data[i] == ' ') ++i;
  bool negative = i < value.size && value.data[i] == '-';
  if (i < value.size && (value.data[i] == '-' || value.data[i] == '+')) ++i;
  uint64_t number = 0;
  for (; i < value.size && value.data[i] >= '0' && value.data[i] <= '9'; ++i)
    number = number * 10 + uint64_t(value.data[i] - '0');
  return static_cast<int32_t>(static_cast<uint32_t>(negative ? 0 - number : number));
}

const uint8_t* FindByte(const uint8_t* from, const uint8_t* end, uint8_t byte) {
  // Returning the end for "not found" lets callers compare pointers without a nil case; an empty
  // range skips memchr.
  const void* at = from < end ? std::memchr(from, byte, static_cast<size_t>(end - from)) : nullptr;
  return at ? static_cast<const uint8_t*>(at) : end;
}

const uint8_t* FindLineEnd(const uint8_t* from, const uint8_t* end) {
  // A CR without LF does not end a line, so the search goes on behind it: in "a\rb\r\n" the second
  // CR is returned. Without any CR LF the last line runs to the end.
  for (const uint8_t* cr = FindByte(from, end, '\r'); cr < end; cr = FindByte(cr + 1, end, '\r'))
    if (cr + 1 < end && cr[1] == '\n') return cr;
  return end;
}

// One key and its value, and where the next line begins.
struct Pair {
  SetupBytes key, value;
  const uint8_t* next;
};

class PairReader {
 public:
  PairReader(const uint8_t* text, size_t size) : at_(text), end_(text + size) {}

  // The next line that holds "=", or false at the end; a structure line of
  // a remembered size takes exactly that many bytes.
  bool Next(Pair* pair) {
    while (at_ < end_) {
      const uint8_t* lineEnd = FindLineEnd(at_, end_);
      const uint8_t* equals = FindByte(at_, lineEnd, '=');
      const uint8_t* line = at_;
      // The position moves on before the line is examined, so a line without "=" is skipped and
      // the loop still advances. The 2 steps over CR and LF.
      at_ = lineEnd < end_ ? lineEnd + 2 : end_;
      if (equals == lineEnd) continue;
      pair->key = {line, static_cast<uint32_t>(equals - line)};
      // For a structure line the line end found above may lie inside the raw bytes, so it is set
      // aside and the remembered size decides.
      uint32_t exact = StructureSize(pair->key);
      if (exact) return TakeExact(equals + 1, exact, pair);
      // An ordinary value stops at a second "=": "A=b=c" yields "b".
      pair->value = {equals + 1, static_cast<uint32_t>(FindByte(equals + 1, lineEnd, '=') - (equals + 1))};
      return true;
    }
    return false;
  }

  // TakePair sets these while the loop in ReadSetupString runs. Zero means that no usable size
  // line came before.
  uint32_t printSize = 0, pageSetupSize = 0;  // the sizes the size lines gave

 private:
  uint32_t StructureSize(SetupBytes key) const {
    if (SameKey(key, "DevModeStructurePD")) return printSize;
    if (SameKey(key, "DevModeStructurePS")) return pageSetupSize;
    return 0;
  }

  // The declared bytes, or as many as the text has; the rest of the line
  // after them is passed over.
  bool TakeExact(const uint8_t* value, uint32_t size, Pair* pair) {
    uint32_t left = static_cast<uint32_t>(end_ - value);
    // A text cut short gives fewer bytes than declared: with 220 declared and 100 left, the value
    // has 100. The declared size is kept separately as the block size.
    pair->value = {value, size < left ? size : left};
    const uint8_t* after = value + pair->value.size;
    const uint8_t* lineEnd = FindLineEnd(after, end_);
    at_ = lineEnd < end_ ? lineEnd + 2 : end_;
    return true;
  }

  const uint8_t* at_;
  const uint8_t* end_;
};

uint16_t Word(const uint8_t* bytes, uint32_t available, uint32_t offset) {
  // Words are little-endian, so the bytes 34 12 (hex) read as 0x1234. Bytes beyond the available
  // ones count as 0, matching the zero-filled block that a short value ends up in.
  uint8_t low = offset < available ? bytes[offset] : 0, high = offset + 1 < available ? bytes[offset + 1] : 0;
  return static_cast<uint16_t>(low | high << 8);
}

// A size line's value: only a positive size makes the next structure count.
uint32_t StructureSizeOf(SetupBytes value) {
  int32_t size = ParseNumber(value);
  // Zero, a negative number or no digits all give 0, which makes TakeDevMode ignore the structure
  // that follows.
  return size > 0 ? static_cast<uint32_t>(size) : 0;
}

void TakeDevMode(uint32_t blockSize, SetupBytes value, SetupDevMode* devMode) {
  if (!blockSize) return;
  devMode->set = true;
  devMode->blockSize = blockSize;
  devMode->bytes = value;
}

// A device mode reaches a device context only when its own size words fit
// inside its block and it holds every field that printing reads.
bool DevModeFits(const SetupDevMode& devMode) {
  // The upper limit keeps a text from asking for a huge allocation with nothing but a large
  // declared size.
  if (devMode.blockSize > kDevModeLargestBlock) return false;
  uint32_t size = Word(devMode.bytes.data, devMode.bytes.size, kDevModeSizeOffset);
  uint32_t extra = Word(devMode.bytes.data, devMode.bytes.size, kDevModeDriverExtraOffset);
  // The comparison uses the block's size, not the bytes present, as the rest is zero-filled. A
  // size word of 156 with 100 extra bytes needs a block of at least 256.
  return size >= kDevModeLeastSize && size + extra <= devMode.blockSize;
}

void DropUnfitDevMode(SetupDevMode* devMode) {
  // Resetting the entry clears its set flag, so no block is made for it while the other values of
  // the text still count.
  if (devMode->set && !DevModeFits(*devMode)) *devMode = {};
}

struct NumberKey {
  std::string_view key;
  // A pointer to member lets one loop fill whichever field the key belongs to, so a new number key
  // needs just a table row.
  SetupNumber SetupStringValues::*field;
};

const NumberKey kNumberKeys[] = {
    {"MarginLeft", &SetupStringValues::marginLeft},
    {"MarginTop", &SetupStringValues::marginTop},
    {"MarginRight", &SetupStringValues::marginRight},
    {"MarginBottom", &SetupStringValues::marginBottom},
    {"MinMarginLeft", &SetupStringValues::minMarginLeft},
    {"MinMarginTop", &SetupStringValues::minMarginTop},
    {"MinMarginRight", &SetupStringValues::minMarginRight},
    {"MinMarginBottom", &SetupStringValues::minMarginBottom},
    {"PageSetupFlags", &SetupStringValues::pageSetupFlags},
    {"PrintSetupFlags", &SetupStringValues::printFlags},
    {"ActualHorizontalResolution", &SetupStringValues::horizontalResolution},
    {"ActualVerticalResolution", &SetupStringValues::verticalResolution},
    {"MaxHorizontalResolution", &SetupStringValues::maxHorizontalResolution},
    {"MaxVerticalResolution", &SetupStringValues::maxVerticalResolution},
};
// Page numbers have their own table because they are cut to 16 bits, the width of the print
// dialog's fields.
const NumberKey kPageKeys[] = {
    {"FromPage", &SetupStringValues::fromPage},
    {"ToPage", &SetupStringValues::toPage},
    {"MinPage", &SetupStringValues::minPage},
    {"MaxPage", &SetupStringValues::maxPage},
};

bool TakeNumber(const Pair& pair, SetupStringValues* values) {
  for (const NumberKey& entry : kNumberKeys) {
    if (!SameKey(pair.key, entry.key)) continue;
    // A key that occurs twice overwrites its earlier value, so the last line wins.
    values->*entry.field = {true, ParseNumber(pair.value)};
    return true;
  }
  for (const NumberKey& entry : kPageKeys) {
    if (!SameKey(pair.key, entry.key)) continue;
    // Only the low 16 bits stay: "65537" becomes 1 and "-1" becomes 65535.
    values->*entry.field = {true, static_cast<uint16_t>(ParseNumber(pair.value))};
    return true;
  }
  return false;
}

void TakePair(const Pair& pair, PairReader& reader, SetupStringValues* values) {
  // Keys that match neither the number tables nor the names below are passed over without failing
  // the read.
  if (TakeNumber(pair, values)) return;
  // The size goes to the reader, not to the values, because the reader needs it to cut the
  // structure line that comes later.
  if (SameKey(pair.key, "DevModeStructureSizePD")) reader.printSize = StructureSizeOf(pair.value);
  else if (SameKey(pair.key, "DevModeStructureSizePS")) reader.pageSetupSize = StructureSizeOf(pair.value);
  else if (SameKey(pair.key, "DevModeStructurePD")) TakeDevMode(reader.printSize, pair.value, &values->printDevMode);
  else if (SameKey(pair.key, "DevModeStructurePS"))
    TakeDevMode(reader.pageSetupSize, pair.value, &values->pageSetupDevMode);
  else if (SameKey(pair.key, "DriverName")) values->names.driver = pair.value;
  else if (SameKey(pair.key, "DeviceName")) values->names.device = pair.value;
  else if (SameKey(pair.key, "OutputName")) values->names.output = pair.value;
}

bool HasCrLf(const uint8_t* text, size_t size) { return FindLineEnd(text, text + size) < text + size; }

}  // namespace

bool WriteSetupString(const SetupStringContent& c, SimpleVector<uint8_t>* text, bool* holdsRawBytes) {
  LineWriter out(text);
  out.Line(kFirstKey, kFirstValue);
  out.Number("ActualHorizontalResolution", c.horizontalResolution);
  out.Number("ActualVerticalResolution", c.verticalResolution);
  out.Number("MaxHorizontalResolution", c.maxHorizontalResolution);
  out.Number("MaxVerticalResolution", c.maxVerticalResolution);
  if (c.hasPageSetup) WritePageSetupGroup(c, out);
  if (c.hasPrintSettings) WritePrintGroup(c, out);
  // A half-written string would parse as a shorter setup, so a failed write hands back no text at
  // all.
  if (out.Failed()) *text = SimpleVector<uint8_t>();
  *holdsRawBytes = out.Raw();
  return !out.Failed();
}

bool ReadSetupString(const uint8_t* text, size_t size, SetupStringValues* values) {
  *values = SetupStringValues();
  // At least one CR LF is required, so an opening line alone without its line end is refused.
  if (!text || !HasCrLf(text, size)) return false;
  PairReader reader(text, size);
  Pair pair;
  // The opening pair is consumed here; the loop below starts at the second one.
  if (!reader.Next(&pair) || !SameKey(pair.key, kFirstKey) || !SameKey(pair.value, kFirstValue)) return false;
  while (reader.Next(&pair)) TakePair(pair, reader, values);
  // The checks wait until all lines are read, since a later line with the same key can still
  // replace a device mode.
  DropUnfitDevMode(&values->printDevMode);
  DropUnfitDevMode(&values->pageSetupDevMode);
  // An output name alone names no printer. A zero block size means that the names cannot be laid
  // out with 16-bit offsets, so they are dropped too.
  values->hasNames = (values->names.driver.size || values->names.device.size) && DeviceNamesBlockSize(values->names);
  return true;
}

uint32_t DeviceNamesBlockSize(const SetupDeviceNames& names) {
  // The block is four 16-bit words, then three names with a zero byte each. Names of 8, 6 and 5
  // bytes need 8 + 19 + 3 = 30. The sum is 64-bit so that large sizes cannot wrap.
  uint64_t size = 8ull + names.driver.size + names.device.size + names.output.size + 3;
  // The output name's offset is the last one that must fit in a word.
  uint64_t outputOffset = 8ull + names.driver.size + 1 + names.device.size + 1;
  return outputOffset <= 0xFFFF ? static_cast<uint32_t>(size) : 0;
}

void WriteDeviceNamesBlock(const SetupDeviceNames& names, uint8_t* block) {
  // The same layout in offsets: names of 8, 6 and 5 bytes start at 8, 17 and 24. The casts lose
  // nothing as long as DeviceNamesBlockSize was not 0, and the block must have at least that size.
  uint16_t offsets[4];
  offsets[0] = 8;
  offsets[1] = static_cast<uint16_t>(offsets[0] + names.driver.size + 1);
  offsets[2] = static_cast<uint16_t>(offsets[1] + names.device.size + 1);
  // The fourth word is the default-printer flag of DEVNAMES; 0 makes no such claim.
  offsets[3] = 0;
  std::memcpy(block, offsets, sizeof offsets);
  const SetupBytes* parts[3] = {&names.driver, &names.device, &names.output};
  for (int i = 0; i < 3; ++i) {
    // An empty name may have a nil pointer, which memcpy must not be given; its zero byte is still
    // written.
    if (parts[i]->size) std::memcpy(block + offsets[i], parts[i]->data, parts[i]->size);
    block[offsets[i] + parts[i]->size] = 0;
  }
}

bool ReadDeviceNamesBlock(const uint8_t* block, uint32_t size, SetupDeviceNames* names) {
  if (!block || size < 8) return false;
  SetupBytes* parts[3] = {&names->driver, &names->device, &names->output};
  for (uint32_t i = 0; i < 3; ++i) {
    uint32_t offset = Word(block, size, 2 * i);
    // An offset outside the block, or a name without a zero byte before the block's end, refuses
    // the whole block. Names found before that are already filled in, so the output counts only
    // when the result is true.
    if (offset >= size) return false;
    const uint8_t* end = FindByte(block + offset, block + size, 0);
    if (end == block + size) return false;
    *parts[i] = {block + offset, static_cast<uint32_t>(end - (block + offset))};
  }
  return true;
}
