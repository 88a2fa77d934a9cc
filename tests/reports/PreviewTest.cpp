// The preview window: paging by its buttons, its page box, the keyboard and the wheel, zoom,
// printing (without a printer, and to a PDF printer with the user's choice of pages), and the PDF
// export with its progress and its Cancel.
#include "ReportsFixture.h"

#include "reports/ReportFrame.h"
#include "reports/Reports.h"
#include "shell/MenuCommands.h"
#include "kit/modGlobal.h"
#include "support/PdfText.h"
#include "support/TestMachine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QPointer>
#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>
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
    // Polls every 50 ms. A dialog counts as shown only once it is visible and holds the focus,
    // because keys typed any earlier would go to some other widget; 100 tries at 50 ms give up
    // after about five seconds.
    QTimer::singleShot(50, [steps, triesLeft] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible() && QApplication::focusWidget() &&
            dialog->isAncestorOf(QApplication::focusWidget())) {
            // The QPointer turns null if the steps close and delete the dialog, so the later
            // reject never reaches a destroyed widget; it is also null when the modal widget is
            // not a QDialog, and then the reject is skipped.
            QPointer<QDialog> open = qobject_cast<QDialog*>(dialog);
            steps(dialog);
            QTimer::singleShot(1500, [open] {
                if (open && open->isVisible()) open->reject();
            });
            return;
        }
        // Each retry schedules a new single shot with one try fewer. At zero the chain stops
        // quietly and leaves the failure to the test's own wait.
        if (triesLeft > 0) whenDialogShows(steps, triesLeft - 1);
    });
}

// A key pressed as the user presses it: to the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sending the key to the focus widget, not to the preview window, makes it travel the same way
    // as a real key, through shortcuts and focus handling. If nothing has the focus, the ASSERT
    // fails the test and returns at once.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

// What the progress dialogs showed when they appeared and when they went; `onShow` runs as one
// appears (a test presses its Cancel there).
class ProgressWatch : public QObject {
public:
    struct Seen {
        QString title, label;
        int value, maximum;
    };
    // Installed on the whole application, the filter sees the Show and Hide of every widget, so a
    // progress dialog is caught whichever code creates it. The destructor removes it, so watches
    // made in successive loop cases do not pile up.
    explicit ProgressWatch(std::function<void(QProgressDialog*)> onShow = {}) : onShow_(std::move(onShow)) {
        qApp->installEventFilter(this);
    }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QList<Seen> shown, hidden;

protected:
    // The filter only records: it always returns false, so the event still reaches the dialog.
    // Values taken at Hide are the last the dialog held, which is how the tests tell how far the
    // work got.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (!dialog || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) return false;
        const Seen seen{dialog->windowTitle(), dialog->labelText(), dialog->value(), dialog->maximum()};
        if (event->type() == QEvent::Hide) {
            hidden << seen;
            return false;
        }
        // Show is recorded before onShow_ runs, so `shown` already holds this dialog when a test's
        // action on it fires.
        shown << seen;
        if (onShow_) onShow_(dialog);
        return false;
    }

private:
    std::function<void(QProgressDialog*)> onShow_;
};

