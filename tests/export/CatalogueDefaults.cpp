// The files every symbology of one row writes with the catalogue's defaults stay byte for
// byte what they were before the engine learnt symbols of several rows: PNG and SVG at 96
// dpi, and a PNG turned a right angle at 300 dpi. The first 16 hexadecimal digits of each
// file's SHA-256 were taken from the one-row engine.
#include "export/pSymbol.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavora;

namespace {

struct Expected {
    const char* Symbology;
    const char* Png;
    const char* Svg;
    const char* TurnedPng;
};

const Expected Files[] = {
    {"Codabar", "451b427c70dae959", "2bc9cbd7695b8f51", "1c7e0ecc36b5b490"},
    {"Code11", "02f8bfd4ab7439c7", "941af9fa7f8a8e83", "bb7f0d95d99fa6b4"},
    {"Code25Industrial", "eca5447131f81f39", "73d3eebd4993f900", "a0a9de48159ce6d3"},
    {"Code25Invert", "142570c4f09152b7", "19bfd816c2b98a18", "478ee9a3e01c5669"},
    {"IATA", "717c219909aa4134", "756d1169a6219fa4", "116fc5674e0997f7"},
    {"Code25Interleaved", "ce00059a7ee89cf9", "e0a9892720a40b80", "270aad31fb4863e4"},
    {"Code25Matrix", "a0c29436b920c70f", "ef9c7eeafdea0c79", "2162de7e501cbaf6"},
    {"Code25Datalogic", "153d64a51eb1017f", "c65c889055517c60", "3f42a13b46e72c00"},
    {"Coop25", "57a05bcac0cb215d", "54bfa8d0324d20bf", "d7b121d4bf2aabce"},
    {"Leitcode", "932c4b4644c7bd27", "998192b1ea1195cd", "15413a05d79e8384"},
    {"Identcode", "3655b486ab570da6", "3385d008a15e8c13", "93fa5a5893c62179"},
    {"ITF-6", "fe0cfbffd70e7820", "c0394ce0fd17f242", "ec5f75b3025bb950"},
    {"ITF-14", "d41b4d84c105196e", "98a7c56fee673b1c", "8d8a956586de9200"},
    {"ITF-16", "7dfef6c67ff246cf", "c6e1ac38f42d9fa1", "6f02fa7f2f308507"},
    {"Code39", "dcd73cce8b8445e7", "99318070edcd6351", "f27cf15a7a572b4c"},
    {"UPU", "31eedea8ff1686f7", "5932dfc20c3fa4d9", "839aaecbd5f7dcab"},
    {"Code39Extension", "798bd9e373719fdb", "c76082c4d7b9bdad", "f688f327076225c9"},
    {"Code32", "8263ee74aebd2549", "c82dc9ee5f1c774e", "90dc46b2e193df0a"},
    {"PZN", "51fc89264788a789", "e2d4f3dd77c62f11", "b69fa24cdc12f0ab"},
    {"Code93", "a0c7d40f632e2b84", "e99c3c4545031c74", "3b1ef07b15e5ec6f"},
    {"Code93Extension", "0608b937132b8e0d", "f0904d00aa21da9c", "1220e095562757d5"},
    {"Plessey", "2ffccb72f39a057c", "b606090d4d2036b8", "69a96d402285c937"},
    {"MSI", "7e4ecb2670711dc0", "d6a85d7a5508c46e", "65a7c5d3eeb6d4ba"},
    {"Telepen", "62711f454974fdac", "0e97ed52787ea9dc", "ea49a567e97a7279"},
    {"PharmacodeOneTrack", "0c00c5d80444956f", "e87902f54148955b", "27cc71a979c9d5c8"},
    {"PharmacodeTwoTrack", "b91d55f689de1f55", "1c3a623c5d426963", "cdc1f5f05d4c2e71"},
    {"UPC-A", "27b0ceebaf600fac", "25e9dbccb708889e", "96ad7d905d8baedd"},
    {"UPC-E", "6d35f98045ed466e", "86e3d2cde13ae457", "c0c9ef2b6bbd0dc4"},
    {"UPC-E0", "7d8f45c8d1dfaf0d", "d54f919444a255b9", "0b96bbc483df27fc"},
    {"UPC-E1", "0221dfbd6fb8b82a", "0949cee1ad61d945", "ec4326457ea975f2"},
    {"EAN-2", "e5a532043d7188ae", "48c93ff08543379f", "45308ad4c110c58a"},
    {"EAN-5", "5f69d343d0c6a328", "860ac93188241e4d", "2a121c028a7c275d"},
    {"EAN-8", "65f8c7940804ef22", "fcbfbd820e5c64da", "d3e094069a6fde83"},
    {"EAN-13", "54c8dfa158e09e81", "062039f32a98d4a0", "ecd7c10a0db87032"},
    {"Code-128", "9992679a6ef57cf7", "cf35dcc58a7dba13", "507e2395fba5c00c"},
    {"EAN-128", "3a41aafc3a2fdfe2", "1fbe46f863ce7a40", "c5439d185bf33767"},
    {"Flattermarken", "9cf14e342d2cedc1", "16dbecda0b92cddf", "f2e0d418385739d8"},
    {"Channel Code", "8b45554c9d6fdb2a", "5a55854c458640fe", "d4acc63d6f3ad209"},
    {"BC309", "b4605631b55ea4c4", "3557b028992e6255", "f2e0d418385739d8"},
    {"BC412", "be9bc6ea7cf4ab9c", "f404ce53cdaf0a47", "4263bdff02dd887c"},
    {"Clocked-35", "58a6ec5b184d8944", "9befe2650dccfa9e", "67b37475a083333e"},
    {"FIM", "0d5919a693cc1042", "1f595a55f35767e4", "1b28296ae753d65c"},
    {"Patch Code", "71e14b4fb5980d3b", "17035a7142cecdab", "b8736714624b09c2"},
    {"PLANET", "caa8187fe38993d3", "420ef5a8562da8c1", "508f4ea1852be207"},
    {"PostNet", "c8d51479755ad683", "3d533434f8acd360", "508f4ea1852be207"},
    {"KIX4S", "d08f53a3a7ecee56", "13093011b855d8f1", "a7976ffdff147ecd"},
    {"JapanPost", "3e5076de7c206fe7", "b185dc54779898ff", "1d679d57a77351cd"},
    {"RM4SCC", "ac69b7898eb90c81", "132555d43c9897d6", "a7976ffdff147ecd"},
    {"AP4SC", "fd0d3dabbaac874b", "0318f6bb45ccbb8b", "b7591bb377c717d4"},
    {"CPC Binary", "af1a09a7e4949475", "2413ef4508f5ec3f", "087cc7f288cca229"},
    {"PostBar", "2f3729ae2e93bdb1", "74f521caaf27abfd", "e4b9c007e0fbb397"},
    {"OneCode", "108060dea633b28c", "63a834a52bb1e126", "ac723b8fe923e69f"},
};

std::string FileHash(const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) return "unreadable";
    return QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

} // namespace

TEST(CatalogueDefaults, EveryOneRowSymbologyWritesTheSameFilesAsBefore) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    for (const Expected& e : Files) {
        const QString Base = Folder.filePath(QString::number(qHash(QString(e.Symbology))));
        TSymbol Symbol(e.Symbology);
        Symbol.Save((Base + ".png").toStdString());
        Symbol.Save((Base + ".svg").toStdString());
        TSymbol Turned(e.Symbology, 300);
        Turned.Set("Orientation", "boTopBottom").Save((Base + ".turned.png").toStdString());
        EXPECT_EQ(FileHash(Base + ".png"), e.Png) << e.Symbology;
        EXPECT_EQ(FileHash(Base + ".svg"), e.Svg) << e.Symbology;
        EXPECT_EQ(FileHash(Base + ".turned.png"), e.TurnedPng) << e.Symbology;
    }
}
