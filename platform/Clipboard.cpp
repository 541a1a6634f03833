/*
 * Forwards bitmap copies and reads to the backend last stored in an atomic pointer. With no
 * backend, or an empty bitmap to copy, the call returns false, and a read with no backend leaves a
 * zero-sized bitmap.
 */
#include "Clipboard.h"

#include <atomic>

namespace stavora {

namespace {

std::atomic<TClipboardBackend*> Backend{nullptr};

} // namespace

bool TClipboard::SetBitmap(const TBitmap& Bitmap) {
    TClipboardBackend* current = Backend.load();
    return current && !Bitmap.Empty() && current->SetBitmap(Bitmap);
}

bool TClipboard::GetBitmap(TBitmap& Bitmap) {
    TClipboardBackend* current = Backend.load();
    if (current) return current->GetBitmap(Bitmap);
    Bitmap.SetSize(0, 0);
    return false;
}

void TClipboard::SetBackend(TClipboardBackend* Value) {
    Backend.store(Value);
}

} // namespace stavora
