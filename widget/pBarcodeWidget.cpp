#include "widget/pBarcodeWidget.h"

#include "catalogue/pCatalogue.h"
#include "catalogue/pPrintParameters.h"
#include "export/pQuietZones.h"
#include "export/pSymbol.h"
#include "platform/qt/QtImage.h"

#include <QClipboard>
#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <set>

namespace stavora {

namespace {

// A module is at most this many pixels in the widget: the Module row's own maximum.
constexpr int MaxShownModule = 99;
// The angles a page takes.
constexpr int MaxAngle = 360;

String ToString(const QString& Text) {
    return Text.toStdU16String();
}

QString FromString(const String& Text) {
    return QString::fromStdU16String(Text);
}

// Whether any symbology shows a row of this name: only such names are taken from dynamic
// properties, which Qt and Designer also use for their own purposes.
bool IsCatalogueRow(const QString& Name) {
    static const std::set<String> Names = [] {
        std::set<String> All;
        for (const TCatalogueEntry& Entry : Catalogue())
            for (const TPropertyDefine& Define : CatalogueProperties(Entry))
                All.insert(Define.Name);
        return All;
    }();
    return Names.count(ToString(Name)) > 0;
}

// The value text a dynamic property stands for: booleans as the rows write them.
QString ValueText(const QVariant& Value) {
    if (Value.typeId() == QMetaType::Bool)
        return Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return Value.toString();
}

TColor ToColor(const QColor& Color) {
    return TColor(Color.red()) | TColor(Color.green()) << 8 | TColor(Color.blue()) << 16;
}

QColor FromColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

QSize SizeOf(const TBitmap& Bitmap) {
    return {Bitmap.Width(), Bitmap.Height()};
}

template <typename E> QString EnumKey(E Value) {
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(Value)));
}

template <typename E> E EnumValue(const QString& Key, E Fallback) {
    bool Found = false;
    const int Value = QMetaEnum::fromType<E>().keyToValue(Key.trimmed().toLatin1().constData(), &Found);
    return Found ? E(Value) : Fallback;
}

} // namespace

TBarcodeWidget::TBarcodeWidget(QWidget* Parent) : QWidget(Parent) {
    Redraw();
}

TBarcodeWidget::~TBarcodeWidget() = default;

// ---- Rows ----

void TBarcodeWidget::SetRow(const QString& Name, const QString& Value) {
    const auto Found =
        std::find_if(FRows.begin(), FRows.end(), [&](const auto& Row) { return Row.first == Name; });
    if (Found != FRows.end())
        Found->second = Value;
    else
        FRows.emplace_back(Name, Value);
    Redraw();
}

void TBarcodeWidget::ResetRow(const QString& Name) {
    const auto Count = std::erase_if(FRows, [&](const auto& Row) { return Row.first == Name; });
    if (Count > 0) Redraw();
}

QString TBarcodeWidget::Row(const QString& Name) const {
    for (const auto& [RowName, Value] : FRows)
        if (RowName == Name) return Value;
    if (const TCatalogueEntry* Entry = FindCatalogueEntryByAnyName(FSymbology.toStdString()))
        for (const TPropertyDefine& Define : CatalogueProperties(*Entry))
            if (SameText(Define.Name, ToString(Name))) return FromString(Define.DefaultValue);
    if (const TPropertyDefine* Common = CommonRow(ToString(Name))) return FromString(Common->DefaultValue);
    return {};
}

// ---- Typed properties ----

void TBarcodeWidget::setSymbology(const QString& Name) {
    FSymbology = Name;
    Redraw();
}

QString TBarcodeWidget::Barcode() const {
    return Row(QStringLiteral("Barcode"));
}

void TBarcodeWidget::setBarcode(const QString& Text) {
    SetRow(QStringLiteral("Barcode"), Text);
}

int TBarcodeWidget::Module() const {
    return TextToIntDef(ToString(Row(QStringLiteral("Module"))), 1);
}

void TBarcodeWidget::setModule(int Value) {
    SetRow(QStringLiteral("Module"), QString::number(Value));
}

double TBarcodeWidget::Ratio() const {
    double Value = 0;
    return TryTextToFloat(ToString(Row(QStringLiteral("Ratio"))), Value) ? Value : 2.0;
}

void TBarcodeWidget::setRatio(double Value) {
    SetRow(QStringLiteral("Ratio"), QString::number(Value, 'g', 12));
}

int TBarcodeWidget::Height() const {
    return TextToIntDef(ToString(Row(QStringLiteral("Height"))), 1);
}

void TBarcodeWidget::setHeight(int Value) {
    SetRow(QStringLiteral("Height"), QString::number(Value));
}

void TBarcodeWidget::setAngle(int Value) {
    FAngle = Value;
    Redraw();
}

QColor TBarcodeWidget::BarColor() const {
    return FromColor(TextToColor(ToString(Row(QStringLiteral("BarColor"))), clBlack));
}

