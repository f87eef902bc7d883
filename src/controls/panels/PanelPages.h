#pragma once
// Page and tab panels move and close the children of their pages through this header.
#include <cstdint>

class SubPane;

// Every child of the panel whose panel index is above `after` moves to the
// index + delta, through its control when it has one; closing ones stay.
void ShiftChildPages(SubPane* panel, int32_t after, int32_t delta);
// Closes the children on the 1-based page, the last first, through their
// controls when they have one; they leave the panel's children.
void CloseChildrenOfPage(SubPane* panel, int32_t page);
