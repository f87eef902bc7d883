#include "ClosingCases.h"

namespace {

using closing::ClosingCase;

class ListboxClosingDesktop : public testing::TestWithParam<ClosingCase> {};

// A handler of the list's cell editor that closes the window from real
// input ends the program cleanly, with nothing reading the freed list.
TEST_P(ListboxClosingDesktop, AHandlerThatClosesTheWindowLeavesNothingWorkingOnTheFreedList) {
  closing::ExpectClosedCleanly("qvt_listbox_closing", GetParam());
}

closing::Log Closed(const char* event) { return closing::Then({event}, {"  closing the window", "window closed"}); }

INSTANTIATE_TEST_SUITE_P(Handlers, ListboxClosingDesktop,
                         testing::Values(ClosingCase{"keydown", Closed("CellKeyDown Return")},
                                         ClosingCase{"keydown-taken", Closed("CellKeyDown Return")},
                                         ClosingCase{"action", Closed("CellAction")},
                                         ClosingCase{"textchange", Closed("CellTextChange")},
                                         ClosingCase{"lostfocus", Closed("CellLostFocus")}),
                         closing::CaseName);

}  // namespace
