#pragma once

// The frame every data window is built on, so that a window is its field table plus its own
// handlers:
//
//   class frmAddBuilding : public DataWindow {
//       Q_OBJECT
//   public:
//       frmAddBuilding() : DataWindow("Add Building") {
//           addFields(kBuildingFields);                  // txtBox(0) .. txtBox(19)
//           addButtons({Button::Save, Button::Help, Button::Clear, Button::Exit});
//           setHelpTopic("buildings.htm");
//           enterChain().linkInOrder(txtBoxRange(0, 19) << cmdSave());
//           setTabOrderList(txtBoxRange(0, 19) << cmdSave() << cmdHelp() << cmdClear() << cmdExit());
//           setFocusOnOpen(txtBox(0));
//       }
//   protected:
//       void onSave() override;    // the buttons run onSave, onDelete, onReload, onClear,
//       void onClear() override;   // onHelp and onExit; Help and Exit do their own already
//   };
//
// The frame gives: the caption (FormCaption), the window icon images/velmora.ico (none when the
// file is missing), a white background in Arial 9.75 pt bold, lblHeader with the business name
// of CompanySettings (the company windows set "Company Information"), the status bar, F1 for
// the help start page, and a window that the main window shows once (ShowChildOnce).
// Control arrays (txtBox(i), chkBox(i), cboBox(i), datBox(i), optBox(i)) come from ControlArrays.

#include "kit/FieldGrid.h"
#include "kit/FocusChain.h"
#include "kit/MessageRoads.h"
#include "platform/Recordset.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordList;
struct ListColumn;
class StatusPanels;

// The buttons of a window's button row, with their names and captions:
// cmdSave "&Save", cmdDelete "&Delete", cmdReload "&Reload", cmdHelp "&Help" (with the picture
// images/help.ico), cmdClear "&Clear", cmdExit "e&Xit". Each runs its handler (onSave ...);
// Exit closes the window and Help opens the window's help topic unless the window says otherwise.
enum class Button { Save, Delete, Reload, Help, Clear, Exit };

// What follows a save that the store took.
enum class SaveEnd {
    AskAnother,  // the question (AskAnotherRecord): Yes clears the window (onClear), No closes it
    Inform,      // `done` with the information icon and OK, then the window closes (company windows)
};

// The print offer of a save (renter, statement, payment, work-order and change-order windows),
// made after the question whichever the answer, on No before the window closes:
//   .print = {.offer = [](const QString& id) { OfferReportPrint(..., "rptWorkOrder", id, 4); }}
struct PrintOffer {
    std::function<void(const QString& id)> offer = {};  // shows the offer of the record of that identifier
    // An update names its record by this label (lblID, read as the store takes the record). An
    // add leaves it null: the offer is handed the identifier the store kept (LastStoredID),
    // which is the next free number when another program stored the drawn one meanwhile.
    const QLabel* updated = nullptr;
};

// The texts and the options of a window's save road (DataWindow::runSave).
struct SaveRoad {
    QString refused = {};  // the store refused: "Building Record was NOT Saved! "
    QString done = {};     // "Building Record Saved! "
    QString another = {};  // "Do you want to add another Building record? "
    QString title = QStringLiteral("Record Saved Successfully");
    bool reload = false;           // the window's list is loaded again (onReload) before the question
    bool reloadOnRefusal = false;  // and before the refusal box (another window may have changed it)
    // The refusal's reason, asked once the list is loaded again; when it gives one, the box shows
    // it after `refused` and a blank line.
    std::function<QString()> refusalReason = {};
    bool hourglassOnClose = true;  // No: the hourglass while pending events run, then the close
    SaveEnd end = SaveEnd::AskAnother;
    // A refusal shows `refused` with the critical icon under the application title and ends the
    // program (EndProgram), as the company windows do; otherwise the refusal box.
    bool refusalEndsProgram = false;
    PrintOffer print = {};
};

// What a save's own steps came to.
enum class Stored {
    Stopped,  // a check failed (its message is shown) or the save has nothing more to do
    Refused,  // the store answered no
    Done,
};

// The texts and the options of a window's delete road (DataWindow::runDelete).
struct DeleteRoad {
    QString noChoice = {};      // no record chosen: "No Building Record Selected! "
    QString warningTitle = {};  // a record keeps it: "  ** WARNING **  BUILDING WITH UNITS"
    QString warning = {};
    QString refused = {};       // "Building Record was NOT Deleted! "
    QString done = {};          // "Building Record Deleted! "
    QString another = {};       // "Do you want to delete another Building record? "
    QString title = QStringLiteral("Record Removed Successfully");
    // Why the store answers no: shown after `refused` and a blank line when the store said no.
    QString refusalReason = {};
    bool hourglass = true;  // the hourglass from the store calls to the boxes
    // What a delete loads again after the window is cleared; onReload when not given.
    std::function<void()> reload = {};
};

