#pragma once
// Printing on real printers through Qt: the printer backend a TPrinter prints through when
// it has no output file, and its QPrinter, for the print dialog and the document name.
// Loading this library installs the backend.

class QPrinter; // Qt PrintSupport: a program using it links Qt6::PrintSupport itself

namespace stavora {

class TPrinter;

// Makes every printer without an output file print through a QPrinter.
void InstallQtPrinterBackend();

// The QPrinter that Printer prints on when it has no output file (made on first use).
QPrinter& QtPrinter(TPrinter& Printer);
// The QPrinter of the current printer.
QPrinter& QtPrinter();

} // namespace stavora