// A click on the dialog's Cancel as soon as the events run again (after the next page).
void pressCancelSoon(QProgressDialog* dialog) {
    // Using the dialog as the timer's context drops the click if the dialog is destroyed first.
    // The first QPushButton child of a QProgressDialog is its cancel button.
    QTimer::singleShot(0, dialog, [dialog] {
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
}

// Escape pressed in the dialog as soon as the events run again.
void pressEscapeSoon(QProgressDialog* dialog) {
    // The dialog is made the active window first so that the key event is handled as if the user
    // pressed Escape in it.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->activateWindow();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// A printer that writes the pages it is given to a PDF file.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    // The PDF output format means no physical printer is involved; the file at path receives
    // whatever the report prints.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// A printer that runs out of paper after its first page.
class PaperlessPrinter : public QPrinter {
public:
    using QPrinter::QPrinter;
    // Returning false from newPage is how a QPrinter reports that it could not start another page,
    // so the first page prints and the request for the second fails.
    bool newPage() override { return false; }
};

// The page numbers of a printed contractor list, page by page, each page checked to hold that
// page's sixteen contractors (the third the last eight).
QList<int> printedPages(const QString& path) {
    QList<int> numbers;
    // Form feeds in the extracted text separate the pages. Pages without a "Page n of 3" footer
    // are skipped, not counted.
    const QStringList pages = PdfText(path).split('\f', Qt::SkipEmptyParts);
    for (const QString& page : pages) {
        const QRegularExpressionMatch m = QRegularExpression("Page\\s+(\\d+)\\s+of\\s+3").match(page);
        if (!m.hasMatch()) continue;
        const int n = m.captured(1).toInt();
        numbers << n;
        // For n = 2: first = 17 and last = min(32, 40) = 32, so 17 and 32 must be present and 16
        // and 33 absent. For n = 3: first = 33 and last = 40, and 41 is absent because no such
        // contractor exists.
        const int first = (n - 1) * 16 + 1, last = std::min(n * 16, 40);
        // The width of 2 with '0' fill gives "Contractor 05", the same spelling SetUp uses when it
        // adds the contractors.
        EXPECT_TRUE(page.contains(QString("Contractor %1").arg(first, 2, 10, QChar('0')))) << "page " << n;
        EXPECT_TRUE(page.contains(QString("Contractor %1").arg(last, 2, 10, QChar('0')))) << "page " << n;
        EXPECT_FALSE(page.contains(QString("Contractor %1").arg(first - 1, 2, 10, QChar('0')))) << "page " << n;
        EXPECT_FALSE(page.contains(QString("Contractor %1").arg(last + 1, 2, 10, QChar('0')))) << "page " << n;
    }
    return numbers;
}

}  // namespace

class PreviewTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Forty contractors with zero-padded names fill the three pages that every "of 3" check
        // below expects.
        for (int i = 1; i <= 40; ++i) addContractor(i, QString("Contractor %1").arg(i, 2, 10, QChar('0')), "Painting");
        ASSERT_TRUE(OpenListReport("rptContractor"));
        // The list report is opened first and then its preview window is fetched; a null window
        // stops the test here.
        window = OpenReportWindow("rptContractor");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Goes back to the no-printer setting before the base teardown, so a printer set up by one
        // test does not carry over into the next.
        TestMachine::UseNoPrinter();
        ReportsTest::TearDown();
    }
    // Print writes to a PDF file at path, and the answer to what to print is `choose`'s.
    using Choose = std::function<bool(QPrinter&, const ReportWindow::PrintOffer&, QWidget*)>;
    static void printTo(const QString& path, Choose choose) {
        // The lambda captures path by value, so the printer factory stays valid after printTo
        // returns. It is set through a static member of ReportWindow, not through the window this
        // test opened.
        ReportWindow::setPrinting({.printer = [path] { return pdfPrinter(path); }, .choose = std::move(choose)});
    }
    // Accepts the printer as offered without changing it, so the default range of all pages
    // prints.
    static bool printAll(QPrinter&, const ReportWindow::PrintOffer&, QWidget*) { return true; }
    // The main window active again after a dialog, the focus in the preview.
    void focusThePreview() {
        // After a dialog or an earlier case the main window may not be active. Waiting for
        // activation before setFocus makes the preview the focus widget that press() sends keys
        // to.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        window->setFocus();
    }
    ReportWindow* window = nullptr;
};

TEST_F(PreviewTest, PageKeysTurnThePagesWithinTheirBounds) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::Key_PageUp, {}, 0},         {Qt::Key_PageDown, {}, 1}, {Qt::Key_PageDown, {}, 2},
                 {Qt::Key_PageDown, {}, 2},       {Qt::Key_PageUp, {}, 1},   {Qt::Key_Home, {}, 0},
                 {Qt::Key_End, {}, 2},            {Qt::Key_Home, Qt::ControlModifier, 0},
                 {Qt::Key_End, Qt::ControlModifier, 2}};
    // Starting on page 0, the first PageUp and the third PageDown test the bounds: neither moves
    // past the first or the last page. Each step checks the 0-based page and its 1-based label and
    // box value.
    for (const auto& s : steps) {
        press(s.key, s.modifiers);
        EXPECT_EQ(window->currentPage(), s.page);
        EXPECT_EQ(window->lblPage()->text(), QString("Page %1 of 3").arg(s.page + 1));
        EXPECT_EQ(window->txtPage()->value(), s.page + 1);
    }
}

