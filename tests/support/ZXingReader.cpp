#include "ZXingReader.h"

#include "platform/qt/QtImage.h"

#define ZX_USE_UTF8
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include <QImage>

namespace stavora::test {

DecodedSymbol ReadBarcode(const TBitmap& Bitmap, bool AddOns) {
    DecodedSymbol Symbol;
    if (Bitmap.Empty()) return Symbol;
    const QImage Gray = QImageView(Bitmap).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView View(Gray.constBits(), Gray.width(), Gray.height(), ZXing::ImageFormat::Lum,
                                int(Gray.bytesPerLine()));
    ZXing::DecodeHints Hints;
    Hints.setTryHarder(true);
    Hints.setFormats(ZXing::BarcodeFormat::Any);
    if (AddOns) Hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
    const ZXing::Result Result = ZXing::ReadBarcode(View, Hints);
    if (!Result.isValid()) return Symbol;
    Symbol.Valid = true;
    Symbol.Format = ZXing::ToString(Result.format());
    Symbol.Text = Result.text();
    Symbol.Bytes.assign(Result.bytes().begin(), Result.bytes().end());
    return Symbol;
}

} // namespace stavora::test
