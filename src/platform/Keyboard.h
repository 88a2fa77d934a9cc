#pragma once

// The keyboard's lock indicators (Caps Lock, Num Lock, Scroll Lock) as the windowing system
// reports them. `known` is false where the platform does not tell them (off screen, Wayland).
struct LockStates {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockStates ReadLockStates();