TEST_F(PreviewTest, PageButtonsTurnThePagesAndSayWhatTheyDo) {
    QToolButton* first = window->cmdFirst();
    QToolButton* previous = window->cmdPrevious();
    QToolButton* next = window->cmdNext();
    QToolButton* last = window->cmdLast();
    EXPECT_EQ(first->toolTip(), "First page");
    EXPECT_EQ(previous->toolTip(), "Previous page");
    EXPECT_EQ(next->toolTip(), "Next page");
    EXPECT_EQ(last->toolTip(), "Last page");
    const struct {
        QToolButton* button;
        int page;
    } clicks[] = {{next, 1}, {next, 2}, {previous, 1}, {first, 0}, {last, 2}};
    for (const auto& c : clicks) {
        // Names the button in any failure from this iteration.
        SCOPED_TRACE(c.button->toolTip().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(window->currentPage(), c.page);
        EXPECT_EQ(window->lblPage()->text(), QString("Page %1 of 3").arg(c.page + 1));
        // Nothing to turn to stays greyed.
        EXPECT_EQ(first->isEnabled(), c.page > 0);
        // After {first, 0} only Next and Last are enabled; after {last, 2} only First and Previous
        // are.
        EXPECT_EQ(previous->isEnabled(), c.page > 0);
        EXPECT_EQ(next->isEnabled(), c.page < 2);
        EXPECT_EQ(last->isEnabled(), c.page < 2);
    }
}

TEST_F(PreviewTest, PageBoxGoesToThePageTypedOnEnter) {
    // Alt+G is the page box's access key. Focus may land in the spin box's inner editor, hence
    // isAncestorOf rather than equality.
    press(Qt::Key_G, Qt::AltModifier);
    QSpinBox* box = window->txtPage();
    ASSERT_TRUE(box->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(box->minimum(), 1);
    EXPECT_EQ(box->maximum(), 3);
    // Selecting all makes the typed "3" replace the current value instead of being added to it.
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "3");
    EXPECT_EQ(window->currentPage(), 0) << "no page turns before Enter";
    press(Qt::Key_Return);
    EXPECT_EQ(window->currentPage(), 2);
    EXPECT_EQ(window->lblPage()->text(), "Page 3 of 3");
    // Still in the box, the arrow keys step through the pages.
    press(Qt::Key_Down);
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_EQ(window->lblPage()->text(), "Page 2 of 3");
}

TEST_F(PreviewTest, WheelPastTheFootOrTheTopTurnsThePage) {
    window->cboZoom()->setCurrentText("150%");  // taller than the window: the page scrolls
    QScrollBar* bar = window->scrollArea()->verticalScrollBar();
    // Without room to scroll, the wheel would turn pages at once and the foot-and-top behaviour
    // would go untested.
    ASSERT_GT(bar->maximum(), 0);
    // The wheel over the page, as it reaches the scroll area's viewport from the page it turns.
    QWidget* viewport = window->scrollArea()->viewport();
    // 120 units of angle delta are one wheel notch; a negative y scrolls down and a positive y
    // scrolls up.
    const auto turn = [&](int notches) {
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    // Down the first page to its foot, then on to the top of the second.
    int steps = 0;
    while (bar->value() < bar->maximum() && steps++ < 200) turn(-1);
    // The cap of 200 steps ends the loop if the bar never reaches its maximum.
    EXPECT_EQ(window->currentPage(), 0) << "scrolling down a page keeps the page";
    // One more notch at the foot of the page turns to the next page and starts it at the top.
    turn(-1);
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(window->lblPage()->text(), "Page 2 of 3");
    // Up past the top shows the first page from its foot.
    turn(1);
    EXPECT_EQ(window->currentPage(), 0);
    // Going back through the top lands on the previous page at its foot, so reading continues
    // upward without a jump.
    EXPECT_EQ(bar->value(), bar->maximum());
    // At the top of the first page there is nothing before it.
    while (bar->value() > bar->minimum() && steps++ < 400) turn(1);
    // `steps` carries on from the first loop, so the cap is 400 notches in all.
    turn(1);
    EXPECT_EQ(window->currentPage(), 0);
}

TEST_F(PreviewTest, AccessKeysLeaveTheMenuTitlesTheirLetters) {
    const auto accessKey = [](const QString& caption) {
        // Matches an ampersand that is neither preceded nor followed by another, since "&&" is a
        // literal ampersand: "A && &B" gives "B", and "&Print" gives "P".
        const QRegularExpressionMatch m = QRegularExpression("(?<!&)&([^&])").match(caption);
        return m.hasMatch() ? m.captured(1).toUpper() : QString();
    };
    QStringList menus;
    // The letters of the main menu titles; only labels with a buddy add keys, because only they
    // move the focus.
    for (const MenuTitle& title : MainMenuBar()) menus << accessKey(title.caption);
    QStringList keys;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!accessKey(b->text()).isEmpty()) keys << accessKey(b->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() && !accessKey(l->text()).isEmpty()) keys << accessKey(l->text());
    keys.sort();
    // Exactly four keys are expected, and none of them may match a menu letter, so Alt with that
    // letter is not claimed twice.
    EXPECT_EQ(keys, QStringList({"E", "G", "P", "Z"}));
    for (const QString& key : keys) EXPECT_FALSE(menus.contains(key)) << key.toStdString();
}

TEST_F(PreviewTest, ZoomChangesTheShownPageSize) {
    // The width is taken before zooming so that the growth can be compared.
    const int before = window->view()->width();
    window->cboZoom()->setCurrentText("150%");
    EXPECT_EQ(window->view()->zoom(), 150);
    EXPECT_GT(window->view()->width(), before);
}

TEST_F(PreviewTest, PrintWithoutPrinterShowsThePrinterError) {
    TestMachine::UseNoPrinter();
    press(Qt::Key_P, Qt::AltModifier);  // an access key presses its button as a click shows it
    // The message box is recorded by the fixture's `boxes`; up to two seconds are allowed for it
    // to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() == 1; }, 2000));
    EXPECT_EQ(boxes.last().text, "Make sure your printer is ON and has paper! ");
    EXPECT_EQ(boxes.last().title, "Printer Error");
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
}

TEST_F(PreviewTest, ExportPdfWritesTheTypedNameWithItsSuffixForItsOwnerOnly) {
    const QString typed = folder.file("contractors");
    QString title;
    bool nameBoxHadFocus = false;
    // Queued before Alt+E because the file dialog runs its own modal loop; press() returns only
    // once the dialog closes, and the timer fires inside that loop.
    whenDialogShows([&](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The focus must start in the file name box, so the typed path goes straight into it.
        nameBoxHadFocus = name && name->objectName() == "fileNameEdit";
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    press(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 5000));
    // A short pause lets the events queued by the closing dialog run before the file is checked.
    QTest::qWait(100);
    EXPECT_EQ(title, "Export PDF");
    EXPECT_TRUE(nameBoxHadFocus);
    // The name was typed without a suffix, so the file must appear with ".pdf" added.
    const QFileInfo written(typed + ".pdf");
    ASSERT_TRUE(written.isFile());
    // Owner bits 0x7000, group 0x0070, others 0x0007: read and write for the owner alone.
    EXPECT_EQ(int(written.permissions()) & 0x7077, int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(boxes.empty());
    const QString text = pdfTextOf(written.filePath());
    EXPECT_TRUE(text.contains("Contractor 40"));
    QProcess info;
    // pdfinfo prints the PDF's metadata; the document title is expected to carry the report's
    // name.
    info.start("pdfinfo", {written.filePath()});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Tenvora - 2.1 - Contractor List"));
    // Only the finished file lies in the folder: the temporary file was renamed into place.
    QStringList leftovers = QDir(folder.path()).entryList({"contractors*"}, QDir::Files | QDir::Hidden);
    // Hidden files are included in the search, so a dot-named temporary file would show up here
    // too.
    EXPECT_EQ(leftovers, QStringList{"contractors.pdf"});
}

TEST_F(PreviewTest, ClosingTheWindowLeavesTheMainWindowWithoutIt) {
    // Closing may only schedule the window's deletion; sending the DeferredDelete events runs that
    // deletion now, before the lookups.
    main->workspace()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenReportWindow("rptContractor"), nullptr);
    EXPECT_TRUE(ReportInstanceExists("rptContractor")) << "the instance outlives its window";
    ASSERT_TRUE(OpenListReport("rptContractor"));
    // Reopening must reuse the instance that outlived the window, giving one caption, not two.
    EXPECT_EQ(reportCaptions().size(), 1);
}

TEST_F(PreviewTest, LongExportShowsThePagesDoneOfAllPages) {
    const struct {
        const char* name;
        int delay;
        bool shows;
    } cases[] = {{"QuickExportShowsNothing", -1, false}, {"ExportPastTheDelayShowsItsProgress", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWatch watch;
        if (c.delay >= 0) window->setProgressDelay(c.delay);  // else the window's own half second
        const QString path = folder.file(QString("%1.pdf").arg(c.name));
        // exportPdf returns true when every page was written.
        EXPECT_TRUE(window->exportPdf(path));
        EXPECT_TRUE(QFileInfo(path).isFile());
        if (!c.shows) {
            EXPECT_TRUE(watch.shown.isEmpty());
            continue;
        }
        // The dialog must appear exactly once, and its maximum must equal the three pages.
        ASSERT_EQ(watch.shown.size(), 1);
        EXPECT_EQ(watch.shown[0].title, "Export PDF");
        EXPECT_EQ(watch.shown[0].maximum, 3);
        ASSERT_FALSE(watch.hidden.isEmpty());
        // Read as the dialog hides, the label and value show the finished count, not a midway one.
        EXPECT_EQ(watch.hidden.last().label, "3 of 3 pages written");
        EXPECT_EQ(watch.hidden.last().value, 3);
    }
}

TEST_F(PreviewTest, CancelledExportLeavesTheTargetAsItWas) {
    // The two cases cover both a target that already exists and one that does not, each stopped by
    // a different key or click.
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "a file was there, Cancel clicked" : "no file was there, Escape pressed");
        const QString path = folder.file(before ? "kept.pdf" : "none.pdf");
        if (before) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the earlier export");
        }
        // The Cancel or Escape is set up when the dialog first shows.
        ProgressWatch watch(before ? &pressCancelSoon : &pressEscapeSoon);
        window->setProgressDelay(0);
        // A cancelled export returns false and raises no error.
        EXPECT_FALSE(window->exportPdf(path));
        ASSERT_EQ(watch.shown.size(), 1);
        EXPECT_LT(watch.hidden.last().value, 3) << "stopped before the last page";
        if (before) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "the earlier export");
        } else {
            // With nothing there before, the cancelled export leaves nothing behind.
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        // No temporary file stays behind.
        const QString name = QFileInfo(path).completeBaseName();
        // The base name ("kept" or "none") followed by "*" catches a temporary file with any
        // suffix.
        EXPECT_EQ(QDir(folder.path()).entryList({name + "*"}, QDir::Files | QDir::Hidden),
                  before ? QStringList{"kept.pdf"} : QStringList{});
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(PreviewTest, ExportToAFolderThatIsNotThereWritesNothing) {
    const QString path = folder.file("gone/contractors.pdf");
    // A missing folder must raise RunError; reaching the next line means nothing was raised.
    try {
        window->exportPdf(path);
        ADD_FAILURE() << "no error raised";
    } catch (const RunError& e) {
        // The error number and the description with its full path are both fixed.
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(), "Path/File access error: " + path);
    }
    // The missing folder is not created along the way.
    EXPECT_FALSE(QFileInfo::exists(folder.file("gone")));
}

