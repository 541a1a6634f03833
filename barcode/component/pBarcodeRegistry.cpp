// The class registry: every symbology unit registers its class by name at start-up.
#include "barcode/component/pBarcode1D.h"

#include <map>

namespace stavora {

namespace {

std::map<std::string, TBarcodeFactory>& Registry() {
    static std::map<std::string, TBarcodeFactory> Classes;
    return Classes;
}

} // namespace

bool RegisterBarcodeClass(const std::string& ClassName, TBarcodeFactory Factory) {
    // The first registration of a name stays.
    return Registry().emplace(ClassName, std::move(Factory)).second;
}

bool IsBarcodeClassRegistered(const std::string& ClassName) {
    return Registry().count(ClassName) != 0;
}

std::unique_ptr<TBarcode1D> CreateBarcode(const std::string& ClassName, TComponent* Owner) {
    const auto It = Registry().find(ClassName);
    return It == Registry().end() ? nullptr : It->second(Owner);
}

std::vector<std::string> RegisteredBarcodeClasses() {
    std::vector<std::string> Names;
    Names.reserve(Registry().size());
    for (const auto& Entry : Registry())
        Names.push_back(Entry.first);
    return Names;
}

} // namespace stavora
