#pragma once

// What a header needs to declare its reflection table (`static void Reflect(engine::Reflector<T>&);`)
// or to name an enum for the data (specialise EnumTraits): no more, so touching the reflection or
// codec headers rebuilds only the files that define tables or register types.

namespace engine {

template <class T>
class Reflector;

// Specialise for every enum the data names: `static constexpr std::array names{"A", "B"};` in the
// order of the values 0, 1, ...
template <class E>
struct EnumTraits;

}  // namespace engine
