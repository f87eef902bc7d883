/*
 * Keeps a height-balanced search tree whose root hangs as the left child of a head node. Locate
 * walks down and yields a Place, InsertAt turns that Place into a new node, and both InsertAt and
 * Remove pass the lowest changed node to Rebalance, which climbs to the head. A Place is good only
 * until the tree next changes. First and Next walk in key order through the parent links and need
 * no stack, while Clear and Copy treat the tree as a whole.
 */
#include "pelm/data/DictionaryTree.h"

#include <algorithm>

#include "core/memory/SmallBlocks.h"

namespace DictionaryTree {
namespace {

int32_t HeightOf(const DictionaryNode* node) { return node ? node->height : 0; }

void Measure(DictionaryNode* node) {
  node->height = 1 + std::max(HeightOf(node->left), HeightOf(node->right));
}

// The side is found by comparing pointers, which works for the root too, as the head holds it on
// the left. A null replacement just empties the slot.
void Replace(DictionaryNode* parent, DictionaryNode* old, DictionaryNode* replacement) {
  (parent->left == old ? parent->left : parent->right) = replacement;
  if (replacement) replacement->parent = parent;
}

// Lifts x's right child y, which must exist, into x's place and returns it; y's left subtree lies
// between the two keys and so moves under x.
DictionaryNode* RotateLeft(DictionaryNode* x) {
  DictionaryNode* y = x->right;
  x->right = y->left;
  if (y->left) y->left->parent = x;
  // Has to run before x->parent is overwritten, because it hooks y under the old parent.
  Replace(x->parent, x, y);
  y->left = x;
  x->parent = y;
  // x now lies below y, so its height must be settled before y's.
  Measure(x);
  Measure(y);
  return y;
}

DictionaryNode* RotateRight(DictionaryNode* x) {
  DictionaryNode* y = x->left;
  x->left = y->right;
  if (y->right) y->right->parent = x;
  Replace(x->parent, x, y);
  y->right = x;
  x->parent = y;
  Measure(x);
  Measure(y);
  return y;
}

// Restores the balance from `node` up to the root.
void Rebalance(DictionaryNode* node, DictionaryNode* head) {
  // The head itself is never measured or rotated. After a rotation `node` is the new top of the
  // subtree, so stepping to its parent continues the climb.
  for (; node != head; node = node->parent) {
    Measure(node);
    int32_t balance = HeightOf(node->left) - HeightOf(node->right);
    if (balance > 1) {
      // A left child that leans right is turned first, or a single rotation would only shift the
      // imbalance. With 30 over 10 and 20 on 10's right, this gives 30-20-10, and the next
      // rotation puts 20 on top. Equal heights, possible after a removal, need just the single
      // rotation.
      if (HeightOf(node->left->left) < HeightOf(node->left->right)) RotateLeft(node->left);
      node = RotateRight(node);
    } else if (balance < -1) {
      if (HeightOf(node->right->right) < HeightOf(node->right->left)) RotateRight(node->right);
      node = RotateLeft(node);
    }
  }
}

DictionaryNode* Leftmost(DictionaryNode* node) {
  while (node->left) node = node->left;
  return node;
}

DictionaryNode* CopyBelow(const DictionaryNode* from, DictionaryNode* parent, bool* failed) {
  if (!from || *failed) return nullptr;
  auto* node = static_cast<DictionaryNode*>(SmallBlockAlloc(sizeof(DictionaryNode)));
  if (!node) {
    *failed = true;
    return nullptr;
  }
  *node = {nullptr, nullptr, parent, from->key, from->value, from->height};
  // The children were set to null above, so a copy that fails part way is still a tree Clear can
  // walk.
  node->left = CopyBelow(from->left, node, failed);
  node->right = CopyBelow(from->right, node, failed);
  return node;
}

void FreeBelow(DictionaryNode* head) {
  // The copied words carry no references of their own yet, so there is nothing to release.
  Clear(head, [](AutoWord, AutoWord) {});
}

}  // namespace

DictionaryNode* NewHead() {
  // Zeroed memory is already an empty tree: no root, and a null right child that stays null.
  return static_cast<DictionaryNode*>(SmallBlockAllocZeroed(sizeof(DictionaryNode)));
}

void FreeHead(DictionaryNode* head) { SmallBlockFree(head); }

DictionaryNode* First(DictionaryNode* head) { return head->left ? Leftmost(head->left) : head; }

DictionaryNode* Next(DictionaryNode* node, DictionaryNode* head) {
  if (node == head) return head;
  if (node->right) return Leftmost(node->right);
  DictionaryNode* parent = node->parent;
  // Coming up from a right child means the parent was already visited, so the climb goes on. From
  // the largest key it ends at the head.
  while (parent != head && node == parent->right) {
    node = parent;
    parent = parent->parent;
  }
  return parent;
}

bool Locate(DictionaryNode* head, AutoWord key, KeyOrderer& order, Place* place) {
  *place = {nullptr, head, true};
  DictionaryNode* bound = nullptr;
  for (DictionaryNode* node = head->left; node;) {
    bool less = order.Less(node->key, key);
    // Checked before `node` is read again, as a failed comparison may mean the tree has changed.
    if (order.Failed()) return false;
    *place = {nullptr, node, !less};
    // With 20 over 10 and 30, looking for 25 goes right at 20, then left at 30. The bound is 30
    // and the place is 30's empty left slot.
    if (less) {
      node = node->right;
    } else {
      bound = node;
      node = node->left;
    }
  }
  if (!bound) return true;
  // The bound is not less than the key; if the key is not less than the bound either, they are
  // equal.
  bool present = !order.Less(key, bound->key);
  if (order.Failed()) return false;
  if (present) place->found = bound;
  return true;
}

// Expects a Place whose `found` is null; the slot it names is overwritten without a check.
DictionaryNode* InsertAt(DictionaryNode* head, const Place& place, AutoWord key, AutoWord value) {
  auto* node = static_cast<DictionaryNode*>(SmallBlockAlloc(sizeof(DictionaryNode)));
  if (!node) return nullptr;
  *node = {nullptr, nullptr, place.parent, key, value, 1};
  (place.asLeft ? place.parent->left : place.parent->right) = node;
  Rebalance(place.parent, head);
  return node;
}

void Remove(DictionaryNode* head, DictionaryNode* node) {
  if (node->left && node->right) {
    // The successor has no left child: it takes the node's place.
    DictionaryNode* successor = Leftmost(node->right);
    // Only the words move, so the successor's node is the one freed. Pointers to it die, while
    // `node` lives on with the next pair.
    std::swap(node->key, successor->key);
    std::swap(node->value, successor->value);
    node = successor;
  }
  DictionaryNode* child = node->left ? node->left : node->right;
  DictionaryNode* parent = node->parent;
  Replace(parent, node, child);
  SmallBlockFree(node);
  Rebalance(parent, head);
}

void Clear(DictionaryNode* head, void (*release)(AutoWord key, AutoWord value)) {
  // Leaves first, climbing back through the parents: no recursion.
  DictionaryNode* node = head->left;
  // Detached first, so code run by `release` finds an empty tree under the head.
  head->left = nullptr;
  while (node) {
    if (node->left) {
      node = node->left;
    } else if (node->right) {
      node = node->right;
    } else {
      DictionaryNode* parent = node->parent;
      if (parent != head) (parent->left == node ? parent->left : parent->right) = nullptr;
      AutoWord key = node->key, value = node->value;
      // The node is unlinked and freed before `release` runs, so the walk never depends on a node
      // whose words are gone.
      SmallBlockFree(node);
      release(key, value);
      node = parent == head ? nullptr : parent;
    }
  }
}

DictionaryNode* Copy(DictionaryNode* head) {
  DictionaryNode* copy = NewHead();
  if (!copy) return nullptr;
  bool failed = false;
  copy->left = CopyBelow(head->left, copy, &failed);
  if (failed) {
    FreeBelow(copy);
    FreeHead(copy);
    return nullptr;
  }
  return copy;
}

}  // namespace DictionaryTree
