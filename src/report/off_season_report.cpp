#include "report/off_season_report.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "table/list_columns.h"

namespace {

constexpr char kStyle[] =
    R"(body { font-family: sans-serif; margin: 1.5em; color: #222; line-height: 1.5; }
h1 { font-size: 1.5em; border-bottom: 3px solid #357a3b; }
h2 { font-size: 1.25em; border-left: 6px solid #8a7be2; padding-left: .4em; margin-top: 1.6em; }
h3 { font-size: 1.1em; }
h4 { font-size: 1em; margin-bottom: .2em; }
table { border-collapse: collapse; margin: .3em 0 1em; }
th, td { border: 1px solid #888; padding: .1em .5em; }
th { background: #ffffc0; font-weight: normal; }
td.number { text-align: right; }
tr.user td { font-weight: bold; }
@media print {
  body { margin: 0; }
  h2, h3, h4 { break-after: avoid; }
  tr { break-inside: avoid; }
}
)";

// The character reference HTML needs for a character of text, nullptr for none.
const char* ReferenceFor(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return nullptr;
    }
}

// The text with &, <, >, " and ' written as character references, appended to `out` in runs.
void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;  // where the run of characters not yet appended starts
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* reference = ReferenceFor(text[i])) {
            out.append(text.substr(plain, i - plain));
            out += reference;
            plain = i + 1;
        }
    }
    out.append(text.substr(plain));
}

// Writes one table into the page, row by row; every text is escaped on the way in.
class Table {
  public:
    Table(std::string& page, std::initializer_list<std::string_view> titles) : page_(page) {
        page_ += "<table>\n<tr>";
        for (const std::string_view title : titles) {
            Title(title);
        }
    }

    // A further column title, before the first row.
    Table& Title(std::string_view title) {
        page_ += "<th>";
        AppendEscaped(page_, title);
        page_ += "</th>";
        return *this;
    }

    // Starts a row; the user's team's rows stand out.
    Table& Row(bool user = false) {
        Close();
        page_ += user ? "<tr class=\"user\">" : "<tr>";
        open_ = true;
        return *this;
    }
    Table& Text(std::string_view text) {
        page_ += "<td>";
        AppendEscaped(page_, text);
        page_ += "</td>";
        return *this;
    }
    Table& Number(int number) {
        page_ += "<td class=\"number\">";
        page_ += std::to_string(number);
        page_ += "</td>";
        return *this;
    }
    // A change, with its sign when it is a rise.
    Table& Signed(int change) {
        page_ += "<td class=\"number\">";
        page_ += change > 0 ? "+" : "";
        page_ += std::to_string(change);
        page_ += "</td>";
        return *this;
    }
    void End() {
        Close();
        page_ += "</table>\n";
    }

  private:
    std::string& page_;
    bool open_ = true;  // the title row is open until the first row starts

    // Ends the row started last.
    void Close() {
        page_ += open_ ? "</tr>\n" : "";
        open_ = false;
    }
};

std::string RoundTitle(int round) {
    return std::to_string(round) + "位指名";
}

// Whether an entry of a list of the draft's log is of the round.
template <typename Entries>
bool AnyOfRound(const Entries& entries, int round) {
    return std::any_of(entries.begin(), entries.end(),
                       [round](const auto& entry) { return entry.round == round; });
}

const DraftLottery* LotteryOf(const OffSeasonLog& log, int round, const std::string& rookie) {
    for (const DraftLottery& lottery : log.lotteries) {
        if (lottery.round == round && lottery.rookie == rookie) {
            return &lottery;
        }
    }
    return nullptr;
}

// Writes the page into one string, section by section.
class ReportWriter {
  public:
    ReportWriter(const League& teams, int userTeam, const OffSeasonLog& log)
        : teams_(teams), userTeam_(userTeam), log_(log) {}

    std::string Page() {
        page_.reserve(32 * 1024);
        page_ += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
        AppendEscaped(page_, "シーズンオフの記録 " + TeamName(userTeam_));
        page_ += "</title>\n<style>\n";
        page_ += kStyle;
        page_ += "</style>\n</head>\n<body>\n";
        Heading(1, "シーズンオフの記録");
        Paragraph("指揮したチーム: " + TeamName(userTeam_) + "（監督 " +
                  teams_[userTeam_].manager.name + "）。表の太字の行が指揮したチームです。");
        Strengths();
        Draft();
        Retirements();
        Trades();
        Camp();
        JitsuFloor();
        page_ += "</body>\n</html>\n";
        return std::move(page_);
    }

