#include "ClosingCases.h"

namespace {

using closing::ClosingCase;
using closing::Then;

class ControlsClosingDesktop : public testing::TestWithParam<ClosingCase> {};

// A handler that closes its window from real input ends the program cleanly,
// with nothing reading a freed pane or window. A CancelClose of an embedded
// window that closes the outer window is asked once more by that close;
// answering true there keeps the window.
TEST_P(ControlsClosingDesktop, AHandlerThatClosesItsWindowLeavesNothingWorkingOnFreedPanes) {
  closing::ExpectClosedCleanly("qvt_controls_closing", GetParam());
}

const closing::Log kCancelClose = {"Close pressed", "Panel CancelClose", "  closing the window", "Panel CancelClose"};

INSTANTIATE_TEST_SUITE_P(
    Handlers, ControlsClosingDesktop,
    testing::Values(ClosingCase{"combo-keydown", {"Combo KeyDown", "  closing the window", "window closed"}},
                    ClosingCase{"popup-wheel", {"Popup MouseWheel", "  closing the window", "window closed"}},
                    ClosingCase{"bar-wheel", {"Bar MouseWheel", "  closing the window", "window closed"}},
                    ClosingCase{"cancelclose", Then(kCancelClose, {"window closed"})},
                    ClosingCase{"cancelclose-cancel", Then(kCancelClose, {"still open", "window closed"})}),
    closing::CaseName);

}  // namespace
