#include "app/fDemo.h"

#include "app/pPrintReport.h"
#include "app/pSaveFormats.h"
#include "app/pStatusPanels.h"
#include "app/pSymbolPreview.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pMessages.h"
#include "catalogue/pScannability.h"
#include "platform/Printer.h"
#include "platform/Published.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace stavora {

namespace {


const char16_t* const WindowCaption = u"Stavora " STAVORA_VERSION;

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

// 75 x 25 where there is room; narrower (never below its caption) when the window is small.
QPushButton* MakeButton(const char* Caption, QWidget* Parent) {
    auto* button = new QPushButton(QString::fromUtf8(Caption), Parent);
    const int caption = button->fontMetrics().horizontalAdvance(QString::fromUtf8(Caption).remove(u'&'));
    button->setFixedHeight(25);
    button->setMinimumWidth(std::min(75, caption + 14));
    button->setMaximumWidth(75);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

// Settings keys.
const QString KeySymbology = QStringLiteral("window/symbology");
const QString KeyValues = QStringLiteral("window/values");
const QString KeyPrint = QStringLiteral("window/print");
const QString KeyGeometry = QStringLiteral("window/geometry");
const QString KeyMainSplitter = QStringLiteral("window/mainSplitter");
const QString KeyLeftSplitter = QStringLiteral("window/leftSplitter");
const QString KeyFit = QStringLiteral("window/fit");

} // namespace

TfrmDemo::TfrmDemo(QWidget* Parent, std::unique_ptr<QSettings> Settings)
    : QWidget(Parent), FSettings(std::move(Settings)) {
    setWindowTitle(ToQString(WindowCaption));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ChooseSaveFile = [this]() {
        QFileDialog dialog(this, QStringLiteral("Save symbol"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList filters = SaveFilters();
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
        // The dialog completes a bare name itself, so its overwrite question names the real file.
        dialog.setDefaultSuffix(QString::fromUtf8(SaveFormats().front().Extension));
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            for (const TSaveFormat& f : SaveFormats())
                if (filter == QString::fromUtf8(f.Filter))
                    dialog.setDefaultSuffix(QString::fromUtf8(f.Extension));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return String();
        return FromQString(SaveFileName(dialog.selectedFiles().front(), dialog.selectedNameFilter()));
    };
    ConfirmPrint = [this]() {
        QPrintDialog dialog(&QtPrinter(), this);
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

    // panTop: the symbology chooser, the fit toggle and the way back to the defaults.
    auto* panTop = new QWidget(this);
    panTop->setFixedHeight(38);
    auto* topLayout = new QHBoxLayout(panTop);
    topLayout->setContentsMargins(8, 8, 8, 6);
    cmbBarcode = new QComboBox(panTop);
    cmbBarcode->setEditable(false);
    cmbBarcode->setMinimumContentsLength(12);
    cmbBarcode->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    topLayout->addWidget(cmbBarcode, 1);
    chkFit = new QCheckBox(QStringLiteral("&Fit to view"), panTop);
    chkFit->setToolTip(
        QStringLiteral("Show the whole symbol scaled to the view (saving, copying and printing "
                       "keep its own pixels)"));
    topLayout->addWidget(chkFit);
    btnReset = MakeButton("Rese&t", panTop);
    btnReset->setToolTip(QStringLiteral("Back to the catalogue's defaults"));
    topLayout->addWidget(btnReset);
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
    // Wide enough for most names; a cut one shows in full as a tooltip.
    prpProperties->setColumnWidth(0, 112);
    prpProperties->setColumnWidth(1, 92);
    prpProperties->SetDropTextColor(clBlack);
    prpProperties->OnPropertyChange = [this](TPropertiesEditor* sender, int32_t row, const TPropertyDefine& d,
                                             const String& v) {
        prpPropertiesPropertyChange(sender, row, d, v);
    };
    prpProperties->OnEditFinished = [this](int32_t) {
        if (!FDisableUpdate) RefreshProperties();
    };
    prpParameters->SetTitleCaptions(u"Parameters", u"Value (millimeter)");
    prpParameters->setColumnWidth(0, 84);
    prpParameters->setColumnWidth(1, 88);
    splLeft->setStretchFactor(0, 3);
    splLeft->setStretchFactor(1, 1);

    auto* panRight = new QWidget(splMain);
    auto* rightLayout = new QVBoxLayout(panRight);
    rightLayout->setContentsMargins(4, 4, 8, 8);
    panBarcode = new QFrame(panRight);
    panBarcode->setFrameShape(QFrame::Panel);
    panBarcode->setFrameShadow(QFrame::Sunken);
    auto* barcodeLayout = new QVBoxLayout(panBarcode);
    barcodeLayout->setContentsMargins(2, 2, 2, 2);
    imgBarcode = new TSymbolPreview(&FImage, panBarcode);
    imgBarcode->setMinimumSize(120, 80);
    barcodeLayout->addWidget(imgBarcode);
    rightLayout->addWidget(panBarcode, 1);
    auto* bevel = new QFrame(panRight);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    rightLayout->addWidget(bevel);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(4);
    btnClear = MakeButton("C&lear", panRight);
    btnDraw = MakeButton("&Redraw", panRight);
    btnCopy = MakeButton("&Copy", panRight);
    btnSave = MakeButton("&Save...", panRight);
    btnPrint = MakeButton("&Print", panRight);
    btnExit = MakeButton("&Exit", panRight);
    btnCopy->setToolTip(QStringLiteral("Copy the symbol to the clipboard (Ctrl+C)"));
    btnSave->setToolTip(QStringLiteral("Save the symbol as PNG, SVG, PDF, EPS or BMP (Ctrl+S)"));
    btnPrint->setToolTip(QStringLiteral("Print the symbol with the print parameters (Ctrl+P)"));
    for (QPushButton* b : {btnClear, btnDraw, btnCopy, btnSave, btnPrint})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnExit);
    rightLayout->addLayout(buttons);
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    // Wide enough for both grid columns next to a vertical scroll bar.
    splMain->setSizes({236, 496});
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
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    connect(chkFit, &QCheckBox::toggled, this, [this](bool on) {
        imgBarcode->SetFit(on);
        FollowSymbolSize(); // with or without room for scroll bars
    });
    // The keys a user of any editor tries first. In a text field they keep their text meaning.
    const std::pair<QKeySequence::StandardKey, void (TfrmDemo::*)()> keys[] = {
        {QKeySequence::Copy, &TfrmDemo::btnCopyClick},
        {QKeySequence::Save, &TfrmDemo::btnSaveClick},
        {QKeySequence::Print, &TfrmDemo::btnPrintClick},
    };
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, handler);
    // The symbol follows the size of its view.
    imgBarcode->OnViewResize = [this] { btnDrawClick(); };

    // Small enough for a small screen, large enough for every button and the about line.
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(640, 480)));
    resize(720, 540);
}