TEST_F(PreviewTest, PrintedPagesFollowThePrintersSettings) {
    const struct {
        const char* name;
        QPrinter::PrintRange range;
        int from, to, copies;
        bool collate;
        // With from = 0 no range is set. Uncollated copies repeat each page before moving on: a
        // range of 2 to 3 in two copies gives 2, 2, 3, 3, while collated copies give 1, 2, 3, 1,
        // 2, 3.
        int current;  // the page shown, 0-based
        QList<int> pages;
    } cases[] = {
        {"AllPages", QPrinter::AllPages, 0, 0, 1, true, 0, {1, 2, 3}},
        {"RangeTwoToTwo", QPrinter::PageRange, 2, 2, 1, true, 0, {2}},
        {"RangeTwoToThree", QPrinter::PageRange, 2, 3, 1, true, 0, {2, 3}},
        {"CurrentPage", QPrinter::CurrentPage, 0, 0, 1, true, 1, {2}},
        {"TwoCopiesCollated", QPrinter::AllPages, 0, 0, 2, true, 0, {1, 2, 3, 1, 2, 3}},
        {"TwoCopiesUncollated", QPrinter::AllPages, 0, 0, 2, false, 0, {1, 1, 2, 2, 3, 3}},
        {"RangeInTwoCopiesUncollated", QPrinter::PageRange, 2, 3, 2, false, 0, {2, 2, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file(QString("%1.pdf").arg(c.name));
        auto printer = pdfPrinter(path);
        printer->setPrintRange(c.range);
        if (c.from > 0) printer->setFromTo(c.from, c.to);
        printer->setCopyCount(c.copies);
        printer->setCollateCopies(c.collate);
        // The page shown is passed straight to print(), so CurrentPage with current = 1 prints
        // page 2 without the window.
        EXPECT_TRUE(window->document().print(*printer, c.current));
        EXPECT_EQ(printedPages(path), c.pages);
    }
}

TEST_F(PreviewTest, PrintPrintsWhatTheUserChooses) {
    const struct {
        const char* name;
        int shown;  // the page the preview shows, 0-based
        std::function<void(QPrinter&)> choose;
        bool accept;
        QList<int> pages;  // empty: no file
    } cases[] = {
        {"CancelPrintsNothing", 0, {}, false, {}},
        {"AllPages", 0, {}, true, {1, 2, 3}},
        {"RangeTwoToTwo", 0,
         [](QPrinter& p) {
             p.setPrintRange(QPrinter::PageRange);
             p.setFromTo(2, 2);
         },
         true, {2}},
        {"CurrentPage", 2, [](QPrinter& p) { p.setPrintRange(QPrinter::CurrentPage); }, true, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file(QString("%1.pdf").arg(c.name));
        // Starts with values a real offer must replace; pageShown = false means the later
        // EXPECT_TRUE also proves that the chooser ran.
        ReportWindow::PrintOffer offered{.firstPage = 0, .lastPage = 0, .pageShown = false};
        QWidget* over = nullptr;
        QString document;
        // The chooser captures the case's locals by reference, which is valid because printing
        // runs inside press(). It may change the printer, and returning false stands for the user
        // cancelling.
        printTo(path, [&](QPrinter& printer, const ReportWindow::PrintOffer& offer, QWidget* parent) {
            offered = offer;
            over = parent;
            document = printer.docName();
            if (c.choose) c.choose(printer);
            return c.accept;
        });
        // showPage sets the page that CurrentPage refers to; for the "CurrentPage" case index 2
        // prints as page 3.
        window->showPage(c.shown);
        focusThePreview();
        press(Qt::Key_P, Qt::AltModifier);
        // The offer counts pages from 1, unlike the window's 0-based currentPage.
        EXPECT_EQ(offered.firstPage, 1);
        EXPECT_EQ(offered.lastPage, 3);
        EXPECT_TRUE(offered.pageShown);
        EXPECT_EQ(over, window);
        EXPECT_EQ(document, "Tenvora - 2.1 - Contractor List");
        // When the chooser refuses, no file may be written at all.
        if (c.pages.isEmpty()) EXPECT_FALSE(QFileInfo::exists(path));
        else EXPECT_EQ(printedPages(path), c.pages);
        EXPECT_TRUE(boxes.empty()) << boxes.texts().join(" | ").toStdString();
    }
}

TEST_F(PreviewTest, PrinterOutOfPaperShowsThePrinterBox) {
    const QString path = folder.file("paperless.pdf");
    ReportWindow::setPrinting({.printer =
                                   [path] {
                                       // The first page prints; the failed newPage for the second
                                       // must bring up the same error box as having no printer.
                                       auto printer = std::make_unique<PaperlessPrinter>(QPrinter::HighResolution);
                                       printer->setOutputFormat(QPrinter::PdfFormat);
                                       printer->setOutputFileName(path);
                                       return printer;
                                   },
                               .choose = &printAll});
    press(Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() == 1; }, 5000));
    EXPECT_EQ(boxes.last().text, "Make sure your printer is ON and has paper! ");
    EXPECT_EQ(boxes.last().title, "Printer Error");
    EXPECT_EQ(boxes.last().icon, Msg::Critical);
}

TEST_F(PreviewTest, LongPrintShowsItsProgressAndCancelStopsIt) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "to the end");
        const QString path = folder.file(cancel ? "cancelled.pdf" : "whole.pdf");
        // printAll accepts at once, so the progress dialog is the only window that shows.
        printTo(path, &printAll);
        window->setProgressDelay(0);
        focusThePreview();
        // An empty function means nothing is done when the dialog shows, so the print runs to its
        // end.
        ProgressWatch watch(cancel ? &pressCancelSoon : std::function<void(QProgressDialog*)>());
        press(Qt::Key_P, Qt::AltModifier);
        // The dialog hiding marks the end of the print, whether it finished or was cancelled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.hidden.isEmpty(); }, 5000));
        ASSERT_EQ(watch.shown.size(), 1);
        EXPECT_EQ(watch.shown[0].title, "Print");
        if (cancel) {
            EXPECT_LT(watch.hidden.last().value, 3);
            // Cancelled after its first page, the print leaves fewer than the three pages in the
            // file.
            EXPECT_LT(printedPages(path).size(), 3);
        } else {
            EXPECT_EQ(watch.hidden.last().label, "3 of 3 pages printed");
            EXPECT_EQ(printedPages(path), QList<int>({1, 2, 3}));
        }
        EXPECT_TRUE(boxes.empty());
    }
}

