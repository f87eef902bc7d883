/*
 * Runs the algorithms FolderItemImp builds on its primitive operations, such as recursive
 * deletion, stream copying, the write probe and URL paths, against a tree of nodes in memory.
 * FakeItem answers the primitives by looking its name up in the parent node at the time of the
 * call, so changes to the tree show at once. File contents pass through NodeWriter, which stores
 * them in the node when the stream is destroyed. Refused deletes are scripted by counters, which
 * lets the tests stop an operation halfway and then repeat it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/WinTimer.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/items/FolderItemImp.h"
#include "files/items/ItemTestSupport.h"
#include "support/Delivery.h"

// The base class's algorithms over an in-memory tree that only answers the
// primitive operations.
namespace {

// A parent owns its children, and the parent pointer is a plain link back. Removing a child from
// the vector destroys its whole subtree.
struct Node {
  std::string name;
  bool folder = false;
  int failingDeletes = 0;  // deletes refused before one succeeds
  std::string content;
  double modified = 0;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;

  // The returned pointer stays good while more children are added, because a growing vector moves
  // the owning pointers and not the nodes. It dangles once the child is deleted.
  Node* Add(const std::string& childName, bool isFolder, const std::string& bytes = "") {
    auto child = std::make_unique<Node>();
    child->name = childName;
    child->folder = isFolder;
    child->content = bytes;
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
  }
  Node* Find(const std::string& childName) {
    for (auto& child : children)
      if (child->name == childName) return child.get();
    return nullptr;
  }
};

// Writes land in the node when the back-end is destroyed.
class NodeWriter : public GrowableMemoryMechanism {
 public:
  explicit NodeWriter(Node* node) : node_(node) {}
  // Runs before the base class is destroyed, so the buffer can still be read. Until then the node
  // doesn't show what was written, and the node must outlive the stream.
  ~NodeWriter() override {
    node_->content.assign(reinterpret_cast<const char*>(Data()), size_t(Length()));
  }

 private:
  Node* node_;
};

// Identified by parent node and name rather than by its own node, so an item can name an entry
// that doesn't exist yet or is already gone. The root has no parent and keeps its node in root_.
class FakeItem : public FolderItemImp {
 public:
  FakeItem(Node* parent, std::string name) : parent_(parent), name_(std::move(name)) {}
  Node* node() { return parent_ ? parent_->Find(name_) : root_; }
  static FakeItem* Root(Node* root) {
    auto* item = new FakeItem(nullptr, root->name);
    item->root_ = root;
    return item;
  }

  FolderItemImp* Clone() override {
    return parent_ ? new FakeItem(parent_, name_) : Root(root_);
  }
  bool Exists() override { return node() != nullptr; }
  bool IsDirectory() override { return node() && node()->folder; }
  MORVstring Name() override { return U8(name_); }
  double ModificationDate() override { return node() ? node()->modified : 0; }
  bool SetModificationDate(double seconds) override {
    if (node()) node()->modified = seconds;
    return node() != nullptr;
  }
  FolderItemImp* Parent() override {
    if (!parent_) return nullptr;
    // A parent node without a parent of its own is the root, which has to be made through Root
    // because there is no node to look its name up in.
    return parent_->parent ? new FakeItem(parent_->parent, parent_->name) : Root(parent_);
  }
  // Any name gives an item as long as this is a folder, whether or not the entry exists; a file or
  // a missing folder gives null.
  FolderItemImp* Child(const MORVstring& name, int32_t) override {
    return IsDirectory() ? new FakeItem(node(), Text(name)) : nullptr;
  }
  int32_t Count() override { return IsDirectory() ? int32_t(node()->children.size()) : 0; }
  // There is no range check: the index must be from 0 to Count() - 1.
  FolderItemImp* Item(int32_t index, int32_t) override {
    return new FakeItem(node(), node()->children[size_t(index)]->name);
  }
  StreamMechanism* OpenForRead(int32_t) override {
    if (!node() || node()->folder) return nullptr;
    // The reader is a NodeWriter filled with the file's bytes, so its destruction puts the same
    // bytes back into the node.
    auto* reader = new NodeWriter(node());
    reader->Write(node()->content.data(), uint32_t(node()->content.size()));
    // Writing left the position at the end; without this step a reader would start behind the
    // data.
    reader->SetPosition(0);
    return reader;
  }
  StreamMechanism* CreateAsFile(const MORVstring&) override {
    if (!parent_ || !parent_->folder) return nullptr;
    Node* n = node() ? node() : parent_->Add(name_, false);
    n->content.clear();
    // The counter is copied into the node, so a later change of the static doesn't affect files
    // already made.
    n->failingDeletes = failingDeletesOfNewFiles;
    ++creations;
    return new NodeWriter(n);
  }
  bool Delete() override {
    mLastError = 0;
    Node* n = node();
    if (!n || !parent_) return false;
    // A refusal by counter uses up one count, so a retry can succeed; a folder with entries is
    // refused until they are gone.
    if (n->failingDeletes > 0 || (n->folder && !n->children.empty())) {
      if (n->failingDeletes > 0) --n->failingDeletes;
      mLastError = 32;
      return false;
    }
    auto& siblings = parent_->children;
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == n) siblings.erase(siblings.begin() + long(i));
    return true;
  }
  bool ProbeWriteable() { return IsWriteableProbe(); }
  MORVstring Url() { return DefaultURLPath(); }

  // Static because the base class makes items of its own while it works, and the test has no hold
  // on those. The values carry over between tests, so a test sets them before it relies on them.
  static int creations;
  static int failingDeletesOfNewFiles;

 private:
  Node* parent_;
  std::string name_;
  Node* root_ = nullptr;
};
int FakeItem::creations = 0;
int FakeItem::failingDeletesOfNewFiles = 0;

TEST(FolderItemDefaults, DeleteAllOfAFileDoesNothing) {
  Node root{"root", true};
  root.Add("file", false, "x");
  FakeItem file(&root, "file");
  EXPECT_FALSE(file.DeleteAll());
  EXPECT_TRUE(file.Exists());
}

TEST(FolderItemDefaults, DeleteAllStopsAtTheFirstFailure) {
  Node root{"root", true};
  Node* folder = root.Add("folder", true);
  // The first DeleteAll uses up this one refusal and stops, so the second finds the entry
  // deletable.
  folder->Add("stuck", false)->failingDeletes = 1;
  folder->Add("later", false);
  Node* sub = folder->Add("sub", true);
  sub->Add("deep", false);
  FakeItem item(&root, "folder");
  EXPECT_FALSE(item.DeleteAll());
  EXPECT_EQ(item.mLastError, 32) << "the entry's error, then the folder's own";
  EXPECT_NE(folder->Find("later"), nullptr) << "later entries stay";
  EXPECT_TRUE(item.Exists());
  EXPECT_TRUE(item.DeleteAll()) << "the retry gets through, recursing into sub";
  // Asked through the item, since the pointers folder and sub dangle after the successful
  // deletion.
  EXPECT_FALSE(item.Exists());
}

TEST(FolderItemDefaults, StreamCopy) {
  Node root{"root", true};
  root.Add("src", false, "copied bytes " + std::string(10000, 'z'));
  root.Add("empty", false, "");
  Node* into = root.Add("into", true);
  FakeItem source(&root, "src");
  EXPECT_TRUE(source.CopyTo(&source)) << "onto itself: nothing to do";
  FakeItem folder(&root, "into");
  // A folder as the target means into it, under the source's own name; a target that doesn't
  // exist, as in the copy below, is taken as the new file itself.
  EXPECT_TRUE(source.CopyTo(&folder));
  ASSERT_NE(into->Find("src"), nullptr);
  EXPECT_EQ(into->Find("src")->content, root.Find("src")->content);
  FakeItem empty(&root, "empty");
  FakeItem copy(&root, "copy");
  EXPECT_TRUE(empty.CopyTo(&copy));
  // Existence is checked apart from the content, because an empty source has no bytes that would
  // show the file was made.
  ASSERT_NE(root.Find("copy"), nullptr);
  EXPECT_EQ(root.Find("copy")->content, "");
  EXPECT_TRUE(empty.MoveTo(&folder));
  EXPECT_FALSE(empty.Exists());
  EXPECT_NE(into->Find("empty"), nullptr);
}

TEST(FolderItemDefaults, WriteProbeLeavesNothingBehind) {
  Node root{"root", true};
  Node* file = root.Add("file", false, "keep me");
  file->modified = 1234;
  FakeItem existing(&root, "file");
  EXPECT_TRUE(existing.ProbeWriteable());
  EXPECT_EQ(file->content, "keep me");
  EXPECT_EQ(file->modified, 1234);

  root.modified = 99;
  root.Add("TestFile", false);  // taken: the probe picks another name
  std::unique_ptr<FakeItem> folder(FakeItem::Root(&root));
  // The probe of the existing file came earlier and the counter is shared, so it starts again from
  // 0 to count this probe alone.
  FakeItem::creations = 0;
  EXPECT_TRUE(folder->ProbeWriteable());
  EXPECT_EQ(FakeItem::creations, 1);
  // What remains is "file" and the "TestFile" that was there before the probe.
  EXPECT_EQ(root.children.size(), 2u) << "the test file is gone again";
  EXPECT_EQ(root.modified, 99) << "the folder's date is restored";
  EXPECT_FALSE(FakeItem(&root, "missing").IsAlias());
}

TEST(FolderItemDefaults, AFailedProbeDeleteIsFinishedByThePollTask) {
  CreateTimerWindow(GetModuleHandleW(nullptr));  // as start-up makes it
  Node root{"root", true};
  std::unique_ptr<FakeItem> folder(FakeItem::Root(&root));
  // With two refusals the probe's own delete fails, and the file is left for the poll task.
  FakeItem::failingDeletesOfNewFiles = 2;
  EXPECT_TRUE(folder->ProbeWriteable());
  // The file made by the probe already carries its count; this puts the static back for the tests
  // that follow.
  FakeItem::failingDeletesOfNewFiles = 0;
  ASSERT_NE(root.Find("TestFile"), nullptr) << "its delete failed";
  // The poll task retries every 200 ms on its timer.
  EXPECT_TRUE(DeliverUntil([&] { return root.Find("TestFile") == nullptr; }));
}

TEST(FolderItemDefaults, UrlPathWalksTheParents) {
  Node root{"/", true};
  Node* a = root.Add("a b", true);
  a->Add("c.txt", false);
  FakeItem file(a, "c.txt");
  EXPECT_EQ(Text(file.Url()), "file:///a%20b/c.txt");
  FakeItem folder(&root, "a b");
  EXPECT_EQ(Text(folder.Url()), "file:///a%20b/");
}

}  // namespace
