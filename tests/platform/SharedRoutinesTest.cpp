// The shared routines every window uses: error boxes, trimming, waiting, the registry string.
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/TestMachine.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each case pairs one of three box routines with an error. The print box gives 482 its own text,
// title and Critical icon, while 75 gets the plain layout with spaced dashes.
TEST(ErrorBoxes, ShowTheirExactTextsWithTheApplicationTitle) {
    struct Case {
        void (*show)(const RunError&);
        RunError error;
        QString text;
        QString title;
        int icon;
    };
    const Case cases[] = {
        {ShowErrorBox, RunError(6), "6 - Overflow", "Tenvora", Msg::NoIcon},
        {ShowSaveErrorBox, RunError(13), "Error: 13 - Type mismatch", "Tenvora", Msg::NoIcon},
        {ShowPrintErrorBox, RunError(482), "Make sure your printer is ON and has paper! ", "Printer Error",
         Msg::Critical},
        {ShowPrintErrorBox, RunError(75), "Error: 75  -  Path/File access error", "Tenvora", Msg::NoIcon},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so count() sees only that case's box.
        MsgRecorder boxes;
        c.show(c.error);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_EQ(boxes.last().buttons, Msg::OKOnly);
    }
}

TEST(ReleaseSharedRecordset, ClearsOpenAndClosedResultsAndIsHarmlessTwice) {
    // SharedRecordset is an optional, and releasing must empty it whether it holds an open result,
    // nothing, or a closed default Recordset.
    SharedRecordset = Recordset({"A"}, {{1}});
    ReleaseSharedRecordset();
    EXPECT_FALSE(SharedRecordset.has_value());
    ReleaseSharedRecordset();
    EXPECT_FALSE(SharedRecordset.has_value());
    SharedRecordset = Recordset();  // a result that came back closed
    ReleaseSharedRecordset();
    EXPECT_FALSE(SharedRecordset.has_value());
}

TEST(TrimFormTexts, RemovesOnlyBlanksAndOnlyFromTextBoxes) {
    QWidget window;
    auto* address = new QLineEdit("  12  Elm Street  ", &window);
    // The leading tab must survive, so only spaces count as blanks.
    auto* tabbed = new QLineEdit("\tNote ", &window);
    auto* rich = new QTextEdit(&window);
    rich->setPlainText("  rich text  ");
    // An editable combo box keeps its trailing blanks, because only line and rich text boxes are
    // trimmed.
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    list->setEditText("Apartment  ");
    auto* label = new QLabel("  label  ", &window);
    auto* masked = new QLineEdit(&window);
    // A masked box's text includes the mask's filler, so its text is captured after setText and
    // must come back unchanged.
    masked->setInputMask("999-9999");
    masked->setText("555");
    const QString maskedBefore = masked->text();
    auto* picker = new QDateEdit(QDate(2026, 3, 2), &window);
    picker->setDisplayFormat(" yyyy-MM-dd ");  // a date picker whose text has blanks at its ends

    TrimFormTexts(&window);

    EXPECT_EQ(address->text(), "12  Elm Street");
    EXPECT_EQ(tabbed->text(), "\tNote");
    EXPECT_EQ(rich->toPlainText(), "rich text");
    EXPECT_EQ(list->currentText(), "Apartment  ");
    EXPECT_EQ(label->text(), "  label  ");
    EXPECT_EQ(masked->text(), maskedBefore);
    // The picker's blanks come from its display format, and neither its text nor its date may
    // change.
    EXPECT_EQ(picker->text(), " 2026-03-02 ");
    EXPECT_EQ(picker->date(), QDate(2026, 3, 2));
}

TEST(WaitSeconds, ReturnsAtTheNextChangeOfTheClocksSecond) {
    struct Case {
        int startMs;
        int n;
        qint64 minWaitedMs;
        qint64 maxWaitedMs;
    };
    // Started just before a second boundary it returns almost at once; just after, almost a second.
    const Case cases[] = {{990, 0, 0, 60}, {10, 0, 940, 1040}, {500, 2, 2450, 2560}};
    // Worked case: starting at 9:30:00.500 with n = 2, the first change of second comes 500 ms
    // later and two more follow, about 2500 ms in all, so WaitSeconds returns at the (n+1)th
    // change.
    for (const Case& c : cases) {
        const QDateTime start(QDate(2026, 3, 2), QTime(9, 30, 0, c.startMs));
        FakeClock clock(start, 10);
        WaitSeconds(std::int16_t(c.n));
        const qint64 waited = start.msecsTo(clock.now());
        EXPECT_GE(waited, c.minWaitedMs) << c.startMs;
        EXPECT_LE(waited, c.maxWaitedMs) << c.startMs;
    }
}