void TfrmDemo::FormCreate() {
    DecimalSeparator(); // read once, now

    FRows = AvailableComponents();
    RestoreSettings();
}

void TfrmDemo::RestoreSettings() {
    QString symbology;
    TRowValues print;
    if (FSettings) {
        symbology = FSettings->value(KeySymbology).toString();
        FRestoredValues = ReadRowValues(*FSettings, KeyValues);
        print = ReadRowValues(*FSettings, KeyPrint);
        restoreGeometry(FSettings->value(KeyGeometry).toByteArray());
        splMain->restoreState(FSettings->value(KeyMainSplitter).toByteArray());
        splLeft->restoreState(FSettings->value(KeyLeftSplitter).toByteArray());
        chkFit->setChecked(FSettings->value(KeyFit, false).toBool());
    }
    {
        const QSignalBlocker quiet(cmbBarcode);
        cmbBarcode->clear();
        for (const TCatalogueEntry* row : FRows)
            cmbBarcode->addItem(ToQString(row->Name));
        const int restored = symbology.isEmpty() ? -1 : cmbBarcode->findText(symbology);
        if (restored < 0) FRestoredValues.clear();
        cmbBarcode->setCurrentIndex(FRows.empty() ? -1 : std::max(restored, 0));
    }
    cmbBarcodeChange();
    ResetPrintParameters(print);
}

void TfrmDemo::ResetPrintParameters(const TRowValues& Values) {
    prpParameters->ClearProperties();
    for (int32_t i = 0; i < PrintParameterCount; ++i) {
        const TPropertyDefine d = MakePrintParameter(i);
        prpParameters->InsertProperty(d, true, true);
        if (const String* value = UsableValue(Values, d))
            prpParameters->SetPropertyValue(d.Name, *value, false, false);
    }
}

TRowValues TfrmDemo::RowValues(const TPropertiesEditor& Grid) const {
    TRowValues rows;
    for (int32_t r = 1; r < Grid.RowCount(); ++r)
        rows.emplace_back(Grid.Cells(0, r), Grid.Cells(1, r));
    return rows;
}

