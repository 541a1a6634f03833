#pragma once
// The errors of the Python module: every ESymbolError sorted into the class Python raises
// (stavora.errors), with the position and the generator's message.

#include "export/pSymbol.h"

#include <stdexcept>
#include <string>

namespace stavora::python {

// The Python exception classes, by their names in stavora.errors.
enum TPyErrorClass : uint8_t {
    pecSymbology, // UnknownSymbologyError
    pecProperty,  // InvalidPropertyError
    pecCharacter, // InvalidCharacterError
    pecLength,    // InvalidLengthError
    pecBarcode,   // InvalidBarcodeError: the barcode fails for another reason
    pecTooLarge,  // TooLargeError
    pecOutput,    // OutputError: the file cannot be written
    pecOther,     // BarcodeError: the component cannot be made
};

class EPyError : public std::runtime_error {
public:
    EPyError(TPyErrorClass Class, int32_t Position, const std::string& Message)
        : std::runtime_error(Message), FClass(Class), FPosition(Position) {}
    TPyErrorClass Class() const { return FClass; }
    int32_t Position() const { return FPosition; }

private:
    TPyErrorClass FClass;
    int32_t FPosition;
};

// Where an output error came from: making an image or document (only its size can fail
// then) or writing a file (a "Cannot write ..." message names the file and the reason).
enum TOutputStage : uint8_t { osImage, osFile };

[[noreturn]] void RaiseAsPython(const TSymbolError& Error, TOutputStage Stage);

// Turns EPyError into the stavora.errors class; called once when the module loads.
void RegisterErrorTranslator();

} // namespace stavora::python
