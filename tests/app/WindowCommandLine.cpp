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
        QString Text;
        form->RunDialog = [&](QDialog& Dialog) {
            auto& Form = dynamic_cast<TfrmCommandLine&>(Dialog);
            EXPECT_TRUE(Form.memCommand->isReadOnly());
            Text = Form.memCommand->toPlainText();
            QApplication::clipboard()->clear();
            Form.btnCopy->click();
            EXPECT_EQ(QApplication::clipboard()->text(), Text);
            return int(QDialog::Accepted);
        };
        form->btnCommandLineClick();
        return Text;
    }
    // Runs Command with sh in the test's folder, the program's name standing for the built one.
    void Run(QString Command) {
        const QString Program = QStringLiteral("stavora-cli ");
        ASSERT_TRUE(Command.startsWith(Program)) << Command.toStdString();
        Command.replace(0, Program.size(), QStringLiteral("'" STAVORA_CLI "' "));
        QProcess Shell;
        Shell.setWorkingDirectory(folder.path());
        Shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), Command});
        ASSERT_TRUE(Shell.waitForFinished(60000));
        EXPECT_EQ(Shell.exitCode(), 0) << Shell.readAllStandardError().toStdString();
    }
    QByteArray Bytes(const char* Name) {
        QFile File(Path(Name));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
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
    const Case Cases[] = {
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
    for (const Case& c : Cases) {
        SCOPED_TRACE(StringToUtf8(c.Symbology));
        Choose(c.Symbology);
        for (const auto& [Row, Value] : c.Rows)
            Edit(Row, Value);
        form->chkQuietZones->setChecked(c.QuietZones);
        ASSERT_EQ(form->StatusText(5), u"");
        form->ChooseSaveFile = [this] { return FromQString(Path("window.png")); };
        form->btnSaveClick();
        const QString Command = Shown();
        EXPECT_EQ(Command.contains(QStringLiteral("--quiet-zones standard")), c.QuietZones);
        QFile::remove(Path("symbol.png"));
        Run(Command);
        const QByteArray Saved = Bytes("window.png");
        ASSERT_FALSE(Saved.isEmpty());
        EXPECT_TRUE(Bytes("symbol.png") == Saved) << Command.toStdString();
    }
}
