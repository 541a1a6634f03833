/*
 * A widget that shows a barcode symbol built from named text rows. Rows can be set through the
 * typed setters, SetRow, or dynamic Qt properties whose names occur in the catalogue. A row that
 * was never set reads as the symbology's catalogue default, then the common default. Every change
 * runs Redraw, which builds a TSymbol from the symbology, rows, quiet zones and angle, picks the
 * module for the scaling mode, renders and rotates the picture. A failure clears the picture,
 * paints the message and emits InvalidInput. Save rebuilds the symbol at the module last shown.
 */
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
    // The name set is built once, on the first call, from every property of every catalogue entry.
    static const std::set<String> Names = [] {
        std::set<String> all;
        for (const TCatalogueEntry& entry : Catalogue())
            for (const TPropertyDefine& define : CatalogueProperties(entry))
                all.insert(define.Name);
        return all;
    }();
    // The lookup uses an exact, case-sensitive match on the set's default ordering.
    return Names.count(ToString(Name)) > 0;
}

// The value text a dynamic property stands for: booleans as the rows write them.
QString ValueText(const QVariant& Value) {
    // Booleans become True or False; other variants use toString, so an int 3 becomes "3".
    if (Value.typeId() == QMetaType::Bool)
        return Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return Value.toString();
}

// TColor holds red in the low byte, then green, then blue; alpha is dropped. QColor(255,0,0)
// becomes 0x0000FF.
TColor ToColor(const QColor& Color) {
    return TColor(Color.red()) | TColor(Color.green()) << 8 | TColor(Color.blue()) << 16;
}

// The inverse of ToColor; bits above the low three bytes are ignored.
QColor FromColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

QSize SizeOf(const TBitmap& Bitmap) {
    return {Bitmap.Width(), Bitmap.Height()};
}

// Gives the Q_ENUM key name, or an empty string for a value that has no key.
template <typename E> QString EnumKey(E Value) {
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(Value)));
}

template <typename E> E EnumValue(const QString& Key, E Fallback) {
    bool found = false;
    // Keys are matched exactly after trimming. An unknown or empty key gives Fallback.
    const int value = QMetaEnum::fromType<E>().keyToValue(Key.trimmed().toLatin1().constData(), &found);
    return found ? E(value) : Fallback;
}

} // namespace

TBarcodeWidget::TBarcodeWidget(QWidget* Parent) : QWidget(Parent) {
    // Drawing in the constructor means the widget starts out with either a picture or an error
    // text.
    Redraw();
}

TBarcodeWidget::~TBarcodeWidget() = default;

// ---- Rows ----

void TBarcodeWidget::SetRow(const QString& Name, const QString& Value) {
    // An existing row of exactly this name gets the new value; otherwise the row is appended. Row
    // order matters because MakeSymbol applies rows in order. Redraw runs even when the value is
    // unchanged.
    const auto found =
        std::find_if(FRows.begin(), FRows.end(), [&](const auto& Row) { return Row.first == Name; });
    if (found != FRows.end())
        found->second = Value;
    else
        FRows.emplace_back(Name, Value);
    Redraw();
}

void TBarcodeWidget::ResetRow(const QString& Name) {
    // Every row of this name is removed. Redraw runs only if at least one was removed.
    const auto count = std::erase_if(FRows, [&](const auto& Row) { return Row.first == Name; });
    if (count > 0) Redraw();
}

QString TBarcodeWidget::Row(const QString& Name) const {
    for (const auto& [RowName, Value] : FRows)
        if (RowName == Name) return Value;
    // Explicit rows match their name exactly. Catalogue defaults for the current symbology match
    // through SameText, and are tried before the common rows.
    if (const TCatalogueEntry* entry = FindCatalogueEntryByAnyName(FSymbology.toStdString()))
        for (const TPropertyDefine& define : CatalogueProperties(*entry))
            if (SameText(define.Name, ToString(Name))) return FromString(define.DefaultValue);
    if (const TPropertyDefine* common = CommonRow(ToString(Name))) return FromString(common->DefaultValue);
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
    // A Module that is not an integer reads as 1; likewise Ratio reads as 2.0 and Height as 1.
    return TextToIntDef(ToString(Row(QStringLiteral("Module"))), 1);
}

void TBarcodeWidget::setModule(int Value) {
    SetRow(QStringLiteral("Module"), QString::number(Value));
}

double TBarcodeWidget::Ratio() const {
    double value = 0;
    return TryTextToFloat(ToString(Row(QStringLiteral("Ratio"))), value) ? value : 2.0;
}

