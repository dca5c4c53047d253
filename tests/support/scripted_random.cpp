/*
 * Hands out pushed numbers through a state shared with its sources, so numbers pushed after
 * Source() still reach them.
 */
#include "scripted_random.h"

ScriptedRandom::ScriptedRandom(double fallback) : state_(std::make_shared<State>()) {
    state_->fallback = fallback;
}

void ScriptedRandom::Push(double r) {
    state_->numbers.push_back(r);
}

void ScriptedRandom::PushDraw(int k, int n) {
    // The middle of the k-th of n equal parts of 0..1: k = 3 and n = 4 give 0.625.
    Push((k - 0.5) / n);
}

RandomSource ScriptedRandom::Source() const {
    return [state = state_] {
        ++state->drawn;
        if (state->numbers.empty()) {
            return state->fallback;
        }
        const double r = state->numbers.front();
        state->numbers.pop_front();
        return r;
    };
}

int ScriptedRandom::DrawCount() const {
    return state_->drawn;
}

bool ScriptedRandom::Exhausted() const {
    return state_->numbers.empty();
}
