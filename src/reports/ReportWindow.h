#pragma once

#include "reports/ReportDocument.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;

// The page on the screen at the chosen zoom.
class ReportPageView : public QWidget {
    Q_OBJECT
public:
    ReportPageView(const ReportDocument& document, QWidget* parent = nullptr);
    void setPage(int page);
    void setZoom(int percent);
    int page() const { return page_; }
    int zoom() const { return zoom_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;  // pixels per twip
    const ReportDocument& document_;
    int page_ = 0;
    int zoom_ = 100;
};

// A report's preview window: a child of the main window's workspace, not modal.
//
// The pages turn by the First, Previous, Next and Last buttons, by the page box ("Pa&ge:", the
// number typed and Enter), by Page Down and Page Up, Home and Ctrl+Home (the first page), End
// and Ctrl+End (the last), and by the mouse wheel turned on past the foot or the top of a page.
// "&Print" prints through the print dialog, "&Export PDF" writes the report to a PDF file the
// user names. A print or an export that takes longer than half a second shows the pages done of
// the job in a progress dialog, whose Cancel stops it.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // What Print offers to print: the pages from `firstPage` to `lastPage` and, with
    // `pageShown`, the page the preview shows.
    struct PrintOffer {
        int firstPage = 1;
        int lastPage = 1;
        bool pageShown = false;
    };
    // Where Print takes its printer and the user's choice of what to print from. Tests set both,
    // so that they see no printer of the machine and no dialog waits for an answer.
    struct Printing {
        // Unset: the system's default printer, none when the system has none. A source that
        // answers null means there is no printer. Without a printer Print shows the printer error.
        std::function<std::unique_ptr<QPrinter>()> printer = {};
        // Shows the offer for `printer` and leaves the user's answer (the pages, copies,
        // collation) in the printer's settings; false when the user cancelled. Unset: the
        // system's print dialog, told the offer.
        std::function<bool(QPrinter& printer, const PrintOffer& offer, QWidget* parent)> choose = {};
    };
    static void setPrinting(Printing printing);

    ReportWindow(std::unique_ptr<ReportDocument> document, const QString& caption, QWidget* parent = nullptr);
    ~ReportWindow() override;

    const ReportDocument& document() const { return *document_; }
    int currentPage() const;  // 0-based
    int pageCount() const { return document_->pageCount(); }
    void showPage(int page);
    ReportPageView* view() const { return view_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QComboBox* cboZoom() const { return cboZoom_; }
    QToolButton* cmdFirst() const { return cmdFirst_; }
    QToolButton* cmdPrevious() const { return cmdPrevious_; }
    QToolButton* cmdNext() const { return cmdNext_; }
    QToolButton* cmdLast() const { return cmdLast_; }
    QSpinBox* txtPage() const { return txtPage_; }
    QLabel* lblPage() const { return lblPage_; }

    // How long a print or an export runs before its progress shows, in milliseconds (500).
    void setProgressDelay(int ms) { progressDelay_ = ms; }

    // Writes the report as PDF at path, whole through a temporary file beside it that takes the
    // name only once every page is written, readable by its owner only, titled with the window's
    // caption. Answers false when the user cancelled it, the file at path left as it was.
    // Raises 75 when it cannot be written, the file at path left as it was.
    bool exportPdf(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class At { Top, Foot };
    void showPage(int page, At at);
    void print();
    void askExportPdf();
    void updatePageControls();

    std::unique_ptr<ReportDocument> document_;
    ReportPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* cboZoom_ = nullptr;
    QToolButton* cmdFirst_ = nullptr;
    QToolButton* cmdPrevious_ = nullptr;
    QToolButton* cmdNext_ = nullptr;
    QToolButton* cmdLast_ = nullptr;
    QSpinBox* txtPage_ = nullptr;
    QLabel* lblPage_ = nullptr;
    int progressDelay_ = 500;
    int wheelPast_ = 0;  // wheel turned on past the page's top (> 0) or foot (< 0)
};
