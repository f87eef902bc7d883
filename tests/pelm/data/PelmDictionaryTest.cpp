/*
 * Checks the dictionary through its exported functions: key order, lookups, iterators, clones,
 * debugger access and reference counts. Keys are ordered by the built-in Auto comparison unless a
 * compare handler is attached, and the same comparison decides which keys are equal. Most tests
 * fill dict_ through Set and compare Listing's text, which shows order and content at once.
 * Handlers can be attached and removed while the dictionary lives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "core/exceptions/ExceptionData.h"
#include "pelm/PelmTestSupport.h"
#include "pelm/core/AutoRef.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/PelmDictionary.h"
#include "values/auto/AutoConversions.h"

namespace {

// The temporary Text lasts until the end of the statement, and the Auto takes its own reference to
// the buffer, so the key outlives it.
AutoRef Key(const char* text) { return AutoRef::Adopt(RuntimeCreateAutoFromText(TextOf(text).Buffer())); }
AutoRef Number(int32_t value) { return AutoRef::Adopt(RuntimeCreateAutoFromInt32(value)); }

// Everything but Text and Nil is printed as an integer, so the key 2.5 shows as 2 in a listing.
std::string Describe(AutoWord value) {
  if (AutoTypeOf(value) == AutoTypes::Text) return Utf8Adopted(RuntimeConvertAutoToText(value));
  if (AutoTypeOf(value) == AutoTypes::Nil) return "nil";
  return std::to_string(RuntimeConvertAutoToInt64(value));
}

// A handler answers with a negative, zero or positive number like any comparison, and zero makes
// both keys the same entry.
int32_t IgnoringCase(RuntimeObject*, AutoWord a, AutoWord b) {
  return TextCompareCore(Text::Adopt(RuntimeConvertAutoToText(a)),
                         Text::Adopt(RuntimeConvertAutoToText(b)), false);
}
int32_t Reversed(RuntimeObject*, AutoWord a, AutoWord b) { return RuntimeCompareAuto(b, a); }

RuntimeObject* gThrown = nullptr;
int gHandlerCalls = 0;
// A handler whose exception escapes it, as compiled code's would.
int32_t Raising(RuntimeObject*, AutoWord, AutoWord) {
  ++gHandlerCalls;
  // The raise is recorded and returns here. The -1 after it would claim that the first key is
  // smaller, so the dictionary must look for the exception before it trusts the answer.
  RuntimeRaiseException(gThrown);
  return -1;
}

class Dictionary : public LayerTest {
 protected:
  ObjectRef dict_ = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Core.Dictionary")));

  void Set(const AutoRef& key, const AutoRef& value) {
    Pelm_DictionarySetValueForKey(dict_.Get(), key.Get(), value.Get());
  }
  // "key=value" in iteration order.
  static std::string Listing(RuntimeObject* dict) {
    std::string listing;
    // A new iterator stands before the first entry, so MoveNext comes before each read. The
    // iterator, entries, keys and values are all new references, and the Ref types release them.
    ObjectRef iterator = ObjectRef::Adopt(Pelm_DictionaryGetIterator(dict));
    while (Pelm_DictionaryIteratorMoveNext(iterator.Get())) {
      ObjectRef entry = ObjectRef::Adopt(Pelm_DictionaryIteratorValue(iterator.Get()));
      AutoRef key = AutoRef::Adopt(Pelm_DictionaryEntryKey(entry.Get()));
      AutoRef value = AutoRef::Adopt(Pelm_DictionaryEntryValue(entry.Get()));
      listing += (listing.empty() ? "" : " ") + Describe(key.Get()) + "=" + Describe(value.Get());
    }
    return listing;
  }
  // The handler travels as an untyped pointer, so it must have the signature of the comparison
  // functions above. Removing it needs the same pointer again.
  void Handle(void* handler) { RuntimeAddEventHandler(dict_.Get(), 0, handler, nullptr); }
  void Unhandle(void* handler) { RuntimeRemoveEventHandler(dict_.Get(), 0, handler, nullptr); }
};

TEST_F(Dictionary, KeysFollowTheHandlerOrTheAutoOrder) {
  // Each value is the code of its letter: a is 97, b is 98 and C is 67. By code C would come
  // first, but it comes last.
  for (const char* k : {"b", "C", "a"}) Set(Key(k), Number(k[0]));
  EXPECT_EQ(Listing(dict_.Get()), "a=97 b=98 C=67") << "Text keys compare ignoring case";
  Handle(reinterpret_cast<void*>(Reversed));
  // The dictionary is emptied first, because entries placed by one order cannot be searched
  // reliably by another.
  Pelm_DictionaryRemoveAll(dict_.Get());
  for (int32_t n : {2, 3, 1}) Set(Number(n), Number(n * 10));
  EXPECT_EQ(Listing(dict_.Get()), "3=30 2=20 1=10") << "a handler added at run time orders";
  Unhandle(reinterpret_cast<void*>(Reversed));
  Set(Number(0), Number(0));
  // The three older entries still stand in reversed order while 0 was placed by the normal one.
  // Its position means little, so only the count is checked.
  EXPECT_EQ(Pelm_DictionaryCount(dict_.Get()), 4);
  ExpectNothingRaised();
}

TEST_F(Dictionary, AHandlerDecidesWhatIsTheSameKey) {
  Handle(reinterpret_cast<void*>(IgnoringCase));
  Set(Key("a"), Number(1));
  // The handler finds "A" equal to "a", so the value is replaced and the first spelling of the key
  // stays.
  Set(Key("A"), Number(2));
  EXPECT_EQ(Listing(dict_.Get()), "a=2");
  EXPECT_TRUE(Pelm_DictionaryContainsKey(dict_.Get(), Key("A").Get()));
  AutoRef value = AutoRef::Adopt(Pelm_DictionaryValueForKey(dict_.Get(), Key("A").Get()));
  EXPECT_EQ(Describe(value.Get()), "2");
}

TEST_F(Dictionary, MixedKeyTypesOrderByTheAutoComparison) {
  Set(Number(10), Number(1));
  Set(AutoRef::Adopt(RuntimeCreateAutoFromDouble(2.5)), Number(2));
  Set(AutoRef::Adopt(RuntimeCreateAutoFromInt64(-7)), Number(3));
  // An empty AutoRef is a Nil key, which is allowed and sorts behind the numbers.
  Set(AutoRef(), Number(4));
  EXPECT_EQ(Listing(dict_.Get()), "-7=3 2=2 10=1 nil=4") << "numbers by value, Nil last";
}

TEST_F(Dictionary, AbsentKeysAndLookups) {
  Set(Key("k"), Number(5));
  AutoRef fallback = Key("fallback");
  // Lookup answers an absent key with the fallback and raises nothing, while reading or removing
  // the same key raises.
  AutoRef found = AutoRef::Adopt(Pelm_DictionaryLookup(dict_.Get(), Key("k").Get(), fallback.Get()));
  AutoRef missing = AutoRef::Adopt(Pelm_DictionaryLookup(dict_.Get(), Key("x").Get(), fallback.Get()));
  EXPECT_EQ(Describe(found.Get()), "5");
  EXPECT_EQ(Describe(missing.Get()), "fallback");
  ExpectNothingRaised();
  EXPECT_EQ(Pelm_DictionaryValueForKey(dict_.Get(), Key("x").Get()), 0u);
  ExpectRaised("KeyNotFoundException");
  Pelm_DictionaryRemoveByKey(dict_.Get(), Key("x").Get());
  ExpectRaised("KeyNotFoundException");
  Pelm_DictionaryRemoveByKey(dict_.Get(), Key("k").Get());
  EXPECT_EQ(Pelm_DictionaryCount(dict_.Get()), 0);
}

TEST_F(Dictionary, IteratorsRefuseToGoOnAfterAChange) {
  // The reason is compared letter for letter, spelling included.
  const char* mutated = "Dictationary was mutated while iterating over it";
  const char* iteratorException = "Pelm.Core.IteratorException";
  ObjectRef empty = ObjectRef::Adopt(Pelm_DictionaryGetIterator(dict_.Get()));
  EXPECT_EQ(Pelm_DictionaryIteratorValue(empty.Get()), nullptr);
  ExpectRaised(iteratorException, "Iterator has not had an initial MoveNext");
  // On an empty dictionary the first MoveNext already reaches the end. That changes the reason for
  // a failing read from "no initial MoveNext" to "at the end".
  EXPECT_FALSE(Pelm_DictionaryIteratorMoveNext(empty.Get()));
  EXPECT_EQ(Pelm_DictionaryIteratorValue(empty.Get()), nullptr);
  ExpectRaised(iteratorException, "Iterator is at the end of its content");

  Set(Key("a"), Number(1));
  Set(Key("b"), Number(2));
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"a new value for a present key", [&] { Set(Key("a"), Number(3)); }},
      {"a removal", [&] { Pelm_DictionaryRemoveByKey(dict_.Get(), Key("a").Get()); }},
      {"removing everything", [&] { Pelm_DictionaryRemoveAll(dict_.Get()); }},
  };
  for (const Change& change : changes) {
    // The earlier changes replaced or removed this entry, so it is set again. This has to come
    // before the iterator is made, as even a new value for a present key invalidates it.
    Set(Key("a"), Number(1));
    ObjectRef iterator = ObjectRef::Adopt(Pelm_DictionaryGetIterator(dict_.Get()));
    ASSERT_TRUE(Pelm_DictionaryIteratorMoveNext(iterator.Get()));
    ObjectRef entry = ObjectRef::Adopt(Pelm_DictionaryIteratorValue(iterator.Get()));
    change.apply();
    // After a change both MoveNext and Value raise, each once. ExpectRaised resets the count in
    // between, so neither can hide behind the other.
    EXPECT_FALSE(Pelm_DictionaryIteratorMoveNext(iterator.Get())) << change.what;
    ExpectRaised(iteratorException, mutated);
    EXPECT_EQ(Pelm_DictionaryIteratorValue(iterator.Get()), nullptr);
    ExpectRaised(iteratorException, mutated);
    EXPECT_EQ(Describe(AutoRef::Adopt(Pelm_DictionaryEntryKey(entry.Get())).Get()), "a")
        << "an entry keeps what it was given";
  }
  Set(Key("a"), Number(1));
  ObjectRef iterator = ObjectRef::Adopt(Pelm_DictionaryGetIterator(dict_.Get()));
  RuntimeObject* dict = dict_.Get();
  int32_t held = dict->refCount;
  dict_ = ObjectRef();
  // Only the iterator's reference keeps the dictionary alive now. That is also why the raw pointer
  // may still be read.
  EXPECT_EQ(dict->refCount, held - 1) << "the iterator keeps its dictionary";
  EXPECT_TRUE(Pelm_DictionaryIteratorMoveNext(iterator.Get()));
}

TEST_F(Dictionary, AnEscapingHandlerEndsTheOperationBeforeTheTreeChanges) {
  // The entries go in before the handler is attached, while comparisons still succeed. An empty
  // dictionary would have nothing to compare.
  Set(Key("a"), Number(1));
  Set(Key("c"), Number(3));
  gThrown = NewReasonException(InvalidArgumentExceptionDecl(), "from the handler");
  Handle(reinterpret_cast<void*>(Raising));
  struct Operation {
    const char* what;
    std::function<void()> run;
  } operations[] = {
      {"insert", [&] { Set(Key("b"), Number(2)); }},
      {"replace", [&] { Set(Key("a"), Number(9)); }},
      {"remove", [&] { Pelm_DictionaryRemoveByKey(dict_.Get(), Key("a").Get()); }},
      {"value", [&] { EXPECT_EQ(Pelm_DictionaryValueForKey(dict_.Get(), Key("a").Get()), 0u); }},
      {"contains", [&] { EXPECT_FALSE(Pelm_DictionaryContainsKey(dict_.Get(), Key("a").Get())); }},
  };
  for (const Operation& op : operations) {
    gHandlerCalls = 0;
    op.run();
    // Inserting "b" between "a" and "c" would normally take more than one comparison, so a count
    // of 1 shows that the search stops at the first exception.
    EXPECT_EQ(gHandlerCalls, 1) << op.what << ": the first escape ends it";
    EXPECT_EQ(Raised(), gThrown) << op.what;
    ExpectRaised("Pelm.Core.InvalidArgumentException", "from the handler");
  }
  // The handler is removed before gThrown is released, since it would raise that object again. The
  // listing then shows that "a" was neither replaced by 9 nor removed, and that "b" never got in.
  Unhandle(reinterpret_cast<void*>(Raising));
  EXPECT_EQ(Listing(dict_.Get()), "a=1 c=3");
  RuntimeUnlockObject(gThrown);
  gThrown = nullptr;
}

TEST_F(Dictionary, AClonesOrderOutlivesItsSource) {
  Handle(reinterpret_cast<void*>(Reversed));
  for (int32_t n : {1, 3, 2}) Set(Number(n), Key("v"));
  ObjectRef clone = ObjectRef::Adopt(Pelm_DictionaryClone(dict_.Get()));
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone.Get()->classPtr, LayerClass("Pelm.Core.Dictionary"));
  // Added after the cloning, so it must be missing from the clone's listing.
  Set(Number(9), Key("source only"));
  dict_ = ObjectRef();
  // The source and its handler are gone, yet 4 goes to the front and 0 to the end. The clone
  // therefore carries the reversed order itself and applies it to new keys too.
  Pelm_DictionarySetValueForKey(clone.Get(), Number(4).Get(), Key("w").Get());
  Pelm_DictionarySetValueForKey(clone.Get(), Number(0).Get(), Key("w").Get());
  EXPECT_EQ(Listing(clone.Get()), "4=w 3=v 2=v 1=v 0=w");
  ExpectNothingRaised();
}

TEST_F(Dictionary, TheDebuggerReadsEntriesByPositionInKeyOrder) {
  for (const char* k : {"b", "c", "a"}) Set(Key(k), Number(k[0]));
  // With three entries the positions run from 0 to 2. Position 3, position -1 and a Nil dictionary
  // all give Nil and raise nothing, as a debugger must not disturb the program.
  struct Case {
    RuntimeObject* dict;
    int32_t index;
    const char* key;  // "nil" for none
    const char* value;
  } cases[] = {{dict_.Get(), 0, "a", "97"}, {dict_.Get(), 2, "c", "99"}, {dict_.Get(), 3, "nil", "nil"},
               {dict_.Get(), -1, "nil", "nil"}, {nullptr, 0, "nil", "nil"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(AutoRef::Adopt(Debugger_DictionaryKeyByIndex(c.dict, c.index)).Get()), c.key);
    EXPECT_EQ(Describe(AutoRef::Adopt(Debugger_DictionaryValueByIndex(c.dict, c.index)).Get()),
              c.value);
  }
  ExpectNothingRaised();
}

TEST_F(Dictionary, KeysAndValuesAreHeldOnceEach) {
  Text key = TextOf("key");
  ObjectRef value = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Core.Dictionary")));
  AutoRef keyAuto = AutoRef::Adopt(RuntimeCreateAutoFromText(key.Buffer()));
  AutoRef valueAuto = AutoRef::Adopt(RuntimeCreateAutoFromObject(value.Get()));
  Set(keyAuto, valueAuto);
  Set(keyAuto, valueAuto);
  // The three references are the local one, the Auto's and the dictionary's. Setting the same pair
  // twice must not add a fourth, and RemoveAll gives back exactly one.
  EXPECT_EQ(key.Buffer()->count, 3u);
  EXPECT_EQ(value.Get()->refCount, 3);
  Pelm_DictionaryRemoveAll(dict_.Get());
  EXPECT_EQ(key.Buffer()->count, 2u);
  EXPECT_EQ(value.Get()->refCount, 2);
}

}  // namespace
