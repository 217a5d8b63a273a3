#pragma once
// A value kept twice: once for the ten wheels and once for the national wheel, which
// has its own draw numbering (`ordine` and `ordinenazionale`, `dallaestrazione` and
// `dallaestrazionenazionale`...). The national flag picks one: value[national].

namespace qv {

template <class T>
struct MainAndNational {
  T main{};
  T national{};

  T& operator[](bool isNational) { return isNational ? national : main; }
  const T& operator[](bool isNational) const { return isNational ? national : main; }
};

}  // namespace qv
