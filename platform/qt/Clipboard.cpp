// The clipboard of a Qt application, installed as the core's clipboard when this library
// is loaded.
#include "QtClipboard.h"

#include "QtImage.h"
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace stavora {

namespace {

class TQtClipboard final : public TClipboardBackend {
public:
    bool SetBitmap(const TBitmap& Bitmap) override {
        QClipboard* Clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
        if (!Clipboard) return false;
        Clipboard->setImage(ToQImage(Bitmap));
        return true;
    }
    bool GetBitmap(TBitmap& Bitmap) override {
        QClipboard* Clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
        const QImage Picture = Clipboard ? Clipboard->image() : QImage();
        AssignQImage(Bitmap, Picture);
        return !Picture.isNull();
    }
};

TQtClipboard QtClipboard;

const bool Installed = [] {
    InstallQtClipboard();
    return true;
}();

} // namespace

void InstallQtClipboard() {
    TClipboard::SetBackend(&QtClipboard);
}

} // namespace stavora