void TBarcodeWidget::setRatio(double Value) {
    // Twelve significant digits keep ordinary values short, for example 2.5 is written as "2.5".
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
    TFont font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), font);
    QFont result(FromString(font.Name()));
    // The size is kept at 1 point or more, because QFont rejects sizes that are not positive.
    result.setPointSize(std::max(font.Size(), 1));
    result.setBold(font.Style().Contains(fsBold));
    result.setItalic(font.Style().Contains(fsItalic));
    result.setUnderline(font.Style().Contains(fsUnderline));
    result.setStrikeOut(font.Style().Contains(fsStrikeOut));
    return result;
}

void TBarcodeWidget::setTextFont(const QFont& Value) {
    TFont font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), font); // keeps the colour and character set
    font.SetName(ToString(Value.family()));
    // A QFont sized in pixels reports pointSize -1, so the stored size is kept in that case.
    if (Value.pointSize() > 0) font.SetSize(Value.pointSize());
    // The style flags are rebuilt from the four QFont flags, replacing the stored styles.
    TFontStyles styles;
    if (Value.bold()) styles.Include(fsBold);
    if (Value.italic()) styles.Include(fsItalic);
    if (Value.underline()) styles.Include(fsUnderline);
    if (Value.strikeOut()) styles.Include(fsStrikeOut);
    font.SetStyle(styles);
    SetRow(QStringLiteral("TextFont"), FromString(FontToText(font)));
}

QColor TBarcodeWidget::TextColor() const {
    TFont font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), font);
    return FromColor(font.Color());
}

void TBarcodeWidget::setTextColor(const QColor& Value) {
    TFont font;
    TextToFont(ToString(Row(QStringLiteral("TextFont"))), font);
    font.SetColor(ToColor(Value));
    SetRow(QStringLiteral("TextFont"), FromString(FontToText(font)));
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
    // The DPI is clamped to the range TSymbol accepts. Rows unknown to this symbology but used by
    // another are skipped, so switching the symbology keeps them. Any other unknown row throws.
    auto symbol = std::make_unique<TSymbol>(FSymbology.toStdString(),
                                            std::clamp(logicalDpiX(), TSymbol::MinDPI, TSymbol::MaxDPI));
    for (const auto& [Name, Value] : FRows) {
        const std::string rowName = Name.toStdString();
        if (symbol->HasProperty(rowName))
            symbol->Set(rowName, Value.toStdString());
        else if (!IsCatalogueRow(Name))
            throw ESymbolError({sekProperty, 0, "Unknown property \"" + rowName + "\""});
    }
    // A module above 0 overrides the Module row; 0 leaves the row as it is.
    if (ModuleOverride > 0) symbol->Set("Module", std::to_string(ModuleOverride));
    // The quiet zone text is parsed after trimming. Text that does not parse throws a message
    // listing the accepted forms.
    const std::optional<TQuietZones> zones = QuietZonesFromText(FQuietZones.trimmed().toStdString());
    if (!zones)
        throw ESymbolError({sekProperty, 0,
                            "Invalid quiet zones: " + FQuietZones.toStdString() +
                                " (none, standard or 0 to " + std::to_string(MaxQuietZoneModules) +
                                " modules)"});
    symbol->SetQuietZones(*zones);
    // Angles outside -360..360 are rejected here, before any image is made.
    if (FAngle < -MaxAngle || FAngle > MaxAngle)
        throw ESymbolError({sekProperty, 0,
                            "Invalid property: Angle: " + std::to_string(FAngle) + " (outside " +
                                std::to_string(-MaxAngle) + " to " + std::to_string(MaxAngle) + ")"});
    return symbol;
}

int TBarcodeWidget::FitModule() {
    switch (FScaling) {
    case scNatural:
        return 0;
    case scFixedModule: {
        // A length that is not finite, or is 0 mm or less, is rejected.
        if (!std::isfinite(FModuleMM) || FModuleMM <= 0)
            throw ESymbolError({sekProperty, 0,
                                "Invalid property: ModuleMM: " + std::to_string(FModuleMM) +
                                    " (a length above 0 mm expected)"});
        // The length is converted through the physical DPI. 0.5 mm at 96 dpi is 1.89 pixels, which
        // rounds to 2; the result is clamped to 1..99.
        const double pixels = FModuleMM * physicalDpiX() / 25.4;
        return std::clamp(int(std::lround(pixels)), 1, MaxShownModule);
    }
    case scFit:
        break;
    }
    // Bars grow with the module and the text does not, so a symbol of module m is at most m
    // times as large as one of module 1: that many fit, and a few more may.
    const QSize one = Turned(SizeOf(MakeSymbol(1)->Image())).expandedTo(QSize(1, 1));
    const auto fits = [this](const QSize& Size) {
        return Size.width() <= width() && Size.height() <= height();
    };
    // When even module 1 is too big, 1 is still returned and paintEvent scales the picture down.
    if (!fits(one)) return 1;
    // In a 400x100 widget with a module-1 symbol of 95x40, the start is min(4,2)=2. Modules 3, 4
    // and so on are then tried, each one building a new symbol, until one does not fit.
    int module = std::clamp(std::min(width() / one.width(), height() / one.height()), 1, MaxShownModule);
    while (module < MaxShownModule) {
        if (!fits(Turned(SizeOf(MakeSymbol(module + 1)->Image())))) break;
        ++module;
    }
    return module;
}

