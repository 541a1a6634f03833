// The files every symbology of one row writes with the catalogue's defaults stay byte for
// byte what they were before the engine learnt symbols of several rows: PNG and SVG at 96
// dpi, and a PNG turned a right angle at 300 dpi. The first 16 hexadecimal digits of each
// file's SHA-256 were taken from the one-row engine (the turned PNGs with the core's own text
// rasteriser, whose glyph edges differ from the toolkit's it replaced).
#include "export/pSymbol.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavora;

namespace {

// One row per symbology: the first 16 hexadecimal digits of the SHA-256 of its default PNG, its
// default SVG and its turned 300 dpi PNG.
struct Expected {
    const char* Symbology;
    const char* Png;
    const char* Svg;
    const char* TurnedPng;
};

// Some rows share a turned hash (Flattermarken and BC309, PLANET and PostNet, KIX4S and RM4SCC),
// so those pairs are expected to write byte-identical turned files. Each row is checked only
// against its own values, so repeated prefixes are not an error.
const Expected Files[] = {
    {"Codabar", "451b427c70dae959", "2bc9cbd7695b8f51", "005cd5e4c8cf22af"},
    {"Code11", "02f8bfd4ab7439c7", "941af9fa7f8a8e83", "213784263750bd3b"},
    {"Code25Industrial", "eca5447131f81f39", "73d3eebd4993f900", "1b9adb316c62eac5"},
    {"Code25Invert", "142570c4f09152b7", "19bfd816c2b98a18", "3b518628fe8d05f0"},
    {"IATA", "717c219909aa4134", "756d1169a6219fa4", "8fa9d2210b89ca0d"},
    {"Code25Interleaved", "ce00059a7ee89cf9", "e0a9892720a40b80", "906a7313a95a82ce"},
    {"Code25Matrix", "a0c29436b920c70f", "ef9c7eeafdea0c79", "f6d67d5445770879"},
    {"Code25Datalogic", "153d64a51eb1017f", "c65c889055517c60", "83318a7ee6d7d408"},
    {"Coop25", "57a05bcac0cb215d", "54bfa8d0324d20bf", "1387154affc72132"},
    {"Leitcode", "932c4b4644c7bd27", "998192b1ea1195cd", "aa14cf2af2f90538"},
    {"Identcode", "3655b486ab570da6", "3385d008a15e8c13", "2b113afa28c84bf5"},
    {"ITF-6", "fe0cfbffd70e7820", "c0394ce0fd17f242", "7b5860f4f6b57f23"},
    {"ITF-14", "d41b4d84c105196e", "98a7c56fee673b1c", "0261a2e7feab73d9"},
    {"ITF-16", "7dfef6c67ff246cf", "c6e1ac38f42d9fa1", "6b23434855f1f547"},
    {"Code39", "dcd73cce8b8445e7", "99318070edcd6351", "9a6377484b25b769"},
    {"UPU", "31eedea8ff1686f7", "5932dfc20c3fa4d9", "030a84376d7ae6cc"},
    {"Code39Extension", "798bd9e373719fdb", "c76082c4d7b9bdad", "5af8c03d1b7a36fb"},
    {"Code32", "8263ee74aebd2549", "c82dc9ee5f1c774e", "fade8038f164288b"},
    {"PZN", "51fc89264788a789", "e2d4f3dd77c62f11", "8e21312a57a47570"},
    {"Code93", "a0c7d40f632e2b84", "e99c3c4545031c74", "17b79476214e6109"},
    {"Code93Extension", "0608b937132b8e0d", "f0904d00aa21da9c", "336f2821c7049bbd"},
    {"Plessey", "2ffccb72f39a057c", "b606090d4d2036b8", "2d0b9fdb63cbc382"},
    {"MSI", "7e4ecb2670711dc0", "d6a85d7a5508c46e", "31e1be97e716e5bc"},
    {"Telepen", "62711f454974fdac", "0e97ed52787ea9dc", "e6b32f7702803f82"},
    {"PharmacodeOneTrack", "0c00c5d80444956f", "e87902f54148955b", "4685d01d8254bfe8"},
    {"PharmacodeTwoTrack", "b91d55f689de1f55", "1c3a623c5d426963", "8649378a2b79f701"},
    {"UPC-A", "27b0ceebaf600fac", "25e9dbccb708889e", "33bdb91252b11666"},
    {"UPC-E", "6d35f98045ed466e", "86e3d2cde13ae457", "18509da8ab7ddb6b"},
    {"UPC-E0", "7d8f45c8d1dfaf0d", "d54f919444a255b9", "fb0b59ff73b4352f"},
    {"UPC-E1", "0221dfbd6fb8b82a", "0949cee1ad61d945", "66f2d8c9fde316f9"},
    {"EAN-2", "e5a532043d7188ae", "48c93ff08543379f", "45308ad4c110c58a"},
    {"EAN-5", "5f69d343d0c6a328", "860ac93188241e4d", "2a121c028a7c275d"},
    {"EAN-8", "65f8c7940804ef22", "fcbfbd820e5c64da", "b82161a42b85c87d"},
    {"EAN-13", "54c8dfa158e09e81", "062039f32a98d4a0", "e20073c0b66c3043"},
    {"Code-128", "9992679a6ef57cf7", "cf35dcc58a7dba13", "02fe7aeaa7284292"},
    {"EAN-128", "3a41aafc3a2fdfe2", "1fbe46f863ce7a40", "008f59b459212f37"},
    {"Flattermarken", "9cf14e342d2cedc1", "16dbecda0b92cddf", "3fcbc0e7b33375ce"},
    {"Channel Code", "8b45554c9d6fdb2a", "5a55854c458640fe", "77a4ed02b3f2c291"},
    {"BC309", "b4605631b55ea4c4", "3557b028992e6255", "3fcbc0e7b33375ce"},
    {"BC412", "be9bc6ea7cf4ab9c", "f404ce53cdaf0a47", "d85d37db2a15bbcd"},
    {"Clocked-35", "58a6ec5b184d8944", "9befe2650dccfa9e", "4fcd3b2b3c2f5d93"},
    {"FIM", "0d5919a693cc1042", "1f595a55f35767e4", "1b28296ae753d65c"},
    {"Patch Code", "71e14b4fb5980d3b", "17035a7142cecdab", "b8736714624b09c2"},
    {"PLANET", "caa8187fe38993d3", "420ef5a8562da8c1", "3b95b4bcf233d5fe"},
    {"PostNet", "c8d51479755ad683", "3d533434f8acd360", "3b95b4bcf233d5fe"},
    {"KIX4S", "d08f53a3a7ecee56", "13093011b855d8f1", "32da03505498fe6d"},
    {"JapanPost", "3e5076de7c206fe7", "b185dc54779898ff", "cf13b3d22faad4ca"},
    {"RM4SCC", "ac69b7898eb90c81", "132555d43c9897d6", "32da03505498fe6d"},
    {"AP4SC", "fd0d3dabbaac874b", "0318f6bb45ccbb8b", "499fbdfa6a42435d"},
    {"CPC Binary", "af1a09a7e4949475", "2413ef4508f5ec3f", "a355aec287afa43c"},
    {"PostBar", "2f3729ae2e93bdb1", "74f521caaf27abfd", "e4b9c007e0fbb397"},
    {"OneCode", "108060dea633b28c", "63a834a52bb1e126", "0a3d49f731dbc1ee"},
};

// Hashes the whole file, hex-encodes the digest in lowercase and keeps 16 characters. A file that
// cannot be opened gives "unreadable", which never equals a hex prefix, so the comparison reports
// a mismatch rather than hashing nothing.
std::string FileHash(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return "unreadable";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        .toHex()
        .left(16)
        .toStdString();
}

} // namespace

