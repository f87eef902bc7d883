#include <gtest/gtest.h>

#include <string>

#include "core/loader/ShutdownHook.h"

namespace {

std::string gOrder;

class NamedHook : public ShutdownHook {
 public:
  explicit NamedHook(char name, bool makesAnother = false) : name_(name), makesAnother_(makesAnother) {}
  ~NamedHook() override {
    gOrder += name_;
    if (makesAnother_) new NamedHook('N');
  }

 private:
  char name_;
  bool makesAnother_;
};

TEST(ShutdownHooks, AreDestroyedNewestFirstIncludingHooksMadeMeanwhile) {
  gOrder.clear();
  new NamedHook('A');
  new NamedHook('B', true);
  new NamedHook('C');
  RunShutdownHooks();
  EXPECT_EQ(gOrder, "CBNA");
  EXPECT_EQ(ShutdownListHead(), nullptr);
}

TEST(ShutdownHooks, DeletingOneUnlinksOnlyIt) {
  gOrder.clear();
  NamedHook* a = new NamedHook('A');
  NamedHook* b = new NamedHook('B');
  new NamedHook('C');
  delete b;
  EXPECT_EQ(ShutdownListHead()->Next(), a);
  delete a;
  RunShutdownHooks();
  EXPECT_EQ(gOrder, "BAC");
}

}  // namespace
