#pragma once
// TImageView: the widget that shows a picture control. It paints the TImage's bitmap at
// 1:1 from its top-left corner, repaints whenever the TImage is invalidated and keeps the
// TImage's Width and Height equal to its own size.

#include "platform/Image.h"

#include <QWidget>

#include <memory>

namespace stavora {

class TImageView : public QWidget {
public:
    explicit TImageView(TImage* Image = nullptr, QWidget* Parent = nullptr);
    ~TImageView() override;

    TImage* Image() const;
    void SetImage(TImage* Image);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    class TWatcher;
    std::unique_ptr<TWatcher> FWatcher; // forgets the image when it is destroyed
};

} // namespace stavora
