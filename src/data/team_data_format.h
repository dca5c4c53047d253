#pragma once

// The fixed lines of the team data text: the block separator and the comment lines that name
// each section, in both layouts. The readers compare with them and the writer writes them.

#include <string_view>

inline constexpr std::string_view kSeparatorLine =
    ";--------------------------------------------------------------------";

// Layout 1: team line with uniforms and BGM, then a stadium line.
inline constexpr std::string_view kLayout1TeamComment =
    "; チーム名                  略称         記    UNIFORM    BGM";
inline constexpr std::string_view kStadiumComment = "; 球場";
// Layout 2: team line with the stadium, then a uniform line with the symbol.
inline constexpr std::string_view kLayout2TeamComment =
    "; チーム名                  略称         記    球場";
inline constexpr std::string_view kUniformComment = "; UNIFORM                   SYMBOL       BGM";

inline constexpr std::string_view kManagerComment = "; 監督             タ 投 選 打 バ エ 盗 Ａ 抑";
// The fielder and pitcher comments differ between the layouts in two labels each; either
// reader accepts both variants.
inline constexpr std::string_view kLayout1FielderComment =
    "; 野手             席 タ C 1 2 3 S O 肩 足 眼 実 ス 巧 長 信 対 指数";
inline constexpr std::string_view kLayout2FielderComment =
    "; 野手             席 タ C 1 2 3 S O 肩 走 眼 実 ス 巧 長 信 左 指数";
inline constexpr std::string_view kLayout1PitcherComment =
    "; 投手             投 タ 球速 切 制 安 球 技 ス  回 指数";
inline constexpr std::string_view kLayout2PitcherComment =
    "; 投手             投 タ 球速 切 制 安 質 術 ス  回 指数";
