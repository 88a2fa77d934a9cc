/*
 * Tests the splash window frmSplash and ShowSplash, using a FakeClock whose now() and reads() let
 * the tests follow Load's timed progress display second by second. SplashTest gives each test a
 * temporary application folder and a message box recorder, which most tests expect to stay empty.
 * The cases cover the bar's nine positions and eight waits, the fixed frame and designed labels,
 * and the picture loaded from the folder or kept from the design when the file is missing. They
 * also cover a store that cannot be created, replacement of the record store, the screen pointer,
 * and ShowSplash showing and then removing the window.
 */
#include "platform/Pointer.h"
#include "store/StoreLibrary.h"
#include "shell/frmSplash.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Tests that build a FakeClock with no arguments measure elapsed time from kStart, which is only
// meaningful if it equals that clock's default start.
const QDateTime kStart(QDate(2026, 3, 2), QTime(9, 30, 0, 400));

class SplashTest : public ::testing::Test {
protected:
    TempAppFolder app;
    MsgRecorder msgs;
};

// The start time's offset into its second: started just before a second change the first
// wait ends almost at once, just after one it lasts almost a second.
class SplashTimingTest : public SplashTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplashTimingTest, NinePositionsWithEightWaitsForTheNextSecond) {
    // The parameter is the start's milliseconds into its second, so the first wait for the next
    // second change lasts about 1000, 600 or 10 ms.
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 30, 0, GetParam()));
    FakeClock clock(start, 10);
    frmSplash splash;
    QList<int> positions;
    QList<qint64> seconds;  // whole seconds since the start's second, at each position
    int readsAtLast = 0;
    // Recording inside valueChanged captures the clock at the moment each position is shown.
    // readsAtLast keeps the clock's read count at the last position.
    QObject::connect(splash.proBar, &QProgressBar::valueChanged, [&](int value) {
        positions << value;
        seconds << clock.now().toSecsSinceEpoch() - start.toSecsSinceEpoch();
        readsAtLast = clock.reads();
    });

    splash.Load();

    // Positions step by 2 from 0 to 16, which gives nine values with a wait between each pair:
    // eight waits in all.
    EXPECT_EQ(positions, (QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(seconds, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8}));  // one second change per wait
    EXPECT_EQ(splash.proBar->minimum(), 0);
    EXPECT_EQ(splash.proBar->maximum(), 16);
    EXPECT_EQ(splash.proBar->value(), 16);
    // Equal counts mean Load read the clock no more after setting position 16.
    EXPECT_EQ(clock.reads(), readsAtLast) << "no wait after the last position";
    // The clock's last reading came 10 ms before its current time.
    const qint64 shownMs = start.msecsTo(clock.now().addMSecs(-10));
    // Eight waits, each ending at a second change, span more than 7 s and at most 8 s from any
    // start in the second. For example, a start at 990 ms waits about 10 ms first, then seven full
    // seconds.
    EXPECT_GT(shownMs, 7000);
    EXPECT_LE(shownMs, 8000);
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashTimingTest, ::testing::Values(0, 400, 990),
                         [](const auto& info) { return "StartedAt" + std::to_string(info.param) + "ms"; });

TEST_F(SplashTest, LoadShowsTheDesignedLabelsAndTheCaption) {
    FakeClock clock;
    frmSplash splash;
    splash.Load();

    EXPECT_EQ(splash.windowTitle(), "Tenvora  -  2.1.0    Initializing database, please wait...");
    EXPECT_EQ(splash.lblProductName->text(), "Tenvora");
    EXPECT_EQ(splash.lblCompanyProduct->text(), "Velmora");
    EXPECT_EQ(splash.lblVersion->text(), "Version");
    EXPECT_TRUE(splash.lblVersion->alignment() & Qt::AlignRight);
    EXPECT_EQ(splash.lblInit->text(), "Initializing...");
    EXPECT_FALSE(splash.lblCompany->text().isEmpty());
    EXPECT_FALSE(splash.lblCopyright->text().isEmpty());
    // The product name must be drawn in a larger font than the company line.
    EXPECT_GT(splash.lblProductName->font().pointSize(), splash.lblCompanyProduct->font().pointSize());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.isModal());
    EXPECT_TRUE(splash.proBar->isVisible());
    EXPECT_TRUE(msgs.empty());
}

