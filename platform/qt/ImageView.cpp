#include "ImageView.h"

#include "QtImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace stavora {

class TImageView::TWatcher : public TComponent {
public:
    explicit TWatcher(TImageView& View) : FView(View) {}
    ~TWatcher() override { Watch(nullptr); }

    TImage* Image() const { return FImage; }

    void Watch(TImage* Image) {
        if (Image == FImage) return;
        if (FImage) {
            FImage->OnInvalidate = nullptr;
            RemoveFreeNotification(FImage);
        }
        FImage = Image;
        if (FImage) {
            FreeNotification(FImage);
            FImage->OnInvalidate = [this] { FView.update(); };
        }
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FImage) {
            FImage = nullptr;
            FView.update();
        }
    }

private:
    TImageView& FView;
    TImage* FImage = nullptr;
};

TImageView::TImageView(TImage* Image, QWidget* Parent)
    : QWidget(Parent), FWatcher(std::make_unique<TWatcher>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetImage(Image);
}

TImageView::~TImageView() = default;

TImage* TImageView::Image() const {
    return FWatcher->Image();
}

void TImageView::SetImage(TImage* Image) {
    FWatcher->Watch(Image);
    if (Image) Image->SetBounds(width(), height());
    update();
}

void TImageView::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    painter.fillRect(Event->rect(), palette().window());
    if (TImage* image = FWatcher->Image(); image && !image->Bitmap().Empty())
        painter.drawImage(0, 0, QImageView(image->Bitmap()));
}

void TImageView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (TImage* image = FWatcher->Image()) image->SetBounds(width(), height());
}

} // namespace stavora
