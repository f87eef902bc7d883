#pragma once
// Radio buttons keep their groups exclusive through this header.

class SubPane;

// Tells the pane's group to uncheck (GroupUncheck): among the other children
// of its parent on the same panel, the smallest one whose bounds enclose the
// pane's bounds (a later one replaces an earlier only when it is both
// narrower and lower) is the group's container, and every sibling inside the
// container (the container included) is told; without a container, every
// sibling on the same panel is.
void GroupUncheckSiblings(SubPane* pane);
