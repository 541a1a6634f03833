#include "app/pSymbolPreview.h"

#include "platform/qt/QtImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace stavora {

class TSymbolPreview::TSurface : public QWidget {
public:
    TSurface(TSymbolPreview& Preview, TImage* Image) : QWidget(&Preview), FPreview(Preview), FImage(Image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter Painter(this);
        Painter.fillRect(Event->rect(), palette().window());
        if (!FImage || FImage->Bitmap().Empty()) return;
        const QImage Picture = QImageView(FImage->Bitmap());
        const double Scale = FPreview.Scale();
        if (Scale >= 1) {
            Painter.drawImage(0, 0, Picture);
            return;
        }
        // Shrunk for looking: smoothing keeps thin bars visible as grey instead of dropping them.
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(QRectF(0, 0, Picture.width() * Scale, Picture.height() * Scale), Picture);
    }

private:
    TSymbolPreview& FPreview;
    TImage* FImage;
};

TSymbolPreview::TSymbolPreview(TImage* Image, QWidget* Parent) : QScrollArea(Parent), FImage(Image) {
    setFrameShape(QFrame::NoFrame);
    setWidget(new TSurface(*this, Image));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (FImage) FImage->OnInvalidate = [this] { BitmapResized(); };
    BitmapResized();
}

TSymbolPreview::~TSymbolPreview() {
    if (FImage) FImage->OnInvalidate = nullptr;
}

void TSymbolPreview::SetFit(bool Value) {
    if (FFit == Value) return;
    FFit = Value;
    BitmapResized();
}

double TSymbolPreview::Scale() const {
    if (!FFit || !FImage || FImage->Bitmap().Empty()) return 1;
    const QSize View = viewport()->size();
    const double Across = double(View.width()) / FImage->Bitmap().Width();
    const double Down = double(View.height()) / FImage->Bitmap().Height();
    return std::min({1.0, Across, Down});
}

void TSymbolPreview::BitmapResized() {
    const bool HasPicture = FImage && !FImage->Bitmap().Empty();
    // Fitted, the surface is the view: no scroll bars; otherwise it is the bitmap.
    setHorizontalScrollBarPolicy(FFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(FFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    const QSize Size =
        FFit || !HasPicture ? viewport()->size() : QSize(FImage->Bitmap().Width(), FImage->Bitmap().Height());
    if (widget()->size() != Size) widget()->resize(Size);
    widget()->update();
}

void TSymbolPreview::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    if (OnViewResize) OnViewResize();
    BitmapResized();
}

} // namespace stavora
