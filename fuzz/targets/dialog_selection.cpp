// What a file dialog may leave in its file-name buffer: any units, with or
// without the closing NULs, walked without reading past the buffer.
#include "FuzzInput.h"
#include "app/dialogs/files/DialogSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  bool multiSelect = input.Flag();
  uint32_t units = static_cast<uint32_t>(input.RestSize() / 2);
  if (units > kDialogFileBufferUnits) units = kDialogFileBufferUnits;
  ExactCopy buffer(input.Rest(), units * 2);
  const uint16_t* text = reinterpret_cast<const uint16_t*>(buffer.Data());

  DialogSelection selection(text, units, multiSelect);
  DialogSelectionPath path;
  static uint16_t joined[kDialogPathMaxUnits];
  uint32_t paths = 0;
  while (selection.Next(&path)) {
    ++paths;
    FUZZ_EXPECT(path.folderUnits > 0 && path.folder == text);
    FUZZ_EXPECT(!path.name || (path.name > text && path.name + path.nameUnits <= text + units));
    uint32_t length = JoinDialogSelectionPath(path, joined, kDialogPathMaxUnits);
    FUZZ_EXPECT(length >= path.folderUnits + path.nameUnits && length < kDialogPathMaxUnits);
    FUZZ_EXPECT(joined[length] == 0);
    FUZZ_EXPECT(JoinDialogSelectionPath(path, joined, length) == 0);
  }
  FUZZ_EXPECT(paths <= units / 2 + 1);
  FUZZ_EXPECT(!selection.Next(&path));
  return 0;
}
