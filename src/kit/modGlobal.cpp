#include "kit/modGlobal.h"

#include "kit/MessageRoads.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/MsgBox.h"
#include "store/StoreLibrary.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

std::unique_ptr<IRecordStore> RecordStore;
std::optional<Recordset> SharedRecordset;
QPersistentModelIndex SharedListItem;
CompanySettingsFields CompanySettings;
std::optional<ReportConnectionObject> ReportConnection;
QString CurrentProcedure;

QString AppVersionText() {
    return QStringLiteral("%1.%2.0").arg(AppMajor).arg(AppMinor);
}

namespace {
StoreFactory& storeFactory() {
    static StoreFactory factory;
    return factory;
}
}  // namespace

void setStoreFactoryForTesting(StoreFactory factory) {
    storeFactory() = std::move(factory);
}

void NewRecordStore() {
    auto store = storeFactory() ? storeFactory()() : StoreLibrary::Create(Files::AppFolder());
    RecordStore = std::move(store);  // the replaced instance is released here
}

IRecordStore& Store() {
    if (!RecordStore) throw RunError(ErrNo::ObjectNotSet);
    return *RecordStore;
}

void ReleaseSharedRecordset() {
    if (!SharedRecordset) return;
    // A result that cannot be closed (one the store returned closed) is released all the same.
    PassOver([] { SharedRecordset->close(); });
    SharedRecordset.reset();
}

namespace {
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}
}  // namespace

void TrimFormTexts(QWidget* window) {
    if (!window) return;
    // A control whose text cannot be set keeps it; the next control is trimmed all the same.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        PassOver([child] {
            // The line edit inside an editable drop-down list belongs to the list: left alone.
            if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                if (edit->parentWidget() && edit->parentWidget()->inherits("QComboBox")) return;
                if (!edit->inputMask().isEmpty()) return;  // masked edit boxes are left alone
                const QString trimmed = trimBlanks(edit->text());
                if (trimmed != edit->text()) edit->setText(trimmed);
            } else if (auto* rich = qobject_cast<QTextEdit*>(child)) {
                const QString text = rich->toPlainText();
                const QString trimmed = trimBlanks(text);
                if (trimmed != text) rich->setPlainText(trimmed);
            }
        });
    }
}

void WaitSeconds(std::int16_t n) {
    // A wait is never the reason a caller stops: an error of the clock or of the events run
    // meanwhile only ends the wait.
    PassOver([n] {
        // Whole seconds: the noted time and the current time are compared to the second.
        const auto wholeSecond = [](const QDateTime& t) { return t.toSecsSinceEpoch(); };
        const qint64 start = wholeSecond(Clock::Now());
        while (wholeSecond(Clock::Now()) - start <= n) QCoreApplication::processEvents();
    });
}

Registry::Root RootKeyFromFlags(std::int16_t f1, std::int16_t f2, std::int16_t f3, std::int16_t f4,
                                std::int16_t f5, std::int16_t f6, std::int16_t f7) {
    using R = Registry::Root;
    if (f1) return R::ClassesRoot;
    if (f2) return R::CurrentConfig;
    if (f3) return R::CurrentUser;
    if (f4) return R::DynData;
    if (f5) return R::LocalMachine;
    if (f6) return R::PerformanceData;
    if (f7) return R::Users;
    return R::None;
}

QString GetRegistryString(const QString& keyPath, const QString& valueName, std::int16_t root1,
                          std::int16_t root2, std::int16_t root3, std::int16_t root4, std::int16_t root5,
                          std::int16_t root6, std::int16_t root7, std::int16_t appendBackslash) {
    constexpr int kBufferBytes = 255;
    const Registry::Root root = RootKeyFromFlags(root1, root2, root3, root4, root5, root6, root7);
    const std::optional<QByteArray> data = Registry::ReadValue(root, keyPath, valueName);
    // No data at all, or more than the buffer holds with its terminating zero: empty.
    if (!data || data->isEmpty() || data->size() > kBufferBytes) return {};
    QByteArray bytes = *data;
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0) bytes.truncate(zero);
    QString text = trimBlanks(QString::fromUtf8(bytes));
    if (appendBackslash && !text.endsWith(QLatin1Char('\\'))) text += QLatin1Char('\\');
    return text;
}

void ShowErrorBox(const RunError& error) {
    Msg::Box(QStringLiteral("%1 - %2").arg(error.number()).arg(error.description()), Msg::OKOnly, AppTitle);
}

void ShowSaveErrorBox(const RunError& error) {
    Msg::Box(QStringLiteral("Error: %1 - %2").arg(error.number()).arg(error.description()), Msg::OKOnly,
             AppTitle);
}

void ShowPrintErrorBox(const RunError& error) {
    if (error.number() == ErrNo::PrinterError) {
        Msg::Box(QStringLiteral("Make sure your printer is ON and has paper! "), Msg::OKOnly | Msg::Critical,
                 QStringLiteral("Printer Error"));
        return;
    }
    Msg::Box(QStringLiteral("Error: %1  -  %2").arg(error.number()).arg(error.description()), Msg::OKOnly,
             AppTitle);
}

QString HelpStartPage() {
    return Files::AppPath(QStringLiteral("help/Tenvora Help.htm"));
}

void OpenHelpTopic(const QString& topic) {
    // Help that cannot be opened (no program to open pages with) is passed over without a
    // message: the window goes on as it was.
    PassOver([&topic] {
        const QString page = topic.isEmpty() ? HelpStartPage() : Files::AppPath(QStringLiteral("help/") + topic);
        // The path goes whole as one argument: names with blanks need no quoting.
        Launcher::Start(Launcher::DesktopOpener(), {page});
    });
}
