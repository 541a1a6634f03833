#pragma once
// TStatusPanels: the window's status bar, a row of fixed-width panels. Owner-drawn panels
// show their text on one line, vertically centred, in their own colour, with an ellipsis
// when it does not fit.

#include "platform/Types.h"

#include <QWidget>

#include <vector>

namespace stavora {

class TStatusPanels : public QWidget {
public:
    struct TPanel {
        String Text;
        int32_t Width = 50;
        bool OwnerDrawn = false;
        TColor TextColor = clBlack;
        int32_t RightInset = 0; // the owner-drawn text stops this far before the panel's edge
    };

    explicit TStatusPanels(QWidget* Parent = nullptr);

    std::vector<TPanel> Panels;
    void SetText(size_t Index, const String& Text);
    void SetWidth(size_t Index, int32_t Width);
    QSize sizeHint() const override;
    // The panel under X (-1 when none); the last panel takes what is left of the bar.
    int PanelAt(int X) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    // A panel's tooltip is its full text, so that an elided message can still be read.
    bool event(QEvent* Event) override;

private:
    int32_t PanelWidth(size_t Index, int32_t Left) const;
};

} // namespace stavora
