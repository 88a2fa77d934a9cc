#pragma once

// The arithmetic of an order's estimated job costs, in whole cents: the labor as the exact
// product of the typed hours and hourly rate, the total as the sum of the three charges as
// their boxes show them. Numbers are read locale-aware, as the amounts handed to the store are.
// Everything here works without a window.

#include <QString>
#include <cstdint>
#include <optional>

namespace WorkOrderCosts {

// The cents of a typed amount, rounded half away from zero ("12.345" -> 1235); nullopt for a
// text that is no number (Num::IsNumeric). An amount beyond the range a 32-bit float carries
// to the cent raises RunError 6.
std::optional<std::int64_t> CentsOf(const QString& text);

// Hours times rate, exact, rounded half away from zero to the cent (2.333 at 15 -> 3500);
// nullopt when either text is no number. Raises 6 beyond the range a 32-bit float carries to
// the cent (1E20 at 1E20).
std::optional<std::int64_t> LaborCents(const QString& hours, const QString& rate);

// The sum of amounts in cents; raises 6 when the float of the sum does not carry it to the cent.
std::int64_t SumOf(std::int64_t a, std::int64_t b);

// An amount in the money format "####0.#0" of the locale: 2500 -> "25.00".
QString MoneyText(std::int64_t cents);

// The 32-bit float of an amount in cents, as the store receives it.
float AmountOf(std::int64_t cents);

}  // namespace WorkOrderCosts
