#pragma once
#include "core/loader/ShutdownHook.h"

struct Database;
struct RecordSet;

// Lists the open databases and record sets (not counted references); when the
// application's shutdown hooks run it closes every record set, then every
// connected database.
class DatabaseShutdownContext : public ShutdownHook {
 public:
  ~DatabaseShutdownContext() override;

  // False when memory ran out; the object is then not closed at exit.
  bool PushDatabase(Database* database);
  void RemoveDatabase(Database* database);
  bool PushRecordSet(RecordSet* recordSet);
  void RemoveRecordSet(RecordSet* recordSet);
  // Closes every listed record set that the database owns.
  void CloseRecordSetsOf(Database* database);

 private:
  struct Node {
    Node* next;
    void* object;
  };
  static bool Push(Node** list, void* object);
  static void Remove(Node** list, void* object);
  Node* databases_ = nullptr;
  Node* recordSets_ = nullptr;
};

// The one context, made on first need; null only when memory ran out.
DatabaseShutdownContext* EnsureDatabaseShutdownContext();
// The context while it exists, else null.
DatabaseShutdownContext* CurrentDatabaseShutdownContext();
