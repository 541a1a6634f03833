#include "app/fDemo.h"

#include "app/fCommandLine.h"
#include "app/fSequence.h"
#include "app/pCommandLineText.h"
#include "app/pPrintReport.h"
#include "app/pPrintRows.h"
#include "app/pSaveFormats.h"
#include "app/pStatusPanels.h"
#include "app/pSymbolPreview.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pMessages.h"
#include "catalogue/pScannability.h"
#include "platform/Printer.h"
#include "platform/Published.h"
#include "platform/ScaledCanvas.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImage.h"
#include "platform/qt/QtPrinter.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace stavora {

namespace {

const char16_t* const WindowCaption = u"Stavora " STAVORA_VERSION;

// The about line: plain text, a link, plain text, a link, plain text. The links open the
// documents installed with the program (or, run from a build, those of its source tree).
struct TAboutPart {
    const char16_t* Text;
    const char* Document; // nullptr for plain text
};
constexpr TAboutPart AboutLine[5] = {
    {u"Stavora barcode generator \u00b7 ", nullptr},
    {u"read me", "README.md"},
    {u" \u00b7 components: ", nullptr},
    {u"library guide", "library.md"},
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
const QString KeyZoom = QStringLiteral("window/zoom");
const QString KeyQuietZones = QStringLiteral("window/quietZones");

// The zoom control's entries: the factor each stands for (the preview's FitZoom for "Fit").
struct TZoomEntry {
    const char* Caption;
    double Zoom;
};
constexpr TZoomEntry ZoomEntries[] = {
    {"Fit", TSymbolPreview::FitZoom}, {"100 %", 1}, {"200 %", 2}, {"400 %", 4}};

const QSize DefaultWindowSize(720, 540);

} // namespace

QUrl LocalDocument(const char* Name) {
    const QString file = QString::fromUtf8(Name);
    const QString installed = QStringLiteral(STAVORA_DOCDIR "/") + file;
    if (QFileInfo::exists(installed)) return QUrl::fromLocalFile(installed);
    // Run from a build: the README at the top of the source tree, the rest in docs/.
    const QString source = QStringLiteral(STAVORA_SOURCE_DIR "/");
    return QUrl::fromLocalFile(QFileInfo::exists(source + file) ? source + file
                                                                : source + QStringLiteral("docs/") + file);
}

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
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& Filter) {
            for (const TSaveFormat& f : SaveFormats())
                if (Filter == QString::fromUtf8(f.Filter))
                    dialog.setDefaultSuffix(QString::fromUtf8(f.Extension));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return String();
        return FromQString(SaveFileName(dialog.selectedFiles().front(), dialog.selectedNameFilter()));
    };
    RunDialog = [](QDialog& Dialog) { return Dialog.exec(); };
    ConfirmPrint = [this]() {
        QPrintDialog dialog(&QtPrinter(), this);
        return dialog.exec() == QDialog::Accepted;
    };
    BuildLayout();
    FormCreate();
}

