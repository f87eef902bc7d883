#pragma once
#include <gtest/gtest.h>

#include "core/plugins/EntryPointTables.h"

// A service as a plugin resolves it: by name from the plugin service table.
template <typename Fn>
Fn PluginService(const char* name) {
  const void* function = nullptr;
  EXPECT_TRUE(FindEntryPoint(PluginServiceTable, name, &function)) << name;
  EXPECT_NE(function, nullptr) << name << " has no function in the table";
  return reinterpret_cast<Fn>(const_cast<void*>(function));
}
