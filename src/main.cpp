/*
 * Starts the program inside a Qt application and runs its event loop.
 */
#include "platform/Heap.h"
#include "shell/modMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    StartProgram();
    return app.exec();
}
