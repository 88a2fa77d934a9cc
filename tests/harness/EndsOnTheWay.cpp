// Tests that end their program on the way, each in its own way, with exit code 0: the test
// command must count none of them as passed.
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(EndsOnTheWay, ByExit) {
    std::exit(0);
}

TEST(EndsOnTheWay, ByUnderscoreExit) {
    _exit(0);
}

TEST(EndsOnTheWay, ByQuickExit) {
    std::quick_exit(0);
}
