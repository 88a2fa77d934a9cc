#pragma once

#include "reports/ReportDocument.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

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

// A report's preview window: a child of the main window's workspace, not modal. Page Down and
// Page Up turn the pages; "&Print" prints through the print dialog, "&Export PDF" writes the
// report to a PDF file the user names.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow(std::unique_ptr<ReportDocument> document, const QString& caption, QWidget* parent = nullptr);
    ~ReportWindow() override;

    const ReportDocument& document() const { return *document_; }
    int currentPage() const;  // 0-based
    int pageCount() const { return document_->pageCount(); }
    void showPage(int page);
    ReportPageView* view() const { return view_; }
    QPushButton* cmdPrint() const { return cmdPrint_; }
    QPushButton* cmdExportPdf() const { return cmdExportPdf_; }
    QComboBox* cboZoom() const { return cboZoom_; }
    QLabel* lblPage() const { return lblPage_; }

    // Writes the report as PDF at path, whole through a temporary file, readable by its owner
    // only, titled with the window's caption. Raises 75 when it cannot be written.
    void exportPdf(const QString& path) const;

private:
    void print();
    void askExportPdf();
    void updatePageLabel();

    std::unique_ptr<ReportDocument> document_;
    ReportPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExportPdf_ = nullptr;
    QComboBox* cboZoom_ = nullptr;
    QLabel* lblPage_ = nullptr;
};
