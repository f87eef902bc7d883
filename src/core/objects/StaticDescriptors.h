#pragma once

// Pushes the library's 53 static native-data descriptors on the descriptor
// list in their fixed order, so the last of them ends at the head.
void LinkStaticDescriptors();
