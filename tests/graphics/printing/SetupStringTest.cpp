// PrinterSetup's setup string: what the writer puts out, and a table of
// texts through the reader.
#include <gtest/gtest.h>

#include <string>

#include "graphics/printing/PrintingTestSupport.h"
#include "graphics/printing/WinPrinter.h"
#include "strings/encodings/TextEncodingCode.h"
#include "support/CaseName.h"

namespace {

// The reader refuses a text whose first line is anything else, so tests that build a text by hand
// put this in front of their own lines.
const std::string kFirstLines =
    "DoNotAlterThis=SetupString.2\r\nActualHorizontalResolution=72\r\nActualVerticalResolution=72\r\n"
    "MaxHorizontalResolution=72\r\nMaxVerticalResolution=72\r\n";

// Copies the bytes into a movable global block and returns its handle unlocked. A movable handle
// is not an address, hence the lock around the copy. The tests put the handle into a setup's
// record and do not free it themselves.
HGLOBAL BlockOf(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

// Works in two steps: DeviceNamesBlockSize gives the length, then WriteDeviceNamesBlock fills a
// buffer of just that length. The spans carry the text lengths without their terminators.
HGLOBAL NamesBlock(const char* driver, const char* device, const char* output) {
  auto span = [](const char* text) { return SetupBytes{reinterpret_cast<const uint8_t*>(text), uint32_t(strlen(text))}; };
  SetupDeviceNames names{span(driver), span(device), span(output)};
  std::string bytes(DeviceNamesBlockSize(names), '\0');
  WriteDeviceNamesBlock(names, reinterpret_cast<uint8_t*>(&bytes[0]));
  return BlockOf(bytes);
}

// Builds the result from pointer and length, so zero bytes inside a device mode do not end it
// early. The record goes to the wrapper here, so callers must read anything else they want from it
// first.
std::string Text(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

// The encoding is left undetermined because the text may hold raw device mode bytes. Callers take
// Record() from the temporary within the setter call itself; the temporary lives until that full
// expression ends, so the pointer should not be kept.
MORVstring SetupText(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUndetermined);
}

// A device mode whose own bytes hold "=" and CR LF, and 4 driver bytes that do too.
std::string AwkwardDevMode() {
  DEVMODEA mode = PlainDevMode("Printer=A\r\nB");
  // Has to equal the length of the driver bytes appended below: "=", CR, LF, "=" make 4, so the
  // whole block is 156 + 4 = 160 bytes.
  mode.dmDriverExtra = 4;
  mode.dmFields = DM_ORIENTATION;
  mode.dmOrientation = DMORIENT_LANDSCAPE;
  return DevModeBytes(mode, "=\r\n=");
}

// Gives each test a new setup. `record` points into the data of `setup` and is not released on its
// own, so it must not be used after TearDown.
class Setups : public testing::Test {
 protected:
  void SetUp() override {
    setup = NewPrinterSetup();
    record = WinPrinterOf(setup);
    // A fatal failure here makes gtest skip the test body, so the tests can use `record` without
    // checking it.
    ASSERT_NE(record, nullptr);
  }
  void TearDown() override { RuntimeUnlockObject(setup); }

  // Both dialogs' data, sharing one names block as the dialogs leave them.
  void FillBothDialogs() {
    record->hasPageSetup = 1;
    // A RECT lists left, top, right, bottom, while the setup string writes left, right, top,
    // bottom. Four different values make a swapped pair visible: right is 1200 and top is 1100.
    record->pageSetup.rtMargin = {1000, 1100, 1200, 1300};
    record->pageSetup.rtMinMargin = {10, 11, 12, 13};
    // The flags are 2 and 8, which the string shows as the decimal sum 10.
    record->pageSetup.Flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
    record->pageSetup.hDevMode = BlockOf(AwkwardDevMode());
    record->pageSetup.hDevNames = record->printSettings.hDevNames = NamesBlock("winspool", "Printer A", "P1:");
    record->hasPrintSettings = 1;
    record->printSettings.Flags = PD_PAGENUMS;
    record->printSettings.nFromPage = 2, record->printSettings.nToPage = 5;
    // 65535 is the largest value a 16-bit page number holds; it must come out unsigned, not as -1.
    record->printSettings.nMinPage = 1, record->printSettings.nMaxPage = 65535;
    record->printSettings.hDevMode = BlockOf(DevModeBytes(PlainDevMode("Printer A")));
  }

  RuntimeObject* setup = nullptr;
  WinPrinter* record = nullptr;
};

TEST_F(Setups, ANewSetupWritesItsFiveLinesAndReadsThemBackUnchanged) {
  StringRecord* text = printerSetupStringGetter(setup);
  // Must come before Text, which takes the record over.
  EXPECT_EQ(RecordEncoding(text), kEncodingASCII);
  std::string written = Text(text);
  EXPECT_EQ(written, kFirstLines);
  printerSetupStringSetter(setup, 0, SetupText(written).Record());
  EXPECT_EQ(Text(printerSetupStringGetter(setup)), kFirstLines);
  EXPECT_FALSE(record->hasPageSetup || record->hasPrintSettings || record->pageSetup.hDevNames);
}

// Spells out the whole string, because order matters to the reader: each structure follows its own
// size line. The names come after the device mode in the page setup group but before it in the
// print group.
TEST_F(Setups, BothDialogsWriteThePageSetupGroupFirstAndTheirNamesTwice) {
  FillBothDialogs();
  std::string names = "DriverName=winspool\r\nDeviceName=Printer A\r\nOutputName=P1:\r\n";
  std::string printMode = DevModeBytes(PlainDevMode("Printer A"));
  std::string expected = kFirstLines +
                         "MarginLeft=1000\r\nMarginRight=1200\r\nMarginTop=1100\r\nMarginBottom=1300\r\n"
                         "MinMarginLeft=10\r\nMinMarginRight=12\r\nMinMarginTop=11\r\nMinMarginBottom=13\r\n"
                         "PageSetupFlags=10\r\nDevModeStructureSizePS=160\r\nDevModeStructurePS=" +
                         AwkwardDevMode() + "\r\n" + names +
                         "PrintSetupFlags=2\r\nFromPage=2\r\nToPage=5\r\nMinPage=1\r\nMaxPage=65535\r\n" + names +
                         "DevModeStructureSizePD=156\r\nDevModeStructurePD=" + printMode + "\r\n";
  StringRecord* text = printerSetupStringGetter(setup);
  // Raw device mode bytes make the encoding undetermined, where the five plain lines of a new
  // setup are ASCII.
  EXPECT_EQ(RecordEncoding(text), kEncodingUndetermined);
  EXPECT_EQ(Text(text), expected);
}

// The page setup device mode contains the very characters that separate keys and lines. It
// survives only if the reader takes the declared 160 bytes as they are instead of looking for the
// next CR LF.
TEST_F(Setups, ADeviceModeHoldingEqualsAndCrLfComesBackByteForByte) {
  FillBothDialogs();
  std::string written = Text(printerSetupStringGetter(setup));
  RuntimeObject* copy = NewPrinterSetup();
  printerSetupStringSetter(copy, 0, SetupText(written).Record());
  WinPrinter* read = WinPrinterOf(copy);
  EXPECT_EQ(BlockBytes(read->pageSetup.hDevMode), AwkwardDevMode());
  EXPECT_EQ(BlockBytes(read->printSettings.hDevMode), DevModeBytes(PlainDevMode("Printer A")));
  EXPECT_EQ(BlockBytes(read->pageSetup.hDevNames), BlockBytes(record->pageSetup.hDevNames));
  // The names stand in the text twice, yet reading them must leave one handle in both records, as
  // it was before writing.
  EXPECT_EQ(read->pageSetup.hDevNames, read->printSettings.hDevNames);
  EXPECT_TRUE(read->hasPageSetup);
  // The reader keeps print values for the next print dialog, without
  // taking them as accepted.
  EXPECT_FALSE(read->hasPrintSettings);
  // The flag was set on the record that produced `written`, so the copy needs it as well before
  // the two strings can be compared.
  read->hasPrintSettings = 1;
  EXPECT_EQ(Text(printerSetupStringGetter(copy)), written);
  RuntimeUnlockObject(copy);
}

// --- The reader, one text at a time, on a setup that holds a margin of
// 555 and a print device mode from an earlier text. ---

std::string Sized(const char* key, const std::string& bytes, uint32_t declared = 0) {
  // With `declared` left at 0 the size line gives the true length; another value lets a case state
  // a size that differs from the bytes that follow.
  return std::string("DevModeStructureSize") + key + "=" + std::to_string(declared ? declared : bytes.size()) +
         "\r\nDevModeStructure" + key + "=" + bytes + "\r\n";
}

// Returns just the 156 bytes of the structure, whatever its fields claim. With size 156 and extra
// 100 the header asks for 256 bytes, 100 more than there are.
std::string WithDriverExtra(uint16_t size, uint16_t extra) {
  DEVMODEA mode = PlainDevMode("P");
  mode.dmSize = size;
  mode.dmDriverExtra = extra;
  return std::string(reinterpret_cast<const char*>(&mode), sizeof mode);
}

// One text and the state expected after it. A marginLeft of 555 alone does not mean refusal, since
// an accepted text may not name the margin. printDevMode tells them apart: a refused text leaves
// the earlier print device mode in place, an accepted one drops it unless it brings its own.
struct ReaderCase {
  const char* name;
  std::string text;  // after the first line, unless the case is about it
  bool withFirstLine;
  int32_t marginLeft;
  uint16_t fromPage;
  bool pageSetupDevMode;
  bool printDevMode;
};

// Must stay above the table: both are initialised at run time, in the order they are defined, and
// the rows copy this string.
const std::string kPlainMode = DevModeBytes(PlainDevMode("P"));

// The page number row keeps the low 16 bits: 70000 - 65536 = 4464. In the dmSize rows the declared
// 156 matches the bytes but the header does not fit: 156 + 100 exceeds the block, and 40 is too
// short for the structure. The last row declares 0x30000, or 196608 bytes, while two 16-bit sizes
// add up to 131070 at most.
const ReaderCase kReaderCases[] = {
    {"lower-case first line", "donotalterthis=setupstring.2\r\nMarginLeft=100\r\n", false, 100, 0, false, false},
    {"SetupString.1 refused", "DoNotAlterThis=SetupString.1\r\nMarginLeft=100\r\n", false, 555, 0, false, true},
    {"a single line refused", "DoNotAlterThis=SetupString.2", false, 555, 0, false, true},
    {"another first key refused", "MarginLeft=100\r\nDoNotAlterThis=SetupString.2\r\n", false, 555, 0, false, true},
    {"negative number", "MarginLeft=-100\r\n", true, -100, 0, false, false},
    {"digits then letters", "MarginLeft=12abc\r\n", true, 12, 0, false, false},
    {"empty value", "MarginLeft=\r\n", true, 0, 0, false, false},
    {"spaces and plus sign", "MarginLeft=  +7\r\n", true, 7, 0, false, false},
    {"value ends at the next equals", "MarginLeft=5=6\r\n", true, 5, 0, false, false},
    {"later duplicate wins", "marginleft=1\r\nMARGINLEFT=2\r\n", true, 2, 0, false, false},
    {"page numbers keep 16 bits", "FromPage=70000\r\n", true, 555, 4464, false, false},
    {"structure before its size ignored", "DevModeStructurePS=" + kPlainMode + "\r\nDevModeStructureSizePS=156\r\n",
     true, 555, 0, false, false},
    {"structure after its size", Sized("PS", kPlainMode) + Sized("PD", kPlainMode), true, 555, 0, true, true},
    {"oversized dmSize dropped", Sized("PS", WithDriverExtra(156, 100), 156), true, 555, 0, false, false},
    {"too small dmSize dropped", Sized("PD", WithDriverExtra(40, 0), 156), true, 555, 0, false, false},
    {"block beyond any device mode dropped", Sized("PD", kPlainMode, 0x30000), true, 555, 0, false, false},
};

class Reader : public Setups, public testing::WithParamInterface<ReaderCase> {};

TEST_P(Reader, SetsWhatTheTextNamesOrNothing) {
  const ReaderCase& c = GetParam();
  printerSetupStringSetter(setup, 0, SetupText(kFirstLines + "MarginLeft=555\r\n" + Sized("PD", kPlainMode)).Record());
  // Without a device mode from the first text, the rows that expect none afterwards would prove
  // nothing.
  ASSERT_NE(record->printSettings.hDevMode, nullptr);
  std::string text = c.withFirstLine ? "DoNotAlterThis=SetupString.2\r\n" + c.text : c.text;
  printerSetupStringSetter(setup, 0, SetupText(text).Record());
  EXPECT_EQ(record->pageSetup.rtMargin.left, c.marginLeft);
  EXPECT_EQ(record->printSettings.nFromPage, c.fromPage);
  EXPECT_EQ(record->pageSetup.hDevMode != nullptr, c.pageSetupDevMode);
  // The page setup counts as present only when its device mode was read. A margin alone is stored
  // without setting the flag, as in the row with -100.
  EXPECT_EQ(record->hasPageSetup != 0, c.pageSetupDevMode);
  EXPECT_EQ(record->printSettings.hDevMode != nullptr, c.printDevMode);
}

INSTANTIATE_TEST_SUITE_P(Table, Reader, testing::ValuesIn(kReaderCases), CaseName());

// The size line promises 170 bytes but the text ends after 156, so the remaining 14 must be zero.
TEST_F(Setups, AStructureCutShortByTheTextEndIsZeroFilledToItsSize) {
  std::string mode = DevModeBytes(PlainDevMode("P"));
  printerSetupStringSetter(
      setup, 0, SetupText(kFirstLines + "DevModeStructureSizePS=170\r\nDevModeStructurePS=" + mode).Record());
  EXPECT_EQ(BlockBytes(record->pageSetup.hDevMode), mode + std::string(14, '\0'));
}

TEST_F(Setups, NamesBuildOneBlockThatBothRecordsShare) {
  printerSetupStringSetter(setup, 0,
                           SetupText(kFirstLines + "DriverName=drv\r\nDeviceName=Dev\r\nOutputName=Out\r\n").Record());
  ASSERT_NE(record->pageSetup.hDevNames, nullptr);
  EXPECT_EQ(record->pageSetup.hDevNames, record->printSettings.hDevNames);
  // Four 16-bit words come first: offsets 8, 12 and 16 and a zero. Three names of 4 bytes each,
  // terminator included, bring the block to 8 + 12 = 20 bytes. The explicit length is needed
  // because the literal contains zeros.
  EXPECT_EQ(BlockBytes(record->pageSetup.hDevNames), std::string("\x08\0\x0C\0\x10\0\0\0drv\0Dev\0Out\0", 20));
}

}  // namespace