// A list of 16,000 contractors, a thousand pages, with its first twenty pages and its last
// printed to a PDF file: the text of each page.
QStringList firstAndLastOfAThousandPages(const QString& path, int* pageCount) {
    QList<QVariantList> rows;
    // The phone number uses n % 10000, padded to four digits: 16000 gives "0000" and 12345 gives
    // "2345".
    for (int n = 1; n <= 16000; ++n)
        rows << QVariantList{QString("Contractor %1").arg(n), "Painting", QString("(937) 555-%1").arg(n % 10000, 4, 10, QChar('0')),
                             "Pat Doe", "Dayton", "YES", "NO"};
    // The document is built directly from the layout and the rows, not through a preview window.
    const ReportDocument document(
        ReportLayoutOf("rptContractor"),
        ReportRows({"Contractor", "Specialty", "Phone1", "Agent", "City", "Licensed", "Bonded"}, rows),
        "Elm Court Rentals", QDate(2026, 3, 2));
    *pageCount = document.pageCount();
    auto printer = pdfPrinter(path);
    printer->setPrintRange(QPrinter::PageRange);
    QPageRanges firstAndLast;
    firstAndLast.addRange(1, 20);
    // Pages 1 to 20 plus the last page make the 21 pages the tests expect in the PDF.
    firstAndLast.addPage(document.pageCount());
    printer->setPageRanges(firstAndLast);
    EXPECT_TRUE(document.print(*printer));
    // Form feeds split the extracted text into one string per printed page.
    return PdfText(path).split('\f', Qt::SkipEmptyParts);
}

