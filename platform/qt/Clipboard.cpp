#include "platform/Clipboard.h"

#include "BitmapPrivate.h"

#include <QClipboard>
#include <QGuiApplication>

namespace stavora {

bool TClipboard::SetBitmap(const TBitmap& Bitmap) {
    if (!qGuiApp || Bitmap.Empty()) return false;
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (!Clipboard) return false;
    Clipboard->setImage(Bitmap.Private().Image);
    return true;
}

bool TClipboard::GetBitmap(TBitmap& Bitmap) {
    QClipboard* Clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    const QImage Picture = Clipboard ? Clipboard->image() : QImage();
    Bitmap.Private().SetImage(Picture);
    return !Picture.isNull();
}

} // namespace stavora
