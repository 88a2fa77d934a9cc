#pragma once

// The labor of an order's estimated job costs: the exact product of the typed hours and hourly
// rate in whole cents. The other amounts are Money's (platform/Money.h): each box counts as its
// amount in cents, and the total is the sum of the three charges as their boxes show them.
// Everything here works without a window.

#include "platform/Money.h"

#include <QString>
#include <optional>

namespace WorkOrderCosts {

// Hours times rate, both read locale-aware, the product exact and rounded half away from zero
// to the cent (2.333 at 15 -> 3500); no value when either text is no number. RunError 6 for a
// product beyond Money::kMaxCents (1E20 at 1E20).
std::optional<Money::Cents> LaborCents(const QString& hours, const QString& rate);

}  // namespace WorkOrderCosts
