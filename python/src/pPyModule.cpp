// stavora._stavora: the core's symbols for Python. stavora/__init__.py builds the public
// API on it (keyword arguments, row attributes, Pillow images, notebook display).
#include "pPyErrors.h"
#include "pPySymbol.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;
using stavora::python::TPyProperty;
using stavora::python::TPySymbol;

namespace {

// Outputs draw and encode without the interpreter lock, so that threads run side by side.
using WithoutGil = py::call_guard<py::gil_scoped_release>;

template <typename TMake> py::bytes BytesWithoutGil(TMake&& Make) {
    std::string bytes;
    {
        py::gil_scoped_release released;
        bytes = Make();
    }
    return py::bytes(bytes);
}

} // namespace

PYBIND11_MODULE(_stavora, m) {
    m.doc() = "The barcode core of Stavora: symbols by symbology name, drawn without a toolkit.";
    stavora::python::RegisterErrorTranslator();

    m.def("symbologies", &TPySymbol::Symbologies, WithoutGil(),
          "The display names of every available symbology, in the generator's order.");
    m.def(
        "properties",
        [](const std::string& Symbology) {
            py::list rows;
            for (const TPyProperty& row : TPySymbol::Properties(Symbology))
                rows.append(py::make_tuple(row.Name, row.Type, row.Default, row.Minimum, row.Maximum,
                                           py::tuple(py::cast(row.Choices))));
            return rows;
        },
        py::arg("symbology"),
        "The rows of a symbology in grid order, as tuples (name, type, default, minimum, maximum, choices).");

    py::class_<TPySymbol>(m, "Symbol", "One symbol: a symbology, its rows and its outputs.")
        .def(py::init<const std::string&, int32_t>(), py::arg("symbology"), py::arg("dpi") = 96)
        .def_property_readonly("name", &TPySymbol::Name, "The symbology's display name.")
        .def_property_readonly("dpi", &TPySymbol::DPI, "The resolution of images and files.")
        .def_property_readonly("rows", &TPySymbol::Rows, "The symbology's row names in grid order.")
        .def("row_name", &TPySymbol::RowName, py::arg("name"),
             "The row's exact name for a name in any case; an empty text when there is none.")
        .def("set", &TPySymbol::Set, py::arg("name"), py::arg("value"), WithoutGil(),
             "Sets a row by name with its value text.")
        .def("get", &TPySymbol::Get, py::arg("name"), WithoutGil(), "The value text of a row.")
        .def_property("quiet_zones", &TPySymbol::QuietZones, &TPySymbol::SetQuietZones,
                      "\"none\", \"standard\" or a number of modules, as text.")
        .def("apply", &TPySymbol::Apply, WithoutGil(), "Applies every row to the component now.")
        .def(
            "png", [](TPySymbol& s) { return BytesWithoutGil([&] { return s.Png(); }); },
            "The PNG file's bytes.")
        .def(
            "bmp", [](TPySymbol& s) { return BytesWithoutGil([&] { return s.Bmp(); }); },
            "The BMP file's bytes.")
        .def("svg", &TPySymbol::Svg, WithoutGil(), "The SVG document.")
        .def(
            "encoded",
            [](TPySymbol& s) {
                stavora::TEncodedSymbol encoded;
                {
                    py::gil_scoped_release released;
                    encoded = s.Encoded();
                }
                return py::make_tuple(encoded.Text, encoded.Pattern);
            },
            "The full encoded text and the element pattern.")
        .def("dump", &TPySymbol::Dump, WithoutGil(), "The module rows, '1' a bar and '0' a space.")
        .def("save", &TPySymbol::Save, py::arg("path"), WithoutGil(),
             "Writes the file in the format its extension names.")
        .def(
            "pixels",
            [](TPySymbol& s) {
                TPySymbol::TPixels pixels;
                {
                    py::gil_scoped_release released;
                    pixels = s.Pixels();
                }
                return py::make_tuple(pixels.Width, pixels.Height, py::bytes(pixels.Bits));
            },
            "(width, height, pixels): 32 bits a pixel, 0xFFRRGGBB in native order, row after row.")
        .def("size", &TPySymbol::Size, WithoutGil(), "(width, height) of the image in pixels.");
}
