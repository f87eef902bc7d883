#pragma once
// Zones and formatters of the newer layer are shared through this header.
#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

// The count of a shared object, kept in the same allocation as the object.
class SharedBlockBase {
 public:
  SharedBlockBase(const SharedBlockBase&) = delete;
  SharedBlockBase& operator=(const SharedBlockBase&) = delete;
  void Retain() { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int32_t Count() const { return count_.load(std::memory_order_relaxed); }

 protected:
  SharedBlockBase() = default;
  virtual ~SharedBlockBase() = default;

 private:
  std::atomic<int32_t> count_{1};
};

template <typename T>
class SharedBlock final : public SharedBlockBase {
 public:
  template <typename... Args>
  explicit SharedBlock(Args&&... args) : value(std::forward<Args>(args)...) {}
  T value;
};

// A shared reference of two words, the object and its count block, with
// atomic counts; the empty reference holds neither.
template <typename T>
class SharedRef {
 public:
  SharedRef() = default;
  SharedRef(const SharedRef& other) : object_(other.object_), block_(other.block_) { Retain(); }
  SharedRef(SharedRef&& other) noexcept : object_(other.object_), block_(other.block_) {
    other.object_ = nullptr;
    other.block_ = nullptr;
  }
  template <typename U>
  SharedRef(const SharedRef<U>& other) : object_(other.object_), block_(other.block_) {
    Retain();
  }
  template <typename U>
  SharedRef(SharedRef<U>&& other) noexcept : object_(other.object_), block_(other.block_) {
    other.object_ = nullptr;
    other.block_ = nullptr;
  }
  ~SharedRef() { Reset(); }
  SharedRef& operator=(SharedRef other) noexcept {
    std::swap(object_, other.object_);
    std::swap(block_, other.block_);
    return *this;
  }

  void Reset() {
    if (block_) block_->Release();
    object_ = nullptr;
    block_ = nullptr;
  }
  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // The number of references, 0 for the empty reference.
  int32_t UseCount() const { return block_ ? block_->Count() : 0; }

 private:
  template <typename U>
  friend class SharedRef;
  template <typename U, typename... Args>
  friend SharedRef<U> MakeShared(Args&&... args);

  void Retain() {
    if (block_) block_->Retain();
  }

  T* object_ = nullptr;
  SharedBlockBase* block_ = nullptr;
};

// A new shared object with its count in one allocation; empty without memory.
template <typename T, typename... Args>
SharedRef<T> MakeShared(Args&&... args) {
  SharedRef<T> ref;
  auto* block = new (std::nothrow) SharedBlock<T>(std::forward<Args>(args)...);
  if (block) {
    ref.object_ = &block->value;
    ref.block_ = block;
  }
  return ref;
}
