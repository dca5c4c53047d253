#pragma once

// What happened to the commanded team in an off-season, in the words the report's summary and
// the history's seasons share.

#include <string>

#include "report/season_record.h"

// "単独指名", "抽選で獲得", "代わりの選手"
const char* WayText(RookieWay way);
// "野手力 30" or "投手力 30"
std::string StrengthText(bool pitcher, int strength);
// "野手 深山（1位指名・抽選で獲得・野手力 30）"
std::string RookieText(const SeasonRookie& rookie);
// "野手 丸江（野手力 20）"
std::string LeaverText(const SeasonLeaver& leaver);
// "野手 杉池を出して、白砂タートルズの丸江を獲得（野手力 31）"
std::string TradeText(const SeasonTrade& trade, const std::string& partnerName);
// "深山 実 C → B"
std::string RaiseText(const SeasonRaise& raise);
// "380 → 392（+12）"
std::string TotalsText(int before, int after);
// "5位 → 3位"
std::string RanksText(int before, int after);
