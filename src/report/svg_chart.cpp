#include "report/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "report/html_writer.h"

namespace {

constexpr char kHighlight[] = "#c2410c";
constexpr char kPlain[] = "#7b8794";
constexpr char kGrid[] = "#dde1e6";

// The colours and dashes of the teams' lines: dark enough on white, none the highlight's, and
// no two alike in grey.
constexpr const char* kLineColours[] = {"#1f77b4", "#2ca02c", "#9467bd", "#8c564b",
                                        "#e377c2", "#17becf", "#7f7f7f", "#bcbd22",
                                        "#393b79", "#637939", "#843c39", "#d62728"};
constexpr const char* kLineDashes[] = {"",         "8 3", "2 3",       "8 3 2 3",
                                       "12 4",     "4 4", "1 2",       "8 2 2 2 2 2",
                                       "16 4 4 4", "3 6", "10 2 10 6", "6 2 1 2"};

// A text's width at the font size, near enough to keep labels apart: a full-width character
// counts one em, any other byte that starts a character six tenths.
double TextWidth(const std::string& text, double fontSize) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            ems += byte >= 0xE0 ? 1.0 : 0.6;
        }
    }
    return ems * fontSize;
}

// A number for an SVG attribute: one decimal at most, a point whatever the locale.
std::string Num(double value) {
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
    std::string text(digits, error == std::errc() ? end : digits);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text == "-0" ? "0" : text;
}

// An axis from `low` to `high` in round steps, about `ticks` of them.
struct Scale {
    int low = 0;
    int high = 1;
    int step = 1;

    double Fraction(int value) const {
        return static_cast<double>(value - low) / static_cast<double>(high - low);
    }
};

Scale ScaleFor(int least, int most, int ticks) {
    const int span = std::max(most - least, 1);
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000}) {
        step = candidate;
        if (span / candidate <= ticks) {
            break;
        }
    }
    const auto down = [step](int value) {
        return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
    };
    Scale scale{down(least), down(most) + step, step};
    if (down(most) == most && most > least) {
        scale.high = most;
    }
    return scale;
}

std::string Text(double x, double y, const std::string& text, const char* anchor,
                 const std::string& extra = "") {
    std::string svg = "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor +
                      "\"" + extra + ">";
    AppendEscaped(svg, text);
    return svg + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke,
                 double width) {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\" stroke=\"" + stroke + "\" stroke-width=\"" + Num(width) + "\"/>\n";
}

std::string Circle(double x, double y, double r, const std::string& fill,
                   const std::string& stroke) {
    return "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) + "\" fill=\"" +
           fill + "\" stroke=\"" + stroke + "\" stroke-width=\"1.5\"/>\n";
}

std::string Tip(const std::string& text) {
    std::string svg = "<title>";
    AppendEscaped(svg, text);
    return svg + "</title>";
}

std::string OpenSvg(int width, int height, const std::string& label) {
    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) +
                      "\" font-family=\"sans-serif\" font-size=\"12\" role=\"img\" aria-label=\"";
    AppendEscaped(svg, label);
    return svg + "\">\n";
}

// Vertical grid lines with their values under them, over [left, left + width].
std::string VerticalGrid(const Scale& scale, double left, double width, double top, double bottom) {
    std::string svg;
    for (int value = scale.low; value <= scale.high; value += scale.step) {
        const double x = left + scale.Fraction(value) * width;
        svg += Line(x, top, x, bottom, kGrid, 1);
        svg += Text(x, bottom + 14, std::to_string(value), "middle", " font-size=\"11\"");
    }
    return svg;
}

}  // namespace

