#include "reports/ReportWindow.h"

#include "kit/MessageRoads.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kZooms[] = {50, 75, 100, 125, 150, 200};
constexpr int kPaperGap = 12;  // pixels of workspace around the paper
}  // namespace

// ---- the page view -------------------------------------------------------------------------

ReportPageView::ReportPageView(const ReportDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("pageView"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
}

double ReportPageView::scale() const {
    return zoom_ / 100.0 * logicalDpiX() / 1440.0;
}

QSize ReportPageView::sizeHint() const {
    const QSizeF paper = document_.paperSize() * scale();
    return QSize(int(paper.width()) + 2 * kPaperGap, int(paper.height()) + 2 * kPaperGap);
}

void ReportPageView::setPage(int page) {
    page_ = std::clamp(page, 0, std::max(0, document_.pageCount() - 1));
    update();
}

void ReportPageView::setZoom(int percent) {
    zoom_ = percent;
    resize(sizeHint());
    updateGeometry();
    update();
}

void ReportPageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double s = scale();
    const QSizeF paper = document_.paperSize() * s;
    const QRectF sheet(kPaperGap, kPaperGap, paper.width(), paper.height());
    p.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
    p.fillRect(sheet, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(sheet.topLeft());
    p.scale(s, s);
    document_.paintPage(p, page_);
}

// ---- the window ----------------------------------------------------------------------------

ReportWindow::ReportWindow(std::unique_ptr<ReportDocument> document, const QString& caption, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    setObjectName(document_->layout().name);
    setWindowTitle(caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdExportPdf_ = new QPushButton(QStringLiteral("&Export PDF"), this);
    cmdExportPdf_->setObjectName(QStringLiteral("cmdExportPdf"));
    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom:"), this);
    cboZoom_ = new QComboBox(this);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZooms) cboZoom_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomLabel->setBuddy(cboZoom_);
    lblPage_ = new QLabel(this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    bar->addWidget(cmdPrint_);
    bar->addWidget(cmdExportPdf_);
    bar->addSpacing(12);
    bar->addWidget(zoomLabel);
    bar->addWidget(cboZoom_);
    bar->addSpacing(12);
    bar->addWidget(lblPage_);
    bar->addStretch(1);
    column->addLayout(bar);

    view_ = new ReportPageView(*document_, this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFocusProxy(view_);
    column->addWidget(scroll_, 1);
    setFocusProxy(view_);

    cboZoom_->setCurrentIndex(1);  // 75 %
    view_->setZoom(cboZoom_->currentData().toInt());
    connect(cboZoom_, &QComboBox::currentIndexChanged, this,
            [this] { view_->setZoom(cboZoom_->currentData().toInt()); });
    connect(cmdPrint_, &QPushButton::clicked, this, &ReportWindow::print);
    connect(cmdExportPdf_, &QPushButton::clicked, this, &ReportWindow::askExportPdf);

    // The page keys turn the pages wherever the focus is inside the window.
    auto* next = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { showPage(currentPage() + 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { showPage(currentPage() - 1); });

    const QSize paper = view_->sizeHint();
    resize(std::min(paper.width() + 40, 1000), 640);
    updatePageLabel();
}

ReportWindow::~ReportWindow() = default;

int ReportWindow::currentPage() const {
    return view_->page();
}

void ReportWindow::showPage(int page) {
    view_->setPage(page);
    scroll_->verticalScrollBar()->setValue(0);
    updatePageLabel();
}

void ReportWindow::updatePageLabel() {
    lblPage_->setText(QStringLiteral("Page %1 of %2").arg(currentPage() + 1).arg(pageCount()));
}

void ReportWindow::print() {
    TrapErrors(
        [this] {
            if (QPrinterInfo::availablePrinterNames().isEmpty()) throw RunError(ErrNo::PrinterError);
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(windowTitle());
            QPrintDialog dialog(&printer, this);
            dialog.setMinMax(1, pageCount());
            if (dialog.exec() != QDialog::Accepted) return;
            document_->print(printer);
        },
        &ShowPrintErrorBox);
}

void ReportWindow::askExportPdf() {
    QFileDialog dialog(this, QStringLiteral("Export PDF"));
    dialog.setObjectName(QStringLiteral("dlgExportPdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    // The name box has the focus once the dialog shows.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setFocus();
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().first();
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    TrapErrors([&] { exportPdf(path); }, &ShowErrorBox);
}

void ReportWindow::exportPdf(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    // Renter documents hold personal data: the file is its owner's alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    document_->writePdf(&file, windowTitle());
    if (!file.commit())
        throw RunError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
}