QSize TBarcodeWidget::Turned(const QSize& Size) const {
    // Multiples of 360 are returned as they are. Otherwise this gives the size of the rotated
    // bounding box, so 90 swaps the width and height.
    if (FAngle % 360 == 0) return Size;
    return QTransform().rotate(-FAngle).mapRect(QRect(QPoint(0, 0), Size)).size();
}

void TBarcodeWidget::Redraw() {
    // The old picture is cleared first, so a failure never leaves a stale barcode on show.
    FPicture = QImage();
    FShownModule = 0;
    try {
        std::unique_ptr<TSymbol> symbol = MakeSymbol(0);
        // Problems that Check reports go through the same error path as thrown ones.
        if (const std::optional<TSymbolError> problem = symbol->Check()) throw ESymbolError(*problem);
        const TBitmap natural = symbol->Image();
        // The natural size is kept for sizeHint in fit mode.
        FNaturalSize = Turned(SizeOf(natural));
        const int module = FitModule();
        // FitModule returns 0 in natural mode, and then the Module row is what is shown.
        FShownModule = module > 0 ? module : this->Module();
        QImage picture = module > 0 ? ToQImage(MakeSymbol(module)->Image()) : ToQImage(natural);
        if (FAngle % 360 != 0)
            picture = picture.transformed(QTransform().rotate(-FAngle), Qt::FastTransformation);
        FPicture = std::move(picture);
    } catch (const ESymbolError& problem) {
        // ESymbolError is caught first so that its position reaches InvalidInput.
        Fail(problem.Position(), QString::fromStdString(problem.what()));
        return;
    } catch (const std::exception& problem) {
        Fail(0, QString::fromStdString(problem.what()));
        return;
    }
    // Success clears the error text and position before notifying.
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
    QPainter painter(this);
    if (FPicture.isNull()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, FError);
        return;
    }
    QSize shown = FPicture.size();
    // In fit mode a picture still larger than the widget, because module 1 did not fit, is scaled
    // down keeping its aspect ratio.
    if (FScaling == scFit && (shown.width() > width() || shown.height() > height())) {
        shown.scale(size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // Centred, but a picture larger than the widget keeps its start in view.
    const QPoint origin(std::max((width() - shown.width()) / 2, 0),
                        std::max((height() - shown.height()) / 2, 0));
    painter.drawImage(QRect(origin, shown), FPicture);
}

void TBarcodeWidget::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Only fit mode depends on the widget's size, so only fit mode redraws on resize.
    if (FScaling == scFit) Redraw();
}

bool TBarcodeWidget::event(QEvent* Event) {
    if (Event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(Event)->propertyName();
        const QString rowName = QString::fromUtf8(name);
        // Only names that are catalogue rows are taken; other dynamic properties pass through
        // untouched. An invalid value means the property was removed, so the row goes back to its
        // default.
        if (IsCatalogueRow(rowName)) {
            const QVariant value = property(name.constData());
            if (value.isValid())
                SetRow(rowName, ValueText(value));
            else
                ResetRow(rowName);
        }
    }
    return QWidget::event(Event);
}

QSize TBarcodeWidget::sizeHint() const {
    // With no picture there is a fixed size for the error text.
    if (FPicture.isNull()) return {240, 80};
    // Fit mode reports the natural size rather than the fitted picture, so the hint does not grow
    // along with the widget.
    if (FScaling == scFit) return FNaturalSize;
    return FPicture.size();
}

QSize TBarcodeWidget::minimumSizeHint() const {
    return {32, 16};
}

// ---- Copy and save ----

bool TBarcodeWidget::CopyToClipboard() const {
    // Returns false, copying nothing, when there is no picture or no clipboard.
    if (FPicture.isNull()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setImage(FPicture);
    return true;
}

bool TBarcodeWidget::Save(const QString& FileName, QString* Message) const {
    try {
        // The symbol is saved at the module last shown, except in natural mode, where the Module
        // row applies. The angle goes in through the page parameters, and any failure comes back
        // as Message.
        const int module = FScaling == scNatural ? 0 : FShownModule;
        std::unique_ptr<TSymbol> symbol = MakeSymbol(module);
        TPrintParameters page;
        page.Angle = FAngle;
        symbol->Save(FileName.toStdString(), page);
        return true;
    } catch (const std::exception& problem) {
        if (Message) *Message = QString::fromStdString(problem.what());
        return false;
    }
}

} // namespace stavora
