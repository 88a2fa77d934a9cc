/*
 * Builds the frame that every data window shares, and runs the save and delete roads that the
 * windows' handlers hand their steps to. The constructor lays out the header, a body column that
 * the add* methods fill from the top down, and the status bar. makeButtons maps each Button to its
 * virtual handler through buttons_. runSave and runDelete wrap the store calls in TrapErrors and
 * show the outcome boxes, then clear, reload, offer a print or close through anotherOrClose and
 * closeWindow. showEvent fixes the size and focus on the first showing, and ShowChildOnce keeps
 * one child per class in the workspace.
 */
#include "kit/DataWindow.h"

#include "kit/FieldCheck.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/RecordList.h"
#include "kit/StatusPanels.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

// Yields an empty icon when the file under the application path is missing, so the window still
// opens, just without that picture.
QIcon pictureOf(const QString& relative) {
    const QString path = Files::AppPath(relative);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

struct ButtonSpec {
    const char* name;
    const char* caption;
};

// Gives each button its object name and caption; the empty pair is reached only by a value outside
// the six enumerators.
ButtonSpec specOf(Button b) {
    switch (b) {
    case Button::Save: return {"cmdSave", "&Save"};
    case Button::Delete: return {"cmdDelete", "&Delete"};
    case Button::Reload: return {"cmdReload", "&Reload"};
    case Button::Help: return {"cmdHelp", "&Help"};
    case Button::Clear: return {"cmdClear", "&Clear"};
    case Button::Exit: return {"cmdExit", "e&Xit"};
    }
    return {"", ""};
}

}  // namespace

DataWindow::DataWindow(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title), enterChain_(new AdvanceFocusOnEnter(this)) {
    setWindowTitle(FormCaption(title));
    setWindowIcon(pictureOf(QStringLiteral("images/velmora.ico")));
    setFont(Look::WindowFont());
    Look::PaintWhite(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(Twips(90), Twips(90), Twips(90), Twips(90));
    content->setSpacing(Twips(90));
    header_ = Look::MakeHeaderLabel(CompanySettings.Business, this);
    content->addWidget(header_);
    body_ = new QVBoxLayout;
    body_->setSpacing(Twips(90));
    content->addLayout(body_);
    outer->addLayout(content, 1);
    status_ = new StatusPanels(this);
    outer->addWidget(status_);

    // "Press F-1 For Help": the help pages at their start.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 fires only while the focus is inside this window, so among several open children only the
    // active one answers; it opens the help start page, not helpTopic_, which only the Help button
    // uses.
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [] { OpenHelpTopic(); });
}

// Only creates the grid as a child of this window without placing it, so a window can lay it out
// itself; addFields also appends it below the parts already in body().
FieldGrid* DataWindow::makeFields(const QList<Field>& table, const GridGeometry& geometry) {
    return new FieldGrid(table, *this, geometry, this);
}

FieldGrid* DataWindow::addFields(const QList<Field>& table, const GridGeometry& geometry) {
    FieldGrid* grid = makeFields(table, geometry);
    body_->addWidget(grid);
    return grid;
}

RecordList* DataWindow::addList(const QString& name, const QList<ListColumn>& columns, int heightTwips) {
    auto* list = new RecordList(columns, this);
    list->setObjectName(name);
    // Only the height is fixed; the width follows the window.
    list->setFixedHeight(Twips(heightTwips));
    body_->addWidget(list);
    return list;
}

QWidget* DataWindow::addRule() {
    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setLineWidth(2);
    body_->addWidget(rule);
    return rule;
}

QWidget* DataWindow::makeButtons(const QList<Button>& list, Qt::Orientation orientation) {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("buttonRow"));
    auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Twips(525));
    // A stretch before and after the buttons keeps the row centred along its direction, with a
    // fixed gap between the buttons.
    layout->addStretch(1);
    for (Button b : list) {
        const ButtonSpec spec = specOf(b);
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), row);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setFont(Look::ButtonFont());
        button->setFixedSize(Twips(1275), Twips(555));
        button->setAutoDefault(true);  // Enter on a focused button presses it
        layout->addWidget(button);
        // A Button listed twice replaces its earlier entry here, so button() returns the last one
        // made.
        buttons_.insert(b, button);
        if (b == Button::Help) button->setIcon(pictureOf(QStringLiteral("images/help.ico")));
        // b is captured by value, so each button runs the handler of its own enumerator; the calls
        // are virtual and reach the subclass's overrides.
        connect(button, &QPushButton::clicked, this, [this, b] {
            switch (b) {
            case Button::Save: onSave(); break;
            case Button::Delete: onDelete(); break;
            case Button::Reload: onReload(); break;
            case Button::Help: onHelp(); break;
            case Button::Clear: onClear(); break;
            case Button::Exit: onExit(); break;
            }
        });
    }
    layout->addStretch(1);
    return row;
}

QWidget* DataWindow::addButtons(const QList<Button>& list, Qt::Orientation orientation) {
    QWidget* row = makeButtons(list, orientation);
    body_->addWidget(row);
    return row;
}