void TfrmDemo::SaveSettings() {
    if (!FSettings) return;
    FSettings->setValue(KeySymbology, cmbBarcode->currentText());
    WriteRowValues(*FSettings, KeyValues, RowValues(*prpProperties));
    WriteRowValues(*FSettings, KeyPrint, RowValues(*prpParameters));
    FSettings->setValue(KeyGeometry, saveGeometry());
    FSettings->setValue(KeyMainSplitter, splMain->saveState());
    FSettings->setValue(KeyLeftSplitter, splLeft->saveState());
    FSettings->setValue(KeyFit, chkFit->isChecked());
    FSettings->sync();
}

void TfrmDemo::btnResetClick() {
    FRestoredValues.clear();
    cmbBarcodeChange();
    ResetPrintParameters({});
    SetNotice(u"Defaults restored", false);
}

const TCatalogueEntry* TfrmDemo::CurrentRow() const {
    const int index = cmbBarcode->currentIndex();
    return index >= 0 && size_t(index) < FRows.size() ? FRows[size_t(index)] : nullptr;
}

String TfrmDemo::StatusText(int32_t Panel) const {
    return staBarcode->Panels.at(size_t(Panel)).Text;
}

void TfrmDemo::SetStatus(int32_t Panel, const String& Text) {
    if (Panel == 5) staBarcode->Panels[5].TextColor = clRed;
    staBarcode->SetText(size_t(Panel), Text);
}

void TfrmDemo::SetNotice(const String& Text, bool Problem) {
    SetStatus(5, Text);
    staBarcode->Panels[5].TextColor = Problem ? clRed : TColor(0x006000);
    staBarcode->update();
}

