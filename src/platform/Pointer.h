#pragma once

class QWidget;

// The mouse pointer of the screen (the whole program) and of one window.
enum class Pointer { Default, Hourglass, Arrow };

void SetScreenPointer(Pointer pointer);
Pointer ScreenPointer();
void SetWindowPointer(QWidget* window, Pointer pointer);
