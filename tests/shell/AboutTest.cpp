/*
 * Tests the about dialog: its captions and the top-to-bottom order of its labels, its fixed modal
 * window, and the formatted about text. They also cover a missing text file, which still shows the
 * window, and a missing icon file, which stops Load with a run error. The dialog must close by OK
 * or by its close button, and the link must start the browser read from the registry with the web
 * address as one argument. Each test begins with an empty registry and the address written to
 * settings.ini. Starts and boxes are recorded, and TearDown puts back the desktop opener and the
 * registry defaults.
 */
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "platform/RunError.h"
#include "shell/frmAboutTenvora.h"
#include "support/Fixtures.h"
#include "support/NamedCase.h"
#include "support/TestMachine.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// This is the key under which the browser command line is seeded.
const QString kBrowserKey = QStringLiteral("htmlfile\\shell\\open\\command");
// An address with the signs a shell would act on: it must reach the browser as it stands.
const QString kAddress = QStringLiteral("https://www.velmora.example/tenvora?from=about&v=2.1");

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry starts empty, so only the browser value a test seeds can be read.
        Registry::Clear();
        QSettings settings(app.file("settings.ini"), QSettings::IniFormat);
        // This is the address the link is expected to pass.
        settings.setValue("Publisher/WebAddress", kAddress);
    }
    void TearDown() override {
        // The desktop opener is put back after TheBuiltInBrowserValueIsTheDesktopOpener changes
        // it.
        TestMachine::UseTheDesktopOpener();
        Registry::RestoreDefaults();
    }

    static void seedBrowser(Registry::Root root, const QByteArray& commandLine) {
        // The value is stored with a trailing zero byte, so the "EmptyValue" case holds only that
        // byte.
        Registry::SetValue(root, kBrowserKey, QString(), commandLine + '\0');
    }

    TempAppFolder app;
    MsgRecorder msgs;
    LaunchRecorder launches;
};

TEST_F(AboutTest, CaptionVersionAndLabelsTopToBottom) {
    frmAboutTenvora about;
    about.Load();
    about.show();

    EXPECT_EQ(about.windowTitle(), "Tenvora");
    EXPECT_EQ(about.lblVersion->text(), "Version 2.1.0");
    EXPECT_EQ(about.lblProductName->text(), "Tenvora");
    EXPECT_EQ(about.lblCompany->text(), "Velmora");
    EXPECT_EQ(about.lblVisit->text(), "Click here to visit our web site at");
    EXPECT_EQ(about.cmdVelmora->text(), "Velmora");
    EXPECT_EQ(about.cmdOK->text(), "&OK");
    EXPECT_FALSE(about.lblAddress1->text().isEmpty());
    EXPECT_FALSE(about.lblAddress2->text().isEmpty());
    EXPECT_FALSE(about.lblInfo->text().isEmpty());
    EXPECT_FALSE(about.windowIcon().isNull());

    const QList<QWidget*> order = {about.lblProductName, about.lblVersion, about.rtbox,   about.lblCompany,
                                   about.lblAddress1,    about.lblAddress2, about.lblVisit, about.cmdVelmora,
                                   about.lblInfo,        about.cmdOK};
    // Each widget's top must lie strictly below the one before it in the list.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->geometry().top(), order[i]->geometry().top()) << order[i]->objectName().toStdString();
    for (QLabel* label : about.findChildren<QLabel*>())
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << label->objectName().toStdString();
    EXPECT_GT(about.lblProductName->font().pointSize(), about.lblVersion->font().pointSize());
}

