// The frame of a data window: caption, header, icon, look, status bar, Help, and a window
// that exists once in the main window.

#include "KitTestWindow.h"

#include "kit/Look.h"
#include "kit/StatusPanels.h"
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

// The same full scan as in the focus tests: it returns true at the first pixel whose RGB equals
// the colour.
bool hasPixelOf(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
    return false;
}

}  // namespace

// The caption is the product title, two spaces, the version, three spaces, then the window's own
// title.
TEST(FormCaption, IsTitleVersionAndWindowTitle) {
    EXPECT_EQ(FormCaption("Add Building"), "Tenvora  2.1.0   Add Building");
    EXPECT_EQ(FormCaption("Company Information"), "Tenvora  2.1.0   Company Information");
}

// Twips are divided by 15 (4425 / 15 = 295), and points are scaled by 4/3, so 40 points gives 53
// from 53.33.
TEST(Twips, FifteenToAPixelAndPointsFourToThree) {
    EXPECT_EQ(Twips(360), 24);
    EXPECT_EQ(Twips(4425), 295);
    EXPECT_EQ(Twips(1440), 96);
    EXPECT_EQ(Points(72), 96);
    EXPECT_EQ(Points(40), 53);
}

// Checks the frame that the base window builds from the title alone: caption, a bold centred boxed
// header, a white background, a bold font and the icon read from the file SetUp wrote.
TEST_F(KitTest, WindowShowsCaptionHeaderIconOnWhite) {
    open();
    EXPECT_EQ(w->windowTitle(), "Tenvora  2.1.0   Kit Test");
    QLabel* header = w->findChild<QLabel*>("lblHeader");
    ASSERT_EQ(header, w->lblHeader());
    EXPECT_EQ(header->text(), "Velmora Rentals");
    EXPECT_EQ(header->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(header->font().bold());
    EXPECT_EQ(header->frameShape(), QFrame::Box);
    EXPECT_EQ(header->palette().color(QPalette::WindowText), Look::LabelBlue);
    EXPECT_EQ(w->palette().color(QPalette::Window), Look::White);
    EXPECT_TRUE(w->font().bold());
    EXPECT_FALSE(w->windowIcon().isNull());
    // Pixel (8, 8) of a 16-pixel rendering must be the green SetUp painted into velmora.ico, which
    // shows that the icon came from that file.
    EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 128, 0));
    EXPECT_EQ(w->objectName(), "KitTestWindow");
    // Opens with the focus where the window says.
    EXPECT_EQ(QApplication::focusWidget(), w->txtBox(0));
}

TEST_F(KitTest, MissingPicturesLeaveWindowAndHelpButtonWithoutThem) {
    // Both picture files are removed before open(), so the icon and the Help picture have nothing
    // to load. The Help button still shows its text caption.
    QFile::remove(folder->file("images/velmora.ico"));
    QFile::remove(folder->file("images/help.ico"));
    open();
    EXPECT_TRUE(w->windowIcon().isNull());
    EXPECT_TRUE(w->cmdHelp()->icon().isNull());
    EXPECT_EQ(w->cmdHelp()->text(), "&Help");
}

TEST_F(KitTest, ButtonRowHasNamesCaptionsAndHelpPicture) {
    open();
    const QList<std::pair<QString, QString>> expected{{"cmdSave", "&Save"},     {"cmdDelete", "&Delete"},
                                                       {"cmdHelp", "&Help"},     {"cmdClear", "&Clear"},
                                                       {"cmdExit", "e&Xit"}};
    // Starts at -1 so that a first button at x 0 still counts as moving right.
    int lastLeft = -1;
    for (const auto& [name, caption] : expected) {
        auto* button = w->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->text(), caption);
        EXPECT_GT(button->x(), lastLeft) << "left to right: " << name.toStdString();
        lastLeft = button->x();
    }
    // 1275 by 555 twips, which is 85 by 37 pixels.
    EXPECT_EQ(w->cmdSave()->size(), QSize(Twips(1275), Twips(555)));
    EXPECT_EQ(w->cmdHelp()->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(200, 0, 0));
    // A button left out of the window's button list comes back as nullptr.
    EXPECT_EQ(w->cmdReload(), nullptr);
}

TEST_F(KitTest, AccessKeyPressesItsButton) {
    open();
    w->txtBox(0)->setText("Shed");
    QTest::keyClick(w->txtBox(0), Qt::Key_X, Qt::AltModifier);  // e&Xit, pressed as a click shows it
    // Exit closes the window, so waiting for it to hide shows that the access key acted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 1000));
}

TEST_F(KitTest, StatusBarShowsHelpTextDateAndTimeAndKeepsThemCurrent) {
    // The clock is fixed before open() so that the first date and time the panels show are known.
    auto clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)), 0);
    open();
    StatusPanels* bar = w->findChild<StatusPanels*>("StatusBar1");
    ASSERT_EQ(bar, w->statusPanels());
    EXPECT_EQ(bar->helpPanel()->text(), "Press F-1 For Help");
    EXPECT_EQ(bar->datePanel()->text(), "3/2/2026");
    // simplified() and replacing U+202F absorb the narrow no-break space that some locales put
    // before AM or PM.
    EXPECT_EQ(bar->timePanel()->text().simplified().replace(QChar(0x202F), ' '), "9:30 AM");
    const QList<std::pair<QLabel*, int>> widths{
        {bar->helpPanel(), 2000}, {bar->datePanel(), 1440}, {bar->timePanel(), 1440}};
    for (const auto& [panel, twips] : widths) {
        EXPECT_GE(panel->width(), Twips(twips)) << panel->objectName().toStdString();
        // Each panel must be at least its twip width, at most 40 pixels wider, and wide enough for
        // its text.
        EXPECT_LE(panel->width(), Twips(twips) + 40) << panel->objectName().toStdString();
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << "readable: " << panel->text().toStdString();
    }
    EXPECT_GE(bar->y() + bar->height(), w->height() - 1) << "along the bottom edge";

    // Swapping the clock moves to a new date and hour. The panels must pick up the change on their
    // own within 2.5 seconds.
    clock.reset();
    clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 0)), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->datePanel()->text() == "12/31/2026"; }, 2500));
    EXPECT_EQ(bar->timePanel()->text().simplified().replace(QChar(0x202F), ' '), "2:05 PM");
}

