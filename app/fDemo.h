#pragma once
// TfrmDemo: the generator window. A chooser, a grid of the chosen symbology's rows, the
// live symbol, a status bar for what was encoded and what went wrong, and the buttons that
// clear, redraw, copy, save and print. Every edit reaches the component as a property text
// by name; nothing here knows how a symbology encodes. Given a settings store, the window
// keeps the last symbology, its values, the print parameters and its geometry between runs.

#include "app/pWindowSettings.h"
#include "barcode/component/pBarcode1D.h"
#include "barcode/core/pSymbolLimits.h"
#include "catalogue/pCatalogue.h"
#include "export/pExport.h"
#include "platform/Image.h"
#include "ui/pPropertiesEditor.h"

#include <QSettings>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QDialog;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSplitter;

namespace stavora {

class TStatusPanels;
class TSymbolPreview;

// No operation of the window builds a bitmap larger than the library allows.
constexpr int64_t MaxWindowBitmapPixels = MaxBitmapPixels;

// The local copy of one of the project's documents ("README.md", "library.md").
QUrl LocalDocument(const char* Name);

class TfrmDemo : public QWidget {
    Q_OBJECT
public:
    // Settings: where the window's state is kept between runs; none keeps nothing.
    explicit TfrmDemo(QWidget* Parent = nullptr, std::unique_ptr<QSettings> Settings = nullptr);
    ~TfrmDemo() override;

    // ---- Controls (public so that tests can drive the real window) ----
    QComboBox* cmbBarcode = nullptr;
    TPropertiesEditor* prpProperties = nullptr;
    TPropertiesEditor* prpParameters = nullptr;
    TSymbolPreview* imgBarcode = nullptr;
    QFrame* panBarcode = nullptr;
    QSplitter* splMain = nullptr;
    QSplitter* splLeft = nullptr;
    QPushButton *btnClear = nullptr, *btnDraw = nullptr, *btnCopy = nullptr, *btnSave = nullptr,
                *btnPrint = nullptr, *btnExit = nullptr, *btnReset = nullptr, *btnCommandLine = nullptr,
                *btnSequence = nullptr;
    QCheckBox* chkQuietZones = nullptr; // Save and Copy with the standard quiet zones
    QComboBox* cmbZoom = nullptr;       // Fit, 100 %, 200 %, 400 %
    std::array<QLabel*, 5> labCopyright{};
    TStatusPanels* staBarcode = nullptr;

    TBarcode1D* BarcodeComponent() const { return FBarcodeComponent.get(); }
    TImage& Image() { return FImage; }
    // The text of status panel 0..5.
    String StatusText(int32_t Panel) const;

    // Dialog seams: the save dialog returns a file name ("" = cancelled) whose extension
    // chooses the format; the print dialog prepares the global printer and returns whether
    // to print.
    std::function<String()> ChooseSaveFile;
    std::function<bool()> ConfirmPrint;
    // Runs the window's other dialogs (command line, sequence); exec() unless replaced.
    std::function<int(QDialog&)> RunDialog;

    // ---- Handlers ----
    void cmbBarcodeChange();
    // The chooser's typed text: the symbology of that display name or alias, else a notice.
    void ChooseTypedSymbology();
    void btnClearClick();
    void btnDrawClick();
    void btnCopyClick();
    void btnSaveClick();
    void btnPrintClick();
    void btnCommandLineClick();
    void btnSequenceClick();
    // The stavora-cli command that writes the symbol shown into symbol.png.
    QString CommandLine() const;
    void btnExitClick();
    // Back to the catalogue's defaults for the current symbology and the print parameters.
    void btnResetClick();
    // Writes the window's state into the settings store (also done when the window closes).
    void SaveSettings();
    void prpPropertiesPropertyChange(TPropertiesEditor* Sender, int32_t Row, const TPropertyDefine& Define,
                                     const String& Value);

    // ---- Window routines ----
    void ApplyProperty(const TPropertyDefine& Define, const String& Value);
    // ApplyProperty, unless the value makes the component build a bitmap over the limit
    // (then false, with the status bar saying so).
    bool ApplyWithinLimit(const TPropertyDefine& Define, const String& Value);
    // Keep: a row left as the user typed it (a refused text still being typed).
    void RefreshProperties(const String& Keep = {});
    void ApplyDependencies();
    void SetPropertyEnabled(const String& Name, bool Enabled);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildLayout();
    void FormCreate();
    void RestoreSettings();
    // Geometry that no screen shows whole gives way to a size and place that fit the screen.
    void KeepOnScreen();
    void SetStatus(int32_t Panel, const String& Text);
    // Panel 5 in red for what went wrong, in green for what was done.
    void SetNotice(const String& Text, bool Problem = true);
    void BarcodeInvalidChar(TComponent* Sender, int32_t Index, char16_t BarcodeChar);
    void BarcodeInvalidLength(TComponent* Sender, const String& Barcode);
    const TCatalogueEntry* CurrentRow() const;
    // Reads the print-parameter rows; false (with the offending row named) when unusable.
    bool ReadPrintParameters(TPrintParameters& Print, String& Problem) const;
    void ResetPrintParameters(const TRowValues& Values);
    void PropertyEditFinished(int32_t Row);
    // A print parameter is checked as it is typed; a refused one gives way to the last good text.
    void PrintParameterChange(int32_t Row, const String& Value);
    void PrintParameterEditFinished(int32_t Row);
    // The picture's bitmap size: the view, grown to hold the whole symbol unless that would
    // pass MaxWindowBitmapPixels (then the status bar says so).
    QSize PictureSize();
    // Redraws when the symbol no longer fits the picture's bitmap (or fits a smaller one).
    void FollowSymbolSize();
    // The picture drawn Factor times larger for the preview; null when it cannot be.
    QImage RenderPicture(int32_t Factor);
    // False, with the status bar naming the size, when W x H passes MaxWindowBitmapPixels.
    bool BitmapAllowed(int64_t Width, int64_t Height, const String& Refused);
    TRowValues RowValues(const TPropertiesEditor& Grid) const;
    // A new component made from the grid's rows, locked, drawing into the picture: the linear
    // symbol, in the composite host when the Composite row holds text. nullptr when the class
    // cannot be made.
    std::unique_ptr<TBarcode1D> MakeComponent();
    // A composite host publishes only its own rows: while it is the component, and for the
    // Composite row itself, a change makes the component anew from the grid.
    bool RemakesComponent(const TPropertyDefine& Define) const;
    // ApplyWithinLimit by making the component anew. A Composite text that would spoil a good
    // symbol is refused like a size over the limit: the component and its picture stay, the
    // status bar says why.
    bool RemakeWithinLimit(const TPropertyDefine& Define);
    // The value a row had when the component was last made.
    String BuiltValue(const String& Name) const;
    // The exporter's symbol set up from the grid, with the chosen quiet zones; nullptr with
    // the reason when the grid's values cannot make one.
    std::unique_ptr<TExportSymbol> GridSymbol(String& Problem);
    TQuietZones QuietZones() const;

    std::unique_ptr<TBarcode1D> FBarcodeComponent;
    TImage FImage;
    std::vector<const TCatalogueEntry*> FRows; // the chooser's rows
    bool FDisableUpdate = false;
    std::unique_ptr<QSettings> FSettings;
    // Row values that replace the defaults when the symbology is next built (restoring).
    TRowValues FRestoredValues;
    // The last text each print-parameter row took.
    std::array<String, PrintParameterCount> FGoodPrintRows;
    // The grid's rows the component was last made from.
    TRowValues FBuiltValues;
};

} // namespace stavora