std::string BeforeAfterChart(const std::vector<std::string>& labels,
                             const std::vector<BeforeAfterPanel>& panels, int highlighted) {
    constexpr int kLabelWidth = 170;
    constexpr int kPanelWidth = 270;
    constexpr int kPanelGap = 50;
    constexpr int kTop = 30;
    constexpr int kRowHeight = 22;
    const int rows = static_cast<int>(labels.size());
    const int panelCount = static_cast<int>(panels.size());
    const int width = kLabelWidth + panelCount * (kPanelWidth + kPanelGap);
    const int bottom = kTop + rows * kRowHeight;
    const int height = bottom + 44;

    std::string svg = OpenSvg(width, height, "チームの力の前後");
    if (highlighted >= 0 && highlighted < rows) {
        svg += "<rect x=\"0\" y=\"" + std::to_string(kTop + highlighted * kRowHeight) +
               "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(kRowHeight) +
               "\" fill=\"#fde7d3\"/>\n";
    }
    for (int row = 0; row < rows; ++row) {
        const double y = kTop + row * kRowHeight + kRowHeight / 2.0;
        svg += Text(kLabelWidth - 8, y + 4, labels[static_cast<std::size_t>(row)], "end",
                    row == highlighted ? " font-weight=\"bold\"" : "");
    }
    for (int p = 0; p < panelCount; ++p) {
        const BeforeAfterPanel& panel = panels[static_cast<std::size_t>(p)];
        const double left = kLabelWidth + p * (kPanelWidth + kPanelGap) + 10;
        const auto [least, most] = std::minmax_element(panel.before.begin(), panel.before.end());
        const auto [leastAfter, mostAfter] =
            std::minmax_element(panel.after.begin(), panel.after.end());
        const Scale scale = panel.before.empty() ? Scale{}
                                                 : ScaleFor(std::min(*least, *leastAfter),
                                                            std::max(*most, *mostAfter), 5);
        svg += Text(left + kPanelWidth / 2.0, 18, panel.title, "middle", " font-weight=\"bold\"");
        svg += VerticalGrid(scale, left, kPanelWidth, kTop, bottom);
        for (int row = 0; row < rows && row < static_cast<int>(panel.before.size()); ++row) {
            const int before = panel.before[static_cast<std::size_t>(row)];
            const int after = panel.after[static_cast<std::size_t>(row)];
            const double y = kTop + row * kRowHeight + kRowHeight / 2.0;
            const double xBefore = left + scale.Fraction(before) * kPanelWidth;
            const double xAfter = left + scale.Fraction(after) * kPanelWidth;
            const bool marked = row == highlighted;
            const std::string colour = marked ? kHighlight : kPlain;
            svg += "<g>" +
                   Tip(labels[static_cast<std::size_t>(row)] + " " + panel.title + " " +
                       std::to_string(before) + " → " + std::to_string(after)) +
                   "\n";
            svg += Line(xBefore, y, xAfter, y, colour, marked ? 3 : 2);
            svg += Circle(xBefore, y, 4, "#ffffff", colour);
            svg += Circle(xAfter, y, 4.5, colour, colour);
            svg += "</g>\n";
        }
    }
    const double legendY = height - 8;
    svg += Circle(kLabelWidth + 16, legendY - 4, 4, "#ffffff", kPlain);
    svg += Text(kLabelWidth + 26, legendY, "読み込んだとき", "start");
    svg += Circle(kLabelWidth + 136, legendY - 4, 4.5, kPlain, kPlain);
    svg += Text(kLabelWidth + 146, legendY, "保存したとき", "start");
    return svg + "</svg>\n";
}