  private:
    const League& teams_;
    int userTeam_;
    const OffSeasonLog& log_;
    std::string page_;

    const std::string& TeamName(int team) const {
        static const std::string none;
        return team >= 1 && team <= kTeamCount ? teams_[team].name : none;
    }

    void Heading(int level, std::string_view text) {
        const char digit = static_cast<char>('0' + level);
        page_ += "<h";
        page_ += digit;
        page_ += '>';
        AppendEscaped(page_, text);
        page_ += "</h";
        page_ += digit;
        page_ += ">\n";
    }

    void Paragraph(std::string_view text) {
        page_ += "<p>";
        AppendEscaped(page_, text);
        page_ += "</p>\n";
    }

    void Strengths() {
        Heading(2, "チームの力");
        Paragraph(
            "野手力は肩・走・眼・実・ス・巧・長の合計、投手力は球速の点と切・制・安・質・術・ス"
            "の合計です（S=6、A=5、B=4、C=3、D=2、E=1）。前はファイルを読み込んだとき、後は保存"
            "したときの、チームの野手16人・投手12人の合計です。");
        Table table(page_,
                    {"チーム", "野手力 前", "野手力 後", "増減", "投手力 前", "投手力 後", "増減"});
        for (int t = 1; t <= kTeamCount; ++t) {
            const int fielderBefore = log_.fielderStrengthBefore[t];
            const int fielderAfter = TeamFielderStrength(teams_[t]);
            const int pitcherBefore = log_.pitcherStrengthBefore[t];
            const int pitcherAfter = TeamPitcherStrength(teams_[t]);
            table.Row(t == userTeam_)
                .Text(TeamName(t))
                .Number(fielderBefore)
                .Number(fielderAfter)
                .Signed(fielderAfter - fielderBefore)
                .Number(pitcherBefore)
                .Number(pitcherAfter)
                .Signed(pitcherAfter - pitcherBefore);
        }
        table.End();
    }

    void Draft() {
        Heading(2, "ドラフト会議");
        for (int round = 1; round <= 2; ++round) {
            Heading(3, RoundTitle(round));
            Table nominations(page_, {"順", "チーム", "指名した選手", "結果"});
            int turn = 0;
            for (const DraftNomination& nomination : log_.nominations) {
                if (nomination.round != round) {
                    continue;
                }
                const DraftLottery* lottery = LotteryOf(log_, round, nomination.rookie);
                const char* result = lottery == nullptr                   ? "入団決定"
                                     : lottery->winner == nomination.team ? "抽選で獲得"
                                                                          : "抽選で外れ";
                nominations.Row(nomination.team == userTeam_)
                    .Number(++turn)
                    .Text(TeamName(nomination.team))
                    .Text(nomination.rookie)
                    .Text(result);
            }
            nominations.End();
            Lotteries(round);
            Substitutes(round);
        }
        Rookies();
    }

    void Lotteries(int round) {
        if (!AnyOfRound(log_.lotteries, round)) {
            return;
        }
        Heading(4, "抽選");
        Table table(page_, {"選手", "抽選に加わったチーム", "交渉権を得たチーム"});
        for (const DraftLottery& lottery : log_.lotteries) {
            if (lottery.round != round) {
                continue;
            }
            std::string teams;
            for (const int team : lottery.teams) {
                teams += (teams.empty() ? "" : "、") + TeamName(team);
            }
            const bool userTookPart = std::find(lottery.teams.begin(), lottery.teams.end(),
                                                userTeam_) != lottery.teams.end();
            table.Row(userTookPart).Text(lottery.rookie).Text(teams).Text(TeamName(lottery.winner));
        }
        table.End();
    }

    void Substitutes(int round) {
        if (!AnyOfRound(log_.substitutes, round)) {
            return;
        }
        Heading(4, "代わりの選手");
        Table table(page_, {"チーム", "代わりに指名した選手"});
        for (const DraftSubstitute& substitute : log_.substitutes) {
            if (substitute.round == round) {
                table.Row(substitute.team == userTeam_)
                    .Text(TeamName(substitute.team))
                    .Text(substitute.rookie);
            }
        }
        table.End();
    }

