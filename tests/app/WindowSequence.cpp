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
        form->RunDialog = [&](QDialog& Dialog) {
            auto& Sequence = dynamic_cast<TfrmSequence&>(Dialog);
            Fill(Sequence);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !Sequence.Running(); }, 120000));
            QApplication::processEvents();
            State = Sequence.labState->text();
            Report = Sequence.memReport->toPlainText();
            Progress = Sequence.prgProgress->value();
            return int(QDialog::Accepted);
        };
        form->btnSequenceClick();
    }
    void Into(TfrmSequence& Sequence, const QString& Folder, const char* Names = "label-%05d") {
        Sequence.edtFolder->setText(Folder);
        Sequence.edtNames->setText(QString::fromUtf8(Names));
    }
    // The batch of stavora-cli over the same lines, into Folder.
    void CliBatch(const QStringList& Options, const QString& Lines, const QString& Pattern) {
        QProcess Cli;
        Cli.start(QStringLiteral(STAVORA_CLI),
                  Options + QStringList{QStringLiteral("--batch"), Lines, QStringLiteral("-o"), Pattern});
        ASSERT_TRUE(Cli.waitForFinished(300000));
        ASSERT_EQ(Cli.exitCode(), 0) << Cli.readAllStandardError().toStdString();
    }
    static QStringList Files(const QString& Folder) {
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray Bytes(const QString& File) {
        QFile In(File);
        return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray();
    }
    QString State, Report;
    int Progress = 0;
};

} // namespace

TEST_F(WindowSequence, AThousandCountedLabelsAreTheFilesOfTheCommandLinesBatch) {
    Choose(u"Code-128");
    Edit(u"Module", u"2");
    const QString Window = Path("window"), Reference = Path("reference");
    RunSequence([&](TfrmSequence& s) {
        s.rdoCounter->setChecked(true);
        s.edtStart->setText(QStringLiteral("990"));
        s.edtStep->setText(QStringLiteral("5"));
        s.spnCount->setValue(1000);
        s.spnDigits->setValue(7);
        s.edtPrefix->setText(QStringLiteral("LOT-"));
        s.edtSuffix->setText(QStringLiteral("/A"));
        Into(s, Window);
        s.btnStart->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.prgProgress->value() >= 350; }, 60000));
        Screenshot(s.grab().toImage(), "sequence-dialog.png");
    });
    EXPECT_EQ(State, QStringLiteral("Written: 1000 of 1000 labels"));
    EXPECT_EQ(Progress, 1000);
    EXPECT_EQ(Report, QString());

    // The same lines, written out for the command line.
    const QString Lines = Path("lines.txt");
    {
        std::ofstream Out(Lines.toStdString());
        for (int i = 0; i < 1000; ++i) {
            char Number[16];
            std::snprintf(Number, sizeof Number, "%07d", 990 + 5 * i);
            Out << "LOT-" << Number << "/A\n";
        }
    }
    QDir().mkpath(Reference);
    CliBatch({QStringLiteral("-s"), QStringLiteral("Code-128"), QStringLiteral("--set"),
              QStringLiteral("Module=2")},
             Lines, Reference + QStringLiteral("/label-%05d.png"));
    const QStringList Written = Files(Window);
    ASSERT_EQ(Written, Files(Reference));
    ASSERT_EQ(Written.size(), 1000);
    EXPECT_EQ(Written.front(), QStringLiteral("label-00001.png"));
    for (const QString& Name : Written)
        ASSERT_TRUE(Bytes(Window + u'/' + Name) == Bytes(Reference + u'/' + Name)) << Name.toStdString();
    // A few read back: first, middle, last.
    const std::pair<const char*, const char*> Samples[] = {{"label-00001.png", "LOT-0000990/A"},
                                                           {"label-00500.png", "LOT-0003485/A"},
                                                           {"label-01000.png", "LOT-0005985/A"}};
    for (const auto& [Name, Text] : Samples) {
        TBitmap Label;
        AssignQImage(Label, QImage(Window + u'/' + QString::fromUtf8(Name)));
        EXPECT_EQ(test::ReadBarcode(Label).Text, Text) << Name;
    }
}

