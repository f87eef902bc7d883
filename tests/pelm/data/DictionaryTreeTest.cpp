/*
 * Runs the balanced tree behind the dictionary against a std::map through thousands of random
 * inserts and removals. Afterwards it checks balance, parent links, order, copying and clearing.
 * The head is no entry: the root hangs at its left and it also marks the end of an iteration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "pelm/data/DictionaryTree.h"

namespace {

// Plain numbers as keys: the tree never reads them as Autos.
class NumberOrder : public KeyOrderer {
 public:
  bool Less(AutoWord a, AutoWord b) override { return a < b; }
  bool Failed() const override { return false; }
};

// Computes the height from the leaves up, counting an empty subtree as 0, and compares it with the
// stored one. The sides may differ by one at most, and the root's parent is the head.
int32_t CheckedHeight(const DictionaryNode* node, const DictionaryNode* parent) {
  if (!node) return 0;
  EXPECT_EQ(node->parent, parent);
  int32_t left = CheckedHeight(node->left, node), right = CheckedHeight(node->right, node);
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_EQ(node->height, 1 + std::max(left, right));
  return node->height;
}

std::vector<AutoWord> InOrder(DictionaryNode* head) {
  std::vector<AutoWord> keys;
  // Next returns the head after the last node, and First returns it for an empty tree, so one test
  // ends both cases.
  for (DictionaryNode* n = DictionaryTree::First(head); n != head; n = DictionaryTree::Next(n, head))
    keys.push_back(n->key);
  return keys;
}

TEST(DictionaryTree, StaysBalancedAndOrderedThroughInsertsAndRemovals) {
  DictionaryNode* head = DictionaryTree::NewHead();
  std::map<AutoWord, AutoWord> model;
  // The fixed seed repeats the same sequence, so a failing step can be reproduced.
  std::mt19937 random(7);
  NumberOrder order;
  for (int step = 0; step < 4000; ++step) {
    AutoWord key = random() % 600;
    // Locate fills the place with the node found or with the spot for a new one. It is used at
    // once, before the tree changes again.
    DictionaryTree::Place place{};
    ASSERT_TRUE(DictionaryTree::Locate(head, key, order, &place));
    ASSERT_EQ(place.found != nullptr, model.count(key) == 1);
    // Every third step removes its key if present and otherwise inserts it. On the other steps a
    // present key is left as it is.
    if (step % 3 == 2 && place.found) {
      DictionaryTree::Remove(head, place.found);
      model.erase(key);
    } else if (!place.found) {
      ASSERT_NE(DictionaryTree::InsertAt(head, place, key, key * 2), nullptr);
      model[key] = key * 2;
    }
  }
  CheckedHeight(head->left, head);
  std::vector<AutoWord> expected;
  for (const auto& [key, value] : model) expected.push_back(key);
  EXPECT_EQ(InOrder(head), expected);
  DictionaryNode* copy = DictionaryTree::Copy(head);
  EXPECT_EQ(InOrder(copy), expected);
  size_t released = 0;
  for (DictionaryNode* tree : {head, copy}) {
    // The callback receives each pair to release it. The value check proves that the copy carried
    // values as well as keys. Clearing keeps the head, which is freed separately.
    DictionaryTree::Clear(tree, [](AutoWord key, AutoWord value) { EXPECT_EQ(value, key * 2); });
    EXPECT_EQ(tree->left, nullptr);
    EXPECT_EQ(DictionaryTree::First(tree), tree);
    DictionaryTree::FreeHead(tree);
    ++released;
  }
  EXPECT_EQ(released, 2u);
}

}  // namespace
