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
    DecodedSymbol symbol;
    if (Bitmap.Empty()) return symbol;
    const QImage gray = QImageView(Bitmap).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setFormats(ZXing::BarcodeFormat::Any);
    if (AddOns) hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Require);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return symbol;
    symbol.Valid = true;
    symbol.Format = ZXing::ToString(result.format());
    symbol.Text = result.text();
    symbol.Bytes.assign(result.bytes().begin(), result.bytes().end());
    return symbol;
}

} // namespace stavora::test
