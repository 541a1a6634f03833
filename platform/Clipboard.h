#pragma once
// The system clipboard: one picture at a time.

#include "Bitmap.h"

namespace stavora {

class TClipboard {
public:
    // Replaces the clipboard's contents with a copy of Bitmap. False when there is no clipboard.
    static bool SetBitmap(const TBitmap& Bitmap);
    // Reads back the clipboard's image (empty bitmap when none).
    static bool GetBitmap(TBitmap& Bitmap);
};

} // namespace stavora
