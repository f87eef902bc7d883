/* Calls a function of a library that lies beside the framework library but
 * not beside this executable: 0 when the loader found it there. */
#include "qvprogram.h"

int First(void);

QV_MAIN { return First() == 1 ? 0 : 1; }
