/*
 * Runs database and record set objects against a fake engine that logs the calls it receives, so
 * most tests compare the log to see what happened and in which order. They cover errors,
 * transactions, closing, shutdown order, and databases opened on demand from a data source or a
 * resource. The fake belongs to the fixture, so whatever is still open has to be closed before the
 * fixture goes.
 */
#include <gtest/gtest.h>

#include <list>

#include "FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/resources/ResourceManager.h"
#include "database/recordsets/RecordSet.h"
#include "support/AssertionWatcher.h"

extern "C" {
void PluginRegisterDBEngine(DBEngineDefinition*);
void PluginRegisterDBCursor(DBCursorDefinition*);
Database* MORVdbDatabaseFromDBDatabase(uint32_t, DBEngineDefinition*);
void MORVDatabaseSetError(Database*, int32_t, const char*);
void databaseSQLExecute(Database*, StringRecord*);
int32_t databaseErrorCodeGetter(Database*);
uint8_t databaseErrorGetter(Database*);
StringRecord* databaseErrorStringGetter(Database*);
void databaseClose(Database*);
void databaseCommit(Database*);
void databaseRollback(Database*);
RuntimeObject* DatabasePrepare(Database*, StringRecord*);
StringRecord* DatabaseHostGetter(Database*);
void DatabaseHostSetter(Database*, int32_t, StringRecord*);
}

namespace {

struct DatabaseObjects : testing::Test {
  // The destructor's body runs before the members are destroyed, so remaining databases are closed
  // while the engine they call still exists.
  ~DatabaseObjects() override { RunShutdownHooks(); }
  FakeEngine fake;
  void Unlock(Database* database) { RuntimeUnlockObject(&database->header); }
};

TEST_F(DatabaseObjects, RegistrationClearsTheSystemWordsAndANilHandleListsNothing) {
  fake.engine.systemUse = 0xAB;
  fake.cursor.systemUse = 0xABCDEF01;
  PluginRegisterDBEngine(&fake.engine);
  PluginRegisterDBCursor(&fake.cursor);
  EXPECT_EQ(fake.engine.systemUse, 0);
  EXPECT_EQ(fake.cursor.systemUse, 0u);
  // Handle 0 makes no object, and the empty log after shutdown shows that nothing was listed for
  // closing either.
  EXPECT_EQ(MORVdbDatabaseFromDBDatabase(0, &fake.engine), nullptr);
  RunShutdownHooks();
  EXPECT_TRUE(fake.log.empty());
}

TEST_F(DatabaseObjects, NamePropertiesStartEmptyAndKeepWhatIsSet) {
  Database* database = fake.Open();
  EXPECT_EQ(Text(DatabaseHostGetter(database)), "");
  DatabaseHostSetter(database, 0, Str("db.example").Record());
  EXPECT_EQ(Text(DatabaseHostGetter(database)), "db.example");
  Unlock(database);
}

TEST_F(DatabaseObjects, KeptErrorWinsUntilTheNextStatement) {
  Database* database = fake.Open();
  fake.errorCode = 19;
  fake.errorMessage = "engine says no";
  // The error set here hides the engine's 19 until databaseSQLExecute drops it; from then on the
  // getters ask the engine.
  MORVDatabaseSetError(database, 5, "plugin says no");
  EXPECT_EQ(databaseErrorCodeGetter(database), 5);
  EXPECT_EQ(Text(databaseErrorStringGetter(database)), "plugin says no");
  databaseSQLExecute(database, Str("select 1").Record());
  EXPECT_EQ(databaseErrorCodeGetter(database), 19);
  EXPECT_TRUE(databaseErrorGetter(database));
  EXPECT_EQ(Text(databaseErrorStringGetter(database)), "engine says no");
  Unlock(database);
}

TEST_F(DatabaseObjects, ClosedDatabaseNeverAsksTheEngineForErrorsOrPrepares) {
  Database* database = fake.Open();
  fake.errorCode = 3;
  int prepared = 0;
  // The engine slot holds a plain function pointer, so the lambda cannot capture. It reaches the
  // counter through a static pointer that is set anew on each run.
  static int* counter;
  counter = &prepared;
  fake.engine.prepare = [](uint32_t, StringRecord*) -> RuntimeObject* { ++*counter; return nullptr; };
  databaseClose(database);
  EXPECT_EQ(databaseErrorCodeGetter(database), 0);
  EXPECT_FALSE(databaseErrorGetter(database));
  // A closed database gives a null error string, not an empty one.
  EXPECT_EQ(databaseErrorStringGetter(database), nullptr);
  EXPECT_EQ(DatabasePrepare(database, Str("select 1").Record()), nullptr);
  EXPECT_EQ(prepared, 0);
  Unlock(database);
}

TEST_F(DatabaseObjects, CommitAndRollbackUseTheEngineSlotsElseTheStatements) {
  Database* database = fake.Open();
  databaseCommit(database);
  databaseRollback(database);
  fake.engine.commit = [](uint32_t handle) { (void)handle; };
  // With sqlExecute gone, the third call can succeed only through the commit slot. That slot logs
  // nothing, so the log keeps the two statements sent before.
  fake.engine.sqlExecute = nullptr;
  databaseCommit(database);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"sqlExecute commit", "sqlExecute rollback"}));
  Unlock(database);
}

