// Writes a Code 128 symbol into a PNG file without a window: TSymbol chooses the symbology
// by its display name and sets properties with the generator's value texts.
//   code128-png [TEXT [FILE]]
#include <stavora/export/pSymbol.h>

#include <iostream>

int main(int argc, char** argv) {
    const std::string Text = argc > 1 ? argv[1] : "STAVORA-128";
    const std::string File = argc > 2 ? argv[2] : "code128.png";
    try {
        stavora::TSymbol Symbol("Code-128", 300);
        Symbol.SetBarcode(Text).Set("Module", "3").Set("BarColor", "clNavy");
        Symbol.Save(File);
        std::cout << File << ": " << Symbol.Encoded().Pattern << "\n";
    } catch (const stavora::ESymbolError& Error) {
        // "Invalid character(3): ..." with its position, "Cannot write ...", ...
        std::cerr << Error.what() << " (position " << Error.Position() << ")\n";
        return 1;
    }
    return 0;
}
