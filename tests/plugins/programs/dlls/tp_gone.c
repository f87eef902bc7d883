/* Built where no search finds it, so that libraries importing it fail to load. */
__declspec(dllexport) int GoneFunction(void) { return 0; }
