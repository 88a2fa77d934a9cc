// The platform layers: message boxes, files, the store library, program starts.
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/Launcher.h"
#include "platform/MsgBox.h"
#include "platform/RunError.h"
#include "store/StoreLibrary.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// Msg::Box takes one style integer that combines a button set, an icon and a default-button
// choice, and the recorder's shown() entries hold those parts split apart. The recorder is given
// one answer, Yes, and the OK-only box still returns OK.
TEST(MsgBox, StyleSplitsIntoButtonsIconAndDefault) {
    MsgRecorder boxes;
    boxes.answer(Msg::Yes);
    EXPECT_EQ(Msg::Box("Another?", Msg::YesNo | Msg::Question | Msg::Default2, "Saved"), Msg::Yes);
    EXPECT_EQ(Msg::Box("Gone", Msg::OKOnly | Msg::Exclamation, "Tenvora"), Msg::OK);
    ASSERT_EQ(boxes.count(), 2);
    const Msg::Shown first = boxes.shown()[0];
    EXPECT_EQ(first.text, "Another?");
    EXPECT_EQ(first.title, "Saved");
    EXPECT_EQ(first.buttons, Msg::YesNo);
    EXPECT_EQ(first.icon, Msg::Question);
    EXPECT_EQ(first.defaultButton, Msg::Default2);
    // Default2 picks the second button of the set, which for YesNo is No.
    EXPECT_EQ(first.defaultAnswer(), Msg::No);
    EXPECT_EQ(boxes.shown()[1].icon, Msg::Exclamation);
}

// The real box: its icon, its buttons, and Enter answering with the default button.
TEST(MsgBox, RealBoxShowsIconButtonsAndDefault) {
    // Each row pairs a style with the Qt icon and standard button the shown box must carry, and
    // with the answer that clicking the default button must give. Exclamation maps to
    // QMessageBox::Warning.
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        Msg::Answer enterAnswer;
    };
    const Case cases[] = {
        {Msg::YesNo | Msg::Question | Msg::Default2, QMessageBox::Question, QMessageBox::No, Msg::No},
        {Msg::YesNo | Msg::Question, QMessageBox::Question, QMessageBox::Yes, Msg::Yes},
        {Msg::OKOnly | Msg::Critical, QMessageBox::Critical, QMessageBox::Ok, Msg::OK},
        {Msg::OKOnly | Msg::Information, QMessageBox::Information, QMessageBox::Ok, Msg::OK},
        {Msg::OKOnly | Msg::Exclamation, QMessageBox::Warning, QMessageBox::Ok, Msg::OK},
    };
    for (const Case& c : cases) {
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QString seenTitle;
        QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
        // The zero-delay timer fires once Msg::Box runs the box's modal event loop. The lambda
        // reads the active box and clicks its default button, which closes the box and lets Box
        // return. An ASSERT inside the lambda leaves only the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenIcon = box->icon();
            seenTitle = box->windowTitle();
            // standardButton maps the default QPushButton back to its enum, so it compares with
            // the table.
            seenDefault = box->standardButton(box->defaultButton());
            box->defaultButton()->click();
        });
        EXPECT_EQ(Msg::Box("Text", c.style, "Title"), c.enterAnswer);
        EXPECT_EQ(seenIcon, c.icon);
        EXPECT_EQ(seenTitle, "Title");
        EXPECT_EQ(seenDefault, c.defaultButton);
    }
}

// A hidden file and a folder whose names match the pattern do not count. Only the ordinary file
// makes the result true, and a missing folder gives false rather than an error.
TEST(Files, FileMatchesFindsOrdinaryFilesOnly) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("DataBackup");
    const QString pattern = dir.path() + "/DataBackup/*.mgr";
    EXPECT_FALSE(Files::FileMatches(pattern));
    // Opening the temporary QFile write-only creates an empty file, which is closed when the
    // statement ends.
    QFile(dir.path() + "/DataBackup/.hidden.mgr").open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("DataBackup/folder.mgr");
    EXPECT_FALSE(Files::FileMatches(pattern));
    QFile(dir.path() + "/DataBackup/zel.mgr").open(QIODevice::WriteOnly);
    EXPECT_TRUE(Files::FileMatches(pattern));
    EXPECT_FALSE(Files::FileMatches(dir.path() + "/Missing/*.mgr"));
}

TEST(Files, AFolderThatCannotBeMadeIs75) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/a.mgr";
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("a file, not a folder");
    }
    EXPECT_EQ(RaisedError([&] { Files::MakeFolder(file + "/sub"); }), 75);
}

TEST(StoreLibrary, CreatingWithoutTheLibraryIsError429) {
    // Unloading first keeps a library loaded by an earlier test from satisfying Create. Load
    // refuses both a relative path and a missing file.
    StoreLibrary::Unload();
    EXPECT_FALSE(StoreLibrary::Load("relative/Tenvora.so"));
    EXPECT_FALSE(StoreLibrary::Load("/nonexistent/Tenvora.so"));
    EXPECT_EQ(RaisedError([] { StoreLibrary::Create("/tmp"); }), 429);
}

// Double quotes keep a space inside one argument. Shell syntax such as $( and ; stays literal and
// is split only at spaces.
TEST(Launcher, SplitsACommandLineWithoutAShell) {
    EXPECT_EQ(Launcher::SplitCommandLine("\"/opt/my browser/run\" --new-window"),
              (QStringList{"/opt/my browser/run", "--new-window"}));
    EXPECT_EQ(Launcher::SplitCommandLine("/usr/bin/open $(rm -rf x);"),
              (QStringList{"/usr/bin/open", "$(rm", "-rf", "x);"}));
}

// The program's heap tuning, over the C library's defaults (blocks from 128 KB up mapped on their
// own, freed memory above 128 KB at the heap's top given back at once), as the library's own
// counters show: a block of megabytes is then taken from the heap, and once freed it stays there
// for the next one.
TEST(Heap, ABlockOfMegabytesComesFromTheHeapAndStaysThereOnceFreed) {
    // Both thresholds are set to the 128 KB values first, so the checks measure what
    // KeepFreedMemoryForReuse changes and not earlier tuning.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    KeepFreedMemoryForReuse();
    constexpr std::size_t kBlock = 8 * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    void* volatile block = std::malloc(kBlock);  // volatile: the block is really taken
    ASSERT_NE(block, nullptr);
    const struct mallinfo2 taken = mallinfo2();
    std::free(block);
    const struct mallinfo2 freed = mallinfo2();
    // hblkhd counts the bytes in separately mapped blocks, uordblks the bytes in use in the heap,
    // and arena the heap's total size. An unchanged arena after the free shows that nothing was
    // trimmed.
    EXPECT_LT(taken.hblkhd, before.hblkhd + kBlock) << "the block was mapped on its own";
    EXPECT_GE(taken.uordblks, before.uordblks + kBlock) << "the block was not taken from the heap";
    EXPECT_EQ(freed.arena, taken.arena) << "the freed block was given back to the system";
}

}  // namespace
