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

constexpr int MaxCounterCount = 1000000;
constexpr int FollowIntervalMs = 50;

bool ReadInteger(const QLineEdit* Edit, int64_t& Value) {
    bool Ok = false;
    Value = Edit->text().trimmed().toLongLong(&Ok);
    return Ok;
}

// A line edit with a button that opens a chooser beside it.
QWidget* WithBrowse(QLineEdit* Edit, const std::function<void()>& Browse, QWidget* Parent) {
    auto* Row = new QWidget(Parent);
    auto* Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Edit, 1);
    auto* Button = new QPushButton(QStringLiteral("..."), Row);
    Button->setFixedWidth(28);
    QObject::connect(Button, &QPushButton::clicked, Row, Browse);
    Layout->addWidget(Button);
    return Row;
}

} // namespace

TfrmSequence::TfrmSequence(TMakeSymbol MakeSymbol, TReadPrint ReadPrint, QWidget* Parent)
    : QDialog(Parent), FMakeSymbol(std::move(MakeSymbol)), FReadPrint(std::move(ReadPrint)) {
    setWindowTitle(QStringLiteral("Labels in sequence"));
    setMinimumWidth(440);
    auto* Root = new QVBoxLayout(this);

    auto* Source = new QGroupBox(QStringLiteral("Texts"), this);
    auto* SourceLayout = new QFormLayout(Source);
    rdoCounter = new QRadioButton(QStringLiteral("From a &counter"), Source);
    rdoFile = new QRadioButton(QStringLiteral("From the lines of a &text file"), Source);
    rdoCounter->setChecked(true);
    edtStart = new QLineEdit(QStringLiteral("1"), Source);
    edtStep = new QLineEdit(QStringLiteral("1"), Source);
    spnCount = new QSpinBox(Source);
    spnCount->setRange(1, MaxCounterCount);
    spnCount->setValue(10);
    spnDigits = new QSpinBox(Source);
    spnDigits->setRange(0, MaxCounterDigits);
    spnDigits->setValue(6);
    edtPrefix = new QLineEdit(Source);
    edtSuffix = new QLineEdit(Source);
    edtFile = new QLineEdit(Source);
    SourceLayout->addRow(rdoCounter);
    SourceLayout->addRow(QStringLiteral("Start:"), edtStart);
    SourceLayout->addRow(QStringLiteral("Step:"), edtStep);
    SourceLayout->addRow(QStringLiteral("Count:"), spnCount);
    SourceLayout->addRow(QStringLiteral("Digits (zeros in front):"), spnDigits);
    SourceLayout->addRow(QStringLiteral("Prefix:"), edtPrefix);
    SourceLayout->addRow(QStringLiteral("Suffix:"), edtSuffix);
    SourceLayout->addRow(rdoFile);
    SourceLayout->addRow(QStringLiteral("File:"), WithBrowse(
                                                      edtFile,
                                                      [this] {
                                                          const QString File = QFileDialog::getOpenFileName(
                                                              this, QStringLiteral("Texts, one a line"));
                                                          if (!File.isEmpty()) {
                                                              edtFile->setText(File);
                                                              rdoFile->setChecked(true);
                                                          }
                                                      },
                                                      Source));
    Root->addWidget(Source);

    auto* Output = new QGroupBox(QStringLiteral("Files"), this);
    auto* OutputLayout = new QFormLayout(Output);
    edtFolder = new QLineEdit(QDir::homePath(), Output);
    edtNames = new QLineEdit(QStringLiteral("label-%05d"), Output);
    edtNames->setToolTip(QStringLiteral("%05d: the line number with five digits; {}: the label's text"));
    cmbFormat = new QComboBox(Output);
    for (const TSaveFormat& f : SaveFormats())
        cmbFormat->addItem(QString::fromUtf8(f.Filter), int(f.Format));
    OutputLayout->addRow(QStringLiteral("Folder:"),
                         WithBrowse(
                             edtFolder,
                             [this] {
                                 const QString Folder = QFileDialog::getExistingDirectory(
                                     this, QStringLiteral("Folder"), edtFolder->text());
                                 if (!Folder.isEmpty()) edtFolder->setText(Folder);
                             },
                             Output));
    OutputLayout->addRow(QStringLiteral("Names:"), edtNames);
    OutputLayout->addRow(QStringLiteral("Format:"), cmbFormat);
    Root->addWidget(Output);

    prgProgress = new QProgressBar(this);
    prgProgress->setRange(0, 1);
    prgProgress->setValue(0);
    Root->addWidget(prgProgress);
    labState = new QLabel(this);
    Root->addWidget(labState);
    memReport = new QPlainTextEdit(this);
    memReport->setReadOnly(true);
    memReport->setPlaceholderText(QStringLiteral("Lines refused, with their reasons"));
    memReport->setMinimumHeight(70);
    Root->addWidget(memReport, 1);

    auto* Buttons = new QHBoxLayout();
    btnStart = new QPushButton(QStringLiteral("&Start"), this);
    btnCancel = new QPushButton(QStringLiteral("C&ancel"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnStart->setDefault(true);
    Buttons->addStretch(1);
    Buttons->addWidget(btnStart);
    Buttons->addWidget(btnCancel);
    Buttons->addWidget(btnClose);
    Root->addLayout(Buttons);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });

    FTimer = new QTimer(this);
    FTimer->setInterval(FollowIntervalMs);
    connect(FTimer, &QTimer::timeout, this, [this] { Follow(); });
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

bool TfrmSequence::SourceLines(std::vector<std::string>& Lines, QString& Problem) const {
    if (rdoFile->isChecked()) {
        std::ifstream In(QFile::encodeName(edtFile->text()).toStdString(), std::ios::binary);
        if (edtFile->text().isEmpty() || !In) {
            Problem = QStringLiteral("Cannot read the text file \"%1\"").arg(edtFile->text());
            return false;
        }
        Lines = ReadLines(In);
        return true;
    }
    TCounter Counter;
    if (!ReadInteger(edtStart, Counter.Start) || !ReadInteger(edtStep, Counter.Step)) {
        Problem = QStringLiteral("Start and step must be whole numbers");
        return false;
    }
    Counter.Count = spnCount->value();
    Counter.Digits = spnDigits->value();
    Counter.Prefix = edtPrefix->text().toStdString();
    Counter.Suffix = edtSuffix->text().toStdString();
    Lines = CounterLines(Counter);
    return true;
}

void TfrmSequence::btnStartClick() {
    if (Running()) return;
    memReport->clear();
    const auto refuse = [this](const QString& Reason) {
        labState->setText(QStringLiteral("Not started: ") + Reason);
    };
    std::vector<std::string> Lines;
    QString Problem;
    if (!SourceLines(Lines, Problem)) return refuse(Problem);
    const TExportFormat Format = TExportFormat(cmbFormat->currentData().toInt());
    TPrintParameters Print;
    String Reason;
    if ((Format == efPdf || Format == efEps) && !FReadPrint(Print, Reason)) return refuse(ToQString(Reason));
    const QString Folder = edtFolder->text();
    if (Folder.isEmpty() || !QDir().mkpath(Folder))
        return refuse(QStringLiteral("No folder \"%1\"").arg(Folder));
    QString Extension;
    for (const TSaveFormat& f : SaveFormats())
        if (f.Format == Format) Extension = QString::fromUtf8(f.Extension);
    const std::string Pattern =
        QFile::encodeName(QDir(Folder).filePath(edtNames->text() + QLatin1Char('.') + Extension))
            .toStdString();
    // One symbol a job, all set up here from the window's grid.
    std::vector<std::unique_ptr<TExportSymbol>> Symbols;
    const int32_t Jobs = Format == efPdf || Format == efEps ? 1 : DefaultJobCount();
    for (int32_t k = 0; k < Jobs; ++k) {
        std::unique_ptr<TExportSymbol> Symbol = FMakeSymbol(Reason);
        if (!Symbol) return refuse(ToQString(Reason));
        Symbols.push_back(std::move(Symbol));
    }
    try {
        FRun = std::make_unique<TSequenceRun>(std::move(Symbols), std::move(Lines), Pattern, Format, Print);
    } catch (const std::exception& e) {
        return refuse(QString::fromUtf8(e.what())); // a file-name pattern the batch cannot use
    }
    prgProgress->setRange(0, int(std::max<size_t>(FRun->Total(), 1)));
    prgProgress->setValue(0);
    labState->setText(QStringLiteral("Writing %1 labels...").arg(FRun->Total()));
    SetRunning(true);
    FRun->Start();
    FTimer->start();
}

void TfrmSequence::btnCancelClick() {
    if (!Running()) return;
    FRun->Cancel();
    labState->setText(QStringLiteral("Cancelling: the files begun are being completed..."));
}

void TfrmSequence::Follow() {
    if (!FRun) return;
    prgProgress->setValue(int(FRun->Done()));
    if (FRun->Finished()) Finish();
}

void TfrmSequence::Finish() {
    FTimer->stop();
    FRun->Wait();
    prgProgress->setValue(int(FRun->Done()));
    const QString Counts = QStringLiteral("%1 of %2").arg(FRun->Done()).arg(FRun->Total());
    if (FRun->Cancelled())
        labState->setText(
            QStringLiteral("Cancelled after %1 labels; every file written is complete").arg(Counts));
    else if (FRun->Succeeded())
        labState->setText(QStringLiteral("Written: %1 labels").arg(Counts));
    else
        labState->setText(QStringLiteral("Done: %1 labels; lines refused below").arg(Counts));
    memReport->setPlainText(QString::fromStdString(FRun->Report()));
    SetRunning(false);
}

void TfrmSequence::reject() {
    if (Running()) {
        btnCancelClick();
        FRun->Wait();
        Finish();
    }
    QDialog::reject();
}

} // namespace stavora
