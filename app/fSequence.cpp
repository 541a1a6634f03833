/*
 * Writes one symbol file per text, taking the texts from a counter or from the lines of a text
 * file, into a folder under a name pattern and in a chosen save format. btnStartClick gathers the
 * texts, reads the print parameters for PDF and EPS, builds the symbols through the MakeSymbol
 * callback and hands everything to a TSequenceRun. A timer then calls Follow to move the progress
 * bar until the run reports it has finished, and Finish waits for it and shows the counts and the
 * report of refused lines. SetRunning keeps Start, Cancel and Close matched to whether a run is
 * going, and a rejected dialog cancels and waits first.
 */
#include "app/fSequence.h"

#include "app/pSaveFormats.h"
#include "platform/qt/QtConvert.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <fstream>

namespace stavora {

namespace {

// Upper bound of the Count spin box, so a counter yields between 1 and this many texts.
constexpr int MaxCounterCount = 1000000;
// How often, in milliseconds, Follow polls a running batch for progress.
constexpr int FollowIntervalMs = 50;

// Parses the trimmed text as a 64-bit integer and returns whether it parsed; Value is overwritten
// either way, so " 12 " gives 12 and true, while "1.5" gives false.
bool ReadInteger(const QLineEdit* Edit, int64_t& Value) {
    bool ok = false;
    Value = Edit->text().trimmed().toLongLong(&ok);
    return ok;
}

// A line edit with a button that opens a chooser beside it.
QWidget* WithBrowse(QLineEdit* Edit, const std::function<void()>& Browse, QWidget* Parent) {
    // The row widget becomes the parent of both the edit and the button, so the form lays them out
    // as one field.
    auto* row = new QWidget(Parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Edit, 1);
    auto* button = new QPushButton(QStringLiteral("..."), row);
    button->setFixedWidth(28);
    // Using the row as context ties the connection to the row's lifetime.
    QObject::connect(button, &QPushButton::clicked, row, Browse);
    layout->addWidget(button);
    return row;
}

} // namespace

TfrmSequence::TfrmSequence(TMakeSymbol MakeSymbol, TReadPrint ReadPrint, QWidget* Parent)
    : QDialog(Parent), FMakeSymbol(std::move(MakeSymbol)), FReadPrint(std::move(ReadPrint)) {
    setWindowTitle(QStringLiteral("Labels in sequence"));
    setMinimumWidth(440);
    auto* root = new QVBoxLayout(this);

    auto* source = new QGroupBox(QStringLiteral("Texts"), this);
    auto* sourceLayout = new QFormLayout(source);
    rdoCounter = new QRadioButton(QStringLiteral("From a &counter"), source);
    rdoFile = new QRadioButton(QStringLiteral("From the lines of a &text file"), source);
    // The counter is the default source; choosing a file through the browse button switches to the
    // file source.
    rdoCounter->setChecked(true);
    edtStart = new QLineEdit(QStringLiteral("1"), source);
    edtStep = new QLineEdit(QStringLiteral("1"), source);
    spnCount = new QSpinBox(source);
    spnCount->setRange(1, MaxCounterCount);
    spnCount->setValue(10);
    spnDigits = new QSpinBox(source);
    // Zero digits means the counter adds no leading zeros.
    spnDigits->setRange(0, MaxCounterDigits);
    spnDigits->setValue(6);
    edtPrefix = new QLineEdit(source);
    edtSuffix = new QLineEdit(source);
    edtFile = new QLineEdit(source);
    sourceLayout->addRow(rdoCounter);
    sourceLayout->addRow(QStringLiteral("Start:"), edtStart);
    sourceLayout->addRow(QStringLiteral("Step:"), edtStep);
    sourceLayout->addRow(QStringLiteral("Count:"), spnCount);
    sourceLayout->addRow(QStringLiteral("Digits (zeros in front):"), spnDigits);
    sourceLayout->addRow(QStringLiteral("Prefix:"), edtPrefix);
    sourceLayout->addRow(QStringLiteral("Suffix:"), edtSuffix);
    sourceLayout->addRow(rdoFile);
    sourceLayout->addRow(QStringLiteral("File:"), WithBrowse(
                                                      edtFile,
                                                      [this] {
                                                          const QString file = QFileDialog::getOpenFileName(
                                                              this, QStringLiteral("Texts, one a line"));
                                                          // A cancelled chooser returns an empty name, which
                                                          // leaves both the field and the chosen source as
                                                          // they were.
                                                          if (!file.isEmpty()) {
                                                              edtFile->setText(file);
                                                              rdoFile->setChecked(true);
                                                          }
                                                      },
                                                      source));
    root->addWidget(source);

    auto* output = new QGroupBox(QStringLiteral("Files"), this);
    auto* outputLayout = new QFormLayout(output);
    edtFolder = new QLineEdit(QDir::homePath(), output);
    edtNames = new QLineEdit(QStringLiteral("label-%05d"), output);
    edtNames->setToolTip(QStringLiteral("%05d: the line number with five digits; {}: the label's text"));
    cmbFormat = new QComboBox(output);
    // Each item's data holds the format's enum value, which btnStartClick reads back with
    // currentData().
    for (const TSaveFormat& f : SaveFormats())
        cmbFormat->addItem(QString::fromUtf8(f.Filter), int(f.Format));
    outputLayout->addRow(QStringLiteral("Folder:"),
                         WithBrowse(
                             edtFolder,
                             [this] {
                                 const QString folder = QFileDialog::getExistingDirectory(
                                     this, QStringLiteral("Folder"), edtFolder->text());
                                 if (!folder.isEmpty()) edtFolder->setText(folder);
                             },
                             output));
    outputLayout->addRow(QStringLiteral("Names:"), edtNames);
    outputLayout->addRow(QStringLiteral("Format:"), cmbFormat);
    root->addWidget(output);

    prgProgress = new QProgressBar(this);
    // A range of 0..1 at value 0 shows an empty bar until a run sets the real total.
    prgProgress->setRange(0, 1);
    prgProgress->setValue(0);
    root->addWidget(prgProgress);
    labState = new QLabel(this);
    root->addWidget(labState);
    memReport = new QPlainTextEdit(this);
    memReport->setReadOnly(true);
    memReport->setPlaceholderText(QStringLiteral("Lines refused, with their reasons"));
    memReport->setMinimumHeight(70);
    root->addWidget(memReport, 1);

    auto* buttons = new QHBoxLayout();
    btnStart = new QPushButton(QStringLiteral("&Start"), this);
    btnCancel = new QPushButton(QStringLiteral("C&ancel"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnStart->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnClose);
    root->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });

