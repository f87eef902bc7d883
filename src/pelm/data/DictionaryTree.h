#pragma once
#include <cstdint>

#include "values/auto/Auto.h"

// A node of a Dictionary's ordered tree; key and value hold a reference each.
struct DictionaryNode {
  DictionaryNode* left;
  DictionaryNode* right;
  DictionaryNode* parent;  // the head for the root
  AutoWord key;
  AutoWord value;
  int32_t height;  // of the subtree, a leaf being 1
};

// Orders keys for the tree; a failed comparison (an exception escaped the
// program's handler, or the handler changed the tree) ends the operation
// before the tree changes.
class KeyOrderer {
 public:
  virtual ~KeyOrderer() = default;
  virtual bool Less(AutoWord a, AutoWord b) = 0;
  virtual bool Failed() const = 0;
};

// A balanced search tree under a head sentinel whose left child is the root;
// in-order is key order and the head is the end. Nothing here touches counts.
namespace DictionaryTree {
DictionaryNode* NewHead();
void FreeHead(DictionaryNode* head);
DictionaryNode* First(DictionaryNode* head);
DictionaryNode* Next(DictionaryNode* node, DictionaryNode* head);

// Where a key is or would go.
struct Place {
  DictionaryNode* found;   // the node holding the key, or null
  DictionaryNode* parent;  // when not found: the node to hang it under
  bool asLeft;
};
// The lower bound walk and one check; false when the order failed.
bool Locate(DictionaryNode* head, AutoWord key, KeyOrderer& order, Place* place);
// A new node at the place Locate gave; null without memory.
DictionaryNode* InsertAt(DictionaryNode* head, const Place& place, AutoWord key, AutoWord value);
// Unlinks and frees the node; its key and value are the caller's to release.
void Remove(DictionaryNode* head, DictionaryNode* node);
// Unlinks every node, handing each key and value to `release` (which may
// release objects) before it is freed; the head stays.
void Clear(DictionaryNode* head, void (*release)(AutoWord key, AutoWord value));
// A copy of the tree's shape and words under a new head; null without memory.
DictionaryNode* Copy(DictionaryNode* head);
}  // namespace DictionaryTree