std::string LineChart(const std::string& title, const std::vector<std::string>& axis,
                      const std::vector<LineSeries>& series, LineScale lineScale) {
    constexpr int kWidth = 760;
    constexpr int kLeft = 48;
    constexpr int kRight = kWidth - 190;
    constexpr int kTop = 12;
    constexpr int kBottom = 228;
    constexpr int kHeight = kBottom + 40;
    constexpr double kLabelGap = 13;

    int least = 0;
    int most = 0;
    bool any = false;
    for (const LineSeries& line : series) {
        for (const int value : line.values) {
            least = any ? std::min(least, value) : value;
            most = any ? std::max(most, value) : value;
            any = true;
        }
    }
    const bool ranks = lineScale == LineScale::Ranks;
    const Scale scale = ranks
                            ? Scale{1, static_cast<int>(std::max<std::size_t>(series.size(), 2)), 1}
                            : ScaleFor(least, most, 6);
    const std::size_t points = axis.size();
    const auto xOf = [points](std::size_t i) {
        return points <= 1 ? (kLeft + kRight) / 2.0
                           : kLeft + 10 +
                                 static_cast<double>(i) * (kRight - kLeft - 20) /
                                     static_cast<double>(points - 1);
    };
    const auto yOf = [&scale, ranks](int value) {
        const double fraction = scale.Fraction(value);
        return kBottom - (ranks ? 1 - fraction : fraction) * (kBottom - kTop);
    };

    std::string svg = OpenSvg(kWidth, kHeight, title);
    for (int value = scale.low; value <= scale.high; value += scale.step) {
        svg += Line(kLeft, yOf(value), kRight, yOf(value), kGrid, 1);
        svg += Text(kLeft - 6, yOf(value) + 4, std::to_string(value) + (ranks ? "位" : ""), "end",
                    " font-size=\"11\"");
    }
    // Every `every`-th point named, from the first, where the widest name fits between two; the
    // last always, in place of a named point too near it.
    constexpr double kAxisFont = 11;
    double widest = 0;
    for (const std::string& label : axis) {
        widest = std::max(widest, TextWidth(label, kAxisFont));
    }
    const double spacing =
        points <= 1 ? kRight - kLeft : (kRight - kLeft - 20.0) / static_cast<double>(points - 1);
    const std::size_t every =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + 6) / spacing)));
    for (std::size_t i = 0; i < points; ++i) {
        if ((i % every == 0 && points - 1 - i >= every) || i + 1 == points) {
            svg += Text(xOf(i), kBottom + 18, axis[i], "middle", " font-size=\"11\"");
        }
    }

    // The names at the lines' ends, moved apart where they would overlap.
    struct EndLabel {
        double y;    // of the text's baseline
        double end;  // of the line's last point
        const LineSeries* line;
    };
    std::vector<EndLabel> labels;
    for (const LineSeries& line : series) {
        if (!line.values.empty()) {
            const double end = yOf(line.values.back());
            labels.push_back({end + 4, end, &line});
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const EndLabel& a, const EndLabel& b) { return a.y < b.y; });
    for (std::size_t i = 1; i < labels.size(); ++i) {
        labels[i].y = std::max(labels[i].y, labels[i - 1].y + kLabelGap);
    }
    const double overflow = labels.empty() ? 0 : labels.back().y - (kHeight - 4);
    for (EndLabel& label : labels) {
        label.y -= std::max(0.0, overflow);
    }

    const auto colourOf = [&series](const LineSeries& line) -> std::string {
        const auto index = static_cast<std::size_t>(&line - series.data());
        return line.highlighted                  ? kHighlight
               : index < std::size(kLineColours) ? kLineColours[index]
                                                 : kPlain;
    };
    const auto dashOf = [&series](const LineSeries& line) -> std::string {
        const auto index = static_cast<std::size_t>(&line - series.data());
        const char* dash = index < std::size(kLineDashes) ? kLineDashes[index] : "";
        return line.highlighted || *dash == '\0'
                   ? ""
                   : std::string(" stroke-dasharray=\"") + dash + "\"";
    };
    // The plain lines first, so that the highlighted one is drawn over them.
    for (const bool highlighted : {false, true}) {
        for (const LineSeries& line : series) {
            if (line.highlighted != highlighted || line.values.empty()) {
                continue;
            }
            const std::string colour = colourOf(line);
            std::string pointsText;
            for (std::size_t i = 0; i < line.values.size() && i < points; ++i) {
                pointsText += (i == 0 ? "" : " ") + Num(xOf(i)) + "," + Num(yOf(line.values[i]));
            }
            std::string values;
            for (const int value : line.values) {
                values += (values.empty() ? "" : " → ") + std::to_string(value);
            }
            svg += "<g>" + Tip(line.name + " " + values) + "\n";
            svg += "<polyline points=\"" + pointsText + "\" fill=\"none\" stroke=\"" + colour +
                   "\"" + dashOf(line) + " stroke-width=\"" + (highlighted ? "3" : "1.5") +
                   "\"/>\n";
            if (highlighted) {
                for (std::size_t i = 0; i < line.values.size() && i < points; ++i) {
                    svg += Circle(xOf(i), yOf(line.values[i]), 3.5, colour, colour);
                }
            }
            svg += "</g>\n";
        }
    }
    for (const EndLabel& label : labels) {
        // A name moved away from its line's end is joined to it.
        if (std::abs(label.y - 4 - label.end) > 2) {
            svg += Line(xOf(points - 1) + 4, label.end, kRight + 6, label.y - 4, kGrid, 1);
        }
        // A sample of the line's dash before its name, so the name tells which line it is.
        svg += "<line x1=\"" + Num(kRight + 8) + "\" y1=\"" + Num(label.y - 4) + "\" x2=\"" +
               Num(kRight + 30) + "\" y2=\"" + Num(label.y - 4) + "\" stroke=\"" +
               colourOf(*label.line) + "\"" + dashOf(*label.line) + " stroke-width=\"" +
               (label.line->highlighted ? "3" : "2") + "\"/>\n";
        svg += Text(kRight + 34, label.y, label.line->name, "start",
                    std::string(label.line->highlighted ? " font-weight=\"bold\"" : "") +
                        " fill=\"" + colourOf(*label.line) + "\"");
    }
    return svg + "</svg>\n";
}
