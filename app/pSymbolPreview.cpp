#include "app/pSymbolPreview.h"

#include "platform/qt/QtImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace stavora {

namespace {

constexpr double Tolerance = 1e-9;

} // namespace

class TSymbolPreview::TSurface : public QWidget {
public:
    explicit TSurface(TSymbolPreview& Preview) : QWidget(&Preview), FPreview(Preview) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter Painter(this);
        Painter.setClipRect(Event->rect());
        FPreview.Paint(Painter, devicePixelRatioF());
    }

private:
    TSymbolPreview& FPreview;
};

TSymbolPreview::TSymbolPreview(TImage* Image, QWidget* Parent) : QScrollArea(Parent), FImage(Image) {
    setFrameShape(QFrame::NoFrame);
    setWidget(new TSurface(*this));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (FImage) FImage->OnInvalidate = [this] { BitmapResized(); };
    BitmapResized();
}

TSymbolPreview::~TSymbolPreview() {
    if (FImage) FImage->OnInvalidate = nullptr;
}

void TSymbolPreview::SetZoom(double Value) {
    Value = std::max(Value, FitZoom);
    if (FZoom == Value) return;
    FZoom = Value;
    BitmapResized();
}

double TSymbolPreview::Scale(double DevicePixelRatio) const {
    if (DevicePixelRatio <= 0) DevicePixelRatio = devicePixelRatioF();
    if (!Fit()) return FZoom;
    if (!FImage || FImage->Bitmap().Empty()) return 1;
    const QSize View = viewport()->size();
    const double Fitted = std::min(double(View.width()) / FImage->Bitmap().Width(),
                                   double(View.height()) / FImage->Bitmap().Height());
    // Enlarged, a picture pixel becomes a whole number of device pixels: no blurred edges.
    const double Device = Fitted * DevicePixelRatio;
    if (Device < 1) return Fitted;
    return std::floor(Device + Tolerance) / DevicePixelRatio;
}

const QImage& TSymbolPreview::Rendered(int32_t Factor) const {
    if (FRenderedFactor != Factor) {
        FRendered = RenderScaled ? RenderScaled(Factor) : QImage();
        FRenderedFactor = Factor;
    }
    return FRendered;
}

void TSymbolPreview::Paint(QPainter& Painter, double DevicePixelRatio) const {
    const QWidget* Shown = widget();
    Painter.fillRect(QRect(QPoint(0, 0), Shown->size()), palette().window());
    if (!FImage || FImage->Bitmap().Empty()) return;
    const QImage Picture = QImageView(FImage->Bitmap());
    const double S = Scale(DevicePixelRatio);
    const double Device = S * DevicePixelRatio;
    const QSizeF Size(Picture.width() * S, Picture.height() * S);
    // Fitted, the picture stands in the middle of the view, on whole device pixels.
    QPointF At(0, 0);
    if (Fit()) {
        const auto Centre = [&](double Room, double Used) {
            return std::floor(std::max(0.0, (Room - Used) / 2) * DevicePixelRatio) / DevicePixelRatio;
        };
        At = QPointF(Centre(Shown->width(), Size.width()), Centre(Shown->height(), Size.height()));
    }
    if (Device < 1 - Tolerance) {
        // Shrunk for looking: smoothing keeps thin bars visible as grey instead of dropping them.
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(QRectF(At, Size), Picture);
        return;
    }
    const int32_t Factor = std::max(1, int32_t(std::floor(Device + Tolerance)));
    QImage Drawn = Factor > 1 ? Rendered(Factor) : QImage();
    if (Drawn.isNull()) Drawn = Picture;
    const double Left = Device / (double(Drawn.width()) / Picture.width()); // what the device still scales
    Drawn.setDevicePixelRatio(DevicePixelRatio / Left);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(Left - std::round(Left)) > Tolerance);
    Painter.drawImage(At, Drawn);
}

QImage TSymbolPreview::Painted(double DevicePixelRatio) const {
    const QSize Size = widget()->size();
    QImage Result(QSize(int(std::ceil(Size.width() * DevicePixelRatio)),
                        int(std::ceil(Size.height() * DevicePixelRatio))),
                  QImage::Format_RGB32);
    Result.setDevicePixelRatio(DevicePixelRatio);
    QPainter Painter(&Result);
    Paint(Painter, DevicePixelRatio);
    return Result;
}

void TSymbolPreview::BitmapResized() {
    FRendered = QImage();
    FRenderedFactor = 0;
    const bool HasPicture = FImage && !FImage->Bitmap().Empty();
    // Fitted, the surface is the view: no scroll bars; otherwise it is the zoomed picture.
    setHorizontalScrollBarPolicy(Fit() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Fit() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const QSize Size = Fit() || !HasPicture
                           ? viewport()->size()
                           : QSize(int(std::ceil(FImage->Bitmap().Width() * FZoom - Tolerance)),
                                   int(std::ceil(FImage->Bitmap().Height() * FZoom - Tolerance)));
    if (widget()->size() != Size) widget()->resize(Size);
    widget()->update();
}

void TSymbolPreview::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    if (OnViewResize) OnViewResize();
    BitmapResized();
}

} // namespace stavora