TEST_F(AboutTest, FixedWhiteModalDialogWithoutMinimizeAndMaximize) {
    QWidget owner;
    frmAboutTenvora about(&owner);
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(about.isModal());
    // Masking the flags with the window type compares only the window kind, not the hints.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(AboutTest, TheAboutTextIsShownFormatted) {
    frmAboutTenvora about;
    about.Load();
    EXPECT_TRUE(about.rtbox->isReadOnly());
    const QTextDocument* doc = about.rtbox->document();
    EXPECT_TRUE(doc->toPlainText().contains("Tenvora keeps the records of a rental business"));
    EXPECT_TRUE(doc->toPlainText().contains("Velmora"));
    EXPECT_EQ(doc->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    bool boldBuildings = false;
    bool plainRest = false;
    // The loop walks every fragment of every block, so "buildings" must be a fragment of its own
    // with bold weight.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text() == "buildings" && f.charFormat().fontWeight() == QFont::Bold) boldBuildings = true;
            if (f.text().contains("you manage") && f.charFormat().fontWeight() != QFont::Bold) plainRest = true;
        }
    }
    EXPECT_TRUE(boldBuildings);
    EXPECT_TRUE(plainRest);
}

TEST_F(AboutTest, MissingAboutFileShowsTheWindowWithoutText) {
    ASSERT_TRUE(QFile::remove(app.file("text/About.rtf")));
    bool shown = false;
    // A zero timer fires once ShowModal's event loop runs and then clicks OK; without it,
    // ShowModal would never return.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAboutTenvora*>(QApplication::activeModalWidget());
        if (!about) return;
        // An empty document with the version filled in shows that Load went on past the missing
        // text file.
        shown = about->isVisible() && about->rtbox->document()->isEmpty() &&
                about->lblVersion->text() == "Version 2.1.0";
        about->cmdOK->click();
    });
    EXPECT_TRUE(frmAboutTenvora::ShowModal(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(msgs.empty());
}

TEST_F(AboutTest, MissingIconFileStopsTheLoadAndNothingIsShown) {
    ASSERT_TRUE(QFile::remove(app.file("images/velmora.ico")));
    {
        frmAboutTenvora about;
        try {
            about.Load();
            ADD_FAILURE() << "the Load went on without its icon";
        } catch (const RunError& e) {
            // The load must fail with run error number 53.
            EXPECT_EQ(e.number(), 53);
        }
        // An empty version label shows that Load stopped at the icon step.
        EXPECT_TRUE(about.lblVersion->text().isEmpty()) << "nothing after the icon step ran";
    }
    bool appeared = false;
    // The timer closes any modal window that appears, so that the test ends either way; appeared
    // stays false only if no dialog came up.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget()) {
            appeared = true;
            QApplication::activeModalWidget()->close();
        }
    });
    EXPECT_FALSE(frmAboutTenvora::ShowModal(nullptr));
    // Pending events are processed so the timer has fired before appeared is checked.
    QApplication::processEvents();
    EXPECT_FALSE(appeared);
    EXPECT_TRUE(msgs.empty());
}

// OK and the window's close button both close it and give control back.
class AboutClosing : public AboutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AboutClosing, ClosesAndReturnsToTheCaller) {
    const bool byOK = GetParam();
    QWidget owner;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAboutTenvora*>(QApplication::activeModalWidget());
        if (!about) return;
        // The dialog must be modal and owned by the window passed to ShowModal.
        wasModal = about->isModal() && about->parentWidget() == &owner;
        if (byOK) QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        else about->close();  // what the close button does
    });
    EXPECT_TRUE(frmAboutTenvora::ShowModal(&owner));
    EXPECT_TRUE(wasModal);
    // After return, no modal window is left and no browser was started.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(launches.launches().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(About, AboutClosing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OK" : "CloseButton"; });

// The registry command line, the program expected from it and the arguments expected ahead of the
// address.
struct BrowserCase : NamedCase {
    QByteArray commandLine;
    QString program;
    QStringList arguments;  // before the web address
};

class AboutWebSite : public AboutTest, public ::testing::WithParamInterface<BrowserCase> {};

TEST_P(AboutWebSite, StartsTheBrowserWithTheAddressAsOneArgument) {
    seedBrowser(Registry::Root::ClassesRoot, GetParam().commandLine);
    frmAboutTenvora about;
    about.Load();
    QTest::mouseClick(about.cmdVelmora, Qt::LeftButton);

    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].program, GetParam().program);
    // The address comes last as a single argument, so its "?" and "&" are not split.
    EXPECT_EQ(launches.launches()[0].arguments, GetParam().arguments + QStringList{kAddress});
    EXPECT_TRUE(msgs.empty());
}