TEST(CatalogueDefaults, EveryOneRowSymbologyWritesTheSameFilesAsBefore) {
    // The temporary folder and every file written into it are removed when the test ends; isValid
    // is false if the folder could not be created.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Expected& e : Files) {
        // The file name is the qHash of the symbology name, so names with spaces such as "Channel
        // Code" never appear in a path. Each file is hashed within the same pass that writes it,
        // so a later symbology with a clashing hash only overwrites files that have already been
        // checked.
        const QString base = folder.filePath(QString::number(qHash(QString(e.Symbology))));
        TSymbol symbol(e.Symbology);
        symbol.Save((base + ".png").toStdString());
        symbol.Save((base + ".svg").toStdString());
        // A second symbol built with 300, matching the 300 dpi at which the turned hashes were
        // taken; the default one above gives the 96 dpi files.
        TSymbol turned(e.Symbology, 300);
        // Set returns an object that Save is called on, so the orientation is applied before the
        // turned PNG is written.
        turned.Set("Orientation", "boTopBottom").Save((base + ".turned.png").toStdString());
        // EXPECT rather than ASSERT lets the loop go on, so one run lists every symbology whose
        // files differ; the streamed name tells which row failed.
        EXPECT_EQ(FileHash(base + ".png"), e.Png) << e.Symbology;
        EXPECT_EQ(FileHash(base + ".svg"), e.Svg) << e.Symbology;
        EXPECT_EQ(FileHash(base + ".turned.png"), e.TurnedPng) << e.Symbology;
    }
}
