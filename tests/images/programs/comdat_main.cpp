// Returns 21 when the calls reach the one kept copy of each shared function.
template <typename T>
struct Box {
  T v;
  T Get() const { return v * 2; }
};
inline int Shared(int x) { return x + 1; }
int UseA(int x);

extern "C" __attribute__((section(".text.qvmain"), used)) int QVMain() {
  Box<int> b{3};
  return UseA(4) + b.Get() + Shared(1);
}
