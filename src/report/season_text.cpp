/*
 * Turns the events of a SeasonRecord into short Japanese HTML fragments. EventsMarkupOf formats
 * each event with the function for its kind and joins the results through LinesMarkup. Text taken
 * from the record is escaped where it enters the markup, in NameMarkup and RaiseMarkup, so the
 * joined pieces must not be escaped again.
 */
#include "report/season_text.h"

#include "report/html_writer.h"

namespace {

std::string KindText(bool pitcher) {
    return pitcher ? "投手 " : "野手 ";
}

}  // namespace

const char* WayText(RookieWay way) {
    switch (way) {
        case RookieWay::Lottery:
            return "抽選で獲得";
        case RookieWay::Substitute:
            return "代わりの選手";
        // Nomination leaves the switch for the final return, which also gives the function a
        // result for a value outside the enum.
        case RookieWay::Nomination:
            break;
    }
    return "単独指名";
}

std::string StrengthText(bool pitcher, int strength) {
    return (pitcher ? "投手力 " : "野手力 ") + std::to_string(strength);
}

std::string TotalsText(int before, int after) {
    const int change = after - before;
    // Only a rise needs a sign added, as a negative number brings its own: 380 to 375 reads （-5）,
    // and no change reads （0）.
    return std::to_string(before) + " → " + std::to_string(after) + "（" + (change > 0 ? "+" : "") +
           std::to_string(change) + "）";
}

std::string RanksText(int before, int after) {
    return std::to_string(before) + "位 → " + std::to_string(after) + "位";
}

std::string NameMarkup(std::string_view text) {
    return "<span class=\"name\">" + HtmlEscaped(text) + "</span>";
}

std::string RookieMarkup(const SeasonRookie& rookie) {
    return KindText(rookie.pitcher) + NameMarkup(rookie.name) + "（" +
           std::to_string(rookie.round) + "位指名・" + WayText(rookie.way) + "・" +
           StrengthText(rookie.pitcher, rookie.strength) + "）";
}

std::string LeaverMarkup(const SeasonLeaver& leaver) {
    return KindText(leaver.pitcher) + NameMarkup(leaver.name) + "（" +
           StrengthText(leaver.pitcher, leaver.strength) + "）";
}

std::string TradeMarkup(const SeasonTrade& trade, const std::string& partnerName) {
    return KindText(trade.pitchers) + NameMarkup(trade.outgoing) + "を出して、" +
           NameMarkup(partnerName) + "の" + NameMarkup(trade.incoming) + "を獲得（" +
           StrengthText(trade.pitchers, trade.strength) + "）";
}

// The item and both ratings are plain strings from the record, so they are escaped here too,
// though without the span that keeps a name unbroken.
std::string RaiseMarkup(const SeasonRaise& raise) {
    return NameMarkup(raise.player) + " " + HtmlEscaped(raise.item) + " " +
           HtmlEscaped(raise.before) + " → " + HtmlEscaped(raise.after);
}

// The items must already be markup, because they are joined as they stand.
std::string LinesMarkup(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "なし";
    }
    std::string html;
    for (const std::string& item : items) {
        // While html is still empty no break is written, so the breaks fall between items and not
        // before the first.
        html += (html.empty() ? "" : "<br>") + item;
    }
    return html;
}

SeasonEventsMarkup EventsMarkupOf(const SeasonRecord& record) {
    std::vector<std::string> rookies, leavers, trades, raises;
    for (const SeasonRookie& rookie : record.rookies) {
        rookies.push_back(RookieMarkup(rookie));
    }
    for (const SeasonLeaver& leaver : record.leavers) {
        leavers.push_back(LeaverMarkup(leaver));
    }
    for (const SeasonTrade& trade : record.trades) {
        // The trade stores the partner's team number, which indexes the record's own teams, so the
        // name shown is the one held for that season.
        trades.push_back(TradeMarkup(trade, record.teams[trade.partnerTeam].name));
    }
    for (const SeasonRaise& raise : record.raises) {
        raises.push_back(RaiseMarkup(raise));
    }
    // The order must match the fields of SeasonEventsMarkup; all four are strings, so a mix-up
    // would compile.
    return {LinesMarkup(rookies), LinesMarkup(leavers), LinesMarkup(trades), LinesMarkup(raises)};
}
