#include "app/windows/RegisterWindowClasses.h"

// The window layer is not built yet: no class to register.
void RegisterWindowClasses() {}
