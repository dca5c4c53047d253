#pragma once

// The values of the columns of the team data text that hold no rating letter, in the league's
// own notation. The data we ship (the sample leagues, the rookie file) is drawn from these lists
// only, so that a drafted rookie reads like every other player and keeps the column positions of
// the comment lines: one byte for batSide, batType and recovery, two for trust and vsLeft (a
// one-byte value with the trailing space the reader gives it).

#include <array>
#include <string_view>

namespace notation {

// 席: the batting side.
inline constexpr std::string_view kBatsRight = "R";
inline constexpr std::string_view kBatsLeft = "L";
inline constexpr std::string_view kBatsBoth = "S";
inline constexpr std::array kBatSides = {kBatsRight, kBatsLeft, kBatsBoth};

// タ: the batter type.
inline constexpr std::string_view kPlainHitter = "ﾌ";
inline constexpr std::string_view kPowerHitter = "ﾎ";
inline constexpr std::string_view kContactHitter = "ｱ";
inline constexpr std::string_view kSpeedHitter = "ｼ";
inline constexpr std::array kBatTypes = {kPlainHitter, kPowerHitter, kContactHitter, kSpeedHitter};

// 信 and 対/左: no mark, or a mark for or against.
inline constexpr std::string_view kNoMark = "- ";
inline constexpr std::string_view kTrustUp = "+1";
inline constexpr std::string_view kTrustUpTwo = "+2";
inline constexpr std::string_view kTrustDown = "-1";
inline constexpr std::array kTrusts = {kNoMark, kTrustUp, kTrustUpTwo, kTrustDown};
inline constexpr std::string_view kGoodAgainstLeft = "○";
inline constexpr std::string_view kPoorAgainstLeft = "×";
inline constexpr std::array kVsLefts = {kNoMark, kGoodAgainstLeft, kPoorAgainstLeft};

// 投: the throwing hand.
inline constexpr std::string_view kThrowsRight = "右";
inline constexpr std::string_view kThrowsLeft = "左";
inline constexpr std::array kDeliveries = {kThrowsRight, kThrowsLeft};

// タ of a pitcher: the arm angle.
inline constexpr std::string_view kOverhand = "ｵ";
inline constexpr std::string_view kThreeQuarter = "ｽ";
inline constexpr std::string_view kSidearm = "ｻ";
inline constexpr std::string_view kUnderhand = "ｱ";
inline constexpr std::array kPitchTypes = {kOverhand, kThreeQuarter, kSidearm, kUnderhand};

// 回: how soon a pitcher is ready to pitch again, from "A" (soonest) to "D".
inline constexpr std::array<std::string_view, 4> kRecoveries = {"A", "B", "C", "D"};

}  // namespace notation
