#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The names in a loaded module's export table, in the table's order.
std::vector<std::string> ExportedNames(HMODULE module);
