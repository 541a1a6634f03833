// "Command line": the stavora-cli command the window shows for its symbol, run by a real
// shell with the real program, writes the PNG the window saves, byte for byte.
#include "WindowFixture.h"
#include "app/fCommandLine.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

using namespace stavora;

namespace {

class WindowCommandLine : public test::WindowFixture {
protected:
    // The command as the dialog shows it; its Copy button puts the same text on the clipboard.
    QString Shown() {
        QString text;
        Form->RunDialog = [&](QDialog& Dialog) {
            auto& form = dynamic_cast<TfrmCommandLine&>(Dialog);
            EXPECT_TRUE(form.memCommand->isReadOnly());
            text = form.memCommand->toPlainText();
            QApplication::clipboard()->clear();
            form.btnCopy->click();
            EXPECT_EQ(QApplication::clipboard()->text(), text);
            return int(QDialog::Accepted);
        };
        Form->btnCommandLineClick();
        return text;
    }
    // Runs Command with sh in the test's folder, the program's name standing for the built one.
    void Run(QString Command) {
        const QString program = QStringLiteral("stavora-cli ");
        ASSERT_TRUE(Command.startsWith(program)) << Command.toStdString();
        Command.replace(0, program.size(), QStringLiteral("'" STAVORA_CLI "' "));
        QProcess shell;
        shell.setWorkingDirectory(Folder.path());
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), Command});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    }
    QByteArray Bytes(const char* Name) {
        QFile file(Path(Name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(WindowCommandLine, AtTheDefaultsOnlyTheSymbologyTheTextAndTheFileAreNamed) {
    Choose(u"EAN-8");
    EXPECT_EQ(Shown(), QStringLiteral("stavora-cli -s EAN-8 -d 1234567 -o symbol.png"));
}

TEST_F(WindowCommandLine, TheCompositeRowIsGivenAsItsOwnOptionWithTheTextAsItIs) {
    Choose(u"EAN-13");
    Edit(u"Composite", u"(99)50%25OFF");
    EXPECT_EQ(Shown(),
              QStringLiteral("stavora-cli -s EAN-13 -d 123456789012 --composite '(99)50%OFF' -o symbol.png"));
}

TEST_F(WindowCommandLine, TheCommandShownWritesTheSavedPngByteForByte) {
    struct Case {
        const char16_t* Symbology;
        std::vector<std::pair<const char16_t*, const char16_t*>> Rows;
        bool QuietZones;
    };
    const Case cases[] = {
        // Quotes, blanks, a shell's special characters and an escaped tab in the text.
        {u"Code-128",
         {{u"Barcode", u"it's \"50%25\" & $HOME `x` %09 done"},
          {u"Module", u"2"},
          {u"Height", u"120"}, // bars of 15% of this long symbol's length: no warning
          {u"BarColor", u"clNavy"},
          {u"Orientation", u"boTopBottom"},
          {u"TextFont", u"\"DejaVu Sans\", 10, clMaroon, 1, fsBold"}},
         false},
        {u"EAN-13", {{u"Barcode", u"400638133393"}, {u"Height", u"40"}}, true},
        // A composite symbol, from a row the command gives as its own option.
        {u"EAN-13",
         {{u"Barcode", u"331234567890"}, {u"Module", u"2"}, {u"Composite", u"(99)1234-abcd"}},
         true},
        {u"EAN-128",
         {{u"Barcode", u"(01)03312345678903"}, {u"Link2D", u"ldCCC"}, {u"Composite", u"(10)AB%2512"}},
         false},
        {u"Code39", {{u"DisplayText", u"dtNone"}, {u"Ratio", u"3"}, {u"SpaceColor", u"$E0FFFF"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Symbology));
        Choose(c.Symbology);
        for (const auto& [Row, Value] : c.Rows)
            Edit(Row, Value);
        Form->chkQuietZones->setChecked(c.QuietZones);
        ASSERT_EQ(Form->StatusText(5), u"");
        Form->ChooseSaveFile = [this] { return FromQString(Path("window.png")); };
        Form->btnSaveClick();
        const QString command = Shown();
        EXPECT_EQ(command.contains(QStringLiteral("--quiet-zones standard")), c.QuietZones);
        QFile::remove(Path("symbol.png"));
        Run(command);
        const QByteArray saved = Bytes("window.png");
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(Bytes("symbol.png") == saved) << command.toStdString();
    }
}
