#pragma once
// A PrinterSetup's settings are written to and read from their setup string
// through this header: plain C++ over bytes, so the reader of texts that
// programs store also builds natively for fuzzing.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"

// Bytes inside a text or block that the caller keeps.
struct SetupBytes {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

// The three names of a device-names block, without their NULs.
struct SetupDeviceNames {
  SetupBytes driver, device, output;
};

// Where a device mode keeps the words the setup string and printing read:
// dmSize and dmDriverExtra, and the end of dmYResolution, the last field read.
constexpr uint32_t kDevModeSizeOffset = 36;
constexpr uint32_t kDevModeDriverExtraOffset = 38;
constexpr uint32_t kDevModeLeastSize = 66;
// No device mode of a driver comes near this; a larger block is not one.
constexpr uint32_t kDevModeLargestBlock = 0x20000;

// What a setup string holds of a PrinterSetup, for writing.
struct SetupStringContent {
  int32_t horizontalResolution = 0, verticalResolution = 0;
  int32_t maxHorizontalResolution = 0, maxVerticalResolution = 0;
  bool hasPageSetup = false;
  int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  int32_t minMarginLeft = 0, minMarginRight = 0, minMarginTop = 0, minMarginBottom = 0;
  uint32_t pageSetupFlags = 0;
  const SetupBytes* pageSetupDevMode = nullptr;  // dmSize + dmDriverExtra bytes; nil: none
  const SetupDeviceNames* pageSetupNames = nullptr;
  bool hasPrintSettings = false;
  uint32_t printFlags = 0;
  uint16_t fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
  const SetupDeviceNames* printNames = nullptr;
  const SetupBytes* printDevMode = nullptr;
};

// Appends the setup string's lines in their order, each "key=value" and CR
// LF: the resolutions, then the page-setup group, then the print group. True
// when raw device-mode bytes went in (the text's encoding is then
// undetermined); false also when memory ran out (the text is then cleared).
bool WriteSetupString(const SetupStringContent& content, SimpleVector<uint8_t>* text, bool* holdsRawBytes);

// A number a setup string gave, or none.
struct SetupNumber {
  bool set = false;
  int32_t value = 0;
};

// A device mode a setup string gave: a zero-filled block of blockSize bytes
// that begins with `bytes` (at most blockSize of them).
struct SetupDevMode {
  bool set = false;
  uint32_t blockSize = 0;
  SetupBytes bytes;
};

// What a setup string sets; everything it does not name stays as it was.
struct SetupStringValues {
  SetupNumber horizontalResolution, verticalResolution, maxHorizontalResolution, maxVerticalResolution;
  SetupNumber marginLeft, marginTop, marginRight, marginBottom;
  SetupNumber minMarginLeft, minMarginTop, minMarginRight, minMarginBottom;
  SetupNumber pageSetupFlags, printFlags;
  SetupNumber fromPage, toPage, minPage, maxPage;  // low 16 bits
  SetupDevMode printDevMode, pageSetupDevMode;
  bool hasNames = false;  // a driver or device name that is not empty
  SetupDeviceNames names;
};

// Reads a setup string: lines at CR LF, each "key=value" up to the next "="
// (keys and the first line without regard to ASCII case), a device mode as
// exactly the bytes its size line declared. False, and nothing to set, when
// the text holds no CR LF or its first pair is not "DoNotAlterThis" =
// "SetupString.2". Device modes whose size words do not fit their block,
// or that are too small to hold the fields printing reads, are left out, and
// so are names too long for a device-names block.
bool ReadSetupString(const uint8_t* text, size_t size, SetupStringValues* values);

// The byte size of a device-names block for the names: 8 bytes of offsets,
// then each name and its NUL; 0 when the offsets would not fit in 16 bits.
uint32_t DeviceNamesBlockSize(const SetupDeviceNames& names);
// Writes that block (of DeviceNamesBlockSize bytes) for the names.
void WriteDeviceNamesBlock(const SetupDeviceNames& names, uint8_t* block);
// Reads the names at the offsets a block gives, each up to its NUL, all
// inside the block; false for a block that holds no such names.
bool ReadDeviceNamesBlock(const uint8_t* block, uint32_t size, SetupDeviceNames* names);
