#include "app/fDemo.h"

#include "catalogue/pApplyProperty.h"
#include "app/pStatusPanels.h"
#include "barcode/special/pPharmacodeOneTrack.h"
#include "barcode/special/pPharmacodeTwoTrack.h"
#include "platform/Printer.h"
#include "platform/Published.h"
#include "platform/qt/BitmapPrivate.h"
#include "platform/qt/ImageView.h"
#include "platform/qt/PrinterPrivate.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace stavora {

namespace {


const char16_t* const WindowCaption = u"Stavora 8.0.1.2090";

// The about line: plain text, a link, plain text, a link, plain text.
struct TAboutPart {
    const char16_t* Text;
    const char* Address; // nullptr for plain text
};
constexpr TAboutPart AboutLine[5] = {
    {u"Stavora barcode generator \u00b7 ", nullptr},
    {u"stavora.example.org", "https://stavora.example.org/"},
    {u" \u00b7 components: ", nullptr},
    {u"library guide", "https://stavora.example.org/library/"},
    {u" \u00b7 labels that scan", nullptr},
};

// Calls a handler when a widget is resized.
class TResizeWatcher : public QObject {
public:
    TResizeWatcher(QObject* Parent, std::function<void()> OnResize)
        : QObject(Parent), FOnResize(std::move(OnResize)) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Resize) FOnResize();
        return false;
    }

private:
    std::function<void()> FOnResize;
};

// Lets the dependency rules read and enable the rows of the properties grid.
class TGridDependencyHost : public TDependencyHost {
public:
    explicit TGridDependencyHost(TfrmDemo& Form) : FForm(Form) {}
    bool GetRow(const String& Name, String& Value, bool& Enabled) override {
        if (FForm.prpProperties->FindRow(Name) < 0) return false;
        Value = FForm.prpProperties->Values(Name);
        Enabled = FForm.prpProperties->GetProperty(Name).Enabled;
        return true;
    }
    void SetPropertyEnabled(const String& Name, bool Enabled) override {
        FForm.SetPropertyEnabled(Name, Enabled);
    }

private:
    TfrmDemo& FForm;
};

QPushButton* MakeButton(const char* Caption, QWidget* Parent) {
    auto* button = new QPushButton(QString::fromUtf8(Caption), Parent);
    button->setFixedSize(75, 25);
    return button;
}

} // namespace

TfrmDemo::TfrmDemo(QWidget* Parent) : QWidget(Parent) {
    setWindowTitle(ToQString(WindowCaption));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ChooseSaveFile = [this]() {
        QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save as bitmap"), QString(),
                                                    QStringLiteral("Bitmap file (*.bmp)"));
        if (!name.isEmpty() && !name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            name += QStringLiteral(".bmp");
        return FromQString(name);
    };
    ConfirmPrint = [this]() {
        QPrintDialog dialog(&Printer().Private().Qt(), this);
        return dialog.exec() == QDialog::Accepted;
    };
    BuildLayout();
    FormCreate();
}

TfrmDemo::~TfrmDemo() {
    // The component draws into FImage: it goes first.
    FBarcodeComponent.reset();
}

