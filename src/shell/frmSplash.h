#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;

// The splash window: shown once per run while start-up prepares the program. It names the
// program and its version, says that the database is being initialized, and fills its
// progress bar in seven to eight seconds. A fixed frame without close, minimize or maximize
// buttons, kept out of the task bar, centred on the screen, white. Its labels keep their
// designed texts; nothing writes into them at run time.
//
// Start-up shows it with ShowSplash() (below) after loading the main window and before
// showing it.
class frmSplash : public QDialog {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    // The window's Load: puts a new RecordStore into the program-wide variable, sets the
    // caption, loads images/tenvora.png into the picture box, shows the window (not modal)
    // and runs the progress display. Returns when the bar is full. Every failing step is
    // passed over: a store that cannot be created or a missing picture leaves the rest running.
    void Load();

    // The progress display: the bar goes 0, 2, 4 ... 16 of 16, waiting WaitSeconds(0) (until
    // the clock's second next changes) after each position but the last.
    void RunSplashProgress();

    // The controls, as designed.
    QFrame* fraMain = nullptr;
    QLabel* imgBox = nullptr;             // the picture, stretched to the box
    QLabel* lblProductName = nullptr;     // "Tenvora"
    QLabel* lblCompanyProduct = nullptr;  // "Velmora"
    QLabel* lblVersion = nullptr;         // "Version"
    QLabel* lblCompany = nullptr;         // publisher information, first line
    QLabel* lblCopyright = nullptr;       // publisher information, second line
    QLabel* lblInit = nullptr;            // "Initializing..."
    QProgressBar* proBar = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Start-up's splash step: loads a splash window (which shows itself and runs its progress
// display), then unloads it and releases the instance. Returns after seven to eight seconds
// of the clock; window events run meanwhile.
void ShowSplash();
