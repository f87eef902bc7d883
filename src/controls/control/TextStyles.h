#pragma once
// Native controls build their text style from a control's font properties through this header.
#include "core/events/SharedAccessors.h"
#include "graphics/text/TextStyle.h"

// The record of a control's compact style fields, its font name referenced.
TextStyle TextStyleFromControl(const ControlTextStyle& fields);
// Assigns one record to another: the font name referenced anew, the old one
// released, and the style bytes and size.
void CopyTextStyle(TextStyle* target, const TextStyle& source);
