/*
 * Tracks databases and record sets in two linked lists that share Push and Remove. The nodes hold
 * uncounted pointers, so an object must be unlisted before its memory goes. gContext stays set
 * until both lists are empty, which lets a databaseDestructor triggered by a close still find the
 * context and unlist itself.
 */
#include "database/engine/DatabaseShutdownContext.h"

#include <new>

#include "database/engine/Database.h"
#include "database/recordsets/RecordSet.h"

namespace {
DatabaseShutdownContext* gContext = nullptr;
}

DatabaseShutdownContext::~DatabaseShutdownContext() {
  // A close may destroy other listed objects (the last reference to a
  // database): always restart from the head.
  while (recordSets_) {
    auto* recordSet = static_cast<RecordSet*>(recordSets_->object);
    RecordSetClose(recordSet);
    // Guarantees that the loop advances whether or not the close unlisted the object; Remove does
    // nothing for an object it cannot find.
    RemoveRecordSet(recordSet);
  }
  while (databases_) {
    auto* database = static_cast<Database*>(databases_->object);
    DatabaseClose(database);
    RemoveDatabase(database);
  }
  if (gContext == this) gContext = nullptr;
}

bool DatabaseShutdownContext::Push(Node** list, void* object) {
  Node* node = new (std::nothrow) Node{*list, object};
  if (!node) return false;
  *list = node;
  return true;
}

void DatabaseShutdownContext::Remove(Node** list, void* object) {
  // Walks the links rather than the nodes, so removing the head needs no special case.
  for (Node** link = list; *link; link = &(*link)->next) {
    if ((*link)->object != object) continue;
    Node* node = *link;
    *link = node->next;
    delete node;
    return;
  }
}

bool DatabaseShutdownContext::PushDatabase(Database* database) { return Push(&databases_, database); }
void DatabaseShutdownContext::RemoveDatabase(Database* database) { Remove(&databases_, database); }
bool DatabaseShutdownContext::PushRecordSet(RecordSet* recordSet) {
  return Push(&recordSets_, recordSet);
}
void DatabaseShutdownContext::RemoveRecordSet(RecordSet* recordSet) {
  Remove(&recordSets_, recordSet);
}

void DatabaseShutdownContext::CloseRecordSetsOf(Database* database) {
  for (Node* node = recordSets_; node;) {
    auto* recordSet = static_cast<RecordSet*>(node->object);
    // Moves on before detaching, because detaching deletes the current node.
    node = node->next;
    // Detaching unlists it; a close never frees another record set.
    if (recordSet->owner == database) RecordSetDetachFromDatabase(recordSet);
  }
}

DatabaseShutdownContext* EnsureDatabaseShutdownContext() {
  if (!gContext) gContext = new (std::nothrow) DatabaseShutdownContext;
  return gContext;
}

DatabaseShutdownContext* CurrentDatabaseShutdownContext() { return gContext; }
