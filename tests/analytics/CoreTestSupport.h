// Shorthand for testing the analytics library without the game around it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/core/AnalyticsCore.h"
#include "analytics/core/AnalyticsJson.h"
#include "analytics/core/AnalyticsRandom.h"

namespace Lumbrix::Analytics::Testing {

using Texts = std::vector<std::string>;

/// `clock` is "HH:MM:SS" on one fixed day.
inline UtcTime At(const std::string& clock) {
    // At("10:30:00") parses "2026-03-01T10:30:00.000Z".
    return ParseTimestamp("2026-03-01T" + clock + ".000Z").value();
}

// Gives the same fraction and the same byte on every draw, so results that depend on chance can be
// predicted. Both fields stay open to change between draws.
struct FixedRandom : IAnalyticsRandom {
    FixedRandom(double fraction, std::uint8_t byte) : fraction(fraction), byte(byte) {}
    double NextDouble() override { return fraction; }
    void NextBytes(std::span<std::uint8_t> buffer) override { std::ranges::fill(buffer, byte); }

    double fraction;
    std::uint8_t byte;
};

// Goes through the saved JSON and back, so a test sees the events as they survive saving.
inline EventList Queued(const AnalyticsCore& core) {
    return AnalyticsJson::ReadQueueFile(core.SaveToJson()).Events;
}

/// Each event as "name HH:MM:SS {properties}".
inline Texts Outline(const EventList& events) {
    Texts lines;
    for (const AnalyticsEvent& e : events) {
        const std::string json = AnalyticsJson::Batch({e});
        // The batch holds one event, and its properties must be the last member: the cut runs from
        // their brace to just before the "}]}" that closes event, list and batch. Characters 11 to
        // 18 of the timestamp are the clock.
        const std::size_t start = json.find('{', json.find("\"properties\":"));
        lines.push_back(e.EventName + " " + FormatTimestamp(e.TimestampUtc).substr(11, 8) + " " +
                        json.substr(start, json.size() - start - std::string_view("}]}").size()));
    }
    return lines;
}

}  // namespace Lumbrix::Analytics::Testing
