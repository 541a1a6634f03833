// "Sequence...": labels from a counter or a text file, written through the exporter's batch.
// A thousand labels are the files stavora-cli --batch writes for the same lines, byte for
// byte; a cancelled run leaves only complete files; refused lines are named with their reason.
#include "WindowFixture.h"
#include "app/fSequence.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>

using namespace stavora;

namespace {

class WindowSequence : public test::WindowFixture {
protected:
    // Opens "Sequence...", lets Fill set the dialog up and start it, and waits until the run ends.
    void RunSequence(const std::function<void(TfrmSequence&)>& Fill) {
        // This hook takes the place of showing the dialog modally and runs inside btnSequenceClick
        // below, so capturing Fill and the fixture by reference holds only while that call lasts;
        // returning Accepted stands for the dialog closing normally.
        Form->RunDialog = [&](QDialog& Dialog) {
            // A dynamic_cast to a reference throws std::bad_cast if the window ever hands this
            // hook a dialog of another type, so such a mix-up fails the test at once instead of
            // touching the wrong widgets.
            auto& sequence = dynamic_cast<TfrmSequence&>(Dialog);
            Fill(sequence);
            // Waits up to two minutes for the run to stop, counted from when Fill returns.
            // processEvents then handles anything still pending when Running turned false, and
            // only after that are the state label, report and progress bar read.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sequence.Running(); }, 120000));
            QApplication::processEvents();
            // These are copied out here because the dialog is only reachable inside this hook; the
            // tests check them once RunSequence has returned.
            State = sequence.labState->text();
            Report = sequence.memReport->toPlainText();
            Progress = sequence.prgProgress->value();
            return int(QDialog::Accepted);
        };
        Form->btnSequenceClick();
    }
    // Names is the file-name pattern. With the default, the first label is written as
    // label-00001.png, as the counted test checks; passing "{}" names each file by its label text
    // instead.
    void Into(TfrmSequence& Sequence, const QString& Folder, const char* Names = "label-%05d") {
        Sequence.edtFolder->setText(Folder);
        Sequence.edtNames->setText(QString::fromUtf8(Names));
    }
    // The batch of stavora-cli over the same lines, into Folder.
    void CliBatch(const QStringList& Options, const QString& Lines, const QString& Pattern) {
        // Runs the stavora-cli executable whose path the build passes in as STAVORA_CLI, with the
        // symbology options, then --batch over the Lines file and -o Pattern, so both sides are
        // given the same lines.
        QProcess cli;
        cli.start(QStringLiteral(STAVORA_CLI),
                  Options + QStringList{QStringLiteral("--batch"), Lines, QStringLiteral("-o"), Pattern});
        // Allows up to five minutes for a thousand labels; a non-zero exit fails the test and
        // prints what the tool wrote to stderr.
        ASSERT_TRUE(cli.waitForFinished(300000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
    static QStringList Files(const QString& Folder) {
        // Hidden entries are listed too, so a leftover dot file such as a temporary one would show
        // up; sorting by name lets two folders be compared as plain lists.
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray Bytes(const QString& File) {
        QFile in(File);
        // An unreadable or missing file gives an empty array, so it can never match a file that
        // has content.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QString State, Report;
    int Progress = 0;
};

} // namespace

TEST_F(WindowSequence, AThousandCountedLabelsAreTheFilesOfTheCommandLinesBatch) {
    Choose(u"Code-128");
    Edit(u"Module", u"2");
    const QString window = Path("window"), reference = Path("reference");
    RunSequence([&](TfrmSequence& s) {
        // Counter mode: start 990, step 5, a thousand labels, seven digits, with a prefix and a
        // suffix. Label i (from 0) reads LOT-, then 990 + 5i padded to seven digits, then /A; for
        // i = 499 that is 990 + 2495 = 3485, giving LOT-0003485/A in label-00500.png.
        s.rdoCounter->setChecked(true);
        s.edtStart->setText(QStringLiteral("990"));
        s.edtStep->setText(QStringLiteral("5"));
        s.spnCount->setValue(1000);
        s.spnDigits->setValue(7);
        s.edtPrefix->setText(QStringLiteral("LOT-"));
        s.edtSuffix->setText(QStringLiteral("/A"));
        Into(s, window);
        s.btnStart->click();
        // The screenshot is taken mid-run, once at least 350 labels are written, so the dialog is
        // captured with its progress bar partly filled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.prgProgress->value() >= 350; }, 60000));
        Screenshot(s.grab().toImage(), "sequence-dialog.png");
    });
    EXPECT_EQ(State, QStringLiteral("Written: 1000 of 1000 labels"));
    EXPECT_EQ(Progress, 1000);
    EXPECT_EQ(Report, QString());

    // The same lines, written out for the command line.
    const QString lines = Path("lines.txt");
    {
        std::ofstream out(lines.toStdString());
        for (int i = 0; i < 1000; ++i) {
            char number[16];
            // The same numbers the counter makes: for i = 999, 990 + 4995 = 5985 gives the last
            // sample below, LOT-0005985/A.
            std::snprintf(number, sizeof number, "%07d", 990 + 5 * i);
            out << "LOT-" << number << "/A\n";
        }
    }
    QDir().mkpath(reference);
    // The same symbology and module as the window, so the two folders can match byte for byte.
    CliBatch({QStringLiteral("-s"), QStringLiteral("Code-128"), QStringLiteral("--set"),
              QStringLiteral("Module=2")},
             lines, reference + QStringLiteral("/label-%05d.png"));
    const QStringList written = Files(window);
    ASSERT_EQ(written, Files(reference));
    ASSERT_EQ(written.size(), 1000);
    // File numbering starts at 1 whatever the counter's first value is.
    EXPECT_EQ(written.front(), QStringLiteral("label-00001.png"));
    for (const QString& name : written)
        ASSERT_TRUE(Bytes(window + u'/' + name) == Bytes(reference + u'/' + name)) << name.toStdString();
    // A few read back: first, middle, last.
    const std::pair<const char*, const char*> samples[] = {{"label-00001.png", "LOT-0000990/A"},
                                                           {"label-00500.png", "LOT-0003485/A"},
                                                           {"label-01000.png", "LOT-0005985/A"}};
    for (const auto& [Name, Text] : samples) {
        TBitmap label;
        AssignQImage(label, QImage(window + u'/' + QString::fromUtf8(Name)));
        EXPECT_EQ(test::ReadBarcode(label).Text, Text) << Name;
    }
}

// 200000 labels so the run cannot end before the cancel comes. With digits 0 and the pattern {},
// each file is named by its own label text, which the loop below checks by decoding.
TEST_F(WindowSequence, ACancelledRunLeavesOnlyCompleteFiles) {
    Choose(u"Code-128");
    const QString window = Path("cancelled");
    RunSequence([&](TfrmSequence& s) {
        s.spnCount->setValue(200000);
        s.spnDigits->setValue(0);
        Into(s, window, "{}");
        s.btnStart->click();
        // Cancelled once some labels are written, while others are being written.
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.prgProgress->value() >= 40; }, 60000));
        s.btnCancel->click();
    });
    EXPECT_TRUE(State.startsWith(QStringLiteral("Cancelled after "))) << State.toStdString();
    const QStringList written = Files(window);
    ASSERT_GE(written.size(), 40);
    // Fewer files than the full count shows that the cancel really stopped the run.
    ASSERT_LT(written.size(), 200000);
    // Named by their texts: every file is the whole label of its number, and nothing half
    // written (no temporary file) is left.
    for (const QString& name : written) {
        // A name beginning with a dot would be a hidden temporary file left by an interrupted
        // write.
        ASSERT_FALSE(name.startsWith(u'.')) << name.toStdString();
        TBitmap label;
        AssignQImage(label, QImage(window + u'/' + name));
        ASSERT_FALSE(label.Empty()) << name.toStdString();
        const test::DecodedSymbol read = test::ReadBarcode(label);
        ASSERT_TRUE(read.Valid) << name.toStdString();
        // The decoded text plus .png must equal the file name, so every file holds the whole label
        // it is named for.
        EXPECT_EQ(read.Text + ".png", name.toStdString());
    }
}

TEST_F(WindowSequence, LinesOfATextFileAreWrittenAndTheRefusedOnesNamedWithTheirReasons) {
    Choose(u"EAN-13");
    const QString textFile = Path("texts.txt");
    {
        std::ofstream out(textFile.toStdString());
        out << "400638133393\n12345X\n\n590123412345\n";
    }
    const QString window = Path("ean");
    RunSequence([&](TfrmSequence& s) {
        s.rdoFile->setChecked(true);
        s.edtFile->setText(textFile);
        Into(s, window);
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Done: 3 of 3 labels; lines refused below"));
    EXPECT_EQ(Files(window),
              (QStringList{QStringLiteral("label-00001.png"), QStringLiteral("label-00004.png")}));
    EXPECT_TRUE(Report.startsWith(QStringLiteral("line 2: "))) << Report.toStdString();
    EXPECT_TRUE(Report.contains(QStringLiteral("1 of 3 lines failed: 2"))) << Report.toStdString();
}

TEST_F(WindowSequence, CompositeLabelsCarryTheir2DPartAsTheCommandLinesBatchDoes) {
    Choose(u"EAN-13");
    Edit(u"Composite", u"(99)1234-abcd");
    const QString lines = Path("gtins.txt");
    {
        std::ofstream out(lines.toStdString());
        out << "400638133393\n590123412345\n";
    }
    const QString window = Path("window"), reference = Path("reference");
    RunSequence([&](TfrmSequence& s) {
        s.rdoFile->setChecked(true);
        s.edtFile->setText(lines);
        Into(s, window);
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Written: 2 of 2 labels"));
    QDir().mkpath(reference);
    // --composite gives the command line the same 2D part that the window's Composite row holds.
    CliBatch({QStringLiteral("-s"), QStringLiteral("EAN-13"), QStringLiteral("--composite"),
              QStringLiteral("(99)1234-abcd")},
             lines, reference + QStringLiteral("/label-%05d.png"));
    const QStringList written = Files(window);
    ASSERT_EQ(written, Files(reference));
    ASSERT_EQ(written.size(), 2);
    for (const QString& name : written)
        EXPECT_TRUE(Bytes(window + u'/' + name) == Bytes(reference + u'/' + name)) << name.toStdString();
    // Not the label without its 2D part.
    const QString plain = Path("plain.png");
    // A label made from the first line's digits without the composite part must differ from the
    // window's first file, showing the 2D part really was added.
    QProcess cli;
    cli.start(QStringLiteral(STAVORA_CLI),
              {QStringLiteral("-s"), QStringLiteral("EAN-13"), QStringLiteral("-d"),
               QStringLiteral("400638133393"), QStringLiteral("-o"), plain});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_NE(QImage(window + QStringLiteral("/label-00001.png")), QImage(plain));
}

TEST_F(WindowSequence, ASourceOrFolderThatCannotBeUsedStartsNothing) {
    RunSequence([&](TfrmSequence& s) {
        s.rdoFile->setChecked(true);
        s.edtFile->setText(Path("missing.txt"));
        Into(s, Path("none"));
        s.btnStart->click();
    });
    EXPECT_TRUE(State.startsWith(QStringLiteral("Not started: Cannot read the text file")))
        << State.toStdString();
    // The source is checked before anything is created, so a refused start does not even leave an
    // empty output folder behind.
    EXPECT_FALSE(QDir(Path("none")).exists());
    RunSequence([&](TfrmSequence& s) {
        // A start that is not a whole number is refused before any label is written.
        s.edtStart->setText(QStringLiteral("1x"));
        Into(s, Path("none"));
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Not started: Start and step must be whole numbers"));
}
