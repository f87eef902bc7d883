#include "database/DatabaseShutdownContext.h"

#include <new>

#include "database/Database.h"

namespace {
DatabaseShutdownContext* gContext = nullptr;
}

DatabaseShutdownContext::~DatabaseShutdownContext() {
  while (databases_) {
    Database* database = databases_->database;
    DatabaseClose(database);     // takes a connected database off the list
    RemoveDatabase(database);  // and one that was not
  }
  if (gContext == this) gContext = nullptr;
}

bool DatabaseShutdownContext::PushDatabase(Database* database) {
  Node* node = new (std::nothrow) Node{databases_, database};
  if (!node) return false;
  databases_ = node;
  return true;
}

void DatabaseShutdownContext::RemoveDatabase(Database* database) {
  for (Node** link = &databases_; *link; link = &(*link)->next) {
    if ((*link)->database != database) continue;
    Node* node = *link;
    *link = node->next;
    delete node;
    return;
  }
}

DatabaseShutdownContext* EnsureDatabaseShutdownContext() {
  if (!gContext) gContext = new (std::nothrow) DatabaseShutdownContext;
  return gContext;
}

DatabaseShutdownContext* CurrentDatabaseShutdownContext() { return gContext; }
