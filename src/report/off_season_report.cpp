#include "report/off_season_report.h"

#include <algorithm>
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

// Builds the rows of one table; every text is escaped on the way in.
class Table {
  public:
    explicit Table(const std::vector<std::string>& titles) {
        html_ = "<table>\n<tr>";
        for (const std::string& title : titles) {
            html_ += "<th>" + HtmlEscaped(title) + "</th>";
        }
        html_ += "</tr>\n";
    }

    // Starts a row; the user's team's rows stand out.
    Table& Row(bool user = false) {
        Close();
        html_ += user ? "<tr class=\"user\">" : "<tr>";
        open_ = true;
        return *this;
    }
    Table& Text(const std::string& text) {
        html_ += "<td>" + HtmlEscaped(text) + "</td>";
        return *this;
    }
    Table& Number(const std::string& number) {
        html_ += "<td class=\"number\">" + HtmlEscaped(number) + "</td>";
        return *this;
    }
    std::string Html() {
        Close();
        return html_ + "</table>\n";
    }

  private:
    std::string html_;
    bool open_ = false;

    // Ends the row started last.
    void Close() {
        if (open_) {
            html_ += "</tr>\n";
            open_ = false;
        }
    }
};

std::string Heading(int level, const std::string& text) {
    const std::string tag = "h" + std::to_string(level);
    return "<" + tag + ">" + HtmlEscaped(text) + "</" + tag + ">\n";
}

std::string Paragraph(const std::string& text) {
    return "<p>" + HtmlEscaped(text) + "</p>\n";
}

std::string RoundTitle(int round) {
    return std::to_string(round) + "位指名";
}

std::string Signed(int change) {
    return change > 0 ? "+" + std::to_string(change) : std::to_string(change);
}

const DraftLottery* LotteryOf(const OffSeasonLog& log, int round, const std::string& rookie) {
    for (const DraftLottery& lottery : log.lotteries) {
        if (lottery.round == round && lottery.rookie == rookie) {
            return &lottery;
        }
    }
    return nullptr;
}

class ReportWriter {
  public:
    ReportWriter(const League& teams, int userTeam, const OffSeasonLog& log)
        : teams_(teams), userTeam_(userTeam), log_(log) {}

    std::string Page() const {
        const std::string title = "シーズンオフの記録 " + TeamName(userTeam_);
        std::string page =
            "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
        page += "<title>" + HtmlEscaped(title) + "</title>\n<style>\n" + kStyle + "</style>\n";
        page += "</head>\n<body>\n" + Heading(1, "シーズンオフの記録");
        page +=
            Paragraph("指揮したチーム: " + TeamName(userTeam_) + "（監督 " +
                      teams_[userTeam_].manager.name + "）。表の太字の行が指揮したチームです。");
        page += Strengths() + Draft() + Retirements() + Trades() + Camp() + JitsuFloor();
        return page + "</body>\n</html>\n";
    }

  private:
    const League& teams_;
    int userTeam_;
    const OffSeasonLog& log_;

    std::string TeamName(int team) const {
        return team >= 1 && team <= kTeamCount ? teams_[team].name : "";
    }

    std::string Strengths() const {
        std::string html = Heading(2, "チームの力");
        html += Paragraph(
            "野手力は肩・走・眼・実・ス・巧・長の合計、投手力は球速の点と切・制・安・質・術・ス"
            "の合計です（S=6、A=5、B=4、C=3、D=2、E=1）。前はファイルを読み込んだとき、後は保存"
            "したときの、チームの野手16人・投手12人の合計です。");
        Table table({"チーム", "野手力 前", "野手力 後", "増減", "投手力 前", "投手力 後", "増減"});
        for (int t = 1; t <= kTeamCount; ++t) {
            const int fielderBefore = log_.fielderStrengthBefore[t];
            const int fielderAfter = TeamFielderStrength(teams_[t]);
            const int pitcherBefore = log_.pitcherStrengthBefore[t];
            const int pitcherAfter = TeamPitcherStrength(teams_[t]);
            table.Row(t == userTeam_)
                .Text(TeamName(t))
                .Number(std::to_string(fielderBefore))
                .Number(std::to_string(fielderAfter))
                .Number(Signed(fielderAfter - fielderBefore))
                .Number(std::to_string(pitcherBefore))
                .Number(std::to_string(pitcherAfter))
                .Number(Signed(pitcherAfter - pitcherBefore));
        }
        return html + table.Html();
    }

    std::string Draft() const {
        std::string html = Heading(2, "ドラフト会議");
        for (int round = 1; round <= 2; ++round) {
            html += Heading(3, RoundTitle(round));
            Table nominations({"順", "チーム", "指名した選手", "結果"});
            int turn = 0;
            for (const DraftNomination& nomination : log_.nominations) {
                if (nomination.round != round) {
                    continue;
                }
                const DraftLottery* lottery = LotteryOf(log_, round, nomination.rookie);
                const std::string result = lottery == nullptr                   ? "入団決定"
                                           : lottery->winner == nomination.team ? "抽選で獲得"
                                                                                : "抽選で外れ";
                nominations.Row(nomination.team == userTeam_)
                    .Number(std::to_string(++turn))
                    .Text(TeamName(nomination.team))
                    .Text(nomination.rookie)
                    .Text(result);
            }
            html += nominations.Html();
            html += Lotteries(round) + Substitutes(round);
        }
        return html + Rookies();
    }

