#include "graphics/text/TextStyle.h"

// Nothing draws text yet: the defaults come with the graphics ports.
void InitDefaultTextStyle() {}
