#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/loader/ShutdownHook.h"
#include "database/Database.h"
#include "support/Framework.h"

extern "C" void MORVConstructDBDatabase(Database*, uint32_t, DBEngineDefinition*);

namespace {

std::vector<uint32_t> gClosed;
void RecordClose(uint32_t handle) { gClosed.push_back(handle); }

struct DatabaseFixture : ::testing::Test {
  DatabaseFixture() {
    gClosed.clear();
    std::memset(&engine, 0, sizeof engine);
    engine.close = RecordClose;
    std::memset(first, 0, sizeof first);
    std::memset(second, 0, sizeof second);
  }
  ~DatabaseFixture() override { RunShutdownHooks(); }
  DBEngineDefinition engine;
  Database first[1];
  Database second[1];
};

using ConstructFn = void (*)(Database*, uint32_t, DBEngineDefinition*);

TEST_F(DatabaseFixture, ConstructStoresHandleAndEngineAndConnects) {
  auto construct = Framework::Export<ConstructFn>("MORVConstructDBDatabase");
  ASSERT_NE(construct, nullptr);
  construct(first, 0x1234, &engine);
  EXPECT_EQ(first->engineHandle, 0x1234u);
  EXPECT_EQ(first->engine, &engine);
  EXPECT_EQ(first->connected, 1);
  construct(nullptr, 1, &engine);  // a nil object is ignored
}

TEST_F(DatabaseFixture, ShutdownClosesEveryConnectedDatabaseOnce) {
  MORVConstructDBDatabase(first, 11, &engine);
  MORVConstructDBDatabase(second, 22, &engine);
  MORVConstructDBDatabase(first, 11, &engine);  // constructed again: still one close
  RunShutdownHooks();
  EXPECT_EQ(gClosed, (std::vector<uint32_t>{11, 22}));
  EXPECT_EQ(first->connected, 0);
  EXPECT_EQ(first->engineHandle, 11u) << "the handle stays stored";
}

TEST_F(DatabaseFixture, ClosedDatabaseIsNotClosedAgainAtShutdown) {
  MORVConstructDBDatabase(first, 11, &engine);
  MORVConstructDBDatabase(second, 22, &engine);
  DatabaseClose(second);
  EXPECT_EQ(gClosed, (std::vector<uint32_t>{22}));
  RunShutdownHooks();
  EXPECT_EQ(gClosed, (std::vector<uint32_t>{22, 11}));
}

TEST_F(DatabaseFixture, EngineWithoutCloseSlotStillDisconnects) {
  engine.close = nullptr;
  MORVConstructDBDatabase(first, 11, &engine);
  RunShutdownHooks();
  EXPECT_EQ(first->connected, 0);
}

}  // namespace