void TBarcodeWidget::setBarColor(const QColor& Value) {
    SetRow(QStringLiteral("BarColor"), FromString(ColorToText(ToColor(Value))));
}

QColor TBarcodeWidget::SpaceColor() const {
    return FromColor(TextToColor(ToString(Row(QStringLiteral("SpaceColor"))), clWhite));
}

void TBarcodeWidget::setSpaceColor(const QColor& Value) {
    SetRow(QStringLiteral("SpaceColor"), FromString(ColorToText(ToColor(Value))));
}

QFont TBarcodeWidget::TextFont() const {
    TFont Font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), Font);
    QFont Result(FromString(Font.Name()));
    Result.setPointSize(std::max(Font.Size(), 1));
    Result.setBold(Font.Style().Contains(fsBold));
    Result.setItalic(Font.Style().Contains(fsItalic));
    Result.setUnderline(Font.Style().Contains(fsUnderline));
    Result.setStrikeOut(Font.Style().Contains(fsStrikeOut));
    return Result;
}

void TBarcodeWidget::setTextFont(const QFont& Value) {
    TFont Font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), Font); // keeps the colour and character set
    Font.SetName(ToString(Value.family()));
    if (Value.pointSize() > 0) Font.SetSize(Value.pointSize());
    TFontStyles Styles;
    if (Value.bold()) Styles.Include(fsBold);
    if (Value.italic()) Styles.Include(fsItalic);
    if (Value.underline()) Styles.Include(fsUnderline);
    if (Value.strikeOut()) Styles.Include(fsStrikeOut);
    Font.SetStyle(Styles);
    SetRow(QStringLiteral("TextFont"), FromString(FontToText(Font)));
}

QColor TBarcodeWidget::TextColor() const {
    TFont Font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), Font);
    return FromColor(Font.Color());
}

void TBarcodeWidget::setTextColor(const QColor& Value) {
    TFont Font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), Font);
    Font.SetColor(ToColor(Value));
    SetRow(QStringLiteral("TextFont"), FromString(FontToText(Font)));
}

TBarcodeWidget::TDisplayMode TBarcodeWidget::DisplayText() const {
    return EnumValue(Row(QStringLiteral("DisplayText")), dtBarcode);
}

void TBarcodeWidget::setDisplayText(TDisplayMode Value) {
    SetRow(QStringLiteral("DisplayText"), EnumKey(Value));
}

TBarcodeWidget::TOrientationMode TBarcodeWidget::Orientation() const {
    return EnumValue(Row(QStringLiteral("Orientation")), boLeftRight);
}

void TBarcodeWidget::setOrientation(TOrientationMode Value) {
    SetRow(QStringLiteral("Orientation"), EnumKey(Value));
}

void TBarcodeWidget::setQuietZones(const QString& Value) {
    FQuietZones = Value;
    Redraw();
}

void TBarcodeWidget::setScaling(TScaling Value) {
    FScaling = Value;
    Redraw();
}

void TBarcodeWidget::setModuleMM(double Value) {
    FModuleMM = Value;
    Redraw();
}

// ---- Drawing ----

std::unique_ptr<TSymbol> TBarcodeWidget::MakeSymbol(int ModuleOverride) const {
    auto Symbol = std::make_unique<TSymbol>(FSymbology.toStdString(),
                                            std::clamp(logicalDpiX(), TSymbol::MinDPI, TSymbol::MaxDPI));
    for (const auto& [Name, Value] : FRows) {
        const std::string RowName = Name.toStdString();
        if (Symbol->HasProperty(RowName))
            Symbol->Set(RowName, Value.toStdString());
        else if (!IsCatalogueRow(Name))
            throw ESymbolError({sekProperty, 0, "Unknown property \"" + RowName + "\""});
    }
    if (ModuleOverride > 0) Symbol->Set("Module", std::to_string(ModuleOverride));
    const std::optional<TQuietZones> Zones = QuietZonesFromText(FQuietZones.trimmed().toStdString());
    if (!Zones)
        throw ESymbolError({sekProperty, 0,
                            "Invalid quiet zones: " + FQuietZones.toStdString() +
                                " (none, standard or 0 to " + std::to_string(MaxQuietZoneModules) +
                                " modules)"});
    Symbol->SetQuietZones(*Zones);
    if (FAngle < -MaxAngle || FAngle > MaxAngle)
        throw ESymbolError({sekProperty, 0,
                            "Invalid property: Angle: " + std::to_string(FAngle) + " (outside " +
                                std::to_string(-MaxAngle) + " to " + std::to_string(MaxAngle) + ")"});
    return Symbol;
}

