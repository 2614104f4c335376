// The timed wait: a busy loop on the clock from a start rounded to the whole second, across midnight too.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "TestWorld.h"

namespace kestrin {
namespace {

using testing::World;

constexpr double kTick = 1.0 / 64;  // exact in single precision up to midnight
constexpr double kSecondsPerDay = 86400;

// The first reading is the start; later readings run on from it in ticks, wrapping at midnight.
struct TickingClock {
    explicit TickingClock(float start) : start(start), next(std::ceil(start / kTick) * kTick) {}

    float operator()() {
        if (++readings > 10'000'000) throw std::runtime_error("the wait never ended");
        if (readings == 1) return last = start;
        last = static_cast<float>(next);
        next += kTick;
        if (next >= kSecondsPerDay) next -= kSecondsPerDay;
        return last;
    }

    float start;
    double next;
    float last = 0;
    long readings = 0;
};

struct WaitCase {
    float startReading;
    float seconds;
    float endReading;  // the reading that ends the wait
    double duration;
};
std::ostream& operator<<(std::ostream& out, const WaitCase& c) {
    return out << "start " << c.startReading << ", " << c.seconds << " s";
}

class WaitSeconds : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitSeconds, EndsAtTheRoundedStartPlusTheSeconds) {
    const WaitCase& c = GetParam();
    World world;
    TickingClock clock(c.startReading);
    world.platform.clock = [&clock] { return clock(); };
    world.platform.pendingInput.push_back(KeyPress(0x41));

    ASSERT_NO_THROW(world.engine.WaitSeconds(c.seconds));

    EXPECT_EQ(clock.last, c.endReading);
    double duration = static_cast<double>(clock.last) - clock.start;
    if (duration < 0) duration += kSecondsPerDay;
    EXPECT_NEAR(duration, c.duration, 0.01);
    EXPECT_EQ(world.platform.redrawCount, 0);
    EXPECT_EQ(world.form.EventDeliveries(), 0);
    EXPECT_EQ(world.events.keys, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, WaitSeconds,
    ::testing::Values(WaitCase{100.5f, 1.5f, 101.5f, 1.0}, WaitCase{101.5f, 1.5f, 103.5f, 2.0},
                      WaitCase{100.4f, 1.0f, 101.0f, 0.6}, WaitCase{100.6f, 1.0f, 102.0f, 1.4},
                      WaitCase{100.6f, 0.0f, 101.0f, 0.4},
                      WaitCase{100.4f, 0.0f, 100.40625f, 0.0},  // returns at the first reading
                      WaitCase{86399.7f, 1.0f, 1.0f, 1.3},      // start value 86400
                      WaitCase{86399.5f, 1.0f, 1.0f, 1.5},      // 86399.5 rounds to the even 86400
                      WaitCase{86399.2f, 1.0f, 0.0f, 0.8}));    // ends on the first reading after midnight

TEST(WaitSecondsAcrossMidnight, CountsTheReadingsAfterMidnightFromTheStart) {
    World world;
    const float readings[] = {86399.7f, 86399.9f, 0.2f, 0.9f, 1.0f, 5.0f};
    int next = 0;
    world.platform.clock = [&] { return readings[next++]; };

    world.engine.WaitSeconds(1.0f);

    EXPECT_EQ(next, 5) << "0.2 after midnight is 0.2 seconds in; 1.0 ends the wait";
}

}  // namespace
}  // namespace kestrin
