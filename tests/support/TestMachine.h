#pragma once

// What every test sees of the machine it runs on, chosen by the test main before Qt reads any
// of it, so that no result depends on the machine: the C locale (figures and dates as the tests
// write them, also for the programs a test starts), the time zone UTC, a home and runtime folder
// of the test program's own (the file dialogs keep their history there, not in the user's
// settings), no printer and no print dialog, a desktop opener that does not exist, and a program
// end (EndProgram) that fails the test reaching it instead of ending the process, unless the test
// observes the end (EndProgramObserver).
//
// A test that prints hands in its own printer and answer, and puts these back afterwards:
//
//   ReportWindow::setPrinting({.printer = [path] { return pdfPrinter(path); },
//                              .choose = [](QPrinter&, const ReportWindow::PrintOffer&, QWidget*) { return true; }});
//   ...
//   TestMachine::UseNoPrinter();

namespace TestMachine {

// The opener the help pages and the web link are handed to.
inline constexpr char kDesktopOpener[] = "/test-machine/bin/xdg-open";

// Once, in main, before the application object is made.
void Choose();
// No printer again, and a print dialog that fails the test that opens it.
void UseNoPrinter();
// The test machine's desktop opener again.
void UseTheDesktopOpener();
// A program end that fails the test, naming the exit code asked for, and goes on with the test.
void UseNoProgramEnd();

}  // namespace TestMachine
