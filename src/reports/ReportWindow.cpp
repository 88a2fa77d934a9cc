#include "reports/ReportWindow.h"

#include "kit/MessageRoads.h"
#include "platform/RunError.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
const int kZooms[] = {50, 75, 100, 125, 150, 200};
constexpr int kPaperGap = 12;     // pixels of workspace around the paper
constexpr int kWheelNotch = 120;  // the wheel's one step, in eighths of a degree

ReportWindow::Printing& printing() {
    static ReportWindow::Printing chosen;
    return chosen;
}

// The system's default printer; none when the system has no printer.
std::unique_ptr<QPrinter> systemPrinter() {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return nullptr;
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// The print dialog over the printer, told the offer: all its pages, a range of them or the page
// shown, and copies.
bool askPrintDialog(QPrinter& printer, const ReportWindow::PrintOffer& offer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(offer.firstPage, offer.lastPage);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, offer.pageShown);
    return dialog.exec() == QDialog::Accepted;
}

// The progress of a long print or export: a dialog with the pages done of the job's pages and
// Cancel (or Escape), shown once the job has run, or is foreseen to run, longer than `delay`
// milliseconds; while it shows, the events run after every page, so that the program keeps
// answering, and it takes every input until the job ends.
class JobProgress {
public:
    // `label` takes the pages done and the job's pages: "%1 of %2 pages written".
    JobProgress(QWidget* parent, const QString& title, QString label, int delay)
        : dialog_(parent), label_(std::move(label)) {
        dialog_.setObjectName(QStringLiteral("dlgProgress"));
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setMinimumDuration(delay);
        // Escape rejects the dialog; it stops the job as Cancel does.
        QObject::connect(&dialog_, &QDialog::rejected, &dialog_, &QProgressDialog::cancel);
    }
    ~JobProgress() { dialog_.hide(); }
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // The document's progress: answers false once the user has cancelled. The count in the
    // label changes a few times a second and at the end, not for every page of a long job.
    ReportDocument::Progress callback() {
        return [this](int done, int total) {
            if (dialog_.maximum() != total) {
                dialog_.setRange(0, total);
                dialog_.setValue(0);  // the dialog's clock starts
            }
            if (done == total || !sinceLabel_.isValid() || sinceLabel_.elapsed() >= kLabelEveryMs) {
                dialog_.setLabelText(label_.arg(done).arg(total));
                sinceLabel_.start();
            }
            dialog_.setValue(done);  // shows the dialog in time; once shown, runs the events
            return !dialog_.wasCanceled();
        };
    }

private:
    static constexpr int kLabelEveryMs = 100;
    QProgressDialog dialog_;
    QString label_;
    QElapsedTimer sinceLabel_;
};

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

void ReportWindow::setPrinting(Printing chosen) {
    printing() = std::move(chosen);
}