int TBarcodeWidget::FitModule() {
    switch (FScaling) {
    case scNatural:
        return 0;
    case scFixedModule: {
        if (!std::isfinite(FModuleMM) || FModuleMM <= 0)
            throw ESymbolError({sekProperty, 0,
                                "Invalid property: ModuleMM: " + std::to_string(FModuleMM) +
                                    " (a length above 0 mm expected)"});
        const double Pixels = FModuleMM * physicalDpiX() / 25.4;
        return std::clamp(int(std::lround(Pixels)), 1, MaxShownModule);
    }
    case scFit:
        break;
    }
    // Bars grow with the module and the text does not, so a symbol of module m is at most m
    // times as large as one of module 1: that many fit, and a few more may.
    const QSize One = Turned(SizeOf(MakeSymbol(1)->Image())).expandedTo(QSize(1, 1));
    const auto Fits = [this](const QSize& Size) {
        return Size.width() <= width() && Size.height() <= height();
    };
    if (!Fits(One)) return 1;
    int Module = std::clamp(std::min(width() / One.width(), height() / One.height()), 1, MaxShownModule);
    while (Module < MaxShownModule) {
        if (!Fits(Turned(SizeOf(MakeSymbol(Module + 1)->Image())))) break;
        ++Module;
    }
    return Module;
}

QSize TBarcodeWidget::Turned(const QSize& Size) const {
    if (FAngle % 360 == 0) return Size;
    return QTransform().rotate(-FAngle).mapRect(QRect(QPoint(0, 0), Size)).size();
}

void TBarcodeWidget::Redraw() {
    FPicture = QImage();
    FShownModule = 0;
    try {
        std::unique_ptr<TSymbol> Symbol = MakeSymbol(0);
        if (const std::optional<TSymbolError> Problem = Symbol->Check()) throw ESymbolError(*Problem);
        const TBitmap Natural = Symbol->Image();
        FNaturalSize = Turned(SizeOf(Natural));
        const int Module = FitModule();
        FShownModule = Module > 0 ? Module : this->Module();
        QImage Picture = Module > 0 ? ToQImage(MakeSymbol(Module)->Image()) : ToQImage(Natural);
        if (FAngle % 360 != 0)
            Picture = Picture.transformed(QTransform().rotate(-FAngle), Qt::FastTransformation);
        FPicture = std::move(Picture);
    } catch (const ESymbolError& Problem) {
        Fail(Problem.Position(), QString::fromStdString(Problem.what()));
        return;
    } catch (const std::exception& Problem) {
        Fail(0, QString::fromStdString(Problem.what()));
        return;
    }
    FError.clear();
    FErrorPosition = 0;
    updateGeometry();
    update();
    emit SymbolChanged();
}

void TBarcodeWidget::Fail(int Position, const QString& Message) {
    FPicture = QImage();
    FShownModule = 0;
    FError = Message;
    FErrorPosition = Position;
    updateGeometry();
    update();
    emit InvalidInput(Position, Message);
}

void TBarcodeWidget::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    if (FPicture.isNull()) {
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.drawRect(rect().adjusted(0, 0, -1, -1));
        Painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, FError);
        return;
    }
    QSize Shown = FPicture.size();
    if (FScaling == scFit && (Shown.width() > width() || Shown.height() > height())) {
        Shown.scale(size(), Qt::KeepAspectRatio);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // Centred, but a picture larger than the widget keeps its start in view.
    const QPoint Origin(std::max((width() - Shown.width()) / 2, 0),
                        std::max((height() - Shown.height()) / 2, 0));
    Painter.drawImage(QRect(Origin, Shown), FPicture);
}

void TBarcodeWidget::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (FScaling == scFit) Redraw();
}

bool TBarcodeWidget::event(QEvent* Event) {
    if (Event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray Name = static_cast<QDynamicPropertyChangeEvent*>(Event)->propertyName();
        const QString RowName = QString::fromUtf8(Name);
        if (IsCatalogueRow(RowName)) {
            const QVariant Value = property(Name.constData());
            if (Value.isValid())
                SetRow(RowName, ValueText(Value));
            else
                ResetRow(RowName);
        }
    }
    return QWidget::event(Event);
}

QSize TBarcodeWidget::sizeHint() const {
    if (FPicture.isNull()) return {240, 80};
    if (FScaling == scFit) return FNaturalSize;
    return FPicture.size();
}

QSize TBarcodeWidget::minimumSizeHint() const {
    return {32, 16};
}

// ---- Copy and save ----

bool TBarcodeWidget::CopyToClipboard() const {
    if (FPicture.isNull()) return false;
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (!Clipboard) return false;
    Clipboard->setImage(FPicture);
    return true;
}

bool TBarcodeWidget::Save(const QString& FileName, QString* Message) const {
    try {
        const int Module = FScaling == scNatural ? 0 : FShownModule;
        std::unique_ptr<TSymbol> Symbol = MakeSymbol(Module);
        TPrintParameters Page;
        Page.Angle = FAngle;
        Symbol->Save(FileName.toStdString(), Page);
        return true;
    } catch (const std::exception& Problem) {
        if (Message) *Message = QString::fromStdString(Problem.what());
        return false;
    }
}

} // namespace stavora