class DataWindow : public QWidget, public ControlArrays {
    Q_OBJECT
public:
    explicit DataWindow(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QLabel* lblHeader() const { return header_; }
    StatusPanels* statusPanels() const { return status_; }
    // The column between the header and the status bar where the window's parts go, top down.
    QVBoxLayout* body() const { return body_; }

    // ---- parts, each added at the bottom of body(); the make* forms only create ----
    FieldGrid* addFields(const QList<Field>& table, const GridGeometry& geometry = {});
    FieldGrid* makeFields(const QList<Field>& table, const GridGeometry& geometry = {});
    // A list view across the window (objectName e.g. "lvBuildings"), heightTwips high.
    RecordList* addList(const QString& name, const QList<ListColumn>& columns, int heightTwips);
    QWidget* addRule();  // a horizontal rule across the window
    QWidget* addButtons(const QList<Button>& buttons, Qt::Orientation orientation = Qt::Horizontal);
    QWidget* makeButtons(const QList<Button>& buttons, Qt::Orientation orientation = Qt::Horizontal);
    // A hidden drop-down list in the cboBox array (a picker's identifiers).
    QComboBox* addHiddenList(int index);
    // A hidden label holding an identifier ("lblID": the chosen record; empty when none).
    QLabel* addHiddenLabel(const QString& name);

    QPushButton* button(Button which) const;  // nullptr when the row has no such button
    QPushButton* cmdSave() const { return button(Button::Save); }
    QPushButton* cmdDelete() const { return button(Button::Delete); }
    QPushButton* cmdReload() const { return button(Button::Reload); }
    QPushButton* cmdHelp() const { return button(Button::Help); }
    QPushButton* cmdClear() const { return button(Button::Clear); }
    QPushButton* cmdExit() const { return button(Button::Exit); }

    // ---- behaviour ----
    AdvanceFocusOnEnter& enterChain() { return *enterChain_; }
    void setHelpTopic(const QString& topic) { helpTopic_ = topic; }  // "buildings.htm"
    QString helpTopic() const { return helpTopic_; }
    void setTabOrderList(const QList<QWidget*>& order);
    void setFocusOnOpen(QWidget* field) { firstFocus_ = field; }
    // The design's client size (twips); the window is never smaller than its parts need.
    void setClientSizeTwips(int width, int height);
    // The window's fixed size: what its parts need, at least the design's client size.
    QSize fixedSize() const;
    void setMinimizeButton(bool on) { minimizeButton_ = on; }
    bool hasMinimizeButton() const { return minimizeButton_; }

    // ---- the roads every save and delete shares ----
    // The save road: first the check that every typed text can be stored as typed
    // (ValidateStorableTexts), then the window's steps (trimming, checks, arrays, the store call)
    // inside the one error trap (ShowSaveErrorBox unless another box is given); a database that
    // another program holds locked adds that the input is kept for another try. Stored::Done:
    // the default pointer, the identifier to print taken (road.print), the list loaded again when
    // the road says so, then the question: Yes clears the window (onClear), No closes it, and the
    // print offer follows either answer; or, with SaveEnd::Inform, the information box and the
    // close. Refused: the default pointer and the refusal box (or the end of the program), the
    // window as it was.
    void runSave(const SaveRoad& road, const std::function<Stored()>& steps, ErrorBox box = nullptr);
    // The delete road of the record named by `chosen` (lblID): without one, the no-choice
    // message. Then, with the hourglass (unless the road says no): `keepers` (when given) asks
    // the store for the records that keep it (any row, and the warning is shown: nothing is
    // deleted); `remove` deletes it (false: the refusal notice). An error of either (a database
    // that another program holds locked, a disk error) shows the save's error box, which names
    // it and adds "Nothing was deleted.". Deleted: the window cleared (onClear), the lists
    // loaded again (road.reload, or onReload), the default pointer, the question; No closes the
    // window.
    void runDelete(const DeleteRoad& road, const QLabel* chosen,
                   const std::function<Recordset(const QString& id)>& keepers,
                   const std::function<bool(const QString& id)>& remove);
    // The same road for a record that the window has named and checked itself.
    void runDelete(const DeleteRoad& road, const QString& id,
                   const std::function<Recordset(const QString& id)>& keepers,
                   const std::function<bool(const QString& id)>& remove);

    // Closes (unloads) the window: its child window in the main window, or itself. A window
    // that must not unload when its work is done (the first-run company window) hides instead.
    virtual void closeWindow();

protected:
    // What the buttons do. Save, Delete, Reload and Clear do nothing until the window says;
    // Help opens the help topic; Exit closes the window (an error of the closing is passed over).
    virtual void onSave() {}
    virtual void onDelete() {}
    virtual void onReload() {}
    virtual void onClear() {}
    virtual void onHelp();
    virtual void onExit();

    void showEvent(QShowEvent* event) override;

private:
    // The two answers to AskAnotherRecord: Yes runs clear and the window stays open; No
    // closes the window. Both set the hourglass, let pending window events run once and
    // restore the default pointer, as every save does; then `offer` runs (a print offer), on
    // No before the window closes.
    void anotherOrClose(bool another, const std::function<void()>& clear, const std::function<void()>& offer);
    // The identifier the print offer is handed; empty when the store cannot tell it.
    static QString printedIdentifier(const PrintOffer& print);

    QString title_;
    QLabel* header_;
    QVBoxLayout* body_;
    StatusPanels* status_;
    AdvanceFocusOnEnter* enterChain_;
    QMap<Button, QPushButton*> buttons_;
    QString helpTopic_;
    QPointer<QWidget> firstFocus_;
    QSize clientSize_;
    bool minimizeButton_ = false;
    bool opened_ = false;
};

// The main window's road to a data window: each exists once. When it is open its child
// window comes to the front with its contents as they were (nothing is made again); otherwise
// `make` creates it (its Load) and it is shown as a fixed-size child without a maximize button,
// unloaded when it closes. Returns the window; objectName is the class name. The main window
// arranges its children afterwards (cascade) as it does after every opening.
DataWindow* ShowChildOnce(QMdiArea* area, const char* className, const std::function<DataWindow*()>& make);
