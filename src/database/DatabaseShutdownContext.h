#pragma once
#include "core/loader/ShutdownHook.h"

struct Database;

// Lists the open databases (not counted references) and closes the connected
// ones when the application's shutdown hooks run.
class DatabaseShutdownContext : public ShutdownHook {
 public:
  ~DatabaseShutdownContext() override;

  // False when memory ran out; the database is then not closed at exit.
  bool PushDatabase(Database* database);
  void RemoveDatabase(Database* database);

 private:
  struct Node {
    Node* next;
    Database* database;
  };
  Node* databases_ = nullptr;
};

// The one context, made on first need; null only when memory ran out.
DatabaseShutdownContext* EnsureDatabaseShutdownContext();
// The context while it exists, else null.
DatabaseShutdownContext* CurrentDatabaseShutdownContext();
