// The test main: the machine every test sees (TestMachine), and every window drawn off screen,
// chosen before the application object exists.
#include "support/TestMachine.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    TestMachine::Choose();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
