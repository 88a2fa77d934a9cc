/*
 * Asks the X11 keyboard extension for the core keyboard's indicator bits. On another platform,
 * without a display, or when the query fails, it returns states that are unknown with all locks
 * off.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>

#ifdef TENVORA_HAVE_X11
#include <X11/XKBlib.h>
#endif

LockStates ReadLockStates() {
    LockStates states;
#ifdef TENVORA_HAVE_X11
    // The X11 native interface exists only on the xcb platform, so other platforms return before
    // asking for it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return states;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return states;
    unsigned int indicators = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators) != Success) return states;
    // The core keyboard's usual indicator order: Caps Lock, Num Lock, Scroll Lock.
    states.known = true;
    states.caps = indicators & 0x1;
    states.num = indicators & 0x2;
    states.scroll = indicators & 0x4;
#endif
    return states;
}