// Flags are checked in parameter order and the first nonzero one picks the root, so the third flag
// beats the fifth. A 7 counts as set just like a 1, and all zeros give None.
TEST(RootKeyFromFlags, TheFirstSetFlagChoosesTheRoot) {
    using R = Registry::Root;
    EXPECT_EQ(RootKeyFromFlags(1, 0, 1, 0, 0, 0, 0), R::ClassesRoot);
    EXPECT_EQ(RootKeyFromFlags(0, 0, 1, 0, 1, 0, 0), R::CurrentUser);
    EXPECT_EQ(RootKeyFromFlags(0, 0, 0, 0, 0, 0, 7), R::Users);
    EXPECT_EQ(RootKeyFromFlags(0, 0, 0, 0, 0, 0, 0), R::None);
}

struct RegistryCase {
    const char* name;
    // The stored bytes include their terminating zero byte, as a registry string value would.
    QByteArray data;  // raw value data; empty QByteArray() means no value at all
    bool seed;
    std::int16_t appendBackslash;
    QString expected;
};

// Traces: " C:\Apps " is trimmed to "C:\Apps", and the flag adds one backslash unless one already
// ends the text. Empty text with the flag gives "\". 254 characters plus the terminator fit, while
// 255 overflow and give an empty result.
TEST(GetRegistryString, TrimsAppendsAndFailsToEmpty) {
    const QString key = "Software\\Tenvora\\Test";
    const RegistryCase cases[] = {
        {"missing key", {}, false, 0, ""},
        {"blank around", QByteArray(" C:\\Apps ") + '\0', true, 0, "C:\\Apps"},
        {"blank around, backslash", QByteArray(" C:\\Apps ") + '\0', true, 1, "C:\\Apps\\"},
        {"ends in backslash already", QByteArray("C:\\Apps\\") + '\0', true, 1, "C:\\Apps\\"},
        {"empty text, backslash", QByteArray(1, '\0'), true, 1, "\\"},
        {"no data at all", QByteArray(), true, 0, ""},
        {"254 bytes fit", QByteArray(254, 'a') + '\0', true, 0, QString(254, 'a')},
        {"255 bytes do not", QByteArray(255, 'a') + '\0', true, 0, ""},
    };
    for (const RegistryCase& c : cases) {
        // Clear empties the store, so each case sees only its own seed.
        Registry::Clear();
        if (c.seed) Registry::SetValue(Registry::Root::CurrentUser, key, "Path", c.data);
        // Only the third root flag is set, which selects CurrentUser, the root the value was
        // seeded under.
        EXPECT_EQ(GetRegistryString(key, "Path", 0, 0, 1, 0, 0, 0, 0, c.appendBackslash), c.expected) << c.name;
    }
    // No root flag set: the read fails.
    Registry::SetValue(Registry::Root::CurrentUser, key, "Path", QByteArray("x") + '\0');
    EXPECT_EQ(GetRegistryString(key, "Path", 0, 0, 0, 0, 0, 0, 0, 0), "");
    // Defaults are restored so later tests do not see this test's values.
    Registry::RestoreDefaults();
}

TEST(GetRegistryString, TheBrowserCommandAnswersWithTheDesktopOpener) {
    for (const QString& opener : {QStringLiteral("/usr/bin/xdg-open"), QString()}) {
        Launcher::setDesktopOpener(opener);
        Registry::RestoreDefaults();
        // The first and third flags are set, so ClassesRoot wins. With no opener set, the command
        // comes back empty.
        EXPECT_EQ(GetRegistryString("htmlfile\\shell\\open\\command", "", 1, 0, 1, 0, 0, 0, 0, 0), opener);
    }
    TestMachine::UseTheDesktopOpener();
    Registry::RestoreDefaults();
}

TEST(OpenHelpTopic, PassesThePageWholeAsOneArgument) {
    TempAppFolder folder(false);
    LaunchRecorder launches;
    // A page name with a space must reach the launcher as a single argument under the help folder,
    // and no argument opens the main help page.
    OpenHelpTopic("updating records.htm");
    OpenHelpTopic();
    ASSERT_EQ(launches.launches().size(), 2);
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{folder.file("help/updating records.htm")});
    EXPECT_EQ(launches.launches()[1].arguments, QStringList{folder.file("help/Tenvora Help.htm")});
}

}  // namespace
