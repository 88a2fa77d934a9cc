#pragma once

// Qt values as text in test failure messages. Every test source includes this header first
// (the test support library's compile options), so that each of GoogleTest's printers is the
// same in every file of a test program.
//
//   EXPECT_EQ(box->text(), "Maple Court");
//   // Which is: "Maple Cort"  /  "Maple Court"   (not a character pointer or a byte dump)
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <gtest/gtest-printers.h>
#include <ostream>
#include <string>

// Found by argument-dependent lookup: the Qt types are declared in the global namespace.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << ::testing::PrintToString(text.toStdString());
}

inline void PrintTo(QChar c, std::ostream* os) {
    *os << '\'' << QString(c).toStdString() << '\'';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}

inline void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}

// The type, then the value as text: QVariant(qlonglong, "12"); QVariant() when it holds nothing.
inline void PrintTo(const QVariant& value, std::ostream* os) {
    if (!value.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << "QVariant(" << value.typeName() << ", ";
    PrintTo(value.toString(), os);
    *os << ')';
}

inline void PrintTo(const QVariantMap& map, std::ostream* os) {
    *os << '{';
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it != map.cbegin()) *os << ", ";
        PrintTo(it.key(), os);
        *os << ": ";
        PrintTo(it.value(), os);
    }
    *os << '}';
}

namespace testing::internal {

// A character literal compared with a QString is a text, as GoogleTest takes one compared with a
// std::string; without these it is shown as a pointer.
template <>
class FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};

template <>
class FormatForComparison<char*, QString> {
public:
    static std::string Format(char* value) { return ::testing::PrintToString(value); }
};

}  // namespace testing::internal
