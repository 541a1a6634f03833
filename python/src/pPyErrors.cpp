#include "pPyErrors.h"

#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace stavora::python {

namespace {

const char* ClassName(TPyErrorClass Class) {
    switch (Class) {
    case pecSymbology:
        return "UnknownSymbologyError";
    case pecProperty:
        return "InvalidPropertyError";
    case pecCharacter:
        return "InvalidCharacterError";
    case pecLength:
        return "InvalidLengthError";
    case pecBarcode:
        return "InvalidBarcodeError";
    case pecTooLarge:
        return "TooLargeError";
    case pecOutput:
        return "OutputError";
    case pecOther:
        break;
    }
    return "BarcodeError";
}

TPyErrorClass BarcodeClass(int32_t Position) {
    // -3: a character missing beyond the end, reported at that place like any other.
    if (Position > 0 || Position == -3) return pecCharacter;
    if (Position == -1) return pecLength;
    return pecBarcode;
}

bool IsWriteFailure(const std::string& Message) {
    return Message.rfind("Cannot write ", 0) == 0;
}

} // namespace

void RaiseAsPython(const TSymbolError& Error, TOutputStage Stage) {
    switch (Error.Kind) {
    case sekSymbology:
        throw EPyError(pecSymbology, 0, Error.Message);
    case sekProperty:
        throw EPyError(pecProperty, 0, Error.Message);
    case sekBarcode:
        throw EPyError(BarcodeClass(Error.Position), Error.Position, Error.Message);
    case sekOutput:
        throw EPyError(Stage == osFile && IsWriteFailure(Error.Message) ? pecOutput : pecTooLarge, 0,
                       Error.Message);
    case sekOther:
        break;
    }
    throw EPyError(pecOther, 0, Error.Message);
}

void RegisterErrorTranslator() {
    py::register_exception_translator([](std::exception_ptr Pending) {
        try {
            if (Pending) std::rethrow_exception(Pending);
        } catch (const EPyError& error) {
            const py::object className = py::module_::import("stavora.errors").attr(ClassName(error.Class()));
            const py::object instance = className(error.what(), error.Position());
            PyErr_SetObject(className.ptr(), instance.ptr());
        }
    });
}

} // namespace stavora::python