QComboBox* DataWindow::addHiddenList(int index) {
    auto* list = new QComboBox(this);
    list->setVisible(false);
    // adopt files the list at index in the cboBox array, so cboBox(index) finds it although it is
    // never placed in a layout.
    adopt(index, list);
    return list;
}

QLabel* DataWindow::addHiddenLabel(const QString& name) {
    // Not added to body(): the label only holds a text and takes no place in the layout.
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

QPushButton* DataWindow::button(Button which) const {
    return buttons_.value(which);
}

// Links each neighbouring pair and skips a pair with a null member, so a null breaks the chain:
// {a, nullptr, c} links nothing, not even a to c.
void DataWindow::setTabOrderList(const QList<QWidget*>& order) {
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        if (order[i] && order[i + 1]) QWidget::setTabOrder(order[i], order[i + 1]);
}

void DataWindow::setClientSizeTwips(int width, int height) {
    clientSize_ = QSize(Twips(width), Twips(height));
}

QSize DataWindow::fixedSize() const {
    // Example: a size hint of 400×300 and a client size of 500×200 give 500×300; before
    // setClientSizeTwips the client size is invalid and the hint alone counts.
    return sizeHint().expandedTo(clientSize_);
}

void DataWindow::onHelp() {
    OpenHelpTopic(helpTopic_);
}

void DataWindow::onExit() {
    PassOver([this] { closeWindow(); });
}

void DataWindow::runSave(const SaveRoad& road, const std::function<Stored()>& steps, ErrorBox box) {
    TrapErrors(
        [&] {
            // The whole-window text check runs before the steps, so a character that cannot be
            // stored stops the save before any trimming or store call.
            if (!ValidateStorableTexts(*this, *this)) return;
            Stored stored = Stored::Stopped;
            try {
                stored = steps();
            } catch (const RunError& e) {
                // Only a locked database is rewritten; every other RunError goes on to the trap
                // unchanged.
                if (e.number() != ErrNo::CurrentlyLocked) throw;
                // Nothing was stored and every field is as it was: the same save can be made again.
                throw RunError(e.number(), e.description() +
                                               QStringLiteral("\n\nYour input is kept, so you can try the save again."));
            }
            // Stopped: the steps have shown their own message, so nothing more is shown and the
            // pointer is left as the steps set it.
            if (stored == Stored::Stopped) return;
            RestoreDefaultPointer(this);
            if (stored == Stored::Refused) {
                if (road.refusalEndsProgram) {
                    ShowNotice(road.refused, Msg::Critical);
                    EndProgram();
                    closeWindow();  // reached only where the end is observed (tests)
                    return;
                }
                // The reload runs before the reason is asked, so refusalReason reads the list as
                // it is now; the reason is asked even when no reload was requested.
                if (road.reloadOnRefusal) onReload();
                const QString reason = road.refusalReason ? road.refusalReason() : QString();
                // Example: refused "Unit Record was NOT Saved! " with the reason "Unit in use"
                // shows both, split by a blank line; an empty reason shows refused alone.
                ShowRefusalBox(reason.isEmpty() ? road.refused : road.refused + QStringLiteral("\n\n") + reason);
                return;
            }
            // Taken now: the list loaded again and Yes's Clear change what the window shows.
            const QString printed = road.print.offer ? printedIdentifier(road.print) : QString();
            if (road.reload) onReload();
            // The Inform road closes without the question and without the print offer, even when
            // an identifier was taken.
            if (road.end == SaveEnd::Inform) {
                Msg::Box(road.done, Msg::OKOnly | Msg::Information, AppTitle);
                closeWindow();
                return;
            }
            const bool another = AskAnotherRecord(road.title, road.done, road.another);
            // A record whose identifier the store cannot tell is not offered: no other one prints.
            std::function<void()> offer;
            // The lambda holds road and printed by reference; both outlive it, since offer is only
            // run by the calls below, before runSave returns.
            if (!printed.isEmpty()) offer = [&] { road.print.offer(printed); };
            // Yes, or either answer when hourglassOnClose is set, goes through anotherOrClose;
            // only No with hourglassOnClose off reaches the lines below, which close without the
            // hourglass.
            if (another || road.hourglassOnClose) {
                anotherOrClose(another, [this] { onClear(); }, offer);
                return;
            }
            Files::PumpEvents();
            SetScreenPointer(Pointer::Default);
            if (offer) PassOver(offer);
            PassOver([this] { closeWindow(); });
        },
        box);
}

QString DataWindow::printedIdentifier(const PrintOffer& print) {
    // The label is read at this moment, before any reload or Clear; otherwise the store's last
    // identifier, left empty when asking the store fails.
    if (print.updated) return print.updated->text();
    QString stored;
    PassOver([&] { stored = Store().LastStoredID(); });
    return stored;
}

void DataWindow::runDelete(const DeleteRoad& road, const QLabel* chosen,
                           const std::function<Recordset(const QString&)>& keepers,
                           const std::function<bool(const QString&)>& remove) {
    // RequireChosenRecord decides from the label whether a record is chosen and shows noChoice
    // when none is; the label's text is then the identifier passed on.
    if (!RequireChosenRecord(chosen, road.noChoice)) return;
    runDelete(road, chosen->text(), keepers, remove);
}

void DataWindow::runDelete(const DeleteRoad& road, const QString& id,
                           const std::function<Recordset(const QString&)>& keepers,
                           const std::function<bool(const QString&)>& remove) {
    if (road.hourglass) SetScreenPointer(Pointer::Hourglass);

    // Each store call runs in the handler's error trap: an error (a database that another
    // program holds locked, a disk error) is named in the save's error box, with what it means
    // here: the store's transaction left the record as it was. Any other failure is passed over:
    // the search counts as records found, the delete as a refusal.
    const auto storeCall = [](const std::function<void()>& call) {
        // The trap's result is false when it caught and showed an error, and the road stops at
        // that store call.
        return TrapErrors([&] {
            try {
                call();
            } catch (const RunError& e) {
                throw RunError(e.number(), e.description() + QStringLiteral("\n\nNothing was deleted."));
            } catch (const std::exception&) {
            }
        });
    };
    if (keepers) {
        bool kept = true;
        const bool searched = storeCall([&] {
            // Emptied before keepers runs, so a keepers that throws leaves no earlier rows in the
            // shared recordset.
            SharedRecordset = Recordset();
            SharedRecordset = keepers(id);
            kept = !(SharedRecordset->eof() || SharedRecordset->bof());
        });
        // Released on every outcome, before the road stops or any box is shown.
        ReleaseSharedRecordset();
        if (!searched) return;
        if (kept) {
            ShowNotice(road.warning, Msg::Exclamation, road.warningTitle);
            return;
        }
    }

    bool deleted = false;
    // answered stays false when remove failed with an error that was passed over, so the notice
    // omits refusalReason because the store never said no: remove returning false shows refused
    // with the reason, remove throwing std::runtime_error shows refused alone.
    bool answered = false;
    if (!storeCall([&] {
            deleted = remove(id);
            answered = true;
        }))
        return;
    if (!deleted) {
        const bool reasoned = answered && !road.refusalReason.isEmpty();
        ShowNotice(reasoned ? road.refused + QStringLiteral("\n\n") + road.refusalReason : road.refused,
                   Msg::Exclamation);
        return;
    }
    // The window is cleared first and the lists loaded after; an error in either is passed over,
    // so the question still comes.
    PassOver([this] { onClear(); });
    PassOver([&] { road.reload ? road.reload() : onReload(); });
    RestoreDefaultPointer(this);
    // No closes the window; Yes leaves it cleared for the next choice.
    const bool another = AskAnotherRecord(road.title, road.done, road.another);
    if (!another) PassOver([this] { closeWindow(); });
}

void DataWindow::closeWindow() {
    // Inside the workspace the sub-window is closed, which ShowChildOnce set to delete on close; a
    // window shown on its own closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void DataWindow::anotherOrClose(bool another, const std::function<void()>& clear,
                                const std::function<void()>& offer) {
    // Yes runs clear under the hourglass, and pending events run before the pointer is restored;
    // the offer follows, so on No it is made while the window still exists.
    SetScreenPointer(Pointer::Hourglass);
    if (another && clear) PassOver(clear);
    Files::PumpEvents();
    SetScreenPointer(Pointer::Default);
    if (offer) PassOver(offer);
    if (!another) closeWindow();
}

void DataWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing sets the name, size and focus; a window shown again keeps its state.
    if (opened_) return;
    opened_ = true;
    // ShowChildOnce names the window before showing it; this gives a window shown any other way
    // the class name as its objectName too.
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(metaObject()->className()));
    // Fixed to what the parts ask for at this moment, at least the client size, so the user cannot
    // resize it.
    setFixedSize(fixedSize());
    if (firstFocus_) firstFocus_->setFocus(Qt::OtherFocusReason);
}

DataWindow* ShowChildOnce(QMdiArea* area, const char* className, const std::function<DataWindow*()>& make) {
    const QString name = QString::fromLatin1(className);
    // A window is matched by objectName alone and children that are not DataWindows are skipped,
    // so two classes must not share a name.
    for (QMdiSubWindow* sub : area->subWindowList()) {
        auto* open = qobject_cast<DataWindow*>(sub->widget());
        if (!open || open->objectName() != name) continue;
        if (sub->isMinimized()) sub->showNormal();
        area->setActiveSubWindow(sub);
        sub->raise();
        return open;
    }
    DataWindow* window = make();
    window->setObjectName(name);
    // No maximize hint: the child can be closed, and minimized when the window asks for the
    // button, but not maximized.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window->hasMinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
    // Sized before it is added, so adjustSize fits the sub-window around the fixed window, whose
    // frame is then fixed as well.
    window->setFixedSize(window->fixedSize());
    QMdiSubWindow* sub = area->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(window->windowIcon());
    sub->adjustSize();
    sub->setFixedSize(sub->size());  // a fixed border: the child window keeps its size
    sub->show();
    return window;
}
