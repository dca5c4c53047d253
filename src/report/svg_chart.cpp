/*
 * Draws two charts as SVG text for a report: dots that show each team's value before and after,
 * and lines that follow several series over time. Both first fix a Scale from the values, map
 * values to coordinates through its Fraction, and append elements to one string in painting order,
 * so what comes later covers what came before. Numbers go through AppendNum and labels through
 * AppendEscaped. Marks with a tip sit in a group that OpenTip opens and the chart closes.
 */
#include "report/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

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
// Paired by index with the colours, twelve of each; the empty first entry is a solid line.
constexpr const char* kLineDashes[] = {"",         "8 3", "2 3",       "8 3 2 3",
                                       "12 4",     "4 4", "1 2",       "8 2 2 2 2 2",
                                       "16 4 4 4", "3 6", "10 2 10 6", "6 2 1 2"};

// A text's width at the font size, near enough to keep labels apart: a full-width character
// counts one em, any other byte that starts a character six tenths.
double TextWidth(const std::string& text, double fontSize) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 a byte of the form 10xxxxxx continues a character and adds no width. A lead
        // byte from 0xE0 up starts one of three or four bytes, such as kana and kanji. So "1年" is
        // 0.6 + 1.0 = 1.6 ems, 17.6 units at size 11.
        if ((byte & 0xC0) != 0x80) {
            ems += byte >= 0xE0 ? 1.0 : 0.6;
        }
    }
    return ems * fontSize;
}

// Appends a number for an SVG attribute: one decimal at most, a point whatever the locale.
void AppendExactNum(std::string& out, double value) {
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
    // Digits that do not fit the buffer give an error and an empty text, so nothing is appended
    // for them.
    std::string_view text(digits, error == std::errc() ? end - digits : 0);
    if (text.ends_with(".0")) {
        text.remove_suffix(2);
    }
    // A small negative such as -0.04 rounds to "-0.0" and is cut to "-0", which is written as a
    // plain 0.
    out += text == "-0" ? "0" : text;
}

// The same digits as AppendExactNum, the nearest tenth, much faster: the value times ten is
// rounded directly where it is not within a millionth of a tie between two tenths, far more
// than its own rounding can move it.
void AppendNum(std::string& out, double value) {
    const double tenths = value * 10;
    // Written as a negation so that NaN, which fails every comparison, also takes the exact way.
    // The fast way so has at most a million tenths, which fit the small buffer below.
    if (!(std::abs(tenths) < 1e6)) {
        AppendExactNum(out, value);
        return;
    }
    // 12.37 is 123.7 tenths: 123 is kept, the rest of 0.7 rounds it up to 124, and 12.4 is
    // written.
    long long rounded = static_cast<long long>(tenths);  // toward zero
    const double rest = std::abs(tenths - static_cast<double>(rounded));
    // Near a tie, as 0.25 with 2.5 tenths, the multiplication's own rounding could tip the result,
    // so the value's exact digits decide.
    if (std::abs(rest - 0.5) <= 1e-6) {
        AppendExactNum(out, value);
        return;
    }
    if (rest > 0.5) {
        // The sign is taken from `tenths` because `rounded` may still be 0: -0.07 is -0.7 tenths,
        // cut to 0, and must become -1.
        rounded += tenths < 0 ? -1 : 1;
    }
    char text[24];
    char* end = text;
    // The minus is written apart because the whole part of -0.1 is 0 and would lose it.
    if (rounded < 0) {
        *end++ = '-';
        rounded = -rounded;
    }
    end = std::to_chars(end, text + sizeof text, rounded / 10).ptr;
    if (rounded % 10 != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + rounded % 10);
    }
    out.append(text, static_cast<std::size_t>(end - text));
}

// Appends ` name="value"`, the value a number or markup.
void Attribute(std::string& svg, std::string_view name, double value) {
    svg += ' ';
    svg += name;
    svg += "=\"";
    AppendNum(svg, value);
    svg += '"';
}

// The value goes in unescaped, so pass only fixed markup such as colours, anchors and dashes, and
// no names or other text from a league.
void Attribute(std::string& svg, std::string_view name, std::string_view value) {
    svg += ' ';
    svg += name;
    svg += "=\"";
    svg += value;
    svg += '"';
}

