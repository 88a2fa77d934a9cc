/*
 * Builds the run-time error that every layer raises: a number, a description and the text what()
 * returns, with a fixed wording looked up for the numbers the program knows. The one-argument
 * constructor takes its description from standardDescription.
 */
#include "platform/RunError.h"

// what_ is built from number_ and description_, which works only because both are declared before
// it; by then description_ already holds the moved-in text. RunError(53, "File not found") gives
// what() "53 - File not found".
RunError::RunError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QString::number(number_).append(" - ").append(description_).toStdString()) {}

// Delegates, so RunError(76) carries "Path not found" and what() returns "76 - Path not found".
RunError::RunError(int number) : RunError(number, standardDescription(number)) {}

RunError::~RunError() = default;

QString RunError::standardDescription(int number) {
    switch (number) {
    case ErrNo::Overflow: return QStringLiteral("Overflow");
    case ErrNo::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrNo::FileNotFound: return QStringLiteral("File not found");
    case ErrNo::FileAlreadyOpen: return QStringLiteral("File already open");
    case ErrNo::PathFileAccess: return QStringLiteral("Path/File access error");
    case ErrNo::PathNotFound: return QStringLiteral("Path not found");
    case ErrNo::ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case ErrNo::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case ErrNo::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case ErrNo::CannotCreateObject: return QStringLiteral("ActiveX component can't create object");
    case ErrNo::ActionNotSupported: return QStringLiteral("Object doesn't support this action");
    case ErrNo::InvalidPicture: return QStringLiteral("Invalid picture");
    case ErrNo::PrinterError: return QStringLiteral("Printer error");
    case ErrNo::NoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                              "Requested operation requires a current record.");
    case ErrNo::CurrentlyLocked: return QStringLiteral("Another program is using the database");
    case ErrNo::ItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                              "name or ordinal.");
    case ErrNo::ObjectClosed: return QStringLiteral("Operation is not allowed when the object is closed.");
    case ErrNo::DatabaseError: return QStringLiteral("The database could not be used");
    // Every number without a case gets this wording, including 340 and 383, which ErrNo names.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}
