/*
 * Turns the events of a season record into Japanese phrases with HTML markup, and strengths,
 * totals and ranks into short plain texts. Small append functions write each phrase into one
 * growing string, and LinesMarkup joins the phrases of a kind with line breaks. Names and rating
 * texts from the record are escaped on the way, while the fixed words around them go in as they
 * are.
 */
#include "report/season_text.h"

#include <vector>

#include "report/html_writer.h"

namespace {

void AppendKind(std::string& html, bool pitcher) {
    html += pitcher ? "投手 " : "野手 ";
}

void AppendStrength(std::string& html, bool pitcher, int strength) {
    html += pitcher ? "投手力 " : "野手力 ";
    AppendInteger(html, strength);
}

void AppendName(std::string& html, std::string_view text) {
    // The span's class is what the page's style uses to keep a name on one line, so a name should
    // reach the markup through here.
    html += "<span class=\"name\">";
    AppendEscaped(html, text);
    html += "</span>";
}

// 野手 深山（1位指名・抽選で獲得・野手力 30）
void AppendRookie(std::string& html, const SeasonRookie& rookie) {
    AppendKind(html, rookie.pitcher);
    AppendName(html, rookie.name);
    html += "（";
    AppendInteger(html, rookie.round);
    html += "位指名・";
    html += WayText(rookie.way);
    html += "・";
    AppendStrength(html, rookie.pitcher, rookie.strength);
    html += "）";
}

// 野手 丸江（野手力 20）
void AppendLeaver(std::string& html, const SeasonLeaver& leaver) {
    AppendKind(html, leaver.pitcher);
    AppendName(html, leaver.name);
    html += "（";
    AppendStrength(html, leaver.pitcher, leaver.strength);
    html += "）";
}

// 野手 杉池を出して、白砂タートルズの丸江を獲得（野手力 31）
void AppendTrade(std::string& html, const SeasonTrade& trade, std::string_view partnerName) {
    AppendKind(html, trade.pitchers);
    AppendName(html, trade.outgoing);
    html += "を出して、";
    AppendName(html, partnerName);
    html += "の";
    AppendName(html, trade.incoming);
    html += "を獲得（";
    AppendStrength(html, trade.pitchers, trade.strength);
    html += "）";
}

// 深山 実 C → B
void AppendRaise(std::string& html, const SeasonRaise& raise) {
    AppendName(html, raise.player);
    html += ' ';
    AppendEscaped(html, raise.item);
    html += ' ';
    AppendEscaped(html, raise.before);
    html += " → ";
    AppendEscaped(html, raise.after);
}

// The items one a line, each written by `append`; "なし" for none.
template <typename Item, typename Append>
std::string LinesMarkup(const std::vector<Item>& items, Append append) {
    if (items.empty()) {
        return "なし";
    }
    std::string html;
    // 128 bytes an item is only an estimate that saves reallocations; longer items still fit, as
    // the string grows.
    html.reserve(items.size() * 128);
    for (const Item& item : items) {
        // The first item is told by its address, which works only while the loop takes the items
        // by reference; a copy would put a break before the first line too.
        if (&item != &items.front()) {
            html += "<br>";
        }
        append(html, item);
    }
    return html;
}

}  // namespace

const char* WayText(RookieWay way) {
    switch (way) {
        case RookieWay::Lottery:
            return "抽選で獲得";
        case RookieWay::Substitute:
            return "代わりの選手";
        // Leaves the switch for the return below, so a value outside the enumeration gets this
        // text as well and the function has a result on every path.
        case RookieWay::Nomination:
            break;
    }
    return "単独指名";
}

std::string StrengthText(bool pitcher, int strength) {
    std::string text;
    AppendStrength(text, pitcher, strength);
    return text;
}

std::string TotalsText(int before, int after) {
    const int change = after - before;
    std::string text;
    AppendInteger(text, before);
    text += " → ";
    AppendInteger(text, after);
    // Only the plus sign is added, since a negative number brings its own minus: 392 to 380 ends
    // in （-12）, and no change in （0）.
    text += change > 0 ? "（+" : "（";
    AppendInteger(text, change);
    text += "）";
    return text;
}

// The smaller number is the better rank, so 5 to 3 is a rise; no difference is shown, as its sign
// would read the wrong way round.
std::string RanksText(int before, int after) {
    std::string text;
    AppendInteger(text, before);
    text += "位 → ";
    AppendInteger(text, after);
    text += "位";
    return text;
}

std::string NameMarkup(std::string_view text) {
    std::string html;
    AppendName(html, text);
    return html;
}

SeasonEventsMarkup EventsMarkupOf(const SeasonRecord& record) {
    return {LinesMarkup(record.rookies, AppendRookie), LinesMarkup(record.leavers, AppendLeaver),
            LinesMarkup(record.trades,
                        [&record](std::string& html, const SeasonTrade& trade) {
                            // The partner's name comes from the record's own teams, so it is the
                            // name of that season. partnerTeam is used as an index and must be a
                            // team number from 1 to kTeamCount.
                            AppendTrade(html, trade, record.teams[trade.partnerTeam].name);
                        }),
            LinesMarkup(record.raises, AppendRaise)};
}
