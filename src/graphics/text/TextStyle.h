#pragma once
// Start-up sets the default text style through this header.

// The start-up defaults of the text style (font "System").
void InitDefaultTextStyle();
