#pragma once

#include "kit/DataWindow.h"

class Picker;
class QLabel;

// Removes authorized users: the users by name in cboBox(0), their identifiers in the hidden
// cboBox(1) on the same positions; Delete removes the chosen user at once. Every handler
// passes over run-time errors and goes on with its next step.
class frmDeleteUsers : public DataWindow {
    Q_OBJECT
public:
    // Runs the window's Load: a new record store, the caption and the user list.
    explicit frmDeleteUsers(QWidget* parent = nullptr);

    QLabel* lblNote() const { return note_; }
    QLabel* lblID() const { return lblID_; }

    // Fills both lists from the store and chooses the first user.
    void LoadUserList();

protected:
    // The chosen user removed at once, when the store has any user.
    void onDelete() override;
    void onReload() override;  // LoadUserList
    // Chooses the first user again; nothing is emptied.
    void onClear() override;
    // Releases the shared result before the window closes.
    void onExit() override;

private:
    void Form_Load();

    Picker* users_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* lblID_ = nullptr;
};

// "Tenvora  -  2.1.0   User LogIn".
QString DeleteUsersCaption();
