// The class registry: every symbology unit registers its class by name at start-up.
#include "barcode/component/pBarcode1D.h"

#include <map>

namespace stavora {

namespace {

std::map<std::string, TBarcodeFactory>& Registry() {
    static std::map<std::string, TBarcodeFactory> classes;
    return classes;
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
    const auto it = Registry().find(ClassName);
    return it == Registry().end() ? nullptr : it->second(Owner);
}

std::vector<std::string> RegisteredBarcodeClasses() {
    std::vector<std::string> names;
    names.reserve(Registry().size());
    for (const auto& entry : Registry())
        names.push_back(entry.first);
    return names;
}

} // namespace stavora
