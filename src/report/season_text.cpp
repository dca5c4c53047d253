#include "report/season_text.h"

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
        case RookieWay::Nomination:
            break;
    }
    return "単独指名";
}

std::string StrengthText(bool pitcher, int strength) {
    return (pitcher ? "投手力 " : "野手力 ") + std::to_string(strength);
}

std::string RookieText(const SeasonRookie& rookie) {
    return KindText(rookie.pitcher) + rookie.name + "（" + std::to_string(rookie.round) +
           "位指名・" + WayText(rookie.way) + "・" + StrengthText(rookie.pitcher, rookie.strength) +
           "）";
}

std::string LeaverText(const SeasonLeaver& leaver) {
    return KindText(leaver.pitcher) + leaver.name + "（" +
           StrengthText(leaver.pitcher, leaver.strength) + "）";
}

std::string TradeText(const SeasonTrade& trade, const std::string& partnerName) {
    return KindText(trade.pitchers) + trade.outgoing + "を出して、" + partnerName + "の" +
           trade.incoming + "を獲得（" + StrengthText(trade.pitchers, trade.strength) + "）";
}

std::string RaiseText(const SeasonRaise& raise) {
    return raise.player + " " + raise.item + " " + raise.before + " → " + raise.after;
}

std::string TotalsText(int before, int after) {
    const int change = after - before;
    return std::to_string(before) + " → " + std::to_string(after) + "（" + (change > 0 ? "+" : "") +
           std::to_string(change) + "）";
}

std::string RanksText(int before, int after) {
    return std::to_string(before) + "位 → " + std::to_string(after) + "位";
}
