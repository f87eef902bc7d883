/*
 * Checks how a PluginBehaviour reads callbacks and flags out of a plugin's registration. Callbacks
 * come from the table and are held back where the record's version is too low for the slot, while
 * flags come from the record itself. A missing registration or table makes the lookups answer null
 * or false.
 */
#include "controls/plugins/PluginBehaviour.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

uint8_t Answer(RuntimeObject*) { return 1; }
uint8_t RawKey(RuntimeObject*, uint32_t, int32_t) { return 1; }
void Plain(RuntimeObject*) {}

struct VersionCase {
  const char* name;
  int32_t version;
  bool acceptFocus;
  bool unfilteredKeyDown;
};

class PluginBehaviourVersions : public testing::TestWithParam<VersionCase> {};

// Two slots came later than the others: older records are not read there.
TEST_P(PluginBehaviourVersions, ReadTheLaterSlotsOnlyFromTheirVersions) {
  PluginBehaviourTable table = {};
  // Both later slots are filled in each case, so a null answer can only come from the version.
  table.acceptFocus = Answer;
  table.unfilteredKeyDown = RawKey;
  table.idle = Plain;
  PluginControlDefinition record = {GetParam().version, "Gauge"};
  PluginControlRegistration registration = {nullptr, &record, &table, nullptr};
  PluginBehaviour behaviour(&registration);
  EXPECT_EQ(behaviour.AcceptFocus() != nullptr, GetParam().acceptFocus);
  EXPECT_EQ(behaviour.UnfilteredKeyDown() != nullptr, GetParam().unfilteredKeyDown);
  EXPECT_EQ(behaviour.Get(&PluginBehaviourTable::idle), Plain);
  EXPECT_EQ(behaviour.Get(&PluginBehaviourTable::open), nullptr) << "a nil slot is absent";
}

// Acceptance of focus begins at 8 and raw keys at 12; the values 7 and 11 test the last version
// before each.
INSTANTIATE_TEST_SUITE_P(Records, PluginBehaviourVersions,
                         testing::Values(VersionCase{"Seven", 7, false, false}, VersionCase{"Eight", 8, true, false},
                                         VersionCase{"Eleven", 11, true, false},
                                         VersionCase{"Twelve", 12, true, true},
                                         VersionCase{"Thirteen", 13, true, true}),
                         CaseName());

TEST(PluginBehaviour, WithoutDefinitionOrTableEverythingIsAbsent) {
  PluginBehaviour none(nullptr);
  EXPECT_FALSE(none.Defined());
  EXPECT_EQ(none.Get(&PluginBehaviourTable::idle), nullptr);
  EXPECT_FALSE(none.Has(kPluginTakesFocus));
  PluginControlDefinition record = {13, "Gauge"};
  record.flags = kPluginTakesTab;
  // The record is present but the table is null: callbacks are absent, yet flags can still be
  // read.
  PluginControlRegistration noTable = {nullptr, &record, nullptr, nullptr};
  PluginBehaviour flagsOnly(&noTable);
  EXPECT_EQ(flagsOnly.AcceptFocus(), nullptr);
  EXPECT_TRUE(flagsOnly.Has(kPluginTakesTab));
  EXPECT_FALSE(flagsOnly.Has(kPluginKeepsArrowKeys));
}

}  // namespace
