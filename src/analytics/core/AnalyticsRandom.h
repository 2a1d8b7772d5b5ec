// The randomness behind identifiers and retry jitter. Nothing secret may come from it.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace Lumbrix::Analytics {

class IAnalyticsRandom {
public:
    virtual ~IAnalyticsRandom() = default;

    /// In [0, 1).
    virtual double NextDouble() = 0;
    virtual void NextBytes(std::span<std::uint8_t> buffer) = 0;
};

class AnalyticsRandom final : public IAnalyticsRandom {
public:
    /// Seeded by the operating system, so that two runs do not share identifiers.
    AnalyticsRandom();
    explicit AnalyticsRandom(const std::mt19937_64& generator) : generator(generator) {}

    double NextDouble() override;
    void NextBytes(std::span<std::uint8_t> buffer) override;

private:
    std::mt19937_64 generator;
};

}  // namespace Lumbrix::Analytics