    FTimer = new QTimer(this);
    FTimer->setInterval(FollowIntervalMs);
    connect(FTimer, &QTimer::timeout, this, [this] { Follow(); });
    // Starts idle: only Start and Close are enabled.
    SetRunning(false);
}

TfrmSequence::~TfrmSequence() {
    FRun.reset(); // cancels and waits for the files begun
}

bool TfrmSequence::Running() const {
    return FRunning;
}

void TfrmSequence::SetRunning(bool Running) {
    FRunning = Running;
    btnStart->setEnabled(!Running);
    btnCancel->setEnabled(Running);
    btnClose->setEnabled(!Running);
}

// Fills Lines from the chosen source, or returns false with Problem set and Lines untouched.
bool TfrmSequence::SourceLines(std::vector<std::string>& Lines, QString& Problem) const {
    if (rdoFile->isChecked()) {
        std::ifstream in(QFile::encodeName(edtFile->text()).toStdString(), std::ios::binary);
        // An empty file name and a file that cannot be opened give the same message.
        if (edtFile->text().isEmpty() || !in) {
            Problem = QStringLiteral("Cannot read the text file \"%1\"").arg(edtFile->text());
            return false;
        }
        Lines = ReadLines(in);
        return true;
    }
    TCounter counter;
    // Start and Step are free text and must parse; Count and Digits come from spin boxes, which
    // keep them within their ranges.
    if (!ReadInteger(edtStart, counter.Start) || !ReadInteger(edtStep, counter.Step)) {
        Problem = QStringLiteral("Start and step must be whole numbers");
        return false;
    }
    counter.Count = spnCount->value();
    counter.Digits = spnDigits->value();
    counter.Prefix = edtPrefix->text().toStdString();
    counter.Suffix = edtSuffix->text().toStdString();
    Lines = CounterLines(counter);
    return true;
}