void TfrmDemo::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // panTop: the symbology chooser.
    auto* panTop = new QWidget(this);
    panTop->setFixedHeight(38);
    auto* topLayout = new QHBoxLayout(panTop);
    topLayout->setContentsMargins(8, 8, 8, 6);
    cmbBarcode = new QComboBox(panTop);
    cmbBarcode->setEditable(false);
    topLayout->addWidget(cmbBarcode);
    root->addWidget(panTop);

    // panLeft: the two grids; panRight: the symbol and the buttons.
    splMain = new QSplitter(Qt::Horizontal, this);
    splMain->setChildrenCollapsible(false);
    splMain->setHandleWidth(3);

    splLeft = new QSplitter(Qt::Vertical, splMain);
    splLeft->setChildrenCollapsible(false);
    splLeft->setHandleWidth(3);
    splLeft->setMinimumWidth(185);
    auto makeGridPanel = [this](const char* caption, TPropertiesEditor*& grid) {
        auto* panel = new QWidget(splLeft);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(4, 2, 2, 2);
        layout->setSpacing(2);
        layout->addWidget(new QLabel(QString::fromUtf8(caption), panel));
        grid = new TPropertiesEditor(panel);
        // The value column gives way when the panel is narrow: names are never scrolled out of view.
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(grid);
        panel->setMinimumHeight(150);
        return panel;
    };
    makeGridPanel("Common properties:", prpProperties);
    makeGridPanel("Print parameters:", prpParameters);
    prpProperties->SetTitleCaptions(u"Property", u"Value");
    prpProperties->setColumnWidth(0, 77);
    prpProperties->setColumnWidth(1, 92);
    prpProperties->SetDropTextColor(clBlack);
    prpProperties->OnPropertyChange = [this](TPropertiesEditor* sender, int32_t row, const TPropertyDefine& d,
                                             const String& v) {
        prpPropertiesPropertyChange(sender, row, d, v);
    };
    prpParameters->SetTitleCaptions(u"Parameters", u"Value (millimeter)");
    prpParameters->setColumnWidth(0, 64);
    prpParameters->setColumnWidth(1, 88);
    splLeft->setStretchFactor(0, 3);
    splLeft->setStretchFactor(1, 1);

    auto* panRight = new QWidget(splMain);
    panRight->setMinimumSize(496, 398);
    auto* rightLayout = new QVBoxLayout(panRight);
    rightLayout->setContentsMargins(4, 4, 8, 8);
    panBarcode = new QFrame(panRight);
    panBarcode->setFrameShape(QFrame::Panel);
    panBarcode->setFrameShadow(QFrame::Sunken);
    auto* barcodeLayout = new QVBoxLayout(panBarcode);
    barcodeLayout->setContentsMargins(2, 2, 2, 2);
    imgBarcode = new TImageView(&FImage, panBarcode);
    barcodeLayout->addWidget(imgBarcode);
    rightLayout->addWidget(panBarcode, 1);
    auto* bevel = new QFrame(panRight);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    rightLayout->addWidget(bevel);
    auto* buttons = new QHBoxLayout();
    btnClear = MakeButton("&Clear", panRight);
    btnDraw = MakeButton("&Redraw", panRight);
    btnCopy = MakeButton("&Copy", panRight);
    btnSave = MakeButton("&Save...", panRight);
    btnPrint = MakeButton("&Print", panRight);
    btnExit = MakeButton("&Exit", panRight);
    for (QPushButton* b : {btnClear, btnDraw, btnCopy, btnSave, btnPrint})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnExit);
    rightLayout->addLayout(buttons);
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    // Wide enough for both grid columns next to a vertical scroll bar.
    splMain->setSizes({200, 496});
    root->addWidget(splMain, 1);

    // panBottom: the about line, centred.
    auto* panBottom = new QWidget(this);
    panBottom->setFixedHeight(29);
    auto* bottomLayout = new QHBoxLayout(panBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addStretch(1);
    for (int i = 0; i < 5; ++i) {
        labCopyright[i] = new QLabel(ToQString(AboutLine[i].Text), panBottom);
        if (AboutLine[i].Address) {
            // A link: blue, underlined, a hand cursor, opened in the default browser.
            labCopyright[i]->setText(
                QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                    .arg(QString::fromUtf8(AboutLine[i].Address), ToQString(AboutLine[i].Text)));
            labCopyright[i]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            labCopyright[i]->setCursor(Qt::PointingHandCursor);
            connect(labCopyright[i], &QLabel::linkActivated, this,
                    [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); });
        }
        bottomLayout->addWidget(labCopyright[i]);
    }
    bottomLayout->addStretch(1);
    root->addWidget(panBottom);

    staBarcode = new TStatusPanels(this);
    staBarcode->Panels = {
        {u"Type:", 40, false, clBlack, 0},     {u"", 100, true, 0xFF0000, 4},
        {u"Barcode: ", 65, false, clBlack, 0}, {u"", 200, true, 0xFF0000, 4},
        {u"State:", 45, false, clBlack, 0},    {u"", 180, true, clRed, 12},
    };
    root->addWidget(staBarcode);

    connect(cmbBarcode, &QComboBox::currentIndexChanged, this, [this](int) { cmbBarcodeChange(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(btnDraw, &QPushButton::clicked, this, [this] { btnDrawClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    connect(splMain, &QSplitter::splitterMoved, this, [this](int, int) { UpdateMinimumWidth(); });
    // The symbol follows the size of its panel.
    imgBarcode->installEventFilter(new TResizeWatcher(this, [this] {
        FImage.SetBounds(imgBarcode->width(), imgBarcode->height());
        btnDrawClick();
    }));

    resize(700, 496 + 38);
    setMinimumHeight(534);
}

void TfrmDemo::FormCreate() {
    DecimalSeparator(); // read once, now
    UpdateMinimumWidth();

    FRows = AvailableComponents();
    {
        const QSignalBlocker quiet(cmbBarcode);
        for (const TBarcodeComponent* row : FRows)
            cmbBarcode->addItem(ToQString(row->Name));
        cmbBarcode->setCurrentIndex(FRows.empty() ? -1 : 0);
    }
    cmbBarcodeChange();

    prpParameters->ClearProperties();
    for (int32_t i = 0; i < PrintParameterCount; ++i)
        prpParameters->InsertProperty(MakePrintParameter(i), true, true);
}

void TfrmDemo::UpdateMinimumWidth() {
    int32_t about = 0;
    for (QLabel* label : labCopyright)
        about += label->sizeHint().width();
    const int32_t leftWidth = splMain->sizes().isEmpty() ? 200 : splMain->sizes().first();
    setMinimumWidth(std::max(leftWidth + splMain->handleWidth() + 508, about + 18));
}

const TBarcodeComponent* TfrmDemo::CurrentRow() const {
    const int index = cmbBarcode->currentIndex();
    return index >= 0 && size_t(index) < FRows.size() ? FRows[size_t(index)] : nullptr;
}

String TfrmDemo::StatusText(int32_t Panel) const {
    return staBarcode->Panels.at(size_t(Panel)).Text;
}

void TfrmDemo::SetStatus(int32_t Panel, const String& Text) {
    staBarcode->SetText(size_t(Panel), Text);
}

void TfrmDemo::cmbBarcodeChange() {
    const TBarcodeComponent* row = CurrentRow();
    if (!row) return;

    FDisableUpdate = true;
    prpProperties->SetLocked(true);
    try {
        prpProperties->ClearProperties();
        for (const TPropertyDefine& d : CatalogueProperties(*row))
            prpProperties->InsertProperty(d, true, true);
        update();
        btnClearClick();

        FBarcodeComponent.reset();
        FBarcodeComponent = CreateBarcode(row->ClassType, nullptr);
        if (FBarcodeComponent) {
            TBarcode1D& c = *FBarcodeComponent;
            c.OnInvalidChar = [this](TComponent* s, int32_t i, char16_t ch) { BarcodeInvalidChar(s, i, ch); };
            c.OnInvalidLength = [this](TComponent* s, const String& b) { BarcodeInvalidLength(s, b); };
            c.SetLocked(true);
            c.SetImage(&FImage);
            // Every row but the last, which is always Locked.
            for (int32_t r = 1; r < prpProperties->RowCount() - 1; ++r) {
                const String name = prpProperties->Cells(0, r);
                ApplyProperty(prpProperties->GetProperty(name), prpProperties->Values(name));
            }
            SetPropertyText(&c, "Locked", Trim(prpProperties->Values(u"Locked")));
            c.SetLocked(false);
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << "Symbology change failed:" << e.what();
    }
    prpProperties->SetLocked(false);
    FDisableUpdate = false;
    if (prpProperties->InplaceEditor()) prpProperties->InplaceEditor()->hide();

    RefreshProperties();
    ApplyDependencies();
    SetStatus(1, row->Name);
    SetStatus(3, FBarcodeComponent ? EscapeText(FBarcodeComponent->FullEncoded()) : String());
    SetStatus(5, u"");
    imgBarcode->update();
}

void TfrmDemo::ApplyProperty(const TPropertyDefine& Define, const String& Value) {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const auto rowValue = [this](const String& name) { return prpProperties->Values(name); };
    // The component keeps its value; the grid snaps back on the next refresh.
    if (!ApplyPropertyValue(*c, Define, Value, rowValue))
        qDebug().noquote() << QStringLiteral("Invalid property: %1: %2").arg(ToQString(Define.Name), ToQString(Value));
}

void TfrmDemo::RefreshProperties() {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const bool wasLocked = prpProperties->Locked();
    prpProperties->SetLocked(true);
    auto write = [this](const String& name, const String& text) {
        prpProperties->SetPropertyValue(name, text, false, false);
    };
    for (int32_t r = 1; r < prpProperties->RowCount(); ++r) {
        const String name = prpProperties->Cells(0, r);
        const TPropertyDefine d = prpProperties->GetProperty(name);
        const std::string propName = StringToUtf8(name);
        String text;
        switch (d.PropType) {
        case ptColor: {
            if (IsMarker(prpProperties->Values(name), DefaultMarker.data())) break;
            if (!GetPropertyText(c, propName, text)) break;
            const TColor value = TextToIntDef(text, 0);
            String shown = ColorToText(value);
            if (!shown.empty() && shown[0] == u'$' && value == TextToIntDef(d.DefaultValue, 0))
                shown = String(DefaultMarker);
            write(name, shown);
            break;
        }
        case ptColors: {
            if (name != u"BarColors") break;
            auto* one = dynamic_cast<TBarcode1D_PharmacodeOneTrack*>(c);
            auto* two = dynamic_cast<TBarcode1D_PharmacodeTwoTrack*>(c);
            if (!one && !two) break;
            String joined;
            for (int32_t j = 0; j < d.Number; ++j) {
                const TColor value = one ? one->BarColors(j) : two->BarColors(j);
                String slot = ColorToText(value);
                if (!slot.empty() && slot[0] == u'$' &&
                    value == TextToIntDef(ColorsItem(d.DefaultValue, d.Number, j, u"0"), 0))
                    slot = String(DefaultMarker);
                joined += (j ? u"," : u"") + slot;
            }
            write(name, joined);
            break;
        }
        case ptFont:
            if (name == u"TextFont" && !IsMarker(prpProperties->Values(name), DefaultMarker.data()))
                write(name, FontToText(c->TextFont()));
            break;
        case ptTitle:
            break;
        case ptString:
            // Escaped, so that applying the shown text gives the same text back.
            if (GetPropertyText(c, propName, text)) write(name, EscapeText(text));
            break;
        default:
            if (GetPropertyText(c, propName, text)) write(name, text);
            break;
        }
    }
    prpProperties->SetLocked(wasLocked);
}

void TfrmDemo::ApplyDependencies() {
    if (!FBarcodeComponent) return;
    TGridDependencyHost host(*this);
    stavora::ApplyDependencies(FBarcodeComponent->ClassName(), host);
}

void TfrmDemo::SetPropertyEnabled(const String& Name, bool Enabled) {
    if (prpProperties->FindRow(Name) < 0) return;
    TPropertyDefine d = prpProperties->GetProperty(Name);
    if (d.Enabled == Enabled) return;
    d.Enabled = Enabled;
    prpProperties->SetProperty(Name, d);
}

void TfrmDemo::prpPropertiesPropertyChange(TPropertiesEditor*, int32_t, const TPropertyDefine& Define,
                                           const String& Value) {
    if (FDisableUpdate) return;
    SetStatus(5, u"");
    ApplyProperty(Define, Value);
    if (FBarcodeComponent) SetStatus(3, EscapeText(FBarcodeComponent->FullEncoded()));
    RefreshProperties();
    ApplyDependencies();
    imgBarcode->update();
}

void TfrmDemo::BarcodeInvalidChar(TComponent* Sender, int32_t Index, char16_t BarcodeChar) {
    // A symbology that can say what is wrong (EAN-128 with GS1 identifiers) is heard out.
    String explained;
    if (GetPropertyText(Sender, "GS1Message", explained) && !explained.empty()) {
        SetStatus(5, explained);
        return;
    }
    SetStatus(5, FromQString(QStringLiteral("Inavlid character(%1): %2")
                            .arg(Index)
                            .arg(ToQString(EscapeText(String(1, BarcodeChar))))));
}

void TfrmDemo::BarcodeInvalidLength(TComponent*, const String& Barcode) {
    SetStatus(5, FromQString(QStringLiteral("Inavlid barcode length: %1").arg(qsizetype(Barcode.size()))));
}

void TfrmDemo::btnClearClick() {
    if (FBarcodeComponent) FBarcodeComponent->Clear(false);
    TCanvas& canvas = FImage.Canvas();
    const TBrush brush = canvas.Brush;
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.FillRect({0, 0, FImage.Width(), FImage.Height()});
    canvas.Brush = brush;
    imgBarcode->update();
}

void TfrmDemo::btnDrawClick() {
    FImage.Bitmap().SetSize(FImage.Width(), FImage.Height());
    if (FBarcodeComponent) {
        btnClearClick();
        FBarcodeComponent->Draw();
    }
    imgBarcode->update();
}

void TfrmDemo::btnCopyClick() {
    if (FBarcodeComponent) FBarcodeComponent->CopyToClipboard(0, 0, -1);
}

void TfrmDemo::btnSaveClick() {
    if (!FBarcodeComponent) return;
    const String fileName = ChooseSaveFile ? ChooseSaveFile() : String();
    if (fileName.empty()) return;
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    if (!FBarcodeComponent->Size(width, height, symbolWidth, symbolHeight)) {
        // Size has reported why through the component's events; say that nothing was written.
        const String reason = StatusText(5);
        SetStatus(5, u"Not saved: " + (reason.empty() ? String(u"the barcode cannot be drawn") : reason));
        return;
    }
    const QImage cut = FImage.Bitmap().Private().Image.copy(FBarcodeComponent->LeftMargin(),
                                                            FBarcodeComponent->TopMargin(), width, height);
    if (!cut.save(ToQString(fileName), "BMP")) SetStatus(5, u"Cannot write " + fileName);
}

bool TfrmDemo::ReadPrintParameters(double Lengths[5], int32_t& Angle, String& Problem) const {
    static const double fallbacks[5] = {20, 20, 0.2, 40, 30};
    const double dpi = std::max(GetPrinterDPI(true), GetPrinterDPI(false));
    // Beyond this a length no longer fits a printer-pixel count.
    const double limit = std::numeric_limits<int32_t>::max() / dpi * 25.4 / 2;
    for (int32_t i = 0; i < 5; ++i) {
        const String text = prpParameters->Cells(1, i + 1);
        double value = fallbacks[i];
        if (TryTextToFloat(text, value) && (!std::isfinite(value) || std::fabs(value) > limit)) {
            Problem = u"Invalid print parameter: " + prpParameters->Cells(0, i + 1) + u": " + text;
            return false;
        }
        Lengths[i] = value;
    }
    Angle = TextToIntDef(prpParameters->Cells(1, 6), 0);
    return true;
}

void TfrmDemo::btnPrintClick() {
    if (!FBarcodeComponent) return;
    if (!ConfirmPrint || !ConfirmPrint()) return;
    double lengths[5];
    int32_t angle = 0;
    String problem;
    if (!ReadPrintParameters(lengths, angle, problem)) {
        SetStatus(5, problem);
        return;
    }
    Printer().Private().Qt().setDocName(cmbBarcode->currentText() + QStringLiteral(" (") + windowTitle() +
                                        QStringLiteral(")"));
    if (!Printer().BeginDoc()) {
        SetStatus(5, u"The printer cannot start the job");
        return;
    }
    FBarcodeComponent->Print(lengths[0], lengths[1], lengths[2], lengths[3], lengths[4], angle);
    Printer().EndDoc();
}

void TfrmDemo::btnExitClick() {
    close();
}

void TfrmDemo::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    staBarcode->SetWidth(3, std::max(200, staBarcode->width() - 440));
}

void TfrmDemo::closeEvent(QCloseEvent* Event) {
    FBarcodeComponent.reset();
    QWidget::closeEvent(Event);
}

} // namespace stavora
