// Any bytes give either no pattern (fewer than 68) or a pattern whose planes
// keep everything outside the top-left 16 x 16 corner transparent; only the
// record's 68 bytes are read.
#include "FuzzInput.h"
#include "app/cursors/CursorPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy record(data, size);
  for (HotSpotOrder order : {HotSpotOrder::kLittleEndian, HotSpotOrder::kBigEndian}) {
    CursorPattern pattern;
    bool decoded = DecodeCursorRecord(record.Data(), static_cast<uint32_t>(size), order, &pattern);
    FUZZ_EXPECT(decoded == (size >= kCursorRecordSize));
    if (!decoded) continue;
    CursorPlanes planes = MakeCursorPlanes(pattern);
    for (uint32_t i = 0; i < kCursorPlaneBytes; ++i) {
      bool corner = i / 4 < 16 && i % 4 < 2;
      if (!corner) FUZZ_EXPECT(planes.andPlane[i] == 0xFF && planes.xorPlane[i] == 0);
    }
  }
  return 0;
}
