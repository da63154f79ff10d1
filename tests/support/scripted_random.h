// Pins the order of random draws: each dx_get_rand(n) must ask for the next scripted n and gets its value.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

class ScriptedRandom {
public:
    /// Pairs of { n, value }: the k-th draw must be dx_get_rand(n) and answers value.
    ScriptedRandom(std::initializer_list<std::pair<int, int>> script) : ScriptedRandom(std::vector(script)) {}
    /// The same from a script built in a loop (hundreds of particle draws).
    explicit ScriptedRandom(std::vector<std::pair<int, int>> script) : script(std::move(script))
    {
        platform::SetRandomHook([this](int n) { return Next(n); });
    }
    ~ScriptedRandom() { platform::SetRandomHook(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    bool Exhausted() const { return position == script.size(); }
    /// The n of every draw made so far, in order (also the unscripted ones).
    const std::vector<int>& Requests() const { return requests; }

private:
    int Next(int n)
    {
        requests.push_back(n);
        if (position >= script.size()) {
            ADD_FAILURE() << "unscripted draw dx_get_rand(" << n << ") after " << script.size() << " draws";
            return 0;
        }
        const auto [expectedN, value] = script[position++];
        EXPECT_EQ(n, expectedN) << "draw " << position << " asked for another range";
        return value;
    }

    std::vector<std::pair<int, int>> script;
    std::vector<int> requests;
    size_t position = 0;
};
