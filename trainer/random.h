// Random numbers that are the same with every compiler and library, so that training gives the same files.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

class TRandom {
public:
    explicit TRandom(uint64_t seed) : state_(seed) { state_ = Bits(); }

    /// SplitMix64.
    uint64_t Bits() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// 0 to count - 1.
    int32_t Below(size_t count) { return static_cast<int32_t>((Bits() >> 32) * count >> 32); }

    double Between(double low, double high) { return low + (high - low) * (Bits() >> 11) * 0x1p-53; }
    /// Between the two, and more often near their middle.
    double Around(double low, double high) {
        const double first = Between(low, high);
        return (first + Between(low, high)) / 2;
    }
    bool Chance(double probability) { return Between(0, 1) < probability; }

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (size_t i = std::size(items); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }

private:
    uint64_t state_;
};