TEST_F(WindowSequence, ACancelledRunLeavesOnlyCompleteFiles) {
    Choose(u"Code-128");
    const QString Window = Path("cancelled");
    RunSequence([&](TfrmSequence& s) {
        s.spnCount->setValue(200000);
        s.spnDigits->setValue(0);
        Into(s, Window, "{}");
        s.btnStart->click();
        // Cancelled once some labels are written, while others are being written.
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.prgProgress->value() >= 40; }, 60000));
        s.btnCancel->click();
    });
    EXPECT_TRUE(State.startsWith(QStringLiteral("Cancelled after "))) << State.toStdString();
    const QStringList Written = Files(Window);
    ASSERT_GE(Written.size(), 40);
    ASSERT_LT(Written.size(), 200000);
    // Named by their texts: every file is the whole label of its number, and nothing half
    // written (no temporary file) is left.
    for (const QString& Name : Written) {
        ASSERT_FALSE(Name.startsWith(u'.')) << Name.toStdString();
        TBitmap Label;
        AssignQImage(Label, QImage(Window + u'/' + Name));
        ASSERT_FALSE(Label.Empty()) << Name.toStdString();
        const test::DecodedSymbol Read = test::ReadBarcode(Label);
        ASSERT_TRUE(Read.Valid) << Name.toStdString();
        EXPECT_EQ(Read.Text + ".png", Name.toStdString());
    }
}

TEST_F(WindowSequence, LinesOfATextFileAreWrittenAndTheRefusedOnesNamedWithTheirReasons) {
    Choose(u"EAN-13");
    const QString Lines = Path("texts.txt");
    {
        std::ofstream Out(Lines.toStdString());
        Out << "400638133393\n12345X\n\n590123412345\n";
    }
    const QString Window = Path("ean");
    RunSequence([&](TfrmSequence& s) {
        s.rdoFile->setChecked(true);
        s.edtFile->setText(Lines);
        Into(s, Window);
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Done: 3 of 3 labels; lines refused below"));
    EXPECT_EQ(Files(Window),
              (QStringList{QStringLiteral("label-00001.png"), QStringLiteral("label-00004.png")}));
    EXPECT_TRUE(Report.startsWith(QStringLiteral("line 2: "))) << Report.toStdString();
    EXPECT_TRUE(Report.contains(QStringLiteral("1 of 3 lines failed: 2"))) << Report.toStdString();
}

TEST_F(WindowSequence, CompositeLabelsCarryTheir2DPartAsTheCommandLinesBatchDoes) {
    Choose(u"EAN-13");
    Edit(u"Composite", u"(99)1234-abcd");
    const QString Lines = Path("gtins.txt");
    {
        std::ofstream Out(Lines.toStdString());
        Out << "400638133393\n590123412345\n";
    }
    const QString Window = Path("window"), Reference = Path("reference");
    RunSequence([&](TfrmSequence& s) {
        s.rdoFile->setChecked(true);
        s.edtFile->setText(Lines);
        Into(s, Window);
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Written: 2 of 2 labels"));
    QDir().mkpath(Reference);
    CliBatch({QStringLiteral("-s"), QStringLiteral("EAN-13"), QStringLiteral("--composite"),
              QStringLiteral("(99)1234-abcd")},
             Lines, Reference + QStringLiteral("/label-%05d.png"));
    const QStringList Written = Files(Window);
    ASSERT_EQ(Written, Files(Reference));
    ASSERT_EQ(Written.size(), 2);
    for (const QString& Name : Written)
        EXPECT_TRUE(Bytes(Window + u'/' + Name) == Bytes(Reference + u'/' + Name)) << Name.toStdString();
    // Not the label without its 2D part.
    const QString Plain = Path("plain.png");
    QProcess Cli;
    Cli.start(QStringLiteral(STAVORA_CLI),
              {QStringLiteral("-s"), QStringLiteral("EAN-13"), QStringLiteral("-d"),
               QStringLiteral("400638133393"), QStringLiteral("-o"), Plain});
    ASSERT_TRUE(Cli.waitForFinished(60000));
    EXPECT_NE(QImage(Window + QStringLiteral("/label-00001.png")), QImage(Plain));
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
    EXPECT_FALSE(QDir(Path("none")).exists());
    RunSequence([&](TfrmSequence& s) {
        s.edtStart->setText(QStringLiteral("1x"));
        Into(s, Path("none"));
        s.btnStart->click();
    });
    EXPECT_EQ(State, QStringLiteral("Not started: Start and step must be whole numbers"));
}
