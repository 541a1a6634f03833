#pragma once
// TfrmDemo: the generator window. A chooser, a grid of the chosen symbology's rows, the
// live symbol, a status bar for what was encoded and what went wrong, and the buttons that
// clear, redraw, copy, save and print. Every edit reaches the component as a property text
// by name; nothing here knows how a symbology encodes.

#include "catalogue/pCatalogue.h"
#include "barcode/component/pBarcode1D.h"
#include "platform/Image.h"
#include "ui/pPropertiesEditor.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSplitter;

namespace stavora {

class TImageView;
class TStatusPanels;

class TfrmDemo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDemo(QWidget* Parent = nullptr);
    ~TfrmDemo() override;

    // ---- Controls (public so that tests can drive the real window) ----
    QComboBox* cmbBarcode = nullptr;
    TPropertiesEditor* prpProperties = nullptr;
    TPropertiesEditor* prpParameters = nullptr;
    TImageView* imgBarcode = nullptr;
    QFrame* panBarcode = nullptr;
    QSplitter* splMain = nullptr;
    QSplitter* splLeft = nullptr;
    QPushButton *btnClear = nullptr, *btnDraw = nullptr, *btnCopy = nullptr, *btnSave = nullptr,
                *btnPrint = nullptr, *btnExit = nullptr;
    std::array<QLabel*, 5> labCopyright{};
    TStatusPanels* staBarcode = nullptr;

    TBarcode1D* BarcodeComponent() const { return FBarcodeComponent.get(); }
    TImage& Image() { return FImage; }
    // The text of status panel 0..5.
    String StatusText(int32_t Panel) const;

    // Dialog seams: the save dialog returns a file name ("" = cancelled); the print dialog
    // prepares the global printer and returns whether to print.
    std::function<String()> ChooseSaveFile;
    std::function<bool()> ConfirmPrint;

    // ---- Handlers ----
    void cmbBarcodeChange();
    void btnClearClick();
    void btnDrawClick();
    void btnCopyClick();
    void btnSaveClick();
    void btnPrintClick();
    void btnExitClick();
    void prpPropertiesPropertyChange(TPropertiesEditor* Sender, int32_t Row, const TPropertyDefine& Define,
                                     const String& Value);

    // ---- Window routines ----
    void ApplyProperty(const TPropertyDefine& Define, const String& Value);
    void RefreshProperties();
    void ApplyDependencies();
    void SetPropertyEnabled(const String& Name, bool Enabled);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildLayout();
    void FormCreate();
    void SetStatus(int32_t Panel, const String& Text);
    void BarcodeInvalidChar(TComponent* Sender, int32_t Index, char16_t BarcodeChar);
    void BarcodeInvalidLength(TComponent* Sender, const String& Barcode);
    void UpdateMinimumWidth();
    const TBarcodeComponent* CurrentRow() const;
    // Reads the print-parameter rows; false (with the offending row named) when unusable.
    bool ReadPrintParameters(double Lengths[5], int32_t& Angle, String& Problem) const;

    std::unique_ptr<TBarcode1D> FBarcodeComponent;
    TImage FImage;
    std::vector<const TBarcodeComponent*> FRows; // the chooser's rows
    bool FDisableUpdate = false;
};

} // namespace stavora
