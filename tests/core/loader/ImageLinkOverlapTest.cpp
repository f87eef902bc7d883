// Fixup slots that overlap: patching the first slot would rewrite the link
// to the next, so the chain is refused before anything is written.
#include <gtest/gtest.h>

#include "core/loader/LoaderFixture.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

int gExport;

struct OverlapCase {
  const char* name;
  std::vector<uint32_t> firsts;  // one chain per entry, in record order
  std::vector<std::pair<uint32_t, uint32_t>> links;  // slot offset, next offset
};

class OverlappingSlots : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlappingSlots, AreReportedAndLeaveTheCodeAlone) {
  std::vector<uint8_t> code(64, 0), data(16, 0);
  TestLoader loader{code, data};
  loader.exports["RuntimeThing"] = &gExport;
  for (auto [slot, next] : GetParam().links) PutWord(code, slot, next);
  Bytes imports;
  for (uint32_t first : GetParam().firsts) imports.U8(1).U8(1).U32(first).Name("RuntimeThing");
  std::vector<uint8_t> unpatched = code;

  AssertionWatcher watcher;
  loader.Link(imports.Data(), imports.Size());

  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: chain stays in the code"),
            std::string::npos);
  // Only the first chain of two may be bound, and only at its own slot.
  if (GetParam().firsts.size() == 2) PutWord(unpatched, 8, WordAt(code, 8));
  EXPECT_EQ(code, unpatched);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlappingSlots,
    testing::Values(OverlapCase{"WithinOneChain", {8}, {{8, 10}, {10, 0}}},
                    OverlapCase{"WithTheSlotOfAnEarlierChain", {8, 11}, {{8, 0}}}),
    CaseName());

}  // namespace
