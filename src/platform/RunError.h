#pragma once

#include <QString>
#include <exception>

// A run-time error with the number and description the handlers trap and show.
// Every layer raises this one type; the windows decide per number what to do.
class RunError : public std::exception {
public:
    RunError(int number, QString description);
    // An error with the usual description of a known number.
    explicit RunError(int number);
    ~RunError() override;

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

    // The usual wording for the numbers the program knows.
    static QString standardDescription(int number);

private:
    int number_;
    QString description_;
    std::string what_;
};

// The error numbers the program names.
namespace ErrNo {
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int NoSuchControlArrayElement = 340;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int PropertyReadOnly = 383;
inline constexpr int CannotCreateObject = 429;
inline constexpr int ActionNotSupported = 445;
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int CurrentlyLocked = 3218;  // another program holds the database locked
inline constexpr int ItemNotFound = 3265;
inline constexpr int ObjectClosed = 3704;
inline constexpr int DatabaseError = 3709;
}  // namespace ErrNo