// The cases cover surrounding blanks, which are trimmed, and a quoted program path, whose blank
// stays in it. In the last case "&&" and the words after it become plain arguments.
const BrowserCase kBrowsers[] = {
    {"ProgramAlone", "/usr/bin/firefox", "/usr/bin/firefox", {}},
    {"BlanksAroundAreTrimmed", "  /usr/bin/xdg-open  ", "/usr/bin/xdg-open", {}},
    {"QuotedProgramWithArguments", "\"/opt/Web Browser/browser\" --new-window",
     "/opt/Web Browser/browser", {"--new-window"}},
    {"ShellSignsStayPlainArguments", "/usr/bin/browser && echo done", "/usr/bin/browser", {"&&", "echo", "done"}},
};

INSTANTIATE_TEST_SUITE_P(About, AboutWebSite, ::testing::ValuesIn(kBrowsers),
                         [](const auto& info) { return std::string(info.param.name); });

// No browser command line can be read: nothing is started and nothing is shown.
class AboutNoBrowser : public AboutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AboutNoBrowser, NothingHappens) {
    // The "NoValue" case seeds nothing.
    const std::string kind = GetParam();
    if (kind == "EmptyValue") seedBrowser(Registry::Root::ClassesRoot, "");
    if (kind == "BlanksOnly") seedBrowser(Registry::Root::ClassesRoot, "   ");
    // The value is 259 bytes plus its zero, which the case name treats as longer than the buffer.
    if (kind == "LongerThanTheBuffer") seedBrowser(Registry::Root::ClassesRoot, "/usr/bin/" + QByteArray(250, 'b'));
    // Flags 1 and 3 choose the classes root; a value under the current user is not read.
    if (kind == "OnlyUnderCurrentUser") seedBrowser(Registry::Root::CurrentUser, "/usr/bin/firefox");
    frmAboutTenvora about;
    about.Load();
    QTest::mouseClick(about.cmdVelmora, Qt::LeftButton);
    EXPECT_TRUE(launches.launches().isEmpty());
    EXPECT_TRUE(msgs.empty());
}

INSTANTIATE_TEST_SUITE_P(About, AboutNoBrowser,
                         ::testing::Values("NoValue", "EmptyValue", "BlanksOnly", "LongerThanTheBuffer",
                                           "OnlyUnderCurrentUser"),
                         [](const auto& info) { return std::string(info.param); });

// Without a browser of its own the link goes to the desktop's opener; a desktop without one
// starts nothing and says nothing.
TEST_F(AboutTest, TheBuiltInBrowserValueIsTheDesktopOpener) {
    // The empty opener comes first, then a set one, and the registry defaults are restored on each
    // pass.
    for (const QString& opener : {QString(), QStringLiteral("/usr/bin/xdg-open")}) {
        SCOPED_TRACE(opener.isEmpty() ? "no opener: nothing starts" : "an opener");
        Launcher::setDesktopOpener(opener);
        Registry::RestoreDefaults();
        frmAboutTenvora about;
        about.Load();
        QTest::mouseClick(about.cmdVelmora, Qt::LeftButton);
        if (opener.isEmpty()) {
            EXPECT_TRUE(launches.launches().isEmpty());
        } else {
            ASSERT_EQ(launches.launches().size(), 1);
            EXPECT_EQ(launches.launches()[0].program, opener);
            EXPECT_EQ(launches.launches()[0].arguments, QStringList{kAddress});
        }
        EXPECT_TRUE(msgs.empty());
    }
}

TEST_F(AboutTest, AFailedStartIsPassedOverWithoutABox) {
    // The recorder created with false records the start as failed.
    LaunchRecorder failing(false);
    seedBrowser(Registry::Root::ClassesRoot, "/nonexistent/browser");
    frmAboutTenvora about;
    about.Load();
    // The handler is called directly, so any error it threw would reach the test.
    EXPECT_NO_THROW(about.cmdVelmora_Click());
    EXPECT_EQ(failing.launches().size(), 1);
    EXPECT_TRUE(msgs.empty());
}

}  // namespace
