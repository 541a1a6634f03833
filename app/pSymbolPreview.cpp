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
        QPainter painter(this);
        painter.setClipRect(Event->rect());
        FPreview.Paint(painter, devicePixelRatioF());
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
    const QSize view = viewport()->size();
    const double fitted = std::min(double(view.width()) / FImage->Bitmap().Width(),
                                   double(view.height()) / FImage->Bitmap().Height());
    // Enlarged, a picture pixel becomes a whole number of device pixels: no blurred edges.
    const double device = fitted * DevicePixelRatio;
    if (device < 1) return fitted;
    return std::floor(device + Tolerance) / DevicePixelRatio;
}

const QImage& TSymbolPreview::Rendered(int32_t Factor) const {
    if (FRenderedFactor != Factor) {
        FRendered = RenderScaled ? RenderScaled(Factor) : QImage();
        FRenderedFactor = Factor;
    }
    return FRendered;
}

void TSymbolPreview::Paint(QPainter& Painter, double DevicePixelRatio) const {
    const QWidget* shown = widget();
    Painter.fillRect(QRect(QPoint(0, 0), shown->size()), palette().window());
    if (!FImage || FImage->Bitmap().Empty()) return;
    const QImage picture = QImageView(FImage->Bitmap());
    const double S = Scale(DevicePixelRatio);
    const double device = S * DevicePixelRatio;
    const QSizeF size(picture.width() * S, picture.height() * S);
    // Fitted, the picture stands in the middle of the view, on whole device pixels.
    QPointF at(0, 0);
    if (Fit()) {
        const auto centre = [&](double Room, double Used) {
            return std::floor(std::max(0.0, (Room - Used) / 2) * DevicePixelRatio) / DevicePixelRatio;
        };
        at = QPointF(centre(shown->width(), size.width()), centre(shown->height(), size.height()));
    }
    if (device < 1 - Tolerance) {
        // Shrunk for looking: smoothing keeps thin bars visible as grey instead of dropping them.
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(QRectF(at, size), picture);
        return;
    }
    const int32_t factor = std::max(1, int32_t(std::floor(device + Tolerance)));
    QImage drawn = factor > 1 ? Rendered(factor) : QImage();
    if (drawn.isNull()) drawn = picture;
    const double left = device / (double(drawn.width()) / picture.width()); // what the device still scales
    drawn.setDevicePixelRatio(DevicePixelRatio / left);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(left - std::round(left)) > Tolerance);
    Painter.drawImage(at, drawn);
}

QImage TSymbolPreview::Painted(double DevicePixelRatio) const {
    const QSize size = widget()->size();
    QImage result(QSize(int(std::ceil(size.width() * DevicePixelRatio)),
                        int(std::ceil(size.height() * DevicePixelRatio))),
                  QImage::Format_RGB32);
    result.setDevicePixelRatio(DevicePixelRatio);
    QPainter painter(&result);
    Paint(painter, DevicePixelRatio);
    return result;
}

void TSymbolPreview::BitmapResized() {
    FRendered = QImage();
    FRenderedFactor = 0;
    const bool hasPicture = FImage && !FImage->Bitmap().Empty();
    // Fitted, the surface is the view: no scroll bars; otherwise it is the zoomed picture.
    setHorizontalScrollBarPolicy(Fit() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Fit() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const QSize size = Fit() || !hasPicture
                           ? viewport()->size()
                           : QSize(int(std::ceil(FImage->Bitmap().Width() * FZoom - Tolerance)),
                                   int(std::ceil(FImage->Bitmap().Height() * FZoom - Tolerance)));
    if (widget()->size() != size) widget()->resize(size);
    widget()->update();
}

void TSymbolPreview::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    if (OnViewResize) OnViewResize();
    BitmapResized();
}

} // namespace stavora
