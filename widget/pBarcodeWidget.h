#pragma once
// TBarcodeWidget: one symbol on a Qt form, redrawn whenever a property changes. The symbology
// is chosen by its display name and every property is one of its grid rows, as the window
// and the command line set them: the common ones as typed Qt properties (Module, colours,
// font, ...), any other row of the symbology as a dynamic property of the same name carrying
// the row's value text (setProperty("InitialSubSet", "cssSubSetC")). The picture is the
// exporter's bitmap of the symbol, so what the form shows is what Save writes.
//
// Bad input never throws: the widget shows the reason instead of a symbol, Error() and
// ErrorPosition() keep it and InvalidInput reports it.
//
// The properties' setters are named as uic calls them (setModule for Module).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace stavora {

class TSymbol;

class TBarcodeWidget : public QWidget {
    Q_OBJECT
    // Declared in the order a form sets them: the symbology before its rows.
    Q_PROPERTY(QString Symbology READ Symbology WRITE setSymbology)
    Q_PROPERTY(QString Barcode READ Barcode WRITE setBarcode)
    Q_PROPERTY(int Module READ Module WRITE setModule)
    Q_PROPERTY(double Ratio READ Ratio WRITE setRatio)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int Angle READ Angle WRITE setAngle)
    Q_PROPERTY(QColor BarColor READ BarColor WRITE setBarColor)
    Q_PROPERTY(QColor SpaceColor READ SpaceColor WRITE setSpaceColor)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE setTextFont)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(TDisplayMode DisplayText READ DisplayText WRITE setDisplayText)
    Q_PROPERTY(TOrientationMode Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(QString QuietZones READ QuietZones WRITE setQuietZones)
    Q_PROPERTY(TScaling Scaling READ Scaling WRITE setScaling)
    Q_PROPERTY(double ModuleMM READ ModuleMM WRITE setModuleMM)
    // Read only, for code: never written into a form.
    Q_PROPERTY(QString Error READ Error STORED false)
    Q_PROPERTY(int ErrorPosition READ ErrorPosition STORED false)

public:
    // The keys are the rows' value texts.
    enum TDisplayMode { dtNone, dtBarcode, dtFullEncoded };
    Q_ENUM(TDisplayMode)
    enum TOrientationMode { boLeftRight, boRightLeft, boTopBottom, boBottomTop };
    Q_ENUM(TOrientationMode)
    // scNatural: the symbol as its rows draw it, one pixel for one pixel.
    // scFit: redrawn with the largest whole module that fits the widget (bars stay whole
    //   pixels, so the picture stays readable); shrunk only when one module is too wide.
    // scFixedModule: each module ModuleMM millimetres wide on this screen, rounded to
    //   whole pixels.
    enum TScaling { scNatural, scFit, scFixedModule };
    Q_ENUM(TScaling)

    explicit TBarcodeWidget(QWidget* Parent = nullptr);
    ~TBarcodeWidget() override;

    QString Symbology() const { return FSymbology; }
    void setSymbology(const QString& Name);
    QString Barcode() const;
    int Module() const;
    void setModule(int Value);
    double Ratio() const;
    void setRatio(double Value);
    int Height() const;
    void setHeight(int Value);
    // Degrees counter-clockwise, -360 to 360, turning the symbol beyond its Orientation on
    // the form, on the clipboard and on a PDF or EPS page.
    int Angle() const { return FAngle; }
    void setAngle(int Value);
    QColor BarColor() const;
    void setBarColor(const QColor& Value);
    QColor SpaceColor() const;
    void setSpaceColor(const QColor& Value);
    // The human-readable text's face, point size and style; its colour is TextColor.
    QFont TextFont() const;
    void setTextFont(const QFont& Value);
    QColor TextColor() const;
    void setTextColor(const QColor& Value);
    TDisplayMode DisplayText() const;
    void setDisplayText(TDisplayMode Value);
    TOrientationMode Orientation() const;
    void setOrientation(TOrientationMode Value);
    // "none", "standard" (the symbology's own minimum) or a number of modules on each side.
    QString QuietZones() const { return FQuietZones; }
    void setQuietZones(const QString& Value);
    TScaling Scaling() const { return FScaling; }
    void setScaling(TScaling Value);
    double ModuleMM() const { return FModuleMM; }
    void setModuleMM(double Value);

    // Any row of the symbology by name, as its value text; the typed properties above are
    // rows too. A row the symbology does not show is kept for the next symbology and left
    // out; a name that is a row of no symbology is an error.
    void SetRow(const QString& Name, const QString& Value);
    // Returns the row to the symbology's default.
    void ResetRow(const QString& Name);
    // The row's value text: the one set, else the symbology's default ("" for no such row).
    QString Row(const QString& Name) const;

    // Why nothing is drawn ("" while a symbol is shown) and, for an invalid barcode, the
    // 1-based position of the first bad character (-1 for a bad length; 0 otherwise).
    QString Error() const { return FError; }
    int ErrorPosition() const { return FErrorPosition; }
    // The symbol as drawn before any shrinking to the widget; null while there is an error.
    QImage Picture() const { return FPicture; }
    // The module the picture is drawn with, in pixels (0 while there is an error).
    int ShownModule() const { return FShownModule; }

    // Writes the symbol as shown into a PNG, BMP, SVG, PDF or EPS file (by its extension),
    // complete or not at all. False with the reason in Message.
    bool Save(const QString& FileName, QString* Message = nullptr) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setBarcode(const QString& Text);
    // Puts the picture on the clipboard; false when there is none.
    bool CopyToClipboard() const;

signals:
    // A new symbol is shown.
    void SymbolChanged();
    // The properties cannot make a symbol: Position as ErrorPosition, Message as Error.
    void InvalidInput(int Position, const QString& Message);

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // Makes the symbol of the current properties with this module (0: the Module row's), or
    // throws ESymbolError.
    std::unique_ptr<TSymbol> MakeSymbol(int ModuleOverride) const;
    // The module the scaling asks for: 0 for the row's, else pixels.
    int FitModule();
    // The size of a picture of Size once turned by Angle.
    QSize Turned(const QSize& Size) const;
    void Redraw();
    void Fail(int Position, const QString& Message);

    QString FSymbology = QStringLiteral("Code-128");
    // The rows set, in the order they were first set; the symbology's defaults stand in for
    // the others.
    std::vector<std::pair<QString, QString>> FRows;
    int FAngle = 0;
    QString FQuietZones = QStringLiteral("none");
    TScaling FScaling = scNatural;
    double FModuleMM = 0.33;

    QImage FPicture;
    QSize FNaturalSize; // of the picture at the Module row's module
    int FShownModule = 0;
    QString FError;
    int FErrorPosition = 0;
};

} // namespace stavora
