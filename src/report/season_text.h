#pragma once

// What happened to the commanded team in an off-season, as markup the report's summary and the
// history's seasons share: each name a span that never breaks, the words around it free to.

#include <string>
#include <string_view>

#include "report/season_record.h"

// "単独指名", "抽選で獲得", "代わりの選手"
const char* WayText(RookieWay way);
// "野手力 30" or "投手力 30"
std::string StrengthText(bool pitcher, int strength);
// "380 → 392（+12）"
std::string TotalsText(int before, int after);
// "5位 → 3位"
std::string RanksText(int before, int after);

// The escaped text in a span that never breaks.
std::string NameMarkup(std::string_view text);
// The commanded team's events of a season, each kind the items one a line ("なし" for none):
// 野手 深山（1位指名・抽選で獲得・野手力 30）, 野手 丸江（野手力 20）,
// 野手 杉池を出して、白砂タートルズの丸江を獲得（野手力 31）, 深山 実 C → B.
struct SeasonEventsMarkup {
    std::string rookies;
    std::string leavers;
    std::string trades;
    std::string raises;
};
SeasonEventsMarkup EventsMarkupOf(const SeasonRecord& record);
