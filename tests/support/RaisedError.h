#pragma once

#include "platform/RunError.h"

#include <functional>

// The number of the RunError a call raises, 0 when it returns.
inline int RaisedError(const std::function<void()>& call) {
    try {
        call();
    } catch (const RunError& e) {
        return e.number();
    }
    return 0;
}
