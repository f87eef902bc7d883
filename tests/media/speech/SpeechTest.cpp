/*
 * Speaks variants through RuntimeSpeak and checks which text and flags reach a voice. SetUp
 * registers a recording voice whose callback, Record, appends to gSaid; a test then calls Say and
 * compares gSaid and the last raised exception. The registration and the count of voices last as
 * long as the process, so a test that expects no voice yet, or the system's own, needs a process
 * in which no earlier test made or registered one.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "core/exceptions/Raise.h"
#include "core/win32/Com.h"
#include "media/voice/RecordingVoice.h"
#include "support/VariantTestSupport.h"
#include "values/variant/VariantBoxes.h"

extern "C" void RuntimeSpeak(Variant phrase, uint8_t interrupt);

namespace {

std::vector<std::pair<std::wstring, DWORD>> gSaid;

void Record(const wchar_t* text, DWORD flags) { gSaid.emplace_back(text, flags); }

class Speak : public testing::Test {
 protected:
  void SetUp() override {
    EnsureOleInitialized();
    InstallVariantClasses();
    ASSERT_TRUE(RegisterRecordingVoice(Record));
    gSaid.clear();
    ClearLastRaisedException();
  }

  // Gives up the caller's reference after speaking, so a freshly made variant can be passed
  // inline.
  void Say(Variant phrase, bool interrupt) {
    RuntimeSpeak(phrase, interrupt);
    RuntimeUnlockObject(phrase);
  }
};

TEST_F(Speak, StringsAndNumbersReachTheVoiceAsUtf16WithTheirFlags) {
  // The literal is split because the hex escape would otherwise take the following e as one more
  // digit.
  MORVstring accented("Gr\xC3\xBC\xC3\x9F" "e", kEncodingUTF8);
  Say(StringToVariant(accented.Record()), false);
  Say(Int32ToVariant(42), true);
  using Said = std::vector<std::pair<std::wstring, DWORD>>;
  // Flag 1 is asynchronous speech; interrupting adds 2, which purges what is still queued, hence
  // 3.
  EXPECT_EQ(gSaid, (Said{{L"Gr\u00FC\u00DFe", 1}, {L"42", 3}}));
  // Two phrases but one voice: it is kept between calls.
  EXPECT_EQ(RecordingVoicesMade(), 1);
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(Speak, NilAndTheEmptyStringSayNothing) {
  RuntimeSpeak(nullptr, 1);
  Say(CStringToVariant(""), false);
  EXPECT_TRUE(gSaid.empty());
  EXPECT_EQ(RecordingVoicesMade(), 0);
}

TEST_F(Speak, AValueThatIsNoStringRaisesTypeMismatch) {
  Say(RuntimeNewObject(PlainClass()), false);
  EXPECT_EQ(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, "TypeMismatchException");
  EXPECT_TRUE(gSaid.empty());
}

// Without the test's voice, Wine's own is made; its Speak does nothing.
TEST(SpeakWithTheSystemsVoice, RaisesNothing) {
  InstallVariantClasses();
  ClearLastRaisedException();
  RuntimeObject* phrase = CStringToVariant("hello");
  RuntimeSpeak(phrase, 0);
  RuntimeSpeak(phrase, 1);
  RuntimeUnlockObject(phrase);
  EXPECT_EQ(LastRaisedException().count, 0u);
}

}  // namespace
