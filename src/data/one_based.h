#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A fixed array indexed from 1, as the league counts teams, slots, rounds and columns.
// Out-of-range access throws std::out_of_range instead of touching a neighbour.
template <typename T, std::size_t N>
class OneBased {
  public:
    // Its own constructor, so that `OneBased{}` does not first clear the whole array with zeros
    // before constructing each element (numbers still start at 0).
    constexpr OneBased() {}

    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i) - 1); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i) - 1); }

    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBased&) const = default;

  private:
    std::array<T, N> items_{};
};

// An array indexed from 1 whose length is set at run time, for lists as long as their contents.
// Out-of-range access throws std::out_of_range as OneBased does.
template <typename T>
class OneBasedVector {
  public:
    // Makes it `count` items long, each a copy of `value`.
    void assign(int count, const T& value = T()) {
        items_.assign(static_cast<std::size_t>(count), value);
    }

    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i) - 1); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i) - 1); }

    int size() const { return static_cast<int>(items_.size()); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBasedVector&) const = default;

  private:
    std::vector<T> items_;
};
