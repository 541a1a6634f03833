#include "Clipboard.h"

#include <atomic>

namespace stavora {

namespace {

std::atomic<TClipboardBackend*> Backend{nullptr};

} // namespace

bool TClipboard::SetBitmap(const TBitmap& Bitmap) {
    TClipboardBackend* Current = Backend.load();
    return Current && !Bitmap.Empty() && Current->SetBitmap(Bitmap);
}

bool TClipboard::GetBitmap(TBitmap& Bitmap) {
    TClipboardBackend* Current = Backend.load();
    if (Current) return Current->GetBitmap(Bitmap);
    Bitmap.SetSize(0, 0);
    return false;
}

void TClipboard::SetBackend(TClipboardBackend* Value) {
    Backend.store(Value);
}

} // namespace stavora