    std::string Lotteries(int round) const {
        Table table({"選手", "抽選に加わったチーム", "交渉権を得たチーム"});
        bool any = false;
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
            any = true;
        }
        return any ? Heading(4, "抽選") + table.Html() : "";
    }

    std::string Substitutes(int round) const {
        Table table({"チーム", "代わりに指名した選手"});
        bool any = false;
        for (const DraftSubstitute& substitute : log_.substitutes) {
            if (substitute.round == round) {
                table.Row(substitute.team == userTeam_)
                    .Text(TeamName(substitute.team))
                    .Text(substitute.rookie);
                any = true;
            }
        }
        return any ? Heading(4, "代わりの選手") + table.Html() : "";
    }

    // Each team's two rookies with every column of the lists.
    std::string Rookies() const {
        std::string html = Heading(3, "入団した新人");
        html += Heading(4, "野手") + RookieTable(FielderColumns(0), [](const RosterChange& change) {
                    return std::pair{change.fielderRound, &change.rookieFielder};
                });
        html += Heading(4, "投手") + RookieTable(PitcherColumns(0), [](const RosterChange& change) {
                    return std::pair{change.pitcherRound, &change.rookiePitcher};
                });
        return html;
    }

    template <typename RookieOf>
    std::string RookieTable(const std::vector<ListColumn>& columns, RookieOf rookieOf) const {
        std::vector<std::string> titles = {"チーム", "指名"};
        for (const ListColumn& column : columns) {
            titles.push_back(column.title);
        }
        Table table(titles);
        for (const RosterChange& change : log_.rosterChanges) {
            const auto [round, rookie] = rookieOf(change);
            table.Row(change.team == userTeam_).Text(TeamName(change.team)).Text(RoundTitle(round));
            for (const ListColumn& column : columns) {
                table.Text(PlayerColumn(*rookie, column.recordColumn));
            }
        }
        return table.Html();
    }

    std::string Retirements() const {
        std::string html = Heading(2, "選手の退団");
        Table table(
            {"チーム", "退団した野手", "代わって入った新人", "退団した投手", "代わって入った新人"});
        for (const RosterChange& change : log_.rosterChanges) {
            table.Row(change.team == userTeam_)
                .Text(TeamName(change.team))
                .Text(change.leavingFielder.name)
                .Text(change.rookieFielder.name)
                .Text(change.leavingPitcher.name)
                .Text(change.rookiePitcher.name);
        }
        return html + table.Html();
    }

    std::string Trades() const {
        std::string html = Heading(2, "トレード");
        if (log_.trades.empty()) {
            return html + Paragraph("トレードはありませんでした。");
        }
        Table table({"出した選手", "相手チーム", "獲得した選手", "能力の合計（両者同じ）"});
        for (const TradeRecord& trade : log_.trades) {
            table.Row(true)
                .Text(trade.outgoing)
                .Text(TeamName(trade.partnerTeam))
                .Text(trade.incoming)
                .Text((trade.pitchers ? "投手力 " : "野手力 ") + std::to_string(trade.strength));
        }
        return html + table.Html();
    }

    // The raises of one cause, team by team in log order.
    std::string Raises(const std::vector<RaiseCause>& causes, bool withCause) const {
        std::vector<const RatingRaise*> raises;
        for (const RatingRaise& raise : log_.raises) {
            if (std::find(causes.begin(), causes.end(), raise.cause) != causes.end()) {
                raises.push_back(&raise);
            }
        }
        if (raises.empty()) {
            return Paragraph("上がった能力はありません。");
        }
        std::stable_sort(
            raises.begin(), raises.end(),
            [](const RatingRaise* a, const RatingRaise* b) { return a->team < b->team; });
        std::vector<std::string> titles = {"チーム", "選手", "項目", "前 → 後"};
        if (withCause) {
            titles.push_back("内容");
        }
        Table table(titles);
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
        return table.Html();
    }

    std::string Camp() const {
        return Heading(2, "キャンプ") +
               Raises({RaiseCause::UsersCamp, RaiseCause::ComputerCamp}, true);
    }

    std::string JitsuFloor() const {
        bool any = false;
        for (const RatingRaise& raise : log_.raises) {
            any = any || raise.cause == RaiseCause::JitsuFloor;
        }
        if (!any) {
            return "";
        }
        return Heading(2, "読み込み時の調整") +
               Paragraph("「実」が E の野手は、指揮するチームを選んだときに D になります。") +
               Raises({RaiseCause::JitsuFloor}, false);
    }
};

}  // namespace

std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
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
