/*
 * Ends at once with 42 as its result.
 */
#include "qvprogram.h"

QV_MAIN { return 42; }
