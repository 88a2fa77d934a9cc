// The preview window: paging by keyboard, zoom, printing without a printer and the PDF export.
#include "ReportsFixture.h"

#include "reports/Reports.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QPointer>
#include <QPrinterInfo>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next modal dialog with `steps` once it shows; gives up after a few seconds.
// A dialog still open a moment later is cancelled, so that a failing test does not wait forever.
void whenDialogShows(std::function<void(QWidget*)> steps, int triesLeft = 100) {
    QTimer::singleShot(50, [steps, triesLeft] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible() && QApplication::focusWidget() &&
            dialog->isAncestorOf(QApplication::focusWidget())) {
            QPointer<QDialog> open = qobject_cast<QDialog*>(dialog);
            steps(dialog);
            QTimer::singleShot(1500, [open] {
                if (open && open->isVisible()) open->reject();
            });
            return;
        }
        if (triesLeft > 0) whenDialogShows(steps, triesLeft - 1);
    });
}

// A key pressed as the user presses it: to the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

}  // namespace

class PreviewTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        for (int i = 1; i <= 40; ++i) addContractor(i, QString("Contractor %1").arg(i, 2, 10, QChar('0')), "Painting");
        ASSERT_TRUE(OpenListReport("rptContractor"));
        window = OpenReportWindow("rptContractor");
        ASSERT_NE(window, nullptr);
    }
    ReportWindow* window = nullptr;
};

TEST_F(PreviewTest, PageKeysTurnThePagesWithinTheirBounds) {
    const struct {
        Qt::Key key;
        int page;
    } steps[] = {{Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 2},
                 {Qt::Key_PageUp, 1}};
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(window->currentPage(), s.page);
        EXPECT_EQ(window->lblPage()->text(), QString("Page %1 of 3").arg(s.page + 1));
    }
}

TEST_F(PreviewTest, ZoomChangesTheShownPageSize) {
    const int before = window->view()->width();
    window->cboZoom()->setCurrentText("150%");
    EXPECT_EQ(window->view()->zoom(), 150);
    EXPECT_GT(window->view()->width(), before);
}

TEST_F(PreviewTest, PrintWithoutPrinterShowsThePrinterError) {
    press(Qt::Key_P, Qt::AltModifier);  // an access key presses its button as a click shows it
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() == 1; }, 2000));
    EXPECT_EQ(boxes.last().text, "Make sure your printer is ON and has paper! ");
    EXPECT_EQ(boxes.last().title, "Printer Error");
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
}

TEST_F(PreviewTest, ExportPdfWritesTheTypedNameWithItsSuffixForItsOwnerOnly) {
    const QString typed = folder.file("contractors");
    QString title;
    bool nameBoxHadFocus = false;
    whenDialogShows([&](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        nameBoxHadFocus = name && name->objectName() == "fileNameEdit";
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    press(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(title, "Export PDF");
    EXPECT_TRUE(nameBoxHadFocus);
    const QFileInfo written(typed + ".pdf");
    ASSERT_TRUE(written.isFile());
    // Owner bits 0x7000, group 0x0070, others 0x0007: read and write for the owner alone.
    EXPECT_EQ(int(written.permissions()) & 0x7077, int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(boxes.empty());
    const QString text = pdfTextOf(written.filePath());
    EXPECT_TRUE(text.contains("Contractor 40"));
    QProcess info;
    info.start("pdfinfo", {written.filePath()});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Tenvora - 2.1 - Contractor List"));
    // Only the finished file lies in the folder: the temporary file was renamed into place.
    QStringList leftovers = QDir(folder.path()).entryList({"contractors*"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(leftovers, QStringList{"contractors.pdf"});
}

TEST_F(PreviewTest, ClosingTheWindowLeavesTheMainWindowWithoutIt) {
    main->workspace()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenReportWindow("rptContractor"), nullptr);
    EXPECT_TRUE(ReportInstanceExists("rptContractor")) << "the instance outlives its window";
    ASSERT_TRUE(OpenListReport("rptContractor"));
    EXPECT_EQ(reportCaptions().size(), 1);
}
