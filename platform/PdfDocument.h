#pragma once
// TPdfDocument: the object layer of a PDF file: numbered objects, streams deflated with
// zlib, the cross-reference table and the trailer. What the objects say is up to the caller.

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

class TPdfDocument {
public:
    // A number for an object whose body is given later with SetObject.
    int32_t Reserve();
    void SetObject(int32_t Number, std::string Body);
    int32_t AddObject(std::string Body);
    // A stream object: Entries are the dictionary's entries other than /Length and
    // /Filter; Data is deflated. Empty when zlib fails (the document cannot be finished).
    int32_t AddStream(const std::string& Entries, const std::string& Data);

    // The whole file, with object Root as the document catalogue; empty when an object
    // was reserved and never given or a stream could not be deflated.
    std::string Finish(int32_t Root) const;

private:
    std::vector<std::string> FObjects; // by number - 1
    std::vector<bool> FGiven;
    bool FFailed = false;
};

} // namespace stavora
