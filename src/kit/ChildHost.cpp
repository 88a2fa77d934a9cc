/*
 * Keeps the current child host in one file-level pointer, null until set.
 */
#include "kit/ChildHost.h"

namespace {
ChildHost* g_host = nullptr;
}  // namespace

ChildHost* CurrentChildHost() {
    return g_host;
}

void SetChildHost(ChildHost* host) {
    g_host = host;
}
