/*
 * Now answers from a settable function, falling back to the system clock while none is set.
 */
#include "platform/Clock.h"

namespace Clock {

namespace {
Source& source() {
    static Source s;
    return s;
}
}  // namespace

QDateTime Now() {
    return source() ? source()() : QDateTime::currentDateTime();
}

void setSource(Source s) {
    source() = std::move(s);
}

}  // namespace Clock
