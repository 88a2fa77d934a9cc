#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The About window: the program's name and version, the About text of text/About.rtf shown
// formatted, the publisher, and a button that opens the publisher's web site in the default
// web browser. A fixed, white dialog without minimize and maximize buttons, centred on the
// screen, every label centred; opened modally from the Help menu.
//
// The main window's "About Tenvora" command calls frmAboutTenvora::ShowModal(this).
class frmAboutTenvora : public QDialog {
    Q_OBJECT

public:
    explicit frmAboutTenvora(QWidget* parent = nullptr);
    ~frmAboutTenvora() override;

    // Loads a new About window and shows it modally; returns when it is closed. The Load's
    // error is passed over: when the icon file is missing nothing is shown and the result is
    // false.
    static bool ShowModal(QWidget* parent);

    // The window's Load: the icon images/velmora.ico (raises RunError 53 when the file is
    // missing, InvalidPicture when it is no picture; nothing after it runs), the caption, "Version 2.1.0"
    // and the About text. A missing or unreadable About file leaves the text box empty.
    void Load();

    // Opens the publisher's web site: the browser's command line from the registry, split into
    // the program and its arguments, with the web address of settings.ini as one more argument.
    // Without a command line nothing is started; nothing is ever shown.
    void cmdVelmora_Click();
    // Closes the window, as its close button does.
    void cmdOK_Click();

    // The controls, top to bottom.
    QLabel* lblProductName = nullptr;  // "Tenvora"
    QLabel* lblVersion = nullptr;      // filled by Load
    QTextEdit* rtbox = nullptr;        // the About text, read-only
    QLabel* lblCompany = nullptr;      // "Velmora"
    QLabel* lblAddress1 = nullptr;     // the publisher's postal address, two lines
    QLabel* lblAddress2 = nullptr;
    QLabel* lblVisit = nullptr;        // "Click here to visit our web site at"
    QPushButton* cmdVelmora = nullptr; // "Velmora"
    QLabel* lblInfo = nullptr;         // a small line of publisher information
    QPushButton* cmdOK = nullptr;      // "&OK"
};
