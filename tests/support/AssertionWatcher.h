#pragma once
#include <string>
#include <vector>

// Answers the "Runtime Error" box in headless runs: while a watcher lives, a
// thread finds each box, records its text and presses the chosen button.
class AssertionWatcher {
 public:
  enum class Answer { Ok, Cancel };
  explicit AssertionWatcher(Answer answer = Answer::Ok);
  ~AssertionWatcher();
  AssertionWatcher(const AssertionWatcher&) = delete;
  AssertionWatcher& operator=(const AssertionWatcher&) = delete;

  // Texts of the boxes answered so far, oldest first.
  std::vector<std::string> Reports() const;

 private:
  struct State;
  State* state_;
};
