#pragma once

#include <QDateTime>
#include <functional>

// The clock the program waits on. Tests drive it, so that no test waits real seconds.
namespace Clock {

QDateTime Now();
using Source = std::function<QDateTime()>;
void setSource(Source source);  // empty restores the system clock

}  // namespace Clock
