/*
 * Turns a WinPrinter record into its setup string and back, with SetupStringText doing the text
 * work. Writing locks the record's global blocks, points a SetupStringContent at their bytes and
 * formats it while the locks hold. Reading parses the whole text first and then releases the old
 * handles, stores the numbers and builds new blocks, in that order, so a refused text changes
 * nothing. The parsed values point into the text, which must stay alive until the blocks are
 * filled.
 */
#include <cstring>

#include "graphics/printing/SetupStringText.h"
#include "graphics/printing/WinPrinter.h"
#include "strings/encodings/TextEncodingCode.h"

namespace {

// A block locked for as long as this lives; no bytes when it cannot be.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block)
      : block_(block), bytes_(block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr) {
    // A nil or unlockable block has size 0, so the size checks of the readers below reject it
    // without a separate test.
    size_ = bytes_ ? static_cast<uint32_t>(GlobalSize(block)) : 0;
  }
  ~LockedBlock() {
    if (bytes_) GlobalUnlock(block_);
  }
  // A copy would unlock the same block a second time.
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  uint8_t* Bytes() const { return bytes_; }
  uint32_t Size() const { return size_; }

 private:
  HGLOBAL block_;
  uint8_t* bytes_;
  uint32_t size_;
};

// The device mode's own bytes, dmSize + dmDriverExtra of them, when its
// block holds them.
const SetupBytes* DevModeBytes(const LockedBlock& block, SetupBytes* bytes) {
  // Both size words must lie inside the block before they are read. Their sum is at most 131070,
  // so it cannot overflow.
  if (block.Size() < kDevModeDriverExtraOffset + 2) return nullptr;
  auto* mode = reinterpret_cast<const DEVMODEA*>(block.Bytes());
  // The mode's own words give the length because GlobalSize may report more than was asked for,
  // and that surplus does not belong in the string.
  uint32_t size = uint32_t{mode->dmSize} + mode->dmDriverExtra;
  if (size > block.Size()) return nullptr;
  *bytes = {block.Bytes(), size};
  return bytes;
}

const SetupDeviceNames* Names(const LockedBlock& block, SetupDeviceNames* names) {
  return ReadDeviceNamesBlock(block.Bytes(), block.Size(), names) ? names : nullptr;
}

// A new movable, zero-filled block holding the bytes; nil when it cannot be had.
HGLOBAL NewBlock(uint32_t size, SetupBytes bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  LockedBlock locked(block);
  if (!locked.Bytes()) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  // The declared size can exceed the bytes at hand: with 200 declared and 150 present, the last 50
  // stay zero. The lock ends when the function returns, and the caller owns the block.
  std::memcpy(locked.Bytes(), bytes.data, bytes.size < size ? bytes.size : size);
  return block;
}

HGLOBAL NewNamesBlock(const SetupDeviceNames& names) {
  // The size is not 0 here, since SetBlocks calls this only with hasNames set, which
  // ReadSetupString ties to a nonzero block size.
  uint32_t size = DeviceNamesBlockSize(names);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  LockedBlock locked(block);
  if (!locked.Bytes()) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  WriteDeviceNamesBlock(names, locked.Bytes());
  return block;
}

template <typename T>
void Set(const SetupNumber& number, T* field) {
  // A key absent from the text leaves its field at the old value. The cast fits the number to the
  // field's type, such as unsigned flags or 16-bit page numbers.
  if (number.set) *field = static_cast<T>(number.value);
}

void SetNumbers(const SetupStringValues& v, WinPrinter* record) {
  Set(v.horizontalResolution, &record->horizontalResolution);
  Set(v.verticalResolution, &record->verticalResolution);
  Set(v.maxHorizontalResolution, &record->maxHorizontalResolution);
  Set(v.maxVerticalResolution, &record->maxVerticalResolution);
  PAGESETUPDLGA* page = &record->pageSetup;
  Set(v.marginLeft, &page->rtMargin.left);
  Set(v.marginTop, &page->rtMargin.top);
  Set(v.marginRight, &page->rtMargin.right);
  Set(v.marginBottom, &page->rtMargin.bottom);
  Set(v.minMarginLeft, &page->rtMinMargin.left);
  Set(v.minMarginTop, &page->rtMinMargin.top);
  Set(v.minMarginRight, &page->rtMinMargin.right);
  Set(v.minMarginBottom, &page->rtMinMargin.bottom);
  Set(v.pageSetupFlags, &page->Flags);
  PRINTDLGA* print = &record->printSettings;
  Set(v.printFlags, &print->Flags);
  Set(v.fromPage, &print->nFromPage);
  Set(v.toPage, &print->nToPage);
  Set(v.minPage, &print->nMinPage);
  Set(v.maxPage, &print->nMaxPage);
}

