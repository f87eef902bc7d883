#pragma once
// Menu items copy the program's pictures and grey them through this header.
#include "core/objects/RuntimeObject.h"

// The framework's own copy, with the picture's mask and Transparent setting;
// nil for nil.
RuntimeObject* ClonePicture(RuntimeObject* picture);
// The picture washed half white; pure white is transparent when the picture's
// Transparent setting is on.
RuntimeObject* MakeDisabledPicture(RuntimeObject* picture);
