/* A library without the entry function. */
__declspec(dllexport) int NotThePluginMain(void) { return 0; }
