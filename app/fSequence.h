#pragma once
// TfrmSequence: labels in sequence. The texts come from a counter (start, step, count, digits,
// prefix, suffix) or from the lines of a text file; each becomes one file in a folder, named
// by a pattern with the line number, in the chosen format, written by the exporter's batch
// with the symbol the window shows. A progress bar follows the run; Cancel stops it between
// files (every file written is complete), and the summary names each line refused and why.

#include "app/pSequenceRun.h"
#include "catalogue/pPropertyTexts.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace stavora {

class TfrmSequence : public QDialog {
    Q_OBJECT
public:
    // MakeSymbol: a symbol set up as the window's (nullptr with the reason when it cannot be);
    // ReadPrint: the print parameters for PDF and EPS files (false with the reason).
    using TMakeSymbol = std::function<std::unique_ptr<TExportSymbol>(String& Problem)>;
    using TReadPrint = std::function<bool(TPrintParameters& Print, String& Problem)>;
    TfrmSequence(TMakeSymbol MakeSymbol, TReadPrint ReadPrint, QWidget* Parent = nullptr);
    ~TfrmSequence() override;

    QRadioButton *rdoCounter = nullptr, *rdoFile = nullptr;
    QLineEdit *edtStart = nullptr, *edtStep = nullptr, *edtPrefix = nullptr, *edtSuffix = nullptr;
    QSpinBox *spnCount = nullptr, *spnDigits = nullptr;
    QLineEdit* edtFile = nullptr;
    QLineEdit* edtFolder = nullptr;
    QLineEdit* edtNames = nullptr; // the file-name pattern without its extension
    QComboBox* cmbFormat = nullptr;
    QProgressBar* prgProgress = nullptr;
    QLabel* labState = nullptr;
    QPlainTextEdit* memReport = nullptr;
    QPushButton *btnStart = nullptr, *btnCancel = nullptr, *btnClose = nullptr;

    void btnStartClick();
    void btnCancelClick();
    // From Start until the run's summary is shown.
    bool Running() const;
    // The texts the chosen source gives; false with the reason when it cannot.
    bool SourceLines(std::vector<std::string>& Lines, QString& Problem) const;

protected:
    void reject() override;

private:
    void Follow();
    void Finish();
    void SetRunning(bool Running);

    TMakeSymbol FMakeSymbol;
    TReadPrint FReadPrint;
    std::unique_ptr<TSequenceRun> FRun;
    QTimer* FTimer = nullptr;
    bool FRunning = false; // from Start until the summary is shown
};

} // namespace stavora