TEST_F(KitTest, HelpButtonOpensTheWindowsTopicAndF1TheStartPage) {
    // Collects the launches made while it exists, so each Help request shows up as one entry.
    LaunchRecorder launches;
    open();
    QTest::mouseClick(w->cmdHelp(), Qt::LeftButton);
    ASSERT_EQ(launches.launches().size(), 1);
    // The Help button opens the topic given to setHelpTopic, under the application folder. F1 in a
    // field opens the start page instead.
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{Files::AppPath("help/kit.htm")});

    QTest::keyClick(w->txtBox(1), Qt::Key_F1);
    ASSERT_EQ(launches.launches().size(), 2);
    EXPECT_EQ(launches.launches()[1].arguments, QStringList{HelpStartPage()});
    EXPECT_TRUE(boxes->empty());
}

// ShowChildOnce finds an existing child in the area by objectName and calls the factory only when
// there is none.
TEST_F(KitTest, MainWindowShowsEachWindowOnceAndAFreshOneAfterClosing) {
    QMdiArea area;
    area.resize(1400, 900);
    area.show();
    const auto show = [&area] {
        return static_cast<KitTestWindow*>(ShowChildOnce(&area, "KitTestWindow", [] { return new KitTestWindow; }));
    };
    auto* first = show();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "KitTestWindow");
    first->txtBox(0)->setText("typed");
    QMdiSubWindow* sub = area.subWindowList().value(0);
    ASSERT_NE(sub, nullptr);
    // The sub-window has no maximise button.
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(sub->windowTitle(), "Tenvora  2.1.0   Kit Test");

    EXPECT_EQ(show(), first);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(first->txtBox(0)->text(), "typed") << "brought forward as it was";
    EXPECT_EQ(area.activeSubWindow(), sub);

    // A QPointer goes null when the window is deleted, which shows that Exit deleted it and did
    // not just hide it.
    QPointer<KitTestWindow> gone(first);
    QTest::mouseClick(first->cmdExit(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 1000)) << "Exit unloads the window";
    EXPECT_TRUE(area.subWindowList().isEmpty());

    auto* again = show();
    // A new window after closing: the typed text is gone.
    EXPECT_EQ(again->txtBox(0)->text(), "");
    // A fixed size: the child window cannot be made larger than its window.
    QMdiSubWindow* sub2 = area.subWindowList().value(0);
    const QSize before = sub2->size();
    // A request for a larger size must be refused, so the sub-window keeps its first size.
    sub2->resize(before + QSize(200, 200));
    EXPECT_EQ(sub2->size(), before);
}

// The look, checked once: labels and fields where they belong, readable, dark blue on white.
TEST_F(KitTest, LookLabelsReadableAndAlignedInTheirColumns) {
    open();
    const QImage shot = w->grab().toImage();
    const QString png = QCoreApplication::applicationDirPath() + "/kit_window.png";
    shot.save(png);  // for a look by eye; the checks below do not depend on it

    for (QLabel* label : w->labels()) {
        const std::string name = label->text().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << "clipped: " << name;
        // The label's rectangle in window coordinates, shrunk by 2 pixels on each side so the box
        // frame's own pixels are left out.
        const QRect inWindow(label->mapTo(w.get(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(hasPixelOf(shot.copy(inWindow.adjusted(2, 2, -2, -2)), Look::LabelBlue)) << name;
        QWidget* field = nullptr;
        // Searches every child for the one whose labelOf is this label; if there are several, the
        // last match is kept.
        for (QWidget* f : w->findChildren<QWidget*>())
            if (w->labelOf(f) == label) field = f;
        ASSERT_NE(field, nullptr) << name;
        const QPoint labelAt = label->mapTo(w.get(), QPoint(0, 0));
        const QPoint fieldAt = field->mapTo(w.get(), QPoint(0, 0));
        EXPECT_EQ(labelAt.y(), fieldAt.y()) << "same row: " << name;
        EXPECT_LT(labelAt.x() + label->width(), fieldAt.x()) << "label left of field: " << name;
    }
    // Rows of one column stand one under another, 360 twips apart, left edges aligned.
    const QPoint t0 = w->txtBox(0)->mapTo(w.get(), QPoint(0, 0));
    const QPoint t3 = w->txtBox(3)->mapTo(w.get(), QPoint(0, 0));
    EXPECT_EQ(t3.x(), t0.x());
    // Three rows of 24 pixels lie between txtBox(0) and txtBox(3), which makes 72 pixels.
    EXPECT_EQ(t3.y() - t0.y(), 3 * Twips(360));
    // The second column stands right of the first.
    EXPECT_GT(w->cboBox(0)->mapTo(w.get(), QPoint(0, 0)).x(), t0.x() + w->txtBox(0)->width());
    EXPECT_EQ(w->cboBox(0)->mapTo(w.get(), QPoint(0, 0)).y(), t0.y());
}