TEST_F(SplashTest, FixedWhiteFrameWithoutControlBoxOutOfTheTaskBar) {
    frmSplash splash;
    const Qt::WindowFlags flags = splash.windowFlags();
    // Masking with WindowType_Mask makes the compare fail for any window type other than Tool.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
    // The bar belongs to the frame's design but shows only once the window loads.
    EXPECT_FALSE(splash.proBar->isVisibleTo(&splash));
}

TEST_F(SplashTest, PictureComesFromTheApplicationFolder) {
    FakeClock clock;
    frmSplash splash;
    // The designed pixmap's size is taken before Load so the test can show that Load replaced it.
    const QSize designed = splash.imgBox->pixmap().size();
    splash.Load();
    EXPECT_EQ(splash.imgBox->pixmap().size(), QPixmap(app.file("images/tenvora.png")).size());
    EXPECT_NE(splash.imgBox->pixmap().size(), designed);
    EXPECT_TRUE(splash.imgBox->hasScaledContents());
}

TEST_F(SplashTest, MissingPictureKeepsTheDesignedOneAndTheDisplayRuns) {
    // With the picture file gone, Load must keep the designed pixmap and still run the whole
    // display.
    ASSERT_TRUE(QFile::remove(app.file("images/tenvora.png")));
    FakeClock clock;
    frmSplash splash;
    const QSize designed = splash.imgBox->pixmap().size();
    splash.Load();
    EXPECT_FALSE(splash.imgBox->pixmap().isNull());
    EXPECT_EQ(splash.imgBox->pixmap().size(), designed);
    EXPECT_EQ(splash.proBar->value(), 16);
    EXPECT_GT(kStart.msecsTo(clock.now()), 7000);
    EXPECT_TRUE(msgs.empty());
}

TEST_F(SplashTest, AStoreThatCannotBeCreatedIsPassedOver) {
    // Load must still run to position 16 with no exception and no message box.
    StoreLibrary::Unload();  // creating a store now raises 429
    FakeClock clock;
    frmSplash splash;
    EXPECT_NO_THROW(splash.Load());
    EXPECT_EQ(splash.proBar->value(), 16);
    EXPECT_TRUE(msgs.empty());
}

TEST_F(SplashTest, LoadPutsANewRecordStoreInPlace) {
    // The try block turns a RunError from setting up the store into a test failure carrying its
    // number and text.
    try {
        app.newStore();
    } catch (const RunError& e) {
        FAIL() << "creating the record store raised " << e.number() << ": " << e.description().toStdString();
    }
    // The store in place before Load; a different pointer afterwards shows Load put in a new one.
    const IRecordStore* before = RecordStore.get();
    FakeClock clock;
    frmSplash splash;
    splash.Load();
    ASSERT_NE(RecordStore, nullptr);
    EXPECT_NE(RecordStore.get(), before);
}

TEST_F(SplashTest, PointersEndAtTheDefault) {
    FakeClock clock;
    // Setting the hourglass first means a default pointer after Load shows that Load reset it.
    SetScreenPointer(Pointer::Hourglass);
    frmSplash splash;
    splash.Load();
    EXPECT_EQ(ScreenPointer(), Pointer::Default);
    EXPECT_EQ(splash.cursor().shape(), Qt::ArrowCursor) << "the window's own pointer is back to the default";
}

TEST_F(SplashTest, EscapeAndTheUserCannotCloseItWhileItRuns) {
    FakeClock clock;
    frmSplash splash;
    splash.Load();
    // Escape is sent after Load has returned, and the window must stay visible.
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(SplashTest, ShowSplashShowsTheDisplayAndUnloadsTheWindow) {
    FakeClock clock;
    bool seenDuringDisplay = false;
    // Looked for while the display waits, which lets window events (and this timer) run.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmSplash*>(w) && w->isVisible()) seenDuringDisplay = true;
    });
    ShowSplash();
    EXPECT_TRUE(seenDuringDisplay);
    EXPECT_GT(kStart.msecsTo(clock.now()), 7000);
    // After ShowSplash returns, no frmSplash may remain among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmSplash*>(w), nullptr);
}

}  // namespace