// The dash of a stroke, none for a solid one ("").
void Dash(std::string& svg, std::string_view dash) {
    if (!dash.empty()) {
        Attribute(svg, "stroke-dasharray", dash);
    }
}

// An axis from `low` to `high` in round steps, about `ticks` of them.
struct Scale {
    int low = 0;
    int high = 1;
    int step = 1;

    // Needs high above low, or it divides by zero; ScaleFor and the rank scale of LineChart both
    // see to that. The result is 0 at low and 1 at high.
    double Fraction(int value) const {
        return static_cast<double>(value - low) / static_cast<double>(high - low);
    }
};

Scale ScaleFor(int least, int most, int ticks) {
    // Equal values would give a span of 0, so it is taken as 1.
    const int span = std::max(most - least, 1);
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000}) {
        step = candidate;
        // The first step that leaves at most `ticks` whole steps wins. For 380 to 431 and 5 ticks
        // the span is 51: steps 1, 2 and 5 give 51, 25 and 10, and step 10 gives 5. A span too
        // large for every candidate keeps 1000 and has more ticks.
        if (span / candidate <= ticks) {
            break;
        }
    }
    const auto down = [step](int value) {
        // Floor and not integer division, which rounds toward zero: with step 5, -3 must go down
        // to -5, not up to 0.
        return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
    };
    Scale scale{down(least), down(most) + step, step};
    // A highest value already on a step needs no extra step above it: 380 to 430 by 10 ends at
    // 430, while 431 ends at 440. Where all values are equal the extra step stays, as the axis
    // would otherwise have no length.
    if (down(most) == most && most > least) {
        scale.high = most;
    }
    return scale;
}

// `y` is the text's baseline, not its middle, so callers add about 4 to centre a label on a point.
// `extra` is ready markup that starts with a space and is not escaped; `text` is escaped.
void AppendText(std::string& svg, double x, double y, std::string_view text,
                std::string_view anchor, std::string_view extra = {}) {
    svg += "<text";
    Attribute(svg, "x", x);
    Attribute(svg, "y", y);
    Attribute(svg, "text-anchor", anchor);
    svg += extra;
    svg += '>';
    AppendEscaped(svg, text);
    svg += "</text>\n";
}

// A line; `dash` as Dash.
void AppendLine(std::string& svg, double x1, double y1, double x2, double y2,
                std::string_view stroke, double width, std::string_view dash = {}) {
    svg += "<line";
    Attribute(svg, "x1", x1);
    Attribute(svg, "y1", y1);
    Attribute(svg, "x2", x2);
    Attribute(svg, "y2", y2);
    Attribute(svg, "stroke", stroke);
    Dash(svg, dash);
    Attribute(svg, "stroke-width", width);
    svg += "/>\n";
}

void AppendCircle(std::string& svg, double x, double y, double r, std::string_view fill,
                  std::string_view stroke) {
    svg += "<circle";
    Attribute(svg, "cx", x);
    Attribute(svg, "cy", y);
    Attribute(svg, "r", r);
    Attribute(svg, "fill", fill);
    Attribute(svg, "stroke", stroke);
    svg += " stroke-width=\"1.5\"/>\n";
}

// Opens a group of marks with the tip that pointing at them shows: the names, escaped, each
// followed by a space, then `figures`, numbers and arrows that need no escaping.
void OpenTip(std::string& svg, std::initializer_list<std::string_view> names,
             std::string_view figures) {
    // The title is the group's first child, from which browsers make the tip. The group stays
    // open, so the caller must append its marks and then the closing tag.
    svg += "<g><title>";
    for (const std::string_view name : names) {
        AppendEscaped(svg, name);
        svg += ' ';
    }
    svg += figures;
    svg += "</title>\n";
}

void OpenSvg(std::string& svg, int width, int height, std::string_view label) {
    // The view box has the size of the width and height attributes, so coordinates are pixels
    // until a style resizes the chart. The label is what a screen reader reads out. The element
    // stays open for the caller to close.
    svg += "<svg class=\"chart\" viewBox=\"0 0 ";
    AppendInteger(svg, width);
    svg += ' ';
    AppendInteger(svg, height);
    svg += '"';
    Attribute(svg, "width", width);
    Attribute(svg, "height", height);
    svg += " font-family=\"sans-serif\" font-size=\"12\" role=\"img\" aria-label=\"";
    AppendEscaped(svg, label);
    svg += "\">\n";
}

