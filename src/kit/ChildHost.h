#pragma once

// The window that holds the program's child windows, as the layers below the shell reach it:
// the main window provides it, and the reports open their previews in it.
//
//   if (ChildHost* host = CurrentChildHost()) {
//       QMdiSubWindow* sub = host->childArea()->addSubWindow(preview);
//       sub->show();
//       host->cascadeChildren();
//   }

class QMdiArea;
class QWidget;

class ChildHost {
public:
    virtual QWidget* hostWindow() = 0;   // the frame itself (its pointer, its menus)
    virtual QMdiArea* childArea() = 0;   // the workspace the child windows open in
    virtual void cascadeChildren() = 0;  // the arrangement that follows every opening

protected:
    ~ChildHost() = default;
};

// The host while there is one: the main window from its construction to its destruction.
ChildHost* CurrentChildHost();
void SetChildHost(ChildHost* host);
