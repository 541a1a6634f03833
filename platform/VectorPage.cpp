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
    const double rounded = std::round(Value * 10000) / 10000;
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", rounded == 0 ? 0.0 : rounded);
    std::string result = text;
    while (result.back() == '0')
        result.pop_back();
    if (result.back() == '.') result.pop_back();
    return result;
}

std::string ColorOperands(TColor Color) {
    return FormatNumber(GetRValue(Color) / 255.0) + " " + FormatNumber(GetGValue(Color) / 255.0) + " " +
           FormatNumber(GetBValue(Color) / 255.0);
}

std::string PathText(const TVectorPath& Path, const TPathOperators& Operators) {
    std::string text;
    size_t k = 0;
    auto point = [&] {
        const TVectorPoint& p = Path.Points[k++];
        return FormatNumber(p.x) + " " + FormatNumber(p.y);
    };
    for (const TPathVerb verb : Path.Verbs) {
        switch (verb) {
        case pvMoveTo:
            text += point() + " " + Operators.MoveTo + "\n";
            break;
        case pvLineTo:
            text += point() + " " + Operators.LineTo + "\n";
            break;
        case pvCurveTo:
            text += point() + " ";
            text += point() + " ";
            text += point() + " " + Operators.CurveTo + "\n";
            break;
        case pvClose:
            text += std::string(Operators.Close) + "\n";
            break;
        }
    }
    return text;
}

bool MarkBounds(const TVectorPage& Page, TVectorPoint& TopLeft, TVectorPoint& BottomRight) {
    bool any = false;
    auto include = [&](double x, double y) {
        if (!any) {
            TopLeft = BottomRight = {x, y};
            any = true;
            return;
        }
        TopLeft = {std::min(TopLeft.x, x), std::min(TopLeft.y, y)};
        BottomRight = {std::max(BottomRight.x, x), std::max(BottomRight.y, y)};
    };
    for (const TVectorMark& m : Page.Marks) {
        if (m.Kind == mkRect || m.Kind == mkImage) {
            include(m.X, m.Y);
            include(m.X + m.Width, m.Y + m.Height);
            continue;
        }
        // A stroke reaches half its width beyond the path; control points bound the curves.
        const double grow = m.Kind == mkStroke ? m.LineWidth / 2 : 0;
        for (const TVectorPoint& p : m.Path.Points) {
            include(p.x - grow, p.y - grow);
            include(p.x + grow, p.y + grow);
        }
    }
    return any;
}

} // namespace stavora
