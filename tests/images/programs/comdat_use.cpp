// With comdat_main.cpp: inline functions and templates that both objects
// carry; the image keeps one copy of each.
template <typename T>
struct Box {
  T v;
  T Get() const { return v * 2; }
};
inline int Shared(int x) { return x + 1; }
int UseA(int x) {
  Box<int> b{x};
  return b.Get() + Shared(x);
}
