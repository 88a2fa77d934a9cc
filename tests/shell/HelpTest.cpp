/*
 * Checks the help commands through recorded launches instead of a real viewer. Each topic, and the
 * empty topic for the start page, must start the desktop opener exactly once with the page's full
 * path as a single argument, and a failed start must pass silently. The shipped help pages are
 * read as text to check that the start page links every topic and that every local link and
 * fragment resolves. The fixture's message recorder catches any box, so each test can require that
 * none appeared.
 */
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "kit/modGlobal.h"
#include "support/Fixtures.h"
#include "support/NamedCase.h"
#include "support/TestMachine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class HelpTest : public ::testing::Test {
protected:
    TempAppFolder app;
    MsgRecorder msgs;
};

// The name inherited from NamedCase becomes the test name.
struct TopicCase : NamedCase {
    const char* topic;  // as the Help buttons pass it; empty for the main window's Help command
    const char* page;   // the page opened, under the application folder
};

class HelpTopics : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

// A page with a space in its name must still arrive as one argument.
TEST_P(HelpTopics, OpensThePageWholeAsOneArgument) {
    LaunchRecorder launches;
    OpenHelpTopic(QString::fromUtf8(GetParam().topic));
    const QString page = app.file(GetParam().page);
    ASSERT_EQ(launches.launches().size(), 1);
    EXPECT_EQ(launches.launches()[0].program, TestMachine::kDesktopOpener);
    EXPECT_EQ(launches.launches()[0].arguments, QStringList{page});
    EXPECT_TRUE(QFile::exists(page)) << page.toStdString();
    EXPECT_TRUE(msgs.empty());
}

const TopicCase kTopics[] = {
    {"StartPage", "", "help/Tenvora Help.htm"},
    {"Buildings", "buildings.htm", "help/buildings.htm"},
    {"Units", "units.htm", "help/units.htm"},
    {"Renters", "renters.htm", "help/renters.htm"},
    {"UpdatingRecords", "updating records.htm", "help/updating records.htm"},
};

INSTANTIATE_TEST_SUITE_P(Help, HelpTopics, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, StartPageIsTheHelpStartPage) {
    EXPECT_EQ(HelpStartPage(), app.file("help/Tenvora Help.htm"));
}

// The recorder is told to fail the start: there is one attempt, no exception and no box.
TEST_F(HelpTest, AFailedStartIsPassedOverWithoutAMessage) {
    LaunchRecorder failing(false);
    EXPECT_NO_THROW(OpenHelpTopic("units.htm"));
    EXPECT_EQ(failing.launches().size(), 1);
    EXPECT_TRUE(msgs.empty());
}

// Returns an empty string when the file cannot be read, so a missing page fails the checks that
// follow instead of stopping the test.
QString readPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

TEST_F(HelpTest, TheStartPageLinksEveryTopic) {
    const QString start = readPage(HelpStartPage());
    // The space in a link is written as %20.
    for (const char* topic : {"buildings.htm", "units.htm", "renters.htm", "updating%20records.htm"})
        EXPECT_TRUE(start.contains(QStringLiteral("href=\"%1\"").arg(topic))) << topic;
}

// Every local link of every page leads to a file of the help folder, and to an element with
// the named id when it names one.
TEST_F(HelpTest, EveryLinkOfThePagesLeadsSomewhere) {
    const QDir help(app.file("help"));
    const QStringList pages = help.entryList({"*.htm"}, QDir::Files);
    // The start page and the four topic pages.
    ASSERT_EQ(pages.size(), 5);
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    int checked = 0;
    for (const QString& name : pages) {
        const QString text = readPage(help.filePath(name));
        EXPECT_TRUE(text.contains("<title>")) << name.toStdString();
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QUrl url(it.next().captured(1));
            if (!url.scheme().isEmpty()) continue;  // web and mail addresses
            // A link made only of a fragment points into its own page.
            const QString target = url.path().isEmpty() ? help.filePath(name) : help.filePath(url.path());
            EXPECT_TRUE(QFile::exists(target)) << name.toStdString() << " -> " << url.toString().toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(readPage(target).contains(QStringLiteral("id=\"%1\"").arg(url.fragment())))
                    << name.toStdString() << " -> " << url.toString().toStdString();
            }
            ++checked;
        }
    }
    // More than 20 links must be checked, so a pattern that matched nothing cannot pass.
    EXPECT_GT(checked, 20);
}

}  // namespace
