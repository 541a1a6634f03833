#pragma once
// The system clipboard: one picture at a time. The core knows no clipboard of its own; a
// toolkit installs one (the Qt layer does when it is loaded). Without one, nothing is copied.

#include "Bitmap.h"

namespace stavora {

class TClipboardBackend {
public:
    virtual ~TClipboardBackend() = default;
    virtual bool SetBitmap(const TBitmap& Bitmap) = 0;
    virtual bool GetBitmap(TBitmap& Bitmap) = 0;
};

class TClipboard {
public:
    // Replaces the clipboard's contents with a copy of Bitmap. False when there is no clipboard.
    static bool SetBitmap(const TBitmap& Bitmap);
    // Reads back the clipboard's image (empty bitmap when none).
    static bool GetBitmap(TBitmap& Bitmap);
    // The clipboard to use from now on (nullptr: none). Not owned; set it on the GUI thread.
    static void SetBackend(TClipboardBackend* Backend);
};

} // namespace stavora
