/*
 * Keeps one ReportInstance per report name in a static map and shows each report through it. Both
 * openers find the report's frame, close its recordset and window when the recordset is open,
 * rerun the frame's command of the data environment and hand the fresh rows to the instance's
 * show. An instance is made on its first showing. Only OfferReportPrint and ReleaseAllReports end
 * one, so the next showing builds it anew with a new ReportConnection. A window goes into the
 * current child host's workspace as a subwindow, or shows on its own when there is no host.
 */
#include "reports/Reports.h"

#include "kit/ChildHost.h"
#include "kit/MessageRoads.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "platform/RunError.h"
#include "reports/ReportFrame.h"
#include "reports/ReportWindow.h"
#include "reports/dataReport.h"
#include "kit/modGlobal.h"

#include <QDate>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <map>

namespace {

// One report's instance: made by its first showing, when it sets its caption, page, title and
// icon and a new ReportConnection; released only by a print offer, when it releases the
// connection and unloads its window.
class ReportInstance {
public:
    // Any throw here comes before ReportConnection is set up. instanceOf builds the instance
    // before it calls emplace, so a failure leaves the map without an entry for the report.
    explicit ReportInstance(const ReportFrame& frame) : frame_(frame) {
        caption_ = ReportCaption(frame);
        layout_ = ReportLayoutOf(frame.name);
        title_ = CompanySettings.Business;
        const QString iconPath = Files::AppPath(QStringLiteral("images/velmora.ico"));
        if (!QFileInfo(iconPath).isFile()) throw RunError(ErrNo::FileNotFound);
        const QPixmap picture(iconPath);
        if (picture.isNull()) throw RunError(481, QStringLiteral("Invalid picture"));
        icon_ = QIcon(picture);
        ReportConnection.emplace();
    }
    // The connection is reset before the window is unloaded.
    ~ReportInstance() {
        ReportConnection.reset();
        unload();
    }
    ReportInstance(const ReportInstance&) = delete;
    ReportInstance& operator=(const ReportInstance&) = delete;

    ReportWindow* window() const { return window_; }

    // The QPointers are null once Qt has deleted a window the user closed, so a closed report is
    // not deleted twice. Deleting the subwindow also deletes the ReportWindow inside it.
    void unload() {
        if (sub_) {
            QMdiSubWindow* sub = sub_;
            sub_ = nullptr;
            sub->close();
            delete sub;  // at once, so that no window of the report stays behind
        } else if (window_) {
            delete window_.data();
        }
    }

    // Each showing replaces the previous window. A plain-detail report fills its detail from the
    // columns of these rows in a copy of the layout, so the shared layout_ stays unchanged for
    // later showings.
    void show(const ReportRows& rows) {
        unload();
        std::shared_ptr<const rpt::Layout> layout = layout_;
        if (HasPlainDetail(frame_.name)) {
            auto filled = std::make_shared<rpt::Layout>(*layout_);
            filled->detail = PlainDetail(rows.columns());
            layout = filled;
        }
        auto document = std::make_unique<ReportDocument>(layout, rows, title_, QDate::currentDate());
        auto* window = new ReportWindow(std::move(document), caption_);
        window->setWindowIcon(icon_);
        window_ = window;
        ChildHost* host = CurrentChildHost();
        // With no host the window stands alone and deletes itself when closed; window_ then goes
        // null.
        if (!host) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            window->activateWindow();
            window->setFocus();
            return;
        }
        QMdiSubWindow* sub = host->childArea()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(icon_);
        sub->resize(window->size() + QSize(16, 40));
        sub_ = sub;
        sub->show();
        host->childArea()->setActiveSubWindow(sub);
        window->setFocus();
    }

private:
    // A reference that must outlive the instance; it is taken from FindReportFrame.
    const ReportFrame& frame_;
    QString caption_;
    QString title_;
    QIcon icon_;
    std::shared_ptr<const rpt::Layout> layout_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<ReportWindow> window_;
};

// Keyed by the frame's name, so callers who pass different report strings that find the same frame
// share one instance.
std::map<QString, std::unique_ptr<ReportInstance>>& instances() {
    static std::map<QString, std::unique_ptr<ReportInstance>> all;
    return all;
}

// The report's instance, made (and initialised) when it has none.
ReportInstance& instanceOf(const ReportFrame& frame) {
    auto& all = instances();
    auto it = all.find(frame.name);
    if (it == all.end()) it = all.emplace(frame.name, std::make_unique<ReportInstance>(frame)).first;
    return *it->second;
}

void unloadReport(const ReportFrame& frame) {
    auto& all = instances();
    auto it = all.find(frame.name);
    if (it != all.end()) it->second->unload();
}

// The entry is erased before the instance is destroyed, so ReportInstanceExists is already false
// while its destructor releases the connection and the window.
void releaseReport(const ReportFrame& frame) {
    auto& all = instances();
    auto it = all.find(frame.name);
    if (it == all.end()) return;
    std::unique_ptr<ReportInstance> ending = std::move(it->second);
    all.erase(it);
    ending.reset();
}

void cascade() {
    if (ChildHost* host = CurrentChildHost()) host->cascadeChildren();
}

QWidget* hostWindow() {
    ChildHost* host = CurrentChildHost();
    return host ? host->hostWindow() : nullptr;
}

}  // namespace

bool OpenListReport(const QString& report) {
    return TrapErrors(
        [&] {
            RestoreDefaultPointer(hostWindow());
            const ReportFrame& frame = FindReportFrame(report);
            ReportRows& rows = DataReport().recordset(frame.command);
            // State 1 means the recordset is still open from an earlier run. It is closed and the
            // window unloaded before the command runs again.
            if (rows.state() == 1) {
                rows.close();
                unloadReport(frame);
            }
            DataReport().run(frame.command);
            // The recordset is looked up again after run rather than reusing rows.
            instanceOf(frame).show(DataReport().recordset(frame.command));
            cascade();
        },
        &ShowErrorBox);
}

bool OfferReportPrint(const QString& question, const QString& report, const QString& identifier, int eventPasses) {
    RestoreDefaultPointer();
    if (Msg::Box(question, Msg::YesNo | Msg::Question | Msg::Default1, AppTitle) != Msg::Yes) return false;
    return TrapErrors(
        [&] {
            SetScreenPointer(Pointer::Hourglass);
            const ReportFrame& frame = FindReportFrame(report);
            ReportRows& rows = DataReport().recordset(frame.command);
            if (rows.state() == 1) {
                rows.close();
                unloadReport(frame);
                releaseReport(frame);
            }
            // Zero or a negative count runs no events.
            for (int i = 0; i < eventPasses; ++i) Files::PumpEvents();
            DataReport().run(frame.command, identifier);
            RestoreDefaultPointer();
            instanceOf(frame).show(DataReport().recordset(frame.command));
            cascade();
        },
        &ShowPrintErrorBox);
}

ReportWindow* OpenReportWindow(const QString& report) {
    auto& all = instances();
    auto it = all.find(FindReportFrame(report).name);
    return it == all.end() ? nullptr : it->second->window();
}

bool ReportInstanceExists(const QString& report) {
    return instances().count(FindReportFrame(report).name) > 0;
}

// Each instance is destroyed at the end of its pass, after its entry has left the map, so the loop
// ends once every entry is gone.
void ReleaseAllReports() {
    auto& all = instances();
    while (!all.empty()) {
        std::unique_ptr<ReportInstance> ending = std::move(all.begin()->second);
        all.erase(all.begin());
    }
}
