/*
 * Shows the authorized users in a name list, backed by a hidden id list at the same positions, and
 * deletes the chosen user. The constructor builds the row, ties the two lists together through a
 * Picker and an index handler, then runs Form_Load, which fills both lists from Store().GetUsers()
 * through the shared recordset. Delete first checks that users exist, then hands the name and the
 * id at the same position to runDelete. Exit releases the shared recordset before the base window
 * leaves.
 */
#include "shell/frmDeleteUsers.h"

#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "kit/StatusPanels.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kNote = QStringLiteral(
    "If you wish to remove password protection from Tenvora you must delete ALL users including "
    "yourself.  If a user forgets their password that user must be deleted then added again at the "
    "Add Authorized User screen.  For security purposes any time a user is no longer an employee "
    "they should be removed from the database immediately.");

// Widths in twips. The note below spans both columns plus the grid's label gap: 2400 + gap + 3750.
constexpr int kLabelTwips = 2400;
constexpr int kListTwips = 3750;

}  // namespace

QString DeleteUsersCaption() {
    return AppTitle + QStringLiteral("  -  ") + AppVersionText() + QStringLiteral("   User LogIn");
}

frmDeleteUsers::frmDeleteUsers(QWidget* parent) : DataWindow(QStringLiteral("User LogIn"), parent) {
    // This window shows no business name and has no status bar.
    lblHeader()->setText(QStringLiteral("Remove Authorized Users"));
    statusPanels()->hide();

    GridGeometry geometry;
    geometry.widths = {.label = kLabelTwips, .field = kListTwips};
    addFields({{.label = QStringLiteral(" Select User To Delete"), .index = 0, .kind = FieldKind::List}}, geometry);
    addHiddenList(1);
    lblID_ = addHiddenLabel(QStringLiteral("lblID"));

    note_ = new QLabel(kNote, this);
    note_->setObjectName(QStringLiteral("lblNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    // As wide as the label and the list above it.
    note_->setFixedWidth(Twips(kLabelTwips + geometry.labelGap + kListTwips));
    // The height the wrapped text needs at that fixed width, so no line of the note is cut off.
    note_->setMinimumHeight(note_->heightForWidth(note_->width()));
    body()->addWidget(note_, 0, Qt::AlignLeft);
    body()->addSpacing(Twips(90));

    addButtons({Button::Delete, Button::Clear, Button::Exit});
    setTabOrderList({cboBox(0), cmdDelete(), cmdClear(), cmdExit()});
    setFocusOnOpen(cboBox(0));

    // A click, a change or a key in the name list puts the id list on the same position.
    users_ = new Picker(cboBox(0), cboBox(1));
    connect(cboBox(0), &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index past the end of the id list selects nothing there. With three names and two
        // ids, choosing the third name sets the id list to -1, so the id handed to runDelete is
        // empty.
        PassOver([&] { cboBox(1)->setCurrentIndex(index < cboBox(1)->count() ? index : -1); });
    });

    Form_Load();
}

void frmDeleteUsers::Form_Load() {
    PassOver([] { NewRecordStore(); });
    setWindowTitle(DeleteUsersCaption());
    LoadUserList();
    cboBox(1)->setVisible(false);
    lblID_->setVisible(false);
}

void frmDeleteUsers::LoadUserList() {
    PassOver([] { NewRecordStore(); });
    users_->clear();
    PassOver([] {
        // Reset first, so that a failing GetUsers, whose error is passed over, does not leave the
        // previous rows to be read below.
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetUsers();
    });
    PassOver([this] {
        if (!SharedRecordset) return;
        Recordset& rows = *SharedRecordset;
        rows.moveFirst();
        while (!rows.eof()) {
            // Both texts are read before either list takes one, so the lists stay in step.
            PassOver([&] { users_->add(rows.text(QStringLiteral("UserName")), rows.text(QStringLiteral("UserID"))); });
            rows.moveNext();
        }
    });
    ReleaseSharedRecordset();
    SetWindowPointer(this, Pointer::Default);
    // The first user is shown; any error of this selection, as on an empty list, is passed over.
    PassOver([this] { users_->selectIndex(0); });
}

// Checked before each delete rather than at opening, so once the last user is gone Delete shows
// the warning and nothing is run.
void frmDeleteUsers::onDelete() {
    // An error in the check counts as no users.
    if (!RequireRecordsOfKind(RecordKind::AuthorizedUsers, QStringLiteral("No User Records were found to delete! "),
                              true, this))
        return;
    // Read before the delete and captured by value, so the texts and the store call keep this name
    // even if the lists change meanwhile.
    const QString userName = cboBox(0)->currentText();
    runDelete({.refused = userName + QStringLiteral("'s User Record was NOT Deleted! "),
               .done = userName + QStringLiteral("'s User Record Deleted! "),
               .another = QStringLiteral("Do you want to delete another User record? "),
               .hourglass = false},
              cboBox(1)->currentText(), nullptr,
              [userName](const QString& userId) { return Store().DeleteUser(userId, userName); });
}

void frmDeleteUsers::onReload() {
    LoadUserList();
}

void frmDeleteUsers::onClear() {
    PassOver([this] { users_->selectIndex(0); });
}

void frmDeleteUsers::onExit() {
    // The shared recordset is let go before the base class closes the window.
    ReleaseSharedRecordset();
    DataWindow::onExit();
}
