/*
 * Turns the measured length of a frame into the deltas and time stamps of `FrameClock`, and reads
 * the host's clock for `RunClock` and `get_timestamp`. Deltas are capped, while the stamps take
 * the full length: a stall of 3 seconds gives a delta of 1 second but moves `currentTimeStamp` by
 * 3.
 */
#include "foundation/frame_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/host.h"

namespace kestrow {

namespace {

constexpr double perMillisecond = 1e3;
constexpr double perSecond = 1e6;
constexpr double instantMenuFactor = 9999;

}  // namespace

void FrameClock::startAt(double timestamp) {
    currentTimeStamp = currentLocalTimeStamp = timestamp;
    currentTimeStampMS = timestamp * 1000;
}

void FrameClock::advance(std::int64_t frameMicroseconds, double deviceSecond, bool menuAnimations) {
    const auto elapsed = static_cast<double>(frameMicroseconds);

    deltaTimeGameUS = std::min(elapsed, perSecond);
    deltaTimeGame = deltaTimeGameUS / perMillisecond;
    deltaTimeGameS = deltaTimeGameUS / perSecond;
    // With animations off, a frame of 16 ms counts as about 160 seconds.
    deltaTimeInMenuUS = deltaTimeGameUS * (menuAnimations ? 1 : instantMenuFactor);
    deltaTimeInMenu = deltaTimeInMenuUS / perMillisecond;
    deltaTimeInMenuS = deltaTimeInMenuUS / perSecond;

    const double wholeSecond = std::floor(currentLocalTimeStamp);
    double fraction = currentLocalTimeStamp - wholeSecond + elapsed / perSecond;
    // When the device's second has changed, only the part beyond a full second is kept: 100.9 plus
    // 0.2 with the device at 101 gives 101.1.
    if (deviceSecond != wholeSecond) fraction = fraction > 1 ? std::fmod(fraction, 1) : 0;
    currentLocalTimeStamp = deviceSecond + fraction;

    frameRunTime += RunSeconds(elapsed / perSecond);
    currentTimeStamp += elapsed / perSecond;
    currentTimeStampMS += elapsed / perMillisecond;
}

RunTime RunClock::now() {
    return RunTime(RunSeconds(static_cast<double>(host.clock->microseconds()) / perSecond));
}

double get_timestamp() {
    return static_cast<double>(host.clock->utcSeconds());
}

}  // namespace kestrow
