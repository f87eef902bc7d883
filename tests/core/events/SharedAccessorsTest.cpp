/*
 * Exercises small accessor functions, first as templates on objects built here and then as
 * functions exported by the DLL. A template gets the field's offset and a policy that finds the
 * fields: FieldsAfterHeader looks right behind the object header, NativeDataFields at the place
 * the class's descriptor implies. The style setters instead get a StyleTarget, a pair of functions
 * that find the style and reapply it. Most checks concern what a null object gives and who owns
 * the references that go in and out.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/events/EventClasses.h"
#include "core/objects/GlueDecl.h"
#include "core/events/SharedAccessors.h"
#include "support/Framework.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

// A built-in object that keeps its fields after the header.
struct Fields {
  int32_t number;
  uint8_t flag;
  float size;
  StringRecord* title;
  RuntimeObject* backdrop;
};
// Puts the fields directly behind the header, the layout FieldsAfterHeader expects.
struct FieldObject {
  RuntimeObject header;
  Fields fields;
};

// Offsets count from the start of Fields, not of the object, so the same constants serve both
// places where the fields can lie.
constexpr uint32_t kNumber = offsetof(Fields, number), kFlag = offsetof(Fields, flag),
                   kSize = offsetof(Fields, size), kTitle = offsetof(Fields, title),
                   kBackdrop = offsetof(Fields, backdrop);

class SharedAccessors : public testing::Test {
 protected:
  void SetUp() override {
    object_ = RuntimeNewObject(classes_.Make("AccessorHolder", nullptr, {}, sizeof(FieldObject)));
  }
  void TearDown() override { RuntimeUnlockObject(object_); }
  Fields& F() { return reinterpret_cast<FieldObject*>(object_)->fields; }

  EventClasses classes_;
  RuntimeObject* object_;
};

TEST_F(SharedAccessors, PlainShapesReadAndWriteTheirField) {
  // The 99 is an argument between object and value that must not affect what is stored;
  // IntegerValueSetter below has no such argument.
  IntegerSetter<FieldsAfterHeader, kNumber>(object_, 99, -7);
  BooleanSetter<FieldsAfterHeader, kFlag>(object_, 99, 1);
  F().size = 2.5f;
  EXPECT_EQ(F().number, -7);
  EXPECT_EQ((IntegerGetter<FieldsAfterHeader, kNumber>(object_)), -7);
  EXPECT_EQ((BooleanGetter<FieldsAfterHeader, kFlag>(object_)), 1);
  EXPECT_EQ((SingleGetter<FieldsAfterHeader, kSize>(object_)), 2.5f);
  IntegerValueSetter<FieldsAfterHeader, kNumber>(object_, 12);
  EXPECT_EQ(F().number, 12);

  // With a null object the setter does nothing and the getters answer zero.
  IntegerSetter<FieldsAfterHeader, kNumber>(nullptr, 0, 1);
  EXPECT_EQ((IntegerGetter<FieldsAfterHeader, kNumber>(nullptr)), 0);
  EXPECT_EQ((BooleanGetter<FieldsAfterHeader, kFlag>(nullptr)), 0);
  EXPECT_EQ((SingleGetter<FieldsAfterHeader, kSize>(nullptr)), 0.0f);
}

TEST_F(SharedAccessors, StringAndObjectGettersGiveTheCallerAReference) {
  auto title = StringGetter<FieldsAfterHeader, kTitle>;
  auto backdrop = ObjectGetter<FieldsAfterHeader, kBackdrop>;
  EXPECT_EQ(title(object_), nullptr) << "a title never set";
  EXPECT_EQ(title(nullptr), nullptr);
  EXPECT_EQ(backdrop(object_), nullptr);

  MORVstring text("Main", kEncodingASCII);
  // The field borrows the record without adding a reference. The count of 2 below is therefore
  // text's own plus the one the getter gave its caller.
  F().title = text.Record();
  StringRecord* got = title(object_);
  EXPECT_EQ(got, text.Record());
  EXPECT_EQ(got->usageCount, 2u);
  StringRelease(got);
  // text alone owns the record, so the borrowed pointer is cleared before text goes out of scope.
  F().title = nullptr;

  RuntimeObject* counted = TestClasses::New(object_->classPtr);
  F().backdrop = counted;
  RuntimeObject* picture = backdrop(object_);
  EXPECT_EQ(picture, counted);
  EXPECT_EQ(counted->refCount, 2);
  RuntimeUnlockObject(picture);
  RuntimeUnlockObject(counted);

  // An object with a count of 0 is handed out with the count left alone, which lets this one live
  // on the stack.
  RuntimeObject uncounted{};
  F().backdrop = &uncounted;
  EXPECT_EQ(backdrop(object_), &uncounted);
  EXPECT_EQ(uncounted.refCount, 0);
  // TearDown runs after the stack object is gone, so the field must not still point at it.
  F().backdrop = nullptr;
}

void NoData(RuntimeObject*) {}
const GlueOperations kNoData = {NoData, NoData};

TEST_F(SharedAccessors, DescriptorClassesKeepTheirFieldsInTheNativeData) {
  GlueDecl decl{&kNoData, nullptr, sizeof(Fields), 8, "AccessorNative", nullptr, 0, nullptr,
                nullptr};
  // The 4 extra bytes make the class size 28, which is no multiple of 8. The data then starts at
  // 32, and an accessor that forgot to round up would read from the wrong place.
  RuntimeClass* cls = classes_.Make("AccessorNative", nullptr, {}, sizeof(RuntimeObject) + 4);
  // Set before the object is made, because the data at offset 32 lies beyond the class size and
  // needs the room the descriptor asks for.
  cls->cppGlueDecl = &decl;
  RuntimeObject* native = RuntimeNewObject(cls);
  // Class size 28 raised to the descriptor's alignment of 8.
  auto* data = reinterpret_cast<Fields*>(reinterpret_cast<uint8_t*>(native) + 32);
  data->number = 41;
  EXPECT_EQ((IntegerGetter<NativeDataFields, kNumber>(native)), 41);
  EXPECT_EQ((IntegerGetter<NativeDataFields, kNumber>(object_)), 0) << "class without descriptor";
  // The descriptor is a local variable while the class stays in classes_, so the class must not
  // keep the pointer.
  cls->cppGlueDecl = nullptr;
  RuntimeUnlockObject(native);
}

// A control kind whose native part exists only when the test says so.
struct StyledControl {
  RuntimeObject header;
  ControlTextStyle style;
  bool hasNativePart;
  int applied;
};
StyledControl* AsStyled(RuntimeObject* control) {
  return reinterpret_cast<StyledControl*>(control);
}
ControlTextStyle* StyleOf(RuntimeObject* control) { return &AsStyled(control)->style; }
void Reapply(RuntimeObject* control) {
  // The check for a native part is made here, so applied counts only the calls that would have
  // reached one.
  if (AsStyled(control)->hasNativePart) ++AsStyled(control)->applied;
}
// Has to be constexpr because the setters take it as a template argument.
constexpr StyleTarget kStyled = {StyleOf, Reapply};

TEST_F(SharedAccessors, StyleSettersStoreAndReapplyOnceTheNativePartExists) {
  RuntimeObject* control =
      RuntimeNewObject(classes_.Make("AccessorStyled", nullptr, {}, sizeof(StyledControl)));
  StyledControl* it = AsStyled(control);
  // The member pointer picks the byte to store, so one template serves both bold and textUnit.
  StyleByteSetter<kStyled, &ControlTextStyle::bold>(control, 0, 1);
  EXPECT_EQ(it->style.bold, 1);
  EXPECT_EQ(it->applied, 0) << "no native part yet";

  it->hasNativePart = true;
  MORVstring first("Arial", kEncodingASCII), second("Tahoma", kEncodingASCII);
  StyleFontSetter<kStyled>(control, 0, first.Record());
  StyleFontSetter<kStyled>(control, 0, second.Record());
  StyleSizeSetter<kStyled>(control, 0, 13.5f);
  StyleByteSetter<kStyled, &ControlTextStyle::textUnit>(control, 0, 2);
  // Two fonts, a size and a text unit make four; the earlier bold came before the native part and
  // is not among them.
  EXPECT_EQ(it->applied, 4);
  EXPECT_EQ(it->style.font, second.Record());
  EXPECT_EQ(first.Record()->usageCount, 1u) << "the replaced font was released";
  // One reference is second's own, the other belongs to the style.
  EXPECT_EQ(second.Record()->usageCount, 2u);
  EXPECT_EQ(it->style.size, 13.5f);
  EXPECT_EQ(it->style.textUnit, 2);
  EXPECT_EQ(it->style.bold, 1);
  // Gives back the reference the font setter took for the style.
  StringRelease(it->style.font);
  RuntimeUnlockObject(control);
}

// The fixed answers, called as compiled code calls them: each group shares one body.
TEST(SharedAccessorExports, FixedAnswersWhateverTheArguments) {
  // Looks up an address without calling it. Equal addresses below prove that the names share one
  // body, whatever signature each has.
  auto body = [](const char* name) { return Framework::Export<void (*)()>(name); };
  const char* nothing[] = {"ApplicationDoSingleEvent", "textConverterDestructor", "KeyChainLock",
                           "SwapCFStringLocks"};
  const char* zero[] = {"DatabaseConnect", "movieWidthGetter", "appleEventSend",
                        "StringToCFString", "getNamedObjectDescriptor"};
  for (const char* name : nothing) EXPECT_EQ(body(name), body(nothing[0])) << name;
  for (const char* name : zero) EXPECT_EQ(body(name), body(zero[0])) << name;
  ASSERT_NE(body(nothing[0]), nullptr);
  ASSERT_NE(body(zero[0]), nullptr);

  // Declared with a 32-bit result, so that stray bits above the low byte would fail the check too.
  auto boolean = Framework::Export<uint32_t (*)(int32_t, int32_t, int32_t)>("appleEventGetBooleanParam");
  EXPECT_EQ(boolean(-1, -1, -1), 0u);
  auto constant = Framework::Export<int32_t (*)(RuntimeObject*, int32_t)>("DataControlGetConstant");
  // The second argument comes back unchanged, and the null control does no harm.
  EXPECT_EQ(constant(nullptr, 0x12345678), 0x12345678);
}

TEST(SharedAccessorExports, MemoryBlockPtrIsItsStorage) {
  // All four functions come from the DLL, so one runtime makes, reads and frees the block. Taking
  // the types with decltype keeps the signatures in step with the declarations.
  auto newClass = Framework::Export<decltype(&RuntimeNewClass)>("RuntimeNewClass");
  auto newBlock = Framework::Export<decltype(&newMemoryBlock)>("newMemoryBlock");
  auto getPtr = Framework::Export<decltype(&memoryBlockGetPtr)>("memoryBlockGetPtr");
  auto unlock = Framework::Export<decltype(&RuntimeUnlockObject)>("RuntimeUnlockObject");
  ASSERT_TRUE(newClass && newBlock && getPtr && unlock);
  // The program's MemoryBlock class, kept for the life of the process as a
  // compiled program keeps it.
  static RuntimeClass* cls = [&] {
    RuntimeClass* made = newClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "MemoryBlock";
    // The size must cover the block's fields as well as the header, since MemoryBlockFieldsOf
    // reads them below.
    made->size = InstanceSizeWith<MemoryBlockFields>();
    return made;
  }();
  ASSERT_NE(cls, nullptr);
  RuntimeObject* block = newBlock(8);
  ASSERT_NE(block, nullptr);
  // The pointer is the block's own storage, not a copy.
  EXPECT_EQ(getPtr(block), MemoryBlockFieldsOf(block)->data);
  EXPECT_NE(getPtr(block), nullptr);
  EXPECT_EQ(getPtr(nullptr), nullptr);
  unlock(block);
}

// Compiled code's AppleEvent keeps its Timeout in the first word after the
// header; an object too small for it has no such field.
TEST(AppleEventTimeout, IsReadAndWrittenThroughTheDll) {
  auto getter = Framework::Export<int32_t (*)(RuntimeObject*)>("AppleEventTimeoutGetter");
  auto setter = Framework::Export<void (*)(RuntimeObject*, int32_t)>("AppleEventTimeoutSetter");
  ASSERT_TRUE(getter && setter);
  EventClasses classes;
  RuntimeObject* event =
      RuntimeNewObject(classes.Make("AppleEvent", nullptr, {}, sizeof(RuntimeObject) + 4));
  EXPECT_EQ(getter(event), 0);
  setter(event, 3600);
  EXPECT_EQ(getter(event), 3600);
  // Adding 1 to a RuntimeObject pointer skips the whole header, so this reads the first word
  // behind it.
  EXPECT_EQ(*reinterpret_cast<int32_t*>(event + 1), 3600);
  RuntimeObject* bare = RuntimeNewObject(classes.Make("Bare", nullptr, {}, sizeof(RuntimeObject)));
  setter(bare, 5);
  EXPECT_EQ(getter(bare), 0);
  setter(nullptr, 5);
  EXPECT_EQ(getter(nullptr), 0);
  RuntimeUnlockObject(bare);
  RuntimeUnlockObject(event);
}

}  // namespace
