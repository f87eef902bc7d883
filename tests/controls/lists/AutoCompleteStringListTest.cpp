/*
 * Checks the string enumerator that feeds type-ahead completion, through both its COM interface
 * and its row operations. Each test starts from three rows and one reference, and mostly reads
 * through a helper that turns the raw out-strings into values and frees them. Rows and read
 * position are separate state: Next and Skip move the position, Reset and Clear rewind it, and the
 * other row operations work by index.
 */
#include "controls/lists/AutoCompleteStringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AutoCompleteStringListTest : public testing::Test {
 protected:
  void SetUp() override {
    list_ = new AutoCompleteStringList();
    // A new list starts at a count of zero, so this takes the one reference that TearDown gives
    // back.
    list_->AddRef();
    for (const wchar_t* row : {L"alpha", L"beta", L"gamma"}) list_->Insert(list_->Rows().size(), row);
  }
  void TearDown() override { list_->Release(); }

  // Next(count) as the strings it gave, with its answer and its count.
  std::vector<std::wstring> Next(ULONG count, HRESULT* answer, ULONG* fetched) {
    // Zeroed slots tell the strings given from the slots left alone when Next runs short. Four
    // slots make 4 the largest count a test may pass.
    LPOLESTR strings[4] = {};
    *answer = list_->Next(count, strings, fetched);
    std::vector<std::wstring> given;
    for (LPOLESTR string : strings) {
      if (!string) continue;
      given.push_back(string);
      CoTaskMemFree(string);
    }
    return given;
  }

  AutoCompleteStringList* list_;
};

TEST_F(AutoCompleteStringListTest, NextHandsOutTheRowsInOrderAndSaysWhenItRanShort) {
  HRESULT answer;
  ULONG fetched = 99;
  EXPECT_EQ(Next(0, &answer, &fetched), std::vector<std::wstring>{L"alpha"});  // 0 is taken as 1
  EXPECT_EQ(answer, S_OK);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(Next(3, &answer, &fetched), (std::vector<std::wstring>{L"beta", L"gamma"}));
  EXPECT_EQ(answer, S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_TRUE(Next(1, &answer, nullptr).empty());
  EXPECT_EQ(answer, S_FALSE);
  EXPECT_EQ(list_->Reset(), S_OK);
  EXPECT_EQ(Next(1, &answer, nullptr), std::vector<std::wstring>{L"alpha"});
}

TEST_F(AutoCompleteStringListTest, SkipPastTheEndRewinds) {
  HRESULT answer;
  EXPECT_EQ(list_->Skip(2), S_OK);
  EXPECT_EQ(Next(1, &answer, nullptr), std::vector<std::wstring>{L"gamma"});
  EXPECT_EQ(list_->Skip(1), S_OK);  // one past the end
  EXPECT_EQ(Next(1, &answer, nullptr), std::vector<std::wstring>{L"alpha"});
  list_->Reset();
  EXPECT_EQ(list_->Skip(3), S_OK);  // exactly at the end stays there
  EXPECT_TRUE(Next(1, &answer, nullptr).empty());
}

TEST_F(AutoCompleteStringListTest, RowOperationsKeepRowOrderAndIgnoreIndexesOutside) {
  list_->Insert(1, L"b2");
  list_->Replace(0, L"a1");
  // By now the rows are a1, b2, beta, gamma, so index 3 takes gamma and leaves three rows; the
  // four calls after it all miss.
  list_->Remove(3);
  list_->Insert(-1, L"x");
  list_->Insert(9, L"x");
  list_->Replace(3, L"x");
  list_->Remove(-1);
  EXPECT_EQ(list_->Rows(), (std::vector<std::wstring>{L"a1", L"b2", L"beta"}));
  list_->Skip(2);
  list_->Clear();
  list_->Insert(0, L"only");
  HRESULT answer;
  EXPECT_EQ(Next(1, &answer, nullptr), std::vector<std::wstring>{L"only"});  // Clear rewound
}

TEST_F(AutoCompleteStringListTest, CloneIsEmptyAndInterfacesAreCounted) {
  IEnumString* clone = nullptr;
  ASSERT_EQ(list_->Clone(&clone), S_OK);
  LPOLESTR string = nullptr;
  ULONG fetched = 9;
  EXPECT_EQ(clone->Next(1, &string, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(clone->Release(), 0u);  // one reference, now gone

  void* object = nullptr;
  EXPECT_EQ(list_->QueryInterface(IID_IEnumString, &object), S_OK);
  EXPECT_EQ(object, static_cast<IEnumString*>(list_));
  EXPECT_EQ(list_->QueryInterface(IID_IUnknown, &object), S_OK);
  // SetUp's reference and the two from QueryInterface make 3, so the releases answer 2 and 1, and
  // TearDown gives back the last.
  EXPECT_EQ(list_->Release(), 2u);
  EXPECT_EQ(list_->Release(), 1u);
  // A non-null start shows that a refusal clears the out pointer.
  object = list_;
  EXPECT_EQ(list_->QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(AutoCompleteStringListTest, NullOutPointersAnswerEPointer) {
  EXPECT_EQ(list_->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  EXPECT_EQ(list_->Clone(nullptr), E_POINTER);
  ULONG fetched = 9;
  EXPECT_EQ(list_->Next(1, nullptr, &fetched), E_POINTER);
  EXPECT_EQ(fetched, 0u);
}

}  // namespace
