#include "platform/ending.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace kestrow {
namespace {

// The end is the process's one alarm, so the seconds that it has left tell when the program would
// be ended. Each run gets a process of its own, which takes the handlers and the alarm with it.
TEST(Ending, OnlyTheFirstRequestSetsTheTimeToEnd) {
    const auto askRepeatedly = [] {
        takeRequestsToEnd();
        const bool askedBefore = endRequested();
        std::raise(SIGTERM);
        // A longer alarm stands for the time that passes before the next signals: they must leave
        // it as it is.
        const unsigned armed = alarm(100);
        std::raise(SIGINT);
        std::raise(SIGTERM);
        const unsigned left = alarm(0);
        std::fprintf(stderr, "asked %d then %d, %u s, then %u s left", askedBefore, endRequested(),
                     armed, left);
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(askRepeatedly(), testing::ExitedWithCode(EXIT_SUCCESS),
                "asked 0 then 1, 5 s, then 100 s left");
}

}  // namespace
}  // namespace kestrow
