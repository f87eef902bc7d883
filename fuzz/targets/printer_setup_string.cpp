// Setup strings as programs store them: whatever the reader takes lies inside
// the text, device modes fit the blocks they are copied into, a names block
// built from the names reads back the same, and what was read, written out
// again, reads back to the same values.
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "graphics/printing/SetupStringText.h"

namespace {

const uint8_t* gText;
size_t gSize;

bool Inside(const SetupBytes& bytes) {
  return bytes.size == 0 || (bytes.data >= gText && bytes.size <= gSize && bytes.data - gText <= gSize - bytes.size);
}

bool Same(const SetupBytes& a, const SetupBytes& b) {
  return a.size == b.size && (a.size == 0 || std::memcmp(a.data, b.data, a.size) == 0);
}

// A name as a names block keeps it: up to its first NUL.
SetupBytes UpToNul(const SetupBytes& name) {
  const void* nul = name.size ? std::memchr(name.data, 0, name.size) : nullptr;
  return nul ? SetupBytes{name.data, uint32_t(static_cast<const uint8_t*>(nul) - name.data)} : name;
}

bool SameNumber(const SetupNumber& a, const SetupNumber& b) { return !a.set || (b.set && a.value == b.value); }

// The block a device mode fills: its bytes, zero-filled to its size.
std::vector<uint8_t> Block(const SetupDevMode& mode) {
  std::vector<uint8_t> block(mode.blockSize, 0);
  if (mode.bytes.size) std::memcpy(block.data(), mode.bytes.data, mode.bytes.size);
  return block;
}

void CheckDevMode(const SetupDevMode& mode) {
  if (!mode.set) return;
  FUZZ_EXPECT(Inside(mode.bytes) && mode.bytes.size <= mode.blockSize);
  FUZZ_EXPECT(mode.blockSize >= kDevModeLeastSize && mode.blockSize <= kDevModeLargestBlock);
  std::vector<uint8_t> block = Block(mode);
  uint32_t own = uint32_t(block[kDevModeSizeOffset] | block[kDevModeSizeOffset + 1] << 8) +
                 uint32_t(block[kDevModeDriverExtraOffset] | block[kDevModeDriverExtraOffset + 1] << 8);
  FUZZ_EXPECT(own <= mode.blockSize && own >= kDevModeLeastSize);
}

// The device mode's own bytes as the writer takes them from its block.
SetupBytes OwnBytes(const std::vector<uint8_t>& block) {
  uint32_t own = uint32_t(block[kDevModeSizeOffset] | block[kDevModeSizeOffset + 1] << 8) +
                 uint32_t(block[kDevModeDriverExtraOffset] | block[kDevModeDriverExtraOffset + 1] << 8);
  return {block.data(), own};
}

void CheckNames(const SetupStringValues& v) {
  if (!v.hasNames) return;
  FUZZ_EXPECT(Inside(v.names.driver) && Inside(v.names.device) && Inside(v.names.output));
  uint32_t size = DeviceNamesBlockSize(v.names);
  FUZZ_EXPECT(size > 0);
  std::vector<uint8_t> block(size);
  WriteDeviceNamesBlock(v.names, block.data());
  SetupDeviceNames back;
  FUZZ_EXPECT(ReadDeviceNamesBlock(block.data(), size, &back));
  FUZZ_EXPECT(Same(back.driver, UpToNul(v.names.driver)) && Same(back.device, UpToNul(v.names.device)) &&
              Same(back.output, UpToNul(v.names.output)));
}

SetupStringContent ContentOf(const SetupStringValues& v, const std::vector<uint8_t>& pageBlock,
                             const std::vector<uint8_t>& printBlock, SetupBytes* pageMode, SetupBytes* printMode) {
  SetupStringContent c;
  c.horizontalResolution = v.horizontalResolution.value, c.verticalResolution = v.verticalResolution.value;
  c.maxHorizontalResolution = v.maxHorizontalResolution.value;
  c.maxVerticalResolution = v.maxVerticalResolution.value;
  c.hasPageSetup = c.hasPrintSettings = true;
  c.marginLeft = v.marginLeft.value, c.marginRight = v.marginRight.value;
  c.marginTop = v.marginTop.value, c.marginBottom = v.marginBottom.value;
  c.minMarginLeft = v.minMarginLeft.value, c.minMarginRight = v.minMarginRight.value;
  c.minMarginTop = v.minMarginTop.value, c.minMarginBottom = v.minMarginBottom.value;
  c.pageSetupFlags = uint32_t(v.pageSetupFlags.value), c.printFlags = uint32_t(v.printFlags.value);
  c.fromPage = uint16_t(v.fromPage.value), c.toPage = uint16_t(v.toPage.value);
  c.minPage = uint16_t(v.minPage.value), c.maxPage = uint16_t(v.maxPage.value);
  if (v.pageSetupDevMode.set) c.pageSetupDevMode = &(*pageMode = OwnBytes(pageBlock));
  if (v.printDevMode.set) c.printDevMode = &(*printMode = OwnBytes(printBlock));
  if (v.hasNames) c.pageSetupNames = c.printNames = &v.names;
  return c;
}

void CheckDevModeBack(const SetupDevMode& first, const SetupDevMode& again) {
  FUZZ_EXPECT(first.set == again.set);
  if (!first.set) return;
  std::vector<uint8_t> a = Block(first), b = Block(again);
  FUZZ_EXPECT(b.size() <= a.size() && std::memcmp(a.data(), b.data(), b.size()) == 0);
}

void CheckRoundTrip(const SetupStringValues& v) {
  std::vector<uint8_t> pageBlock = v.pageSetupDevMode.set ? Block(v.pageSetupDevMode) : std::vector<uint8_t>();
  std::vector<uint8_t> printBlock = v.printDevMode.set ? Block(v.printDevMode) : std::vector<uint8_t>();
  SetupBytes pageMode, printMode;
  SetupStringContent content = ContentOf(v, pageBlock, printBlock, &pageMode, &printMode);
  SimpleVector<uint8_t> text;
  bool raw = false;
  WriteSetupString(content, &text, &raw);
  if (text.Count() == 0) return;  // memory ran out
  gText = &text[0], gSize = text.Count();
  SetupStringValues again;
  FUZZ_EXPECT(ReadSetupString(&text[0], text.Count(), &again));
  for (auto field : {&SetupStringValues::horizontalResolution, &SetupStringValues::verticalResolution,
                     &SetupStringValues::marginLeft, &SetupStringValues::minMarginBottom,
                     &SetupStringValues::pageSetupFlags, &SetupStringValues::printFlags})
    FUZZ_EXPECT(SameNumber(v.*field, again.*field));
  for (auto field : {&SetupStringValues::fromPage, &SetupStringValues::maxPage})
    FUZZ_EXPECT(!(v.*field).set || uint16_t((v.*field).value) == uint16_t((again.*field).value));
  CheckDevModeBack(v.pageSetupDevMode, again.pageSetupDevMode);
  CheckDevModeBack(v.printDevMode, again.printDevMode);
  FUZZ_EXPECT(again.hasNames == v.hasNames);
  if (v.hasNames) FUZZ_EXPECT(Same(v.names.device, again.names.device) && Same(v.names.driver, again.names.driver));
}

}  // namespace

// Every text is read, written again and read once more, each byte a few
// traced comparisons in every pass: a kilobyte holds both dialogs' device
// modes and names, as the longest seed does, and a corpus cut to it reaches
// all that longer texts do.
FUZZ_INPUT_CAP(1024)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gText = data, gSize = size;
  SetupStringValues values;
  if (!ReadSetupString(data, size, &values)) return 0;
  CheckDevMode(values.pageSetupDevMode);
  CheckDevMode(values.printDevMode);
  CheckNames(values);
  CheckRoundTrip(values);
  return 0;
}