TEST_F(ReportsTest, EveryPageCountPrintsWhole) {
    int last = 0;
    const QStringList pages = firstAndLastOfAThousandPages(folder.file("long.pdf"), &last);
    ASSERT_GE(last, 1000);
    // pages[20] is the last page. The \b stops "of 1000" from matching inside a longer number, and
    // the count of 2 needs the page number at both of the places named below.
    ASSERT_EQ(pages.size(), 21);
    // At the top left and at the foot of the page.
    for (const auto& [page, number] : {std::pair{pages[0], 1}, std::pair{pages[20], last}})
        EXPECT_EQ(page.count(QRegularExpression(QString("Page\\s+%1\\s+of\\s+%2\\b").arg(number).arg(last))), 2)
            << page.toStdString();
}

// Thousands of texts, each printed once, print as they are stored.
TEST_F(ReportsTest, ThousandsOfDifferentTextsPrintAsStored) {
    int last = 0;
    const QStringList pages = firstAndLastOfAThousandPages(folder.file("long.pdf"), &last);
    ASSERT_EQ(pages.size(), 21);
    // The final page holds the last sixteen rows, 15985 to 16000.
    for (int n = 15985; n <= 16000; ++n) {
        // The row is built through spaced and then matched as a regular expression against the
        // last page's text.
        const QString row = spaced(QString("Contractor %1 Painting (937) 555-%2 Pat Doe Dayton YES NO")
                                       .arg(n)
                                       .arg(n % 10000, 4, 10, QChar('0')));
        // The whole page text follows the number, so a failure shows what was actually printed.
        EXPECT_TRUE(pages[20].contains(QRegularExpression(row))) << n << "\n" << pages[20].toStdString();
    }
}
