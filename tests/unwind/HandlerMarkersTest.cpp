#include "core/unwind/HandlerMarkers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Le(uint32_t value, int size) {
  Bytes bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
  return bytes;
}

// A five-byte jump over a marker, as compiled code places it.
Bytes Marker(uint32_t marker) { return Bytes{0xE9, 4, 0, 0, 0} + Le(marker, 4); }
Bytes Handler(int16_t variable) { return Marker(kHandlerEntryMarker) + Bytes{0, 0} + Le(uint16_t(variable), 2); }
const Bytes kCode{0x90, 0x90};

struct ScanCase {
  const char* name;
  Bytes code;
  bool found;
  uint32_t handler;
  int16_t variable;
};

class MarkerScan : public testing::TestWithParam<ScanCase> {};

TEST_P(MarkerScan, FindsTheHandlerOfTheEnclosingRegion) {
  const ScanCase& c = GetParam();
  ImageHandler handler{};
  ASSERT_EQ(ScanForImageHandler(c.code.data(), uint32_t(c.code.size()), 0, &handler), c.found);
  if (!c.found) return;
  EXPECT_EQ(handler.codeOffset, c.handler);
  EXPECT_EQ(handler.variableOffset, c.variable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkerScan,
    testing::Values(
        ScanCase{"RightAfterTheCall", Handler(-4) + kCode, true, 13, -4},
        ScanCase{"ShortJumpForm", Bytes{0xEB, 11, 0x90, 0x90, 0x90} + Le(kHandlerEntryMarker, 4) +
                                      Bytes{0, 0, 8, 0} + kCode, true, 13, 8},
        ScanCase{"AfterOtherCode", Bytes{0x31, 0xC0, 0xEB, 0x02} + Handler(0) + kCode, true, 17, 0},
        // A region that begins after the call site is skipped with its handler.
        ScanCase{"NestedRegionSkipped",
                 Marker(kRegionStartMarker) + Handler(-8) + kCode + Marker(kRegionEndMarker) +
                     Handler(-4) + kCode,
                 true, 9 + 15 + 9 + 13, -4},
        ScanCase{"TwoNestedRegionsSkipped",
                 Marker(kRegionStartMarker) + Marker(kRegionStartMarker) + Handler(-12) +
                     Marker(kRegionEndMarker) + Handler(-8) + Marker(kRegionEndMarker) + Handler(-4) + kCode,
                 true, 9 + 9 + 13 + 9 + 13 + 9 + 13, -4},
        ScanCase{"RegionEndAtDepthZeroIgnored", Marker(kRegionEndMarker) + Handler(2) + kCode, true, 22, 2},
        ScanCase{"OtherJumpPassedOver", Bytes{0xE9, 1, 2, 3, 4, 5, 6, 7, 8} + Handler(-4) + kCode, true, 22, -4},
        ScanCase{"LeaveReturnEndsTheFunction", Bytes{0xC9, 0xC3} + Handler(-4) + kCode, false, 0, 0},
        ScanCase{"PopReturnEndsTheFunction", Bytes{0x5D, 0xC3} + Handler(-4) + kCode, false, 0, 0},
        ScanCase{"EndOfCodeWithoutHandler", Bytes{0x90, 0x90, 0x90}, false, 0, 0},
        ScanCase{"MarkerCutOffByTheEnd", Bytes{0xE9, 0, 0, 0, 0, 0x11, 0x04}, false, 0, 0},
        ScanCase{"HandlerCodeBeyondTheEnd", Handler(-4), false, 0, 0}),
    CaseName());

TEST(MarkerScan, StartsAtTheGivenOffset) {
  Bytes code = Handler(-4) + Bytes{0x5D, 0xC3} + Handler(-8) + kCode;
  ImageHandler handler{};
  ASSERT_TRUE(ScanForImageHandler(code.data(), uint32_t(code.size()), 15, &handler));
  EXPECT_EQ(handler.codeOffset, 15u + 13);
  EXPECT_FALSE(ScanForImageHandler(code.data(), uint32_t(code.size()), 1, &handler));
}

}  // namespace