    // Each team's two rookies with every column of the lists.
    void Rookies() {
        Heading(3, "入団した新人");
        Heading(4, "野手");
        RookieTable(FielderColumns(), [](const RosterChange& change) {
            return std::pair{change.fielderRound, &change.rookieFielder};
        });
        Heading(4, "投手");
        RookieTable(PitcherColumns(), [](const RosterChange& change) {
            return std::pair{change.pitcherRound, &change.rookiePitcher};
        });
    }

    template <typename RookieOf>
    void RookieTable(const std::vector<ListColumn>& columns, RookieOf rookieOf) {
        Table table(page_, {"チーム", "指名"});
        for (const ListColumn& column : columns) {
            table.Title(column.title);
        }
        for (const RosterChange& change : log_.rosterChanges) {
            const auto [round, rookie] = rookieOf(change);
            table.Row(change.team == userTeam_).Text(TeamName(change.team)).Text(RoundTitle(round));
            for (const ListColumn& column : columns) {
                table.Text(PlayerColumn(*rookie, column.recordColumn));
            }
        }
        table.End();
    }

    void Retirements() {
        Heading(2, "選手の退団");
        Table table(page_, {"チーム", "退団した野手", "代わって入った新人", "退団した投手",
                            "代わって入った新人"});
        for (const RosterChange& change : log_.rosterChanges) {
            table.Row(change.team == userTeam_)
                .Text(TeamName(change.team))
                .Text(change.leavingFielder.name)
                .Text(change.rookieFielder.name)
                .Text(change.leavingPitcher.name)
                .Text(change.rookiePitcher.name);
        }
        table.End();
    }

    void Trades() {
        Heading(2, "トレード");
        if (log_.trades.empty()) {
            Paragraph("トレードはありませんでした。");
            return;
        }
        Table table(page_, {"出した選手", "相手チーム", "獲得した選手", "能力の合計（両者同じ）"});
        for (const TradeRecord& trade : log_.trades) {
            table.Row(true)
                .Text(trade.outgoing)
                .Text(TeamName(trade.partnerTeam))
                .Text(trade.incoming)
                .Text((trade.pitchers ? "投手力 " : "野手力 ") + std::to_string(trade.strength));
        }
        table.End();
    }

    // The raises of the causes, team by team in log order.
    void Raises(std::initializer_list<RaiseCause> causes, bool withCause) {
        std::vector<const RatingRaise*> raises;
        for (const RatingRaise& raise : log_.raises) {
            if (std::find(causes.begin(), causes.end(), raise.cause) != causes.end()) {
                raises.push_back(&raise);
            }
        }
        if (raises.empty()) {
            Paragraph("上がった能力はありません。");
            return;
        }
        std::stable_sort(
            raises.begin(), raises.end(),
            [](const RatingRaise* a, const RatingRaise* b) { return a->team < b->team; });
        Table table(page_, {"チーム", "選手", "項目", "前 → 後"});
        if (withCause) {
            table.Title("内容");
        }
        for (const RatingRaise* raise : raises) {
            table.Row(raise->team == userTeam_)
                .Text(TeamName(raise->team))
                .Text(raise->player)
                .Text(TitleOfRecordColumn(raise->pitcher, raise->recordColumn))
                .Text(raise->before + " → " + raise->after);
            if (withCause) {
                table.Text(raise->cause == RaiseCause::UsersCamp ? "選んだ項目" : "チームの練習");
            }
        }
        table.End();
    }

    void Camp() {
        Heading(2, "キャンプ");
        Raises({RaiseCause::UsersCamp, RaiseCause::ComputerCamp}, true);
    }

    void JitsuFloor() {
        const bool any = std::any_of(
            log_.raises.begin(), log_.raises.end(),
            [](const RatingRaise& raise) { return raise.cause == RaiseCause::JitsuFloor; });
        if (!any) {
            return;
        }
        Heading(2, "読み込み時の調整");
        Paragraph("「実」が E の野手は、指揮するチームを選んだときに D になります。");
        Raises({RaiseCause::JitsuFloor}, false);
    }
};

}  // namespace

std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

std::string OffSeasonReportHtml(const League& teams, int userTeam, const OffSeasonLog& log) {
    return ReportWriter(teams, userTeam, log).Page();
}

std::string ReportPathFor(const std::string& savedPath) {
    return savedPath + ".report.html";
}

FileReplaceResult WriteOffSeasonReport(const Game& game, const std::string& path) {
    return ReplaceFileContents(path,
                               OffSeasonReportHtml(game.teams, game.userTeam, game.offSeasonLog));
}
