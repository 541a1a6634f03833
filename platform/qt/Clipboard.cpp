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
        QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
        if (!clipboard) return false;
        clipboard->setImage(ToQImage(Bitmap));
        return true;
    }
    bool GetBitmap(TBitmap& Bitmap) override {
        QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
        const QImage picture = clipboard ? clipboard->image() : QImage();
        AssignQImage(Bitmap, picture);
        return !picture.isNull();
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
