// Small helpers the whole game leans on: vector projections onto the ground and screen planes,
// one-component edits of a node's transform, image alpha, and list / array helpers including the
// in-place shuffle behind the gate table and the mine lanes.
//
// "Lists" are std::vector; "arrays" are fixed-size contiguous ranges (std::array, C arrays,
// std::span). The two differ where an empty container is concerned: Last of an empty list is the
// default value, Last of an empty array is an index error.
#pragma once

#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/fail.h"
#include "platform/core/random.h"

namespace Ostrel::Platform {
class Node;
class Image;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv::Extension {

// ---- vectors ----
glm::vec3 XZ(const glm::vec3& v);
glm::vec3 XY(const glm::vec3& v);
glm::vec3 PerpXY(const glm::vec3& v);
bool Nearly0(const glm::vec3& v);  // x and y only
float DotXY(const glm::vec3& v, const glm::vec3& other);
float SqrtDistXY(const glm::vec3& v);       // the squared XY length, no root taken
std::string GetString(const glm::vec3& v);  // "x;y;z", each in its shortest form

// ---- nodes and images ----
void SetPosZ(Platform::Node* node, float z);
void SetLocalX(Platform::Node* node, float x);
void SetLocalY(Platform::Node* node, float y);
void SetLocalScaleX(Platform::Node* node, float x);
void FlipLocalZ(Platform::Node* node);  // local scale's z
void FlipPosZ(Platform::Node* node);    // local position's z
void SetAlpha(Platform::Image* image, float alpha);
void SetGrayscale(Platform::Image* image, bool on);

// ---- lists and arrays ----
namespace Detail {
template <class T>
inline constexpr bool kIsList = false;
template <class T, class A>
inline constexpr bool kIsList<std::vector<T, A>> = true;

[[noreturn]] void ThrowIndexError(const char* what);
}  // namespace Detail

template <class R>
concept List = Detail::kIsList<std::remove_cvref_t<R>>;
template <class R>
concept Array = std::ranges::contiguous_range<R> && std::ranges::sized_range<R> && !List<R>;

template <class R>
using ElementOf = std::remove_cvref_t<std::ranges::range_value_t<R>>;

template <std::ranges::forward_range R>
void Clear(R&& arr, const ElementOf<R>& defaultValue = ElementOf<R>{}) {
  std::ranges::fill(arr, defaultValue);
}

template <List L>
auto First(const L& list) {
  return list.at(0);
}
template <Array A>
auto First(const A& arr) {
  if (std::ranges::empty(arr)) Detail::ThrowIndexError("First of an empty array");
  return ElementOf<A>(*std::ranges::begin(arr));
}

template <Array A>
auto FirstOrDefault(const A& arr) {
  return std::ranges::empty(arr) ? ElementOf<A>{} : ElementOf<A>(*std::ranges::begin(arr));
}

template <List L>
auto Last(const L& list) {
  return list.empty() ? ElementOf<L>{} : list.back();
}
template <Array A>
auto Last(const A& arr) {
  if (std::ranges::empty(arr)) Detail::ThrowIndexError("Last of an empty array");
  return ElementOf<A>(*std::prev(std::ranges::end(arr)));
}

template <class T, class A>
T RemoveFirst(std::vector<T, A>& list) {
  T first = std::move(list.at(0));
  list.erase(list.begin());
  return first;
}

template <class T, class A>
T RemoveLast(std::vector<T, A>& list) {
  if (list.empty()) Detail::ThrowIndexError("RemoveLast of an empty list");
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

// Removes without shifting: the last element takes the freed slot, so order is not kept.
template <class T, class A>
void RemoveUnorderedAt(std::vector<T, A>& list, std::size_t index) {
  if (index >= list.size()) Detail::ThrowIndexError("RemoveUnorderedAt past the end");
  if (index + 1 != list.size()) list[index] = std::move(list.back());
  list.pop_back();
}

template <std::ranges::input_range R, class Pred>
int Count(const R& list, Pred condition) {
  return static_cast<int>(std::ranges::count_if(list, condition));
}

template <std::ranges::input_range R, class E>
bool Contains(const R& arr, const E& e) {
  return std::ranges::find(arr, e) != std::ranges::end(arr);
}

template <std::ranges::input_range F, std::ranges::input_range B>
std::vector<ElementOf<F>> Add(const F& front, const B& back) {
  std::vector<ElementOf<F>> joined;
  joined.reserve(std::ranges::size(front) + std::ranges::size(back));
  joined.insert(joined.end(), std::ranges::begin(front), std::ranges::end(front));
  joined.insert(joined.end(), std::ranges::begin(back), std::ranges::end(back));
  return joined;
}

// Drops elements from the end until at most `count` remain.
template <class T, class A>
void Keep(std::vector<T, A>& list, int count) {
  const std::size_t keep = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (list.size() > keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
}

template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R>
auto RandomValue(const R& list) {
  const auto n = std::ranges::size(list);
  if (n == 0) Platform::Fail(std::out_of_range("Random Value error: source empty"));
  const int index = Platform::Random::Range(0, static_cast<int>(n));
  return ElementOf<R>(std::ranges::begin(list)[index]);
}

// Fisher-Yates from the back; k may equal n, so an element can stay where it is.
template <std::ranges::random_access_range R>
requires std::ranges::sized_range<R>
void Shuffle(R&& list, Platform::RandomGenerator& generator) {
  auto first = std::ranges::begin(list);
  int n = static_cast<int>(std::ranges::size(list));
  while (n > 1) {
    const int k = generator.Next(n);
    --n;
    std::ranges::iter_swap(first + k, first + n);
  }
}

namespace Detail {
Platform::RandomGenerator ClockGenerator(int seedOffset);
}  // namespace Detail

// Seeded with the wall-clock millisecond.
template <Array A>
void Shuffle(A&& arr) {
  Platform::RandomGenerator generator = Detail::ClockGenerator(0);
  Shuffle(arr, generator);
}

// Seeded with seedOffset + the wall-clock millisecond; callers pass the frame counter so two
// shuffles in the same millisecond of different frames differ.
template <class T, class A>
void Shuffle(std::vector<T, A>& list, int seedOffset = 0) {
  Platform::RandomGenerator generator = Detail::ClockGenerator(seedOffset);
  Shuffle(list, generator);
}

}  // namespace Ostrel::Kv::Extension