void TfrmDemo::cmbBarcodeChange() {
    const TCatalogueEntry* row = CurrentRow();
    if (!row) return;

    FDisableUpdate = true;
    prpProperties->SetLocked(true);
    try {
        prpProperties->ClearProperties();
        for (const TPropertyDefine& d : CatalogueProperties(*row)) {
            prpProperties->InsertProperty(d, true, true);
            if (const String* value = UsableValue(FRestoredValues, d))
                prpProperties->SetPropertyValue(d.Name, *value, false, false);
        }
        FRestoredValues.clear();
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
    FollowSymbolSize();
}

void TfrmDemo::ApplyProperty(const TPropertyDefine& Define, const String& Value) {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const auto rowValue = [this](const String& name) { return prpProperties->Values(name); };
    // The component keeps its value; the grid snaps back on the next refresh.
    if (!ApplyPropertyValue(*c, Define, Value, rowValue))
        qDebug().noquote() << QStringLiteral("Invalid property: %1: %2").arg(ToQString(Define.Name), ToQString(Value));
}

void TfrmDemo::RefreshProperties(const String& Keep) {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const bool wasLocked = prpProperties->Locked();
    prpProperties->SetLocked(true);
    auto write = [this](const String& name, const String& text) {
        prpProperties->SetPropertyValue(name, text, false, false);
    };
    for (int32_t r = 1; r < prpProperties->RowCount(); ++r) {
        const String name = prpProperties->Cells(0, r);
        if (!Keep.empty() && SameText(name, Keep)) continue;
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
            if (!GetPropertyText(c, propName, text)) break;
            String joined;
            for (int32_t j = 0; j < d.Number; ++j) {
                const TColor value = TextToIntDef(Trim(ColorsItem(text, d.Number, j, u"0")), 0);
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

void TfrmDemo::prpPropertiesPropertyChange(TPropertiesEditor*, int32_t Row, const TPropertyDefine& Define,
                                           const String& Value) {
    if (FDisableUpdate) return;
    SetStatus(5, u"");
    // Refused as the exporter refuses it: out of range, not in the list, not a colour.
    if (Define.PropType != ptString) {
        if (const std::string problem = CheckValueText(Define, Value); !problem.empty()) {
            SetNotice(u"Invalid property: " + Define.Name + u": " + Value + u" (" + Utf8ToString(problem) + u")");
            // While the user is still typing ("-" on the way to "-5") the text stays; it
            // snaps back to the component's value when the edit ends.
            const bool typing = prpProperties->EditorMode() && prpProperties->Row() == Row;
            RefreshProperties(typing ? Define.Name : String());
            return;
        }
    }
    const bool applied = ApplyWithinLimit(Define, Value);
    const String refusal = applied ? String() : StatusText(5);
    if (FBarcodeComponent) SetStatus(3, EscapeText(FBarcodeComponent->FullEncoded()));
    RefreshProperties();
    ApplyDependencies();
    FollowSymbolSize();
    if (!applied) SetNotice(refusal); // what was refused matters more than how it is shown
}

void TfrmDemo::BarcodeInvalidChar(TComponent* Sender, int32_t Index, char16_t BarcodeChar) {
    SetStatus(5, InvalidCharExplanation(Sender, Index, BarcodeChar));
}

void TfrmDemo::BarcodeInvalidLength(TComponent* Sender, const String& Barcode) {
    SetStatus(5, InvalidLengthText(Sender, Barcode));
}

bool TfrmDemo::ApplyWithinLimit(const TPropertyDefine& Define, const String& Value) {
    TBarcode1D* c = FBarcodeComponent.get();
    // Bar colours never change the size; the Locked row is the user's own lock.
    if (!c || Define.PropType == ptColors || SameText(Define.Name, String(u"Locked"))) {
        ApplyProperty(Define, Value);
        return true;
    }
    // Stretched, the component draws the symbol at its natural size into a bitmap of its own
    // before scaling it: the value is tried on the locked component and taken back when that
    // bitmap would pass the limit.
    const bool wasLocked = c->Locked();
    c->SetLocked(true);
    String before;
    if (Define.PropType == ptFont)
        before = FontToText(c->TextFont());
    else if (GetPropertyText(c, StringToUtf8(Define.Name), before) && Define.PropType == ptString)
        before = EscapeText(before);
    ApplyProperty(Define, Value);
    bool applied = true;
    if (c->Stretch()) {
        int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
        if (c->DrawToSize(width, height, symbolWidth, symbolHeight, &FImage.Canvas(), 0, 0, -1, 0, 0) == 0 &&
            !BitmapAllowed(width, height, u"Not applied: " + Define.Name + u" " + Value)) {
            ApplyProperty(Define, before);
            applied = false;
        }
    }
    c->SetLocked(wasLocked); // unlocking draws
    return applied;
}

bool TfrmDemo::BitmapAllowed(int64_t Width, int64_t Height, const String& Refused) {
    const std::string Refusal = BitmapRefusal(Width, Height);
    if (Refusal.empty()) return true;
    SetNotice(Refused + u": " + Utf8ToString(Refusal));
    return false;
}

QSize TfrmDemo::PictureSize() {
    const QSize view = imgBarcode->size();
    // Stretch targets follow the view, whatever the bitmap grows to.
    FImage.SetBounds(view.width(), view.height());
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c || !c->Size(width, height, symbolWidth, symbolHeight)) return view;
    // The symbol with its margins on both sides.
    const int64_t needWidth = 2 * int64_t(std::max(c->LeftMargin(), 0)) + width;
    const int64_t needHeight = 2 * int64_t(std::max(c->TopMargin(), 0)) + height;
    if (needWidth <= view.width() && needHeight <= view.height()) return view;
    if (!BitmapAllowed(needWidth, needHeight, u"Not shown whole")) return view;
    // Scrolled one way, the scroll bar takes room from the other: the bitmap leaves it free.
    QSize area = view;
    if (!imgBarcode->Fit()) {
        const int bar = imgBarcode->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, imgBarcode);
        const bool wide = needWidth > area.width(), tall = needHeight > area.height();
        if (wide) area.rheight() -= bar;
        if (tall || needHeight > area.height()) area.rwidth() -= bar;
        if (!wide && needWidth > area.width()) area.rheight() -= bar;
    }
    return area.expandedTo(QSize(int(needWidth), int(needHeight)));
}

void TfrmDemo::FollowSymbolSize() {
    const QSize wanted = PictureSize();
    if (wanted != QSize(FImage.Bitmap().Width(), FImage.Bitmap().Height())) btnDrawClick();
    imgBarcode->BitmapResized();
    // A symbol its standard does not allow is drawn all the same, with the reason beside it
    // unless something else is being said.
    if (FBarcodeComponent && StatusText(5).empty())
        if (const std::vector<std::string> warnings = ScannabilityWarnings(*FBarcodeComponent);
            !warnings.empty())
            SetNotice(u"Warning: " + Utf8ToString(warnings.front()));
}

void TfrmDemo::btnClearClick() {
    if (FBarcodeComponent) FBarcodeComponent->Clear(false);
    TCanvas& canvas = FImage.Canvas();
    const TBrush brush = canvas.Brush;
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.FillRect({0, 0, FImage.Width(), FImage.Height()});
    canvas.Brush = brush;
    imgBarcode->Surface()->update();
}

void TfrmDemo::btnDrawClick() {
    const QSize size = PictureSize();
    FImage.Bitmap().SetSize(size.width(), size.height());
    if (FBarcodeComponent) {
        btnClearClick();
        FBarcodeComponent->Draw();
    }
    imgBarcode->BitmapResized();
}

void TfrmDemo::btnCopyClick() {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    if (!c->Size(width, height, symbolWidth, symbolHeight)) return; // the events have said why
    if (!BitmapAllowed(width, height, u"Not copied")) return;
    if (c->CopyToClipboard(0, 0, -1) == 0)
        SetNotice(FromQString(QStringLiteral("Copied: %1 \u00d7 %2 px").arg(width).arg(height)), false);
    else if (!c->SizeRefusal().empty())
        SetNotice(u"Not copied: " + Utf8ToString(c->SizeRefusal()));
}

void TfrmDemo::btnSaveClick() {
    const TCatalogueEntry* row = CurrentRow();
    if (!FBarcodeComponent || !row) return;
    const String fileName = ChooseSaveFile ? ChooseSaveFile() : String();
    if (fileName.empty()) return;
    const std::string path = StringToUtf8(fileName);
    const TExportFormat format = FormatOfFileName(path).value_or(efPng);
    auto refuse = [this](const String& reason) { SetNotice(u"Not saved: " + reason); };
    TPrintParameters print;
    String problem;
    if (!ReadPrintParameters(print, problem)) return refuse(problem);

    // The exporter's own symbol, set up from the grid's values as stavora-cli sets it up
    // from its options, at the picture's resolution.
    TExportSymbol symbol(*row, FImage.Bitmap().DPI());
    std::string message;
    int32_t width = 0, height = 0;
    try {
        for (const auto& [name, value] : RowValues(*prpProperties))
            symbol.SetRowValue(name, value);
        symbol.Apply();
    } catch (const EExportError& e) {
        return refuse(Utf8ToString(e.what()));
    }
    if (!symbol.Measure(width, height, message)) return refuse(Utf8ToString(message));
    if ((format == efPng || format == efBmp) && !BitmapAllowed(width, height, u"Not saved")) return;
    if (!ExportSymbol(symbol, path, format, print, message)) return refuse(Utf8ToString(message));
    SetNotice(
        FromQString(
            QStringLiteral("Saved: %1 (%2 \u00d7 %3 px)").arg(ToQString(fileName)).arg(width).arg(height)),
        false);
}

bool TfrmDemo::ReadPrintParameters(TPrintParameters& Print, String& Problem) const {
    double* lengths[5] = {&Print.Left, &Print.Top, &Print.Module, &Print.Width, &Print.Height};
    for (int32_t i = 0; i < 5; ++i)
        TryTextToFloat(prpParameters->Cells(1, i + 1), *lengths[i]); // the default stands for an unreadable text
    Print.Angle = TextToIntDef(prpParameters->Cells(1, 6), 0);
    // The exporter's check: what one refuses, the other does too.
    const std::string refusal = PrintParametersRefusal(Print);
    if (refusal.empty()) return true;
    Problem = Utf8ToString(refusal);
    return false;
}

void TfrmDemo::btnPrintClick() {
    if (!FBarcodeComponent) return;
    if (!ConfirmPrint || !ConfirmPrint()) return;
    TPrintParameters print;
    String problem;
    if (!ReadPrintParameters(print, problem)) {
        SetNotice(problem);
        return;
    }
    QtPrinter().setDocName(cmbBarcode->currentText() + QStringLiteral(" (") + windowTitle() + QStringLiteral(")"));
    if (!Printer().BeginDoc()) {
        SetNotice(u"The printer cannot start the job");
        return;
    }
    SetStatus(5, u"");
    const int32_t code =
        FBarcodeComponent->Print(print.Left, print.Top, print.Module, print.Width, print.Height, print.Angle);
    Printer().EndDoc();
    if (code != 0) {
        if (!FBarcodeComponent->SizeRefusal().empty())
            SetNotice(u"Not printed: " + Utf8ToString(FBarcodeComponent->SizeRefusal()));
        return; // otherwise the component's events have said why
    }
    // Bars fall on whole printer dots: say what the requested module became.
    const int32_t hdpi = Printer().HorizontalDPI(), vdpi = Printer().VerticalDPI();
    if (const int32_t dots = PrintedModuleDots(*FBarcodeComponent, print, hdpi, vdpi); dots > 0)
        SetNotice(PrintedModuleText(print, dots, hdpi), false);
}

void TfrmDemo::btnExitClick() {
    close();
}

void TfrmDemo::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // The encoded text and the message share what the fixed panels leave.
    staBarcode->SetWidth(3, std::max(200, (staBarcode->width() - 250) / 2));
}

void TfrmDemo::closeEvent(QCloseEvent* Event) {
    SaveSettings();
    FBarcodeComponent.reset();
    QWidget::closeEvent(Event);
}

} // namespace stavora