void TfrmSequence::btnStartClick() {
    // A second click during a run is ignored.
    if (Running()) return;
    memReport->clear();
    // Each refusal leaves the dialog idle and shows why in the state label; since refuse returns
    // void, the checks below can end with return refuse(...).
    const auto refuse = [this](const QString& Reason) {
        labState->setText(QStringLiteral("Not started: ") + Reason);
    };
    std::vector<std::string> lines;
    QString problem;
    if (!SourceLines(lines, problem)) return refuse(problem);
    const TExportFormat format = TExportFormat(cmbFormat->currentData().toInt());
    TPrintParameters print;
    String reason;
    // Print parameters are read and checked only for PDF and EPS; other formats pass default ones.
    if ((format == efPdf || format == efEps) && !FReadPrint(print, reason)) return refuse(ToQString(reason));
    const QString folder = edtFolder->text();
    // mkpath creates any missing folders and also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return refuse(QStringLiteral("No folder \"%1\"").arg(folder));
    QString extension;
    // The extension comes from the last entry matching the format and stays empty if none matches.
    for (const TSaveFormat& f : SaveFormats())
        if (f.Format == format) extension = QString::fromUtf8(f.Extension);
    // The names field plus the extension, inside the folder, encoded as a local file name: with
    // names "label-%05d" and extension "png" the pattern is "<folder>/label-%05d.png".
    const std::string pattern =
        QFile::encodeName(QDir(folder).filePath(edtNames->text() + QLatin1Char('.') + extension))
            .toStdString();
    // One symbol a job, all set up here from the window's grid.
    std::vector<std::unique_ptr<TExportSymbol>> symbols;
    // PDF and EPS use a single job; the other formats get DefaultJobCount jobs, each with its own
    // symbol.
    const int32_t jobs = format == efPdf || format == efEps ? 1 : DefaultJobCount();
    for (int32_t k = 0; k < jobs; ++k) {
        std::unique_ptr<TExportSymbol> symbol = FMakeSymbol(reason);
        // One failed symbol abandons the whole start, including those already made.
        if (!symbol) return refuse(ToQString(reason));
        symbols.push_back(std::move(symbol));
    }
    try {
        FRun = std::make_unique<TSequenceRun>(std::move(symbols), std::move(lines), pattern, format, print);
    } catch (const std::exception& e) {
        return refuse(QString::fromUtf8(e.what())); // a file-name pattern the batch cannot use
    }
    // With zero texts the range is clamped to 0..1, which keeps the bar's range from being empty.
    prgProgress->setRange(0, int(std::max<size_t>(FRun->Total(), 1)));
    prgProgress->setValue(0);
    labState->setText(QStringLiteral("Writing %1 labels...").arg(FRun->Total()));
    SetRunning(true);
    // The run begins before the timer starts, so the first poll already sees it.
    FRun->Start();
    FTimer->start();
}

void TfrmSequence::btnCancelClick() {
    if (!Running()) return;
    // Cancel only asks the run to stop; the dialog stays running until Follow sees it finished and
    // calls Finish.
    FRun->Cancel();
    labState->setText(QStringLiteral("Cancelling: the files begun are being completed..."));
}

void TfrmSequence::Follow() {
    // Before the first Start there is no run to poll.
    if (!FRun) return;
    prgProgress->setValue(int(FRun->Done()));
    if (FRun->Finished()) Finish();
}

void TfrmSequence::Finish() {
    // Stopping the timer first keeps Follow from calling Finish a second time; Wait makes the
    // final counts and report complete before they are read.
    FTimer->stop();
    FRun->Wait();
    prgProgress->setValue(int(FRun->Done()));
    const QString counts = QStringLiteral("%1 of %2").arg(FRun->Done()).arg(FRun->Total());
    // Cancelled takes precedence over the other outcomes; a run that neither was cancelled nor
    // succeeded refused some lines, listed in the report.
    if (FRun->Cancelled())
        labState->setText(
            QStringLiteral("Cancelled after %1 labels; every file written is complete").arg(counts));
    else if (FRun->Succeeded())
        labState->setText(QStringLiteral("Written: %1 labels").arg(counts));
    else
        labState->setText(QStringLiteral("Done: %1 labels; lines refused below").arg(counts));
    memReport->setPlainText(QString::fromStdString(FRun->Report()));
    SetRunning(false);
}

// The Close button is disabled during a run, but Escape still reaches reject, so a running batch
// is cancelled, waited for and finished before the dialog closes.
void TfrmSequence::reject() {
    if (Running()) {
        btnCancelClick();
        FRun->Wait();
        Finish();
    }
    QDialog::reject();
}

} // namespace stavora