// Vertical grid lines with their values under them, over [left, left + width].
void AppendVerticalGrid(std::string& svg, const Scale& scale, double left, double width, double top,
                        double bottom) {
    // High lies a whole number of steps above low, so the last line falls exactly on the right
    // edge.
    for (int value = scale.low; value <= scale.high; value += scale.step) {
        const double x = left + scale.Fraction(value) * width;
        AppendLine(svg, x, top, x, bottom, kGrid, 1);
        AppendText(svg, x, bottom + 14, std::to_string(value), "middle", " font-size=\"11\"");
    }
}

}  // namespace

// Labels and panel values go together by row, and `after` must be as long as `before`, whose
// length bounds the loop below. `highlighted` is a row counted from 0; a number outside the rows
// marks none.
std::string BeforeAfterChart(const std::vector<std::string>& labels,
                             const std::vector<BeforeAfterPanel>& panels, int highlighted) {
    constexpr int kLabelWidth = 170;
    constexpr int kPanelWidth = 270;
    constexpr int kPanelGap = 50;
    constexpr int kTop = 30;
    constexpr int kRowHeight = 22;
    const int rows = static_cast<int>(labels.size());
    const int panelCount = static_cast<int>(panels.size());
    // Two panels and twelve rows, for example, give a width of 170 + 2 * 320 = 810, a bottom of 30
    // + 12 * 22 = 294 and a height of 338, the last 44 for the axis values and the legend.
    const int width = kLabelWidth + panelCount * (kPanelWidth + kPanelGap);
    const int bottom = kTop + rows * kRowHeight;
    const int height = bottom + 44;

    std::string svg;
    svg.reserve(2048 + static_cast<std::size_t>(rows * panelCount) * 512);
    OpenSvg(svg, width, height, "チームの力の前後");
    // The band is drawn first so that it lies under the labels, the grid and the dots.
    if (highlighted >= 0 && highlighted < rows) {
        svg += "<rect x=\"0\"";
        Attribute(svg, "y", kTop + highlighted * kRowHeight);
        Attribute(svg, "width", width);
        Attribute(svg, "height", kRowHeight);
        svg += " fill=\"#fde7d3\"/>\n";
    }
    for (int row = 0; row < rows; ++row) {
        const double y = kTop + row * kRowHeight + kRowHeight / 2.0;
        AppendText(svg, kLabelWidth - 8, y + 4, labels[static_cast<std::size_t>(row)], "end",
                   row == highlighted ? " font-weight=\"bold\"" : "");
    }
    std::string figures;
    for (int p = 0; p < panelCount; ++p) {
        const BeforeAfterPanel& panel = panels[static_cast<std::size_t>(p)];
        const double left = kLabelWidth + p * (kPanelWidth + kPanelGap) + 10;
        const auto [least, most] = std::minmax_element(panel.before.begin(), panel.before.end());
        const auto [leastAfter, mostAfter] =
            std::minmax_element(panel.after.begin(), panel.after.end());
        // One scale covers the values before and after, so that both dots of a row can be
        // compared. An empty panel takes the default from 0 to 1, as there is no least or most
        // value to read.
        const Scale scale = panel.before.empty() ? Scale{}
                                                 : ScaleFor(std::min(*least, *leastAfter),
                                                            std::max(*most, *mostAfter), 5);
        AppendText(svg, left + kPanelWidth / 2.0, 18, panel.title, "middle",
                   " font-weight=\"bold\"");
        AppendVerticalGrid(svg, scale, left, kPanelWidth, kTop, bottom);
        for (int row = 0; row < rows && row < static_cast<int>(panel.before.size()); ++row) {
            const int before = panel.before[static_cast<std::size_t>(row)];
            const int after = panel.after[static_cast<std::size_t>(row)];
            const double y = kTop + row * kRowHeight + kRowHeight / 2.0;
            const double xBefore = left + scale.Fraction(before) * kPanelWidth;
            const double xAfter = left + scale.Fraction(after) * kPanelWidth;
            const bool marked = row == highlighted;
            const char* colour = marked ? kHighlight : kPlain;
            // Cleared and used again for each row, which keeps the string's memory.
            figures.clear();
            AppendInteger(figures, before);
            figures += " → ";
            AppendInteger(figures, after);
            OpenTip(svg, {labels[static_cast<std::size_t>(row)], panel.title}, figures);
            // The line goes first so that the dots cover its ends. White fill marks the value
            // before and full colour the value after, as the legend shows; a row without change
            // has the full dot on top.
            AppendLine(svg, xBefore, y, xAfter, y, colour, marked ? 3 : 2);
            AppendCircle(svg, xBefore, y, 4, "#ffffff", colour);
            AppendCircle(svg, xAfter, y, 4.5, colour, colour);
            svg += "</g>\n";
        }
    }
    const double legendY = height - 8;
    AppendCircle(svg, kLabelWidth + 16, legendY - 4, 4, "#ffffff", kPlain);
    AppendText(svg, kLabelWidth + 26, legendY, "読み込んだとき", "start");
    AppendCircle(svg, kLabelWidth + 136, legendY - 4, 4.5, kPlain, kPlain);
    AppendText(svg, kLabelWidth + 146, legendY, "保存したとき", "start");
    svg += "</svg>\n";
    return svg;
}