void SetBlocks(const SetupStringValues& v, WinPrinter* record) {
  // The handles are overwritten without being freed, so the old blocks must have been released
  // before this runs.
  if (v.printDevMode.set) record->printSettings.hDevMode = NewBlock(v.printDevMode.blockSize, v.printDevMode.bytes);
  if (v.pageSetupDevMode.set) {
    record->pageSetup.hDevMode = NewBlock(v.pageSetupDevMode.blockSize, v.pageSetupDevMode.bytes);
    // If the block could not be had, the page setup counts as absent and later code does not rely
    // on its device mode.
    record->hasPageSetup = record->pageSetup.hDevMode != nullptr;
  }
  HGLOBAL names = v.hasNames ? NewNamesBlock(v.names) : nullptr;
  // Both records get the same names block. Whoever frees one handle must first compare it with the
  // other, as ShareBlocks in PrinterDialogs.cpp does.
  record->pageSetup.hDevNames = names;
  record->printSettings.hDevNames = names;
}

}  // namespace

MORVstring WinPrinterGetSetupString(const WinPrinter& r) {
  SetupStringContent c;
  c.horizontalResolution = r.horizontalResolution;
  c.verticalResolution = r.verticalResolution;
  c.maxHorizontalResolution = r.maxHorizontalResolution;
  c.maxVerticalResolution = r.maxVerticalResolution;
  const PAGESETUPDLGA& page = r.pageSetup;
  c.hasPageSetup = r.hasPageSetup;
  c.marginLeft = page.rtMargin.left, c.marginRight = page.rtMargin.right;
  c.marginTop = page.rtMargin.top, c.marginBottom = page.rtMargin.bottom;
  c.minMarginLeft = page.rtMinMargin.left, c.minMarginRight = page.rtMinMargin.right;
  c.minMarginTop = page.rtMinMargin.top, c.minMarginBottom = page.rtMinMargin.bottom;
  c.pageSetupFlags = page.Flags;
  const PRINTDLGA& print = r.printSettings;
  c.hasPrintSettings = r.hasPrintSettings;
  c.printFlags = print.Flags;
  c.fromPage = print.nFromPage, c.toPage = print.nToPage, c.minPage = print.nMinPage, c.maxPage = print.nMaxPage;
  // Blocks are locked only for a group that will be written. The locks last to the end of the
  // function, because the content holds pointers into these blocks until WriteSetupString has
  // copied them.
  LockedBlock pageMode(r.hasPageSetup ? page.hDevMode : nullptr), pageNames(r.hasPageSetup ? page.hDevNames : nullptr);
  LockedBlock printMode(r.hasPrintSettings ? print.hDevMode : nullptr);
  LockedBlock printNames(r.hasPrintSettings ? print.hDevNames : nullptr);
  SetupBytes pageModeBytes, printModeBytes;
  SetupDeviceNames pageNameTexts, printNameTexts;
  c.pageSetupDevMode = DevModeBytes(pageMode, &pageModeBytes);
  c.pageSetupNames = Names(pageNames, &pageNameTexts);
  c.printDevMode = DevModeBytes(printMode, &printModeBytes);
  c.printNames = Names(printNames, &printNameTexts);
  SimpleVector<uint8_t> text;
  bool raw = false;
  if (!WriteSetupString(c, &text, &raw) || !text.Count()) return MORVstring();
  // Device-mode bytes are not text in any encoding, so a string that holds them is marked
  // undetermined; without them it is plain ASCII.
  return MORVstring::FromBytes(&text[0], text.Count(), raw ? kEncodingUndetermined : kEncodingASCII);
}

bool WinPrinterSetSetupString(WinPrinter* record, const MORVstring& text) {
  SetupStringValues values;
  if (!ReadSetupString(text.DataPtr(), text.ByteLength(), &values)) return false;
  WinPrinterReleaseHandles(record);
  SetNumbers(values, record);
  SetBlocks(values, record);
  record->refreshInformationContext = 1;
  // A restored page setup skips the first-dialog preparation, which would otherwise fill in the
  // sizes that the dialogs check.
  record->pageSetup.lStructSize = kPageSetupRecordSize;
  record->printSettings.lStructSize = kPrintDialogRecordSize;
  return true;
}