TfrmDemo::~TfrmDemo() {
    // The chooser's line edit reports the end of an edit when it loses focus, which it does
    // while the widgets are taken down after this destructor: nothing of the form may answer.
    cmbBarcode->lineEdit()->disconnect(this);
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
    // A name may also be typed: a display name or a name other tools use ("gs1-128",
    // "BARCODE_CODE128"), case and punctuation ignored.
    cmbBarcode->setEditable(true);
    cmbBarcode->setInsertPolicy(QComboBox::NoInsert);
    cmbBarcode->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cmbBarcode->completer()->setFilterMode(Qt::MatchContains);
    cmbBarcode->setMinimumContentsLength(12);
    cmbBarcode->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    topLayout->addWidget(cmbBarcode, 1);
    auto* labZoom = new QLabel(QStringLiteral("&Zoom:"), panTop);
    cmbZoom = new QComboBox(panTop);
    for (const TZoomEntry& entry : ZoomEntries)
        cmbZoom->addItem(QString::fromUtf8(entry.Caption), entry.Zoom);
    labZoom->setBuddy(cmbZoom);
    chkQuietZones = new QCheckBox(QStringLiteral("&Quiet zones"), panTop);
    chkQuietZones->setToolTip(
        QStringLiteral("Save and copy the symbol with its symbology's standard quiet zones"));
    cmbZoom->setToolTip(QStringLiteral("Show the symbol larger, or whole and as large as the view allows "
                                       "(saving, copying and printing keep its own pixels)"));
    topLayout->addWidget(labZoom);
    topLayout->addWidget(cmbZoom);
    topLayout->addWidget(chkQuietZones);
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
    auto makeGridPanel = [this](const char* Caption, TPropertiesEditor*& Grid) {
        auto* panel = new QWidget(splLeft);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(4, 2, 2, 2);
        layout->setSpacing(2);
        layout->addWidget(new QLabel(QString::fromUtf8(Caption), panel));
        Grid = new TPropertiesEditor(panel);
        // The value column gives way when the panel is narrow: names are never scrolled out of view.
        Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(Grid);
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
    prpProperties->OnPropertyChange = [this](TPropertiesEditor* Sender, int32_t Row, const TPropertyDefine& d,
                                             const String& v) {
        prpPropertiesPropertyChange(Sender, Row, d, v);
    };
    prpProperties->OnEditFinished = [this](int32_t Row) {
        if (!FDisableUpdate) PropertyEditFinished(Row);
    };
    prpParameters->SetTitleCaptions(u"Parameters", u"Value (millimeter)");
    prpParameters->setColumnWidth(0, 84);
    prpParameters->setColumnWidth(1, 88);
    prpParameters->OnPropertyChange = [this](TPropertiesEditor*, int32_t Row, const TPropertyDefine&,
                                             const String& v) { PrintParameterChange(Row, v); };
    prpParameters->OnEditFinished = [this](int32_t Row) { PrintParameterEditFinished(Row); };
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
    btnCommandLine = MakeButton("Co&mmand", panRight);
    btnSequence = MakeButton("Seq&uence...", panRight);
    btnExit = MakeButton("&Exit", panRight);
    btnCopy->setToolTip(QStringLiteral("Copy the symbol to the clipboard (Ctrl+C)"));
    btnSave->setToolTip(QStringLiteral("Save the symbol as PNG, SVG, PDF, EPS or BMP (Ctrl+S)"));
    btnPrint->setToolTip(QStringLiteral("Print the symbol with the print parameters (Ctrl+P)"));
    btnCommandLine->setToolTip(QStringLiteral("The stavora-cli command line that makes this symbol"));
    btnSequence->setToolTip(QStringLiteral("Save numbered labels or the lines of a text file into a folder"));
    for (QPushButton* b : {btnClear, btnDraw, btnCopy, btnSave, btnPrint, btnCommandLine, btnSequence})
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
        if (AboutLine[i].Document) {
            // A link: blue, underlined, a hand cursor, opened by the desktop's viewer.
            labCopyright[i]->setText(
                QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                    .arg(LocalDocument(AboutLine[i].Document).toString(QUrl::FullyEncoded),
                         ToQString(AboutLine[i].Text)));
            labCopyright[i]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            labCopyright[i]->setCursor(Qt::PointingHandCursor);
            connect(labCopyright[i], &QLabel::linkActivated, this,
                    [](const QString& Address) { QDesktopServices::openUrl(QUrl(Address)); });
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
    connect(cmbBarcode->lineEdit(), &QLineEdit::editingFinished, this, [this] { ChooseTypedSymbology(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(btnDraw, &QPushButton::clicked, this, [this] { btnDrawClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnCommandLine, &QPushButton::clicked, this, [this] { btnCommandLineClick(); });
    connect(btnSequence, &QPushButton::clicked, this, [this] { btnSequenceClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this](int) {
        imgBarcode->SetZoom(cmbZoom->currentData().toDouble());
        FollowSymbolSize(); // the picture covers the view at the new zoom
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
    imgBarcode->RenderScaled = [this](int32_t Factor) { return RenderPicture(Factor); };

    // Small enough for a small screen, large enough for every button and the about line.
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(640, 480)));
    resize(DefaultWindowSize);
}

void TfrmDemo::KeepOnScreen() {
    const QRect frame = frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame)) return;
    // Nowhere whole: the default size, made to fit the screen the window was on, centred there.
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize decoration = frame.size() - size();
    const QSize fitted = DefaultWindowSize.boundedTo(room.size() - decoration);
    setMinimumSize(minimumSize().boundedTo(fitted));
    resize(fitted);
    move(room.left() + (room.width() - fitted.width() - decoration.width()) / 2,
         room.top() + (room.height() - fitted.height() - decoration.height()) / 2);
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
        const int zoom = cmbZoom->findData(FSettings->value(KeyZoom, TSymbolPreview::FitZoom).toDouble());
        cmbZoom->setCurrentIndex(std::max(zoom, 0));
        chkQuietZones->setChecked(FSettings->value(KeyQuietZones, false).toBool());
    }
    KeepOnScreen();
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
        FGoodPrintRows[size_t(i)] = d.DefaultValue;
        // A stored text comes back as it was typed, when the row still takes it.
        for (const auto& [name, value] : Values)
            if (SameText(name, d.Name) && PrintRowRefusal(i, value).empty()) {
                prpParameters->SetPropertyValue(d.Name, value, false, false);
                FGoodPrintRows[size_t(i)] = value;
            }
    }
}

void TfrmDemo::PropertyEditFinished(int32_t Row) {
    const String name = prpProperties->Cells(0, Row);
    const TPropertyDefine d = prpProperties->GetProperty(name);
    // A refused text gives way to the value the row had before the edit, never to a part of it.
    if (d.PropType != ptString && !CheckValueText(d, prpProperties->Cells(1, Row)).empty()) {
        const String notice = StatusText(5);
        prpProperties->SetPropertyValue(name, prpProperties->EditStartValue(), true, false);
        SetNotice(notice);
    }
    // A refused Composite text gives way to the one the symbol was made with.
    if (IsCompositeRow(name) && prpProperties->Cells(1, Row) != BuiltValue(name)) {
        const String notice = StatusText(5);
        prpProperties->SetPropertyValue(name, BuiltValue(name), false, false);
        SetNotice(notice);
    }
    RefreshProperties();
}

void TfrmDemo::PrintParameterChange(int32_t Row, const String& Value) {
    const int32_t index = Row - 1;
    if (index < 0 || index >= PrintParameterCount) return;
    const std::string refusal = PrintRowRefusal(index, Value);
    if (refusal.empty()) {
        FGoodPrintRows[size_t(index)] = Value;
        SetStatus(5, u"");
        return;
    }
    SetNotice(Utf8ToString(refusal));
    // While it is being typed the text stays; it gives way to the last good value when the edit ends.
    if (!(prpParameters->EditorMode() && prpParameters->Row() == Row))
        prpParameters->SetPropertyValue(prpParameters->Cells(0, Row), FGoodPrintRows[size_t(index)], false,
                                        false);
}

void TfrmDemo::PrintParameterEditFinished(int32_t Row) {
    const int32_t index = Row - 1;
    if (index < 0 || index >= PrintParameterCount) return;
    if (PrintRowRefusal(index, prpParameters->Cells(1, Row)).empty()) return;
    // Back to the value before the edit, not to a part typed on the way ("50" of "500").
    const String before = prpParameters->EditStartValue();
    if (PrintRowRefusal(index, before).empty()) FGoodPrintRows[size_t(index)] = before;
    prpParameters->SetPropertyValue(prpParameters->Cells(0, Row), FGoodPrintRows[size_t(index)], false,
                                    false);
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
    FSettings->setValue(KeyZoom, cmbZoom->currentData().toDouble());
    FSettings->setValue(KeyQuietZones, chkQuietZones->isChecked());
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

void TfrmDemo::ChooseTypedSymbology() {
    const QString typed = cmbBarcode->lineEdit()->text().trimmed();
    const int current = cmbBarcode->currentIndex();
    if (current >= 0 && typed == cmbBarcode->itemText(current)) return;
    const TCatalogueEntry* entry = FindCatalogueEntryByAnyName(typed.toStdString());
    const auto found = std::find(FRows.begin(), FRows.end(), entry);
    if (entry && found != FRows.end()) {
        const int index = int(found - FRows.begin());
        if (index != current) cmbBarcode->setCurrentIndex(index);
        cmbBarcode->lineEdit()->setText(cmbBarcode->itemText(index));
        return;
    }
    if (current >= 0) cmbBarcode->lineEdit()->setText(cmbBarcode->itemText(current));
    SetNotice(u"No symbology is called " + FromQString(typed));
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
        FBarcodeComponent = MakeComponent();
        if (FBarcodeComponent) {
            TBarcode1D& c = *FBarcodeComponent;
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

std::unique_ptr<TBarcode1D> TfrmDemo::MakeComponent() {
    const TCatalogueEntry* row = CurrentRow();
    std::unique_ptr<TBarcode1D> made = row ? CreateBarcode(row->ClassType, nullptr) : nullptr;
    if (!made) return nullptr;
    const auto hook = [this](TBarcode1D& c) {
        c.OnInvalidChar = [this](TComponent* s, int32_t i, char16_t Ch) { BarcodeInvalidChar(s, i, Ch); };
        c.OnInvalidLength = [this](TComponent* s, const String& b) { BarcodeInvalidLength(s, b); };
        c.SetLocked(true);
        c.SetImage(&FImage);
    };
    hook(*made);
    const auto rowValue = [this](const String& Name) { return prpProperties->Values(Name); };
    String composite;
    // Every row but the last, which is always Locked; the Composite row is the host's.
    for (int32_t r = 1; r < prpProperties->RowCount() - 1; ++r) {
        const String name = prpProperties->Cells(0, r);
        if (IsCompositeRow(name)) {
            composite = UnescapeText(prpProperties->Values(name));
            continue;
        }
        if (!ApplyPropertyValue(*made, prpProperties->GetProperty(name), prpProperties->Values(name),
                                rowValue))
            qDebug().noquote() << QStringLiteral("Invalid property: %1: %2")
                                      .arg(ToQString(name), ToQString(prpProperties->Values(name)));
    }
    if (!composite.empty()) {
        // The host takes the linear symbol's events with the rest, before it has its 2D part:
        // it is heard only once it has.
        made->OnInvalidChar = nullptr;
        made->OnInvalidLength = nullptr;
        made = MakeCompositeSymbol(*made, row->Name, composite);
        hook(*made);
    }
    FBuiltValues = RowValues(*prpProperties);
    return made;
}

bool TfrmDemo::RemakesComponent(const TPropertyDefine& Define) const {
    return IsCompositeRow(Define.Name) ||
           (FBarcodeComponent && FBarcodeComponent->ClassName() == TExportSymbol::CompositeClass);
}

String TfrmDemo::BuiltValue(const String& Name) const {
    for (const auto& [RowName, Value] : FBuiltValues)
        if (SameText(RowName, Name)) return Value;
    return {};
}

bool TfrmDemo::RemakeWithinLimit(const TPropertyDefine& Define) {
    const TRowValues before = FBuiltValues;
    std::unique_ptr<TBarcode1D> made;
    try {
        made = MakeComponent();
    } catch (const std::exception& e) {
        SetNotice(u"Not applied: " + Utf8ToString(e.what()));
    }
    bool refused = !made;
    if (made && IsCompositeRow(Define.Name)) {
        // Refused only when it spoils a good symbol: the old one is asked quietly, the new one
        // tells the status bar what is wrong.
        TBarcode1D& old = *FBarcodeComponent;
        const auto invalidChar = std::exchange(old.OnInvalidChar, nullptr);
        const auto invalidLength = std::exchange(old.OnInvalidLength, nullptr);
        old.FullEncoded();
        const bool wasGood = old.Verified();
        old.OnInvalidChar = invalidChar;
        old.OnInvalidLength = invalidLength;
        made->FullEncoded();
        refused = wasGood && !made->Verified();
    }
    if (made && !refused && made->Stretch()) {
        int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
        refused = made->DrawToSize(width, height, symbolWidth, symbolHeight, &FImage.Canvas(), 0, 0, -1, 0,
                                   0) == 0 &&
                  !BitmapAllowed(width, height,
                                 u"Not applied: " + Define.Name + u" " + prpProperties->Values(Define.Name));
    }
    if (refused) {
        FBuiltValues = before;
        // While it is being typed the text stays; it gives way to the last good one when the
        // edit ends.
        const int32_t row = prpProperties->FindRow(Define.Name);
        if (!(prpProperties->EditorMode() && prpProperties->Row() == row))
            prpProperties->SetPropertyValue(Define.Name, BuiltValue(Define.Name), false, false);
        return false;
    }
    FBarcodeComponent = std::move(made);
    // Drawn on a cleared picture, as when the symbology is chosen; the user's lock keeps the old one.
    if (!SameText(Trim(prpProperties->Values(u"Locked")), String(u"True"))) {
        btnClearClick();
        FBarcodeComponent->SetLocked(false);
    }
    return true;
}

void TfrmDemo::ApplyProperty(const TPropertyDefine& Define, const String& Value) {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const auto rowValue = [this](const String& Name) { return prpProperties->Values(Name); };
    // The component keeps its value; the grid snaps back on the next refresh.
    if (!ApplyPropertyValue(*c, Define, Value, rowValue))
        qDebug().noquote()
            << QStringLiteral("Invalid property: %1: %2").arg(ToQString(Define.Name), ToQString(Value));
}

void TfrmDemo::RefreshProperties(const String& Keep) {
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c) return;
    const bool wasLocked = prpProperties->Locked();
    prpProperties->SetLocked(true);
    auto write = [this](const String& Name, const String& Text) {
        prpProperties->SetPropertyValue(Name, Text, false, false);
    };
    // A composite host publishes only its own rows and shows some its own way (its text
    // centred): the grid shows the rows it was made from.
    if (c->ClassName() == TExportSymbol::CompositeClass) {
        for (const auto& [Name, Value] : FBuiltValues)
            if ((Keep.empty() || !SameText(Name, Keep)) && prpProperties->Values(Name) != Value)
                write(Name, Value);
        prpProperties->SetLocked(wasLocked);
        return;
    }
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
    const TCatalogueEntry* row = CurrentRow();
    if (!FBarcodeComponent || !row) return;
    TGridDependencyHost host(*this);
    // The rules of the symbology, also while its symbol is a composite's linear part.
    stavora::ApplyDependencies(row->ClassType, host);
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
            SetNotice(u"Invalid property: " + Define.Name + u": " + Value + u" (" + Utf8ToString(problem) +
                      u")");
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
    // A refused Composite text being typed stays in its cell.
    RefreshProperties(!applied && IsCompositeRow(Define.Name) ? Define.Name : String());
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
    if (c && RemakesComponent(Define)) return RemakeWithinLimit(Define);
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
    const std::string refusal = BitmapRefusal(Width, Height);
    if (refusal.empty()) return true;
    SetNotice(Refused + u": " + Utf8ToString(refusal));
    return false;
}

QSize TfrmDemo::PictureSize() {
    const QSize view = imgBarcode->size();
    const bool fit = imgBarcode->Fit();
    const double zoom = fit ? 1 : imgBarcode->Zoom();
    // The part of the picture the view shows at its zoom; stretch targets follow it.
    const QSize covered(int(std::ceil(view.width() / zoom)), int(std::ceil(view.height() / zoom)));
    FImage.SetBounds(covered.width(), covered.height());
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    TBarcode1D* c = FBarcodeComponent.get();
    if (!c || !c->Size(width, height, symbolWidth, symbolHeight)) return covered;
    // The symbol with its margins on both sides.
    const int64_t needWidth = 2 * int64_t(std::max(c->LeftMargin(), 0)) + width;
    const int64_t needHeight = 2 * int64_t(std::max(c->TopMargin(), 0)) + height;
    // Fitted, the picture is the symbol with its margins, shown as large as the view allows;
    // a stretched symbol fills the view instead.
    if (fit && !c->Stretch() && needWidth > 0 && needHeight > 0) {
        if (!BitmapAllowed(needWidth, needHeight, u"Not shown whole")) return covered;
        return QSize(int(needWidth), int(needHeight));
    }
    if (needWidth <= covered.width() && needHeight <= covered.height()) return covered;
    if (!BitmapAllowed(needWidth, needHeight, u"Not shown whole")) return covered;
    // Scrolled one way, the scroll bar takes room from the other: the bitmap leaves it free.
    QSize area = covered;
    if (!fit) {
        const int bar = int(std::ceil(
            imgBarcode->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, imgBarcode) / zoom));
        const bool wide = needWidth > area.width(), tall = needHeight > area.height();
        if (wide) area.rheight() -= bar;
        if (tall || needHeight > area.height()) area.rwidth() -= bar;
        if (!wide && needWidth > area.width()) area.rheight() -= bar;
    }
    return area.expandedTo(QSize(int(needWidth), int(needHeight)));
}

QImage TfrmDemo::RenderPicture(int32_t Factor) {
    TBarcode1D* c = FBarcodeComponent.get();
    const TBitmap& picture = FImage.Bitmap();
    // A stretched symbol is scaled by the component itself: it is shown as drawn.
    if (!c || c->Stretch() || picture.Empty() || Factor < 2) return {};
    const int64_t width = int64_t(picture.Width()) * Factor, height = int64_t(picture.Height()) * Factor;
    if (!BitmapRefusal(width, height).empty()) return {};
    TBitmap large;
    large.SetDPI(picture.DPI());
    large.SetSize(int32_t(width), int32_t(height)); // white, as the cleared picture
    // Drawn for looking only: what goes wrong was said when the picture was drawn.
    const auto invalidChar = std::exchange(c->OnInvalidChar, nullptr);
    const auto invalidLength = std::exchange(c->OnInvalidLength, nullptr);
    int32_t code = 0;
    {
        TScaledCanvas canvas(large, Factor, picture.DPI());
        code = c->DrawTo(&canvas, c->LeftMargin(), c->TopMargin());
    }
    c->OnInvalidChar = invalidChar;
    c->OnInvalidLength = invalidLength;
    return code == 0 ? ToQImage(large) : QImage();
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

std::unique_ptr<TExportSymbol> TfrmDemo::GridSymbol(String& Problem) {
    const TCatalogueEntry* row = CurrentRow();
    if (!FBarcodeComponent || !row) return nullptr;
    // The exporter's own symbol, set up from the grid's values as stavora-cli sets it up
    // from its options, at the picture's resolution.
    auto symbol = std::make_unique<TExportSymbol>(*row, FImage.Bitmap().DPI());
    try {
        for (const auto& [name, value] : RowValues(*prpProperties))
            symbol->SetRowValue(name, value);
        symbol->Apply();
    } catch (const EExportError& e) {
        Problem = Utf8ToString(e.what());
        return nullptr;
    }
    symbol->SetQuietZones(QuietZones());
    return symbol;
}

TQuietZones TfrmDemo::QuietZones() const {
    return chkQuietZones->isChecked() ? TQuietZones{qzStandard, 0} : TQuietZones{};
}

void TfrmDemo::btnCopyClick() {
    String problem;
    const std::unique_ptr<TExportSymbol> symbol = GridSymbol(problem);
    auto refuse = [this](const String& Reason) { SetNotice(u"Not copied: " + Reason); };
    if (!symbol) return problem.empty() ? void() : refuse(problem);
    int32_t width = 0, height = 0;
    std::string message;
    if (!symbol->Measure(width, height, message)) return refuse(Utf8ToString(message));
    if (!BitmapAllowed(width, height, u"Not copied")) return;
    TBitmap bitmap;
    std::string document;
    if (!RenderBitmap(*symbol, bitmap, message) || !RenderSvg(*symbol, document, message))
        return refuse(Utf8ToString(message));
    // Both forms: a drawing program takes the SVG, anything else the picture.
    const QImage picture = ToQImage(bitmap);
    auto* data = new QMimeData();
    data->setImageData(picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(document));
    QApplication::clipboard()->setMimeData(data);
    SetNotice(FromQString(QStringLiteral("Copied: %1 \u00d7 %2 px, PNG and SVG")
                              .arg(picture.width())
                              .arg(picture.height())),
              false);
}

void TfrmDemo::btnSaveClick() {
    if (!FBarcodeComponent || !CurrentRow()) return;
    const String fileName = ChooseSaveFile ? ChooseSaveFile() : String();
    if (fileName.empty()) return;
    const std::string path = StringToUtf8(fileName);
    const TExportFormat format = FormatOfFileName(path).value_or(efPng);
    auto refuse = [this](const String& Reason) { SetNotice(u"Not saved: " + Reason); };
    // Only the vector files are laid out on a page by the print parameters.
    TPrintParameters print;
    String problem;
    if ((format == efPdf || format == efEps) && !ReadPrintParameters(print, problem)) return refuse(problem);
    const std::unique_ptr<TExportSymbol> symbol = GridSymbol(problem);
    if (!symbol) return refuse(problem);
    std::string message;
    int32_t width = 0, height = 0;
    if (!symbol->Measure(width, height, message)) return refuse(Utf8ToString(message));
    if ((format == efPng || format == efBmp) && !BitmapAllowed(width, height, u"Not saved")) return;
    if (!ExportSymbol(*symbol, path, format, print, message)) return refuse(Utf8ToString(message));
    SetNotice(
        FromQString(
            QStringLiteral("Saved: %1 (%2 \u00d7 %3 px)").arg(ToQString(fileName)).arg(width).arg(height)),
        false);
}

QString TfrmDemo::CommandLine() const {
    const TCatalogueEntry* row = CurrentRow();
    if (!row) return {};
    return QString::fromStdString(
        CommandLineText(*row, RowValues(*prpProperties), FImage.Bitmap().DPI(), QuietZones(), "symbol.png"));
}

void TfrmDemo::btnSequenceClick() {
    TfrmSequence dialog(
        [this](String& Problem) { return GridSymbol(Problem); },
        [this](TPrintParameters& Print, String& Problem) { return ReadPrintParameters(Print, Problem); },
        this);
    RunDialog(dialog);
}

void TfrmDemo::btnCommandLineClick() {
    TfrmCommandLine dialog(CommandLine(), this);
    RunDialog(dialog);
}

bool TfrmDemo::ReadPrintParameters(TPrintParameters& Print, String& Problem) const {
    TPrintRowTexts texts;
    for (int32_t i = 0; i < PrintParameterCount; ++i)
        texts[size_t(i)] = prpParameters->Cells(1, i + 1);
    // The exporter's check: what one refuses, the other does too.
    std::string refusal;
    if (ReadPrintRows(texts, Print, refusal)) return true;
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
    QtPrinter().setDocName(cmbBarcode->currentText() + QStringLiteral(" (") + windowTitle() +
                           QStringLiteral(")"));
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