TEST_F(DatabaseObjects, SelectWithOnlyTheObsoleteSlotReportsAndGivesNil) {
  Database* database = fake.Open();
  fake.engine.sqlSelect = nullptr;
  // The slot just has to be non-null to be noticed, so any function's address will do.
  fake.engine.getTableCursor = reinterpret_cast<void*>(&RunShutdownHooks);
  AssertionWatcher watcher;
  EXPECT_EQ(fake.Select(database, "select 1"), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Use of getTableCursor has been detected, please contact the plug-in author"),
            std::string::npos);
  Unlock(database);
}

TEST_F(DatabaseObjects, ShutdownClosesRecordSetsBeforeDatabases) {
  Database* database = fake.Open();
  fake.Script({"a"}, {{Int32Value(1)}});
  RecordSet* first = fake.Select(database, "select a");
  RecordSet* second = fake.Select(database, "select a");
  Unlock(database);  // the record sets keep it alive
  RunShutdownHooks();
  // Record sets close newest first, cursor 2 before cursor 1, and the database's own handle 7 goes
  // last because cursors depend on it.
  EXPECT_EQ(fake.log, (std::vector<std::string>{"sqlSelect select a", "sqlSelect select a",
                                                "cursor close 2", "cursor close 1", "close 7"}));
  RuntimeUnlockObject(&first->header);
  RuntimeUnlockObject(&second->header);
}

TEST_F(DatabaseObjects, ClosingADatabaseClosesItsRecordSets) {
  Database* database = fake.Open();
  fake.Script({"a"}, {{Int32Value(1)}});
  RecordSet* recordSet = fake.Select(database, "select a");
  databaseClose(database);
  EXPECT_EQ(recordSet->cursor, 0u);
  // The record set outlives the close because the test still holds it, so both its cursor and its
  // link to the database have to be cleared.
  EXPECT_EQ(recordSet->owner, nullptr);
  EXPECT_EQ(fake.log.back(), "close 7");
  RuntimeUnlockObject(&recordSet->header);
  Unlock(database);
}

// The data source the lazily opened database uses: the fake engine's.
FakeEngine* gSourceEngine;
// The callback receives no context, so the engine comes from a global that each test points at its
// own fake. The new database is returned as a 32-bit word.
uint32_t OpenFakeSource(const void* data, uint32_t length) {
  gSourceEngine->log.push_back("open " + std::string(static_cast<const char*>(data), length));
  return reinterpret_cast<uint32_t>(MORVdbDatabaseFromDBDatabase(9, &gSourceEngine->engine));
}

