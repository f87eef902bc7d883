#pragma once
// The pane base and the window layer reach the pages of page and tab panels through this header.
#include <cstdint>

class SubPane;
struct RuntimeObject;

// The 1-based page that a page panel's pane shows.
int32_t PagePanelCurrentPage(SubPane* pagePanel);
// Every child of the panel whose panel index is above `after` moves to the
// index + delta, through its control when it has one; closing ones stay.
void ShiftChildPages(SubPane* panel, int32_t after, int32_t delta);
// Closes the children on the 1-based page, the last first, through their
// controls when they have one; they leave the panel's children.
void CloseChildrenOfPage(SubPane* panel, int32_t page);
// Once, when a window is made: each tab and page panel among the window's
// controls passes its visibility to its pages, so each starts on its page.
void RefreshNestedPanelVisibility(RuntimeObject* window);
