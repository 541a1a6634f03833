#include "platform/VectorPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stavora {

void TVectorPath::MoveTo(TVectorPoint P) {
    Verbs.push_back(pvMoveTo);
    Points.push_back(P);
}

void TVectorPath::LineTo(TVectorPoint P) {
    Verbs.push_back(pvLineTo);
    Points.push_back(P);
}

void TVectorPath::CurveTo(TVectorPoint C1, TVectorPoint C2, TVectorPoint P) {
    Verbs.push_back(pvCurveTo);
    Points.insert(Points.end(), {C1, C2, P});
}

void TVectorPath::Close() {
    Verbs.push_back(pvClose);
}

std::string FormatNumber(double Value) {
    const double Rounded = std::round(Value * 10000) / 10000;
    char Text[48];
    std::snprintf(Text, sizeof Text, "%.4f", Rounded == 0 ? 0.0 : Rounded);
    std::string Result = Text;
    while (Result.back() == '0')
        Result.pop_back();
    if (Result.back() == '.') Result.pop_back();
    return Result;
}

std::string ColorOperands(TColor Color) {
    return FormatNumber(GetRValue(Color) / 255.0) + " " + FormatNumber(GetGValue(Color) / 255.0) + " " +
           FormatNumber(GetBValue(Color) / 255.0);
}

std::string PathText(const TVectorPath& Path, const TPathOperators& Operators) {
    std::string Text;
    size_t k = 0;
    auto Point = [&] {
        const TVectorPoint& p = Path.Points[k++];
        return FormatNumber(p.x) + " " + FormatNumber(p.y);
    };
    for (const TPathVerb Verb : Path.Verbs) {
        switch (Verb) {
        case pvMoveTo:
            Text += Point() + " " + Operators.MoveTo + "\n";
            break;
        case pvLineTo:
            Text += Point() + " " + Operators.LineTo + "\n";
            break;
        case pvCurveTo:
            Text += Point() + " ";
            Text += Point() + " ";
            Text += Point() + " " + Operators.CurveTo + "\n";
            break;
        case pvClose:
            Text += std::string(Operators.Close) + "\n";
            break;
        }
    }
    return Text;
}

bool MarkBounds(const TVectorPage& Page, TVectorPoint& TopLeft, TVectorPoint& BottomRight) {
    bool Any = false;
    auto Include = [&](double x, double y) {
        if (!Any) {
            TopLeft = BottomRight = {x, y};
            Any = true;
            return;
        }
        TopLeft = {std::min(TopLeft.x, x), std::min(TopLeft.y, y)};
        BottomRight = {std::max(BottomRight.x, x), std::max(BottomRight.y, y)};
    };
    for (const TVectorMark& m : Page.Marks) {
        if (m.Kind == mkRect || m.Kind == mkImage) {
            Include(m.X, m.Y);
            Include(m.X + m.Width, m.Y + m.Height);
            continue;
        }
        // A stroke reaches half its width beyond the path; control points bound the curves.
        const double Grow = m.Kind == mkStroke ? m.LineWidth / 2 : 0;
        for (const TVectorPoint& p : m.Path.Points) {
            Include(p.x - Grow, p.y - Grow);
            Include(p.x + Grow, p.y + Grow);
        }
    }
    return Any;
}

} // namespace stavora