std::string LineChart(const std::string& title, const std::vector<std::string>& axis,
                      const std::vector<LineSeries>& series, LineScale lineScale) {
    constexpr int kWidth = 760;
    constexpr int kLeft = 48;
    // The 190 units to the right of the plot hold the dash samples and the series' names.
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
            // The first value sets both limits, so the initial zeros do not stretch the scale.
            // With no values at all they remain and give an axis from 0 to 1.
            least = any ? std::min(least, value) : value;
            most = any ? std::max(most, value) : value;
            any = true;
        }
    }
    const bool ranks = lineScale == LineScale::Ranks;
    // Ranks run from 1 to the number of series, but to 2 at the least, as a single series would
    // leave Fraction a division by zero.
    const Scale scale = ranks
                            ? Scale{1, static_cast<int>(std::max<std::size_t>(series.size(), 2)), 1}
                            : ScaleFor(least, most, 6);
    const std::size_t points = axis.size();
    const auto xOf = [points](std::size_t i) {
        // A single point stands in the middle, which also avoids dividing by zero. Otherwise the
        // points keep 10 units from each side: three of them stand at 58, 309 and 560.
        return points <= 1 ? (kLeft + kRight) / 2.0
                           : kLeft + 10 +
                                 static_cast<double>(i) * (kRight - kLeft - 20) /
                                     static_cast<double>(points - 1);
    };
    const auto yOf = [&scale, ranks](int value) {
        const double fraction = scale.Fraction(value);
        // SVG counts y downward, so a larger value gets a smaller y. Ranks are turned over to put
        // the best on top: of twelve, rank 1 lies at 12 and rank 12 at 228.
        return kBottom - (ranks ? 1 - fraction : fraction) * (kBottom - kTop);
    };

    std::string svg;
    svg.reserve(4096 + (series.size() + 8) * points * 16);
    OpenSvg(svg, kWidth, kHeight, title);
    for (int value = scale.low; value <= scale.high; value += scale.step) {
        AppendLine(svg, kLeft, yOf(value), kRight, yOf(value), kGrid, 1);
        AppendText(svg, kLeft - 6, yOf(value) + 4, std::to_string(value) + (ranks ? "位" : ""),
                   "end", " font-size=\"11\"");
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
    // With 41 points the spacing is 502 / 40 = 12.55. A widest name of 13.2 needs 19.2 with its
    // gap of 6, which is 1.53 spacings, so every second point is named.
    const std::size_t every =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + 6) / spacing)));
    for (std::size_t i = 0; i < points; ++i) {
        // Naming every second of 42 points, index 40 is only one before the last and is skipped,
        // so the names end with 38 and 41.
        if ((i % every == 0 && points - 1 - i >= every) || i + 1 == points) {
            AppendText(svg, xOf(i), kBottom + 18, axis[i], "middle", " font-size=\"11\"");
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
            // The baseline starts 4 below the line's end, which centres the name on it. `end`
            // keeps the true height for the joining line once `y` has been moved. The pointer is
            // into `series`, which outlives the labels.
            labels.push_back({end + 4, end, &line});
        }
    }
    // Sorted from top to bottom, so that each name need only be compared with the one above it.
    std::sort(labels.begin(), labels.end(),
              [](const EndLabel& a, const EndLabel& b) { return a.y < b.y; });
    for (std::size_t i = 1; i < labels.size(); ++i) {
        // Names at 100, 105 and 140 become 100, 113 and 140: the second is pushed to 13 below the
        // first, and the third is already far enough away.
        labels[i].y = std::max(labels[i].y, labels[i - 1].y + kLabelGap);
    }
    // If the lowest name was pushed past the bottom, all move up by the same amount, which keeps
    // the gaps between them.
    const double overflow = labels.empty() ? 0 : labels.back().y - (kHeight - 4);
    for (EndLabel& label : labels) {
        label.y -= std::max(0.0, overflow);
    }

    const auto colourOf = [&series](const LineSeries& line) -> const char* {
        // The index comes from the element's address, so `line` must be an element of `series` and
        // not a copy. A series so keeps its colour and dash whatever order it is drawn in.
        const auto index = static_cast<std::size_t>(&line - series.data());
        return line.highlighted                  ? kHighlight
               : index < std::size(kLineColours) ? kLineColours[index]
                                                 : kPlain;
    };
    const auto dashOf = [&series](const LineSeries& line) -> const char* {
        const auto index = static_cast<std::size_t>(&line - series.data());
        // The highlighted line is solid, and so is any line past the end of the table.
        return line.highlighted || index >= std::size(kLineDashes) ? "" : kLineDashes[index];
    };
    // Each point's x as every line writes it.
    std::vector<std::string> xTexts(points);
    // The x positions are the same for all the lines, so each is formatted once here and not again
    // for every line.
    for (std::size_t i = 0; i < points; ++i) {
        AppendNum(xTexts[i], xOf(i));
    }
    // The plain lines first, so that the highlighted one is drawn over them.
    std::string values;
    for (const bool highlighted : {false, true}) {
        for (const LineSeries& line : series) {
            if (line.highlighted != highlighted || line.values.empty()) {
                continue;
            }
            const char* colour = colourOf(line);
            values.clear();
            // The tip lists all the values of the line, even those the polyline below leaves out
            // for want of a point on the axis.
            for (const int value : line.values) {
                if (!values.empty()) {
                    values += " → ";
                }
                AppendInteger(values, value);
            }
            OpenTip(svg, {line.name}, values);
            svg += "<polyline points=\"";
            for (std::size_t i = 0; i < line.values.size() && i < points; ++i) {
                if (i > 0) {
                    svg += ' ';
                }
                svg += xTexts[i];
                svg += ',';
                AppendNum(svg, yOf(line.values[i]));
            }
            svg += "\" fill=\"none\"";
            Attribute(svg, "stroke", colour);
            Dash(svg, dashOf(line));
            Attribute(svg, "stroke-width", highlighted ? 3 : 1.5);
            svg += "/>\n";
            // Only the highlighted line gets a dot at each point, drawn inside its group so that
            // the dots show the same tip.
            if (highlighted) {
                for (std::size_t i = 0; i < line.values.size() && i < points; ++i) {
                    AppendCircle(svg, xOf(i), yOf(line.values[i]), 3.5, colour, colour);
                }
            }
            svg += "</g>\n";
        }
    }
    for (const EndLabel& label : labels) {
        // A name moved away from its line's end is joined to it.
        if (std::abs(label.y - 4 - label.end) > 2) {
            AppendLine(svg, xOf(points - 1) + 4, label.end, kRight + 6, label.y - 4, kGrid, 1);
        }
        // A sample of the line's dash before its name, so the name tells which line it is.
        AppendLine(svg, kRight + 8, label.y - 4, kRight + 30, label.y - 4, colourOf(*label.line),
                   label.line->highlighted ? 3 : 2, dashOf(*label.line));
        // The joined string is a temporary that lives until the call returns, so passing it as a
        // view is enough. The name takes its line's colour, and bold if highlighted.
        AppendText(svg, kRight + 34, label.y, label.line->name, "start",
                   std::string(label.line->highlighted ? " font-weight=\"bold\"" : "") +
                       " fill=\"" + colourOf(*label.line) + "\"");
    }
    svg += "</svg>\n";
    return svg;
}