TEST_F(DatabaseObjects, DataSourceOpensOnFirstUseOnceAndTheTemporaryObjectLeavesTheList) {
  gSourceEngine = &fake;
  RegisterDataSource("Fake", OpenFakeSource);
  Database* database = MORVdbDatabaseFromDBDatabase(1, &fake.engine);
  databaseClose(database);
  // Drops the "close" entry of handle 1, so that the log holds just what the data source causes.
  fake.log.clear();
  static const char kData[] = "file.db";
  database->dataSourceEngineName = Str("fake").Detach();
  database->dataSourceData = const_cast<char*>(kData);
  // The length of "file.db" without its closing zero.
  database->dataSourceLength = 7;
  databaseSQLExecute(database, Str("a").Record());
  databaseSQLExecute(database, Str("b").Record());
  Unlock(database);
  RunShutdownHooks();
  // There is one "open" for two statements. Handle 9 passes from the temporary object to this
  // database, and the single "close 9" shows that the temporary object did not close it as well.
  EXPECT_EQ(fake.log, (std::vector<std::string>{"open file.db", "sqlExecute a", "sqlExecute b", "close 9"}));
}

extern "C" Database* RuntimeGetDatabaseFromResource(int32_t id);
extern "C" Database* RuntimeGetDatabaseByNameFromResource(const char* name);

// A payload: the engine name and the data, each after its 32-bit length.
std::string Payload(const std::string& engine, const std::string& data) {
  // The length goes in as four bytes in memory order, and neither string gets a closing zero.
  auto length = [](const std::string& s) {
    uint32_t n = s.size();
    return std::string(reinterpret_cast<const char*>(&n), 4);
  };
  return length(engine) + engine + length(data) + data;
}

void AddResource(uint32_t type, uint16_t id, const char* name, const std::string& bytes) {
  static std::list<std::string> kept;  // the manager points into the bytes
  // A list keeps its elements in place as it grows. A vector could move the strings and leave
  // earlier records pointing at freed bytes.
  kept.push_back(bytes);
  ResourceRecord record;
  record.type = type;
  record.id = id;
  record.name = name;
  record.byName = name != nullptr;
  record.data = reinterpret_cast<const uint8_t*>(kept.back().data());
  record.size = kept.back().size();
  TheResourceManager().ResourceAdd(record);
}

TEST_F(DatabaseObjects, ResourcesOpenByIdAndByNameAndBadOnesGiveNil) {
  gSourceEngine = &fake;
  RegisterDataSource("Fake", OpenFakeSource);
  AddResource(FourCharCode("DBAS"), 301, nullptr, Payload("FAKE", "by id"));
  AddResource(11, 0, "People", Payload("Fake", "by name"));
  // Twelve bytes hold the first length, "Fake" and the second length, so three data bytes are
  // announced and none is there.
  AddResource(FourCharCode("DBAS"), 302, nullptr, Payload("Fake", "cut").substr(0, 12));
  AddResource(FourCharCode("DBAS"), 303, nullptr, Payload("Nobody", "x"));
  Database* byId = RuntimeGetDatabaseFromResource(301);
  Database* byName = RuntimeGetDatabaseByNameFromResource("people");
  ASSERT_NE(byId, nullptr);
  ASSERT_NE(byName, nullptr);
  EXPECT_TRUE(byId->connected);
  EXPECT_EQ(RuntimeGetDatabaseFromResource(302), nullptr);
  EXPECT_EQ(RuntimeGetDatabaseFromResource(303), nullptr);
  EXPECT_EQ(RuntimeGetDatabaseFromResource(304), nullptr);
  // Resource 302 is cut short, 303 names an unregistered engine and 304 does not exist; none of
  // them reached the data source.
  EXPECT_EQ(fake.log, (std::vector<std::string>{"open by id", "open by name"}));
  Unlock(byId);
  Unlock(byName);
}

}  // namespace
