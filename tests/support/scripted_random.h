#pragma once

// A random source whose numbers a test chooses: the numbers pushed are returned first, in order,
// and once they are used up every draw returns the fallback number.

#include <deque>
#include <memory>

#include "game/random_source.h"

class ScriptedRandom {
  public:
    explicit ScriptedRandom(double fallback = 0.0);

    void Push(double r);
    // The number for which DrawFrom(random, n) gives k (1..n).
    void PushDraw(int k, int n);
    // A source sharing this object's numbers; it may outlive this object.
    RandomSource Source() const;
    // How many numbers have been drawn so far.
    int DrawCount() const;
    bool Exhausted() const;

  private:
    struct State {
        std::deque<double> numbers;
        double fallback = 0.0;
        int drawn = 0;
    };
    std::shared_ptr<State> state_;
};