ReportWindow::ReportWindow(std::unique_ptr<ReportDocument> document, const QString& caption, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    setObjectName(document_->layout().name);
    setWindowTitle(caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    auto* cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    auto* cmdExportPdf = new QPushButton(QStringLiteral("&Export PDF"), this);
    cmdExportPdf->setObjectName(QStringLiteral("cmdExportPdf"));
    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom:"), this);
    cboZoom_ = new QComboBox(this);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZooms) cboZoom_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomLabel->setBuddy(cboZoom_);

    // The page buttons carry no access key: the letters stay with the main window's menus.
    const auto pageButton = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setAutoRaise(true);
        return b;
    };
    cmdFirst_ = pageButton("cmdFirst", QStyle::SP_MediaSkipBackward, QStringLiteral("First page"));
    cmdPrevious_ = pageButton("cmdPrevious", QStyle::SP_MediaSeekBackward, QStringLiteral("Previous page"));
    cmdNext_ = pageButton("cmdNext", QStyle::SP_MediaSeekForward, QStringLiteral("Next page"));
    cmdLast_ = pageButton("cmdLast", QStyle::SP_MediaSkipForward, QStringLiteral("Last page"));
    auto* pageLabel = new QLabel(QStringLiteral("Pa&ge:"), this);
    txtPage_ = new QSpinBox(this);
    txtPage_->setObjectName(QStringLiteral("txtPage"));
    txtPage_->setRange(1, std::max(1, pageCount()));
    txtPage_->setKeyboardTracking(false);  // the page typed is shown on Enter, not digit by digit
    txtPage_->setToolTip(QStringLiteral("Go to the page typed"));
    pageLabel->setBuddy(txtPage_);
    lblPage_ = new QLabel(this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));

    bar->addWidget(cmdPrint);
    bar->addWidget(cmdExportPdf);
    bar->addSpacing(12);
    bar->addWidget(zoomLabel);
    bar->addWidget(cboZoom_);
    bar->addSpacing(12);
    bar->addWidget(cmdFirst_);
    bar->addWidget(cmdPrevious_);
    bar->addWidget(pageLabel);
    bar->addWidget(txtPage_);
    bar->addWidget(cmdNext_);
    bar->addWidget(cmdLast_);
    bar->addSpacing(12);
    bar->addWidget(lblPage_);
    bar->addStretch(1);
    column->addLayout(bar);

    view_ = new ReportPageView(*document_, this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFocusProxy(view_);
    scroll_->viewport()->installEventFilter(this);
    column->addWidget(scroll_, 1);
    setFocusProxy(view_);

    cboZoom_->setCurrentIndex(1);  // 75 %
    view_->setZoom(cboZoom_->currentData().toInt());
    connect(cboZoom_, &QComboBox::currentIndexChanged, this,
            [this] { view_->setZoom(cboZoom_->currentData().toInt()); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::print);
    connect(cmdExportPdf, &QPushButton::clicked, this, &ReportWindow::askExportPdf);
    connect(cmdFirst_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(cmdPrevious_, &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(cmdNext_, &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(cmdLast_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(txtPage_, &QSpinBox::valueChanged, this, [this](int number) { showPage(number - 1); });

    // The page keys turn the pages wherever the focus is inside the window; in the page box,
    // Home and End move in the number typed.
    const struct {
        QKeySequence keys;
        std::function<int()> page;
    } keys[] = {
        {QKeySequence(Qt::Key_PageDown), [this] { return currentPage() + 1; }},
        {QKeySequence(Qt::Key_PageUp), [this] { return currentPage() - 1; }},
        {QKeySequence(Qt::Key_Home), [] { return 0; }},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), [] { return 0; }},
        {QKeySequence(Qt::Key_End), [this] { return pageCount() - 1; }},
        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { return pageCount() - 1; }},
    };
    for (const auto& k : keys) {
        auto* shortcut = new QShortcut(k.keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, page = k.page] { showPage(page()); });
    }

    const QSize paper = view_->sizeHint();
    resize(std::min(paper.width() + 40, 1000), 640);
    updatePageControls();
}

ReportWindow::~ReportWindow() = default;

int ReportWindow::currentPage() const {
    return view_->page();
}

void ReportWindow::showPage(int page) {
    showPage(page, At::Top);
}

void ReportWindow::showPage(int page, At at) {
    view_->setPage(page);
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(at == At::Top ? bar->minimum() : bar->maximum());
    wheelPast_ = 0;
    updatePageControls();
}

void ReportWindow::updatePageControls() {
    const int page = currentPage();
    lblPage_->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()));
    {
        const QSignalBlocker quiet(txtPage_);
        txtPage_->setValue(page + 1);
    }
    cmdFirst_->setEnabled(page > 0);
    cmdPrevious_->setEnabled(page > 0);
    cmdNext_->setEnabled(page < pageCount() - 1);
    cmdLast_->setEnabled(page < pageCount() - 1);
}

// The wheel scrolls the page; turned on a whole step past its foot it shows the next page from
// the top, past its top the previous page from the foot.
bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != scroll_->viewport() || event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int turn = wheel->angleDelta().y();
    const QScrollBar* bar = scroll_->verticalScrollBar();
    const bool pastFoot = turn < 0 && bar->value() >= bar->maximum() && currentPage() < pageCount() - 1;
    const bool pastTop = turn > 0 && bar->value() <= bar->minimum() && currentPage() > 0;
    if (!pastFoot && !pastTop) {
        wheelPast_ = 0;
        return false;
    }
    if ((wheelPast_ < 0) != (turn < 0)) wheelPast_ = 0;
    wheelPast_ += turn;
    if (wheelPast_ <= -kWheelNotch) showPage(currentPage() + 1, At::Top);
    else if (wheelPast_ >= kWheelNotch) showPage(currentPage() - 1, At::Foot);
    return true;
}

void ReportWindow::print() {
    TrapErrors(
        [this] {
            const Printing& chosen = printing();
            std::unique_ptr<QPrinter> printer = chosen.printer ? chosen.printer() : systemPrinter();
            if (!printer) throw RunError(ErrNo::PrinterError);
            printer->setDocName(windowTitle());
            const PrintOffer offer{.firstPage = 1, .lastPage = pageCount(), .pageShown = true};
            const bool asked = chosen.choose ? chosen.choose(*printer, offer, this) : askPrintDialog(*printer, offer, this);
            if (!asked) return;
            JobProgress progress(window(), QStringLiteral("Print"), QStringLiteral("%1 of %2 pages printed"),
                                 progressDelay_);
            document_->print(*printer, currentPage(), progress.callback());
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

bool ReportWindow::exportPdf(const QString& path) const {
    const auto failed = [&path] {
        return RunError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    };
    // The pages go to a temporary file beside the target, which takes the target's name at the
    // end; a cancel or a failure removes it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw failed();
    // Renter documents hold personal data: the file is its owner's alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    JobProgress progress(window(), QStringLiteral("Export PDF"), QStringLiteral("%1 of %2 pages written"),
                         progressDelay_);
    if (!document_->writePdf(&file, windowTitle(), progress.callback())) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) throw failed();
    return true;
}
