/*
 * Writes the page of one off-season: what happened to the commanded team, all teams' strengths,
 * the draft, departures, trades and camp. The writer keeps references to the caller's data and
 * derives one season record at the start; the summary and strengths read that record, while the
 * other event sections read the log directly. Sections append to one string in the order of the
 * contents list. The page opens with a seal placeholder, takes in the season record blocks before
 * its end, and is sealed as the last step, so nothing may be added after that. Two small functions
 * derive the names of the report and history files from the saved path.
 */
#include "report/off_season_report.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ratings.h"
#include "report/html_writer.h"
#include "report/save_time.h"
#include "report/season_page.h"
#include "report/season_record.h"
#include "report/season_text.h"
#include "report/svg_chart.h"
#include "table/list_columns.h"

namespace {

// Used for headings and for the rookies' round cells: 1 gives "1位指名".
std::string RoundTitle(int round) {
    return std::to_string(round) + "位指名";
}

// Whether an entry of a list of the draft's log is of the round.
template <typename Entries>
bool AnyOfRound(const Entries& entries, int round) {
    // False for an empty list. Lotteries and Substitutes ask this first so that they don't leave a
    // heading above a table without rows.
    return std::any_of(entries.begin(), entries.end(),
                       [round](const auto& entry) { return entry.round == round; });
}

// Both round and name must match. The pointer leads into the log and is good while its list is
// unchanged; null tells Draft that the nomination was not contested.
const DraftLottery* LotteryOf(const OffSeasonLog& log, int round, const std::string& rookie) {
    for (const DraftLottery& lottery : log.lotteries) {
        if (lottery.round == round && lottery.rookie == rookie) {
            return &lottery;
        }
    }
    return nullptr;
}

// The rookie the team drafted in the round, "" before the rookies joined.
std::string RookieOfRound(const OffSeasonLog& log, int team, int round) {
    // A team's change holds one fielder and one pitcher, taken in different rounds, so testing the
    // fielder's round is enough. With fielderRound 2, asking for round 1 gives the pitcher.
    for (const RosterChange& change : log.rosterChanges) {
        if (change.team == team) {
            return change.fielderRound == round ? change.rookieFielder.name
                                                : change.rookiePitcher.name;
        }
    }
    return "";
}

// A league average of twelve totals, to one decimal.
std::string Average(const OneBased<int, kTeamCount>& totals) {
    // Works in whole tenths, adding half the divisor to round to the nearest. With twelve teams a
    // sum of 1234 gives (12340 + 6) / 12 = 1028, printed as "102.8". The sum must not be negative,
    // or the remainder would bring its own minus sign.
    int sum = 0;
    for (const int total : totals) {
        sum += total;
    }
    const int tenths = (sum * 10 + kTeamCount / 2) / kTeamCount;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Heading and contents list take id and title from the same object, so a link and its target
// cannot drift apart.
struct Section {
    const char* id;
    const char* title;
};

constexpr Section kSummary{"summary", "指揮したチームのシーズンオフ"};
constexpr Section kStrength{"strength", "チームの力"};
constexpr Section kReading{"reading", "読み込み時の調整"};
constexpr Section kDraft{"draft", "ドラフト会議"};
constexpr Section kRetirement{"retirement", "選手の退団"};
constexpr Section kTrade{"trade", "トレード"};
constexpr Section kCamp{"camp", "キャンプ"};
constexpr Section kLegend{"legend", "記号の見方"};

// Writes the page into one string, section by section.
class ReportWriter {
  public:
    // Keeps references to teams, log, earlier and folder, so all four must outlive the writer. The
    // record is computed once here, from the arguments and not from other members, and the raises
    // made at reading time are counted for later checks.
    ReportWriter(const League& teams, int userTeam, const OffSeasonLog& log,
                 const std::vector<SeasonRecord>& earlier, const std::vector<KnownReport>& folder)
        : teams_(teams),
          userTeam_(userTeam),
          log_(log),
          record_(SeasonRecordOf(teams, userTeam, log)),
          earlier_(earlier),
          folder_(folder),
          jitsuRaised_(static_cast<int>(std::count_if(
              log.raises.begin(), log.raises.end(),
              [](const RatingRaise& raise) { return raise.cause == RaiseCause::JitsuFloor; }))) {}

    // The order of the calls has to follow the list in Contents. The page is moved out at the end,
    // so a writer serves for one call.
    std::string Page() {
        // The page of one season, and some two kilobytes for each season it carries.
        page_.reserve(64 * 1024 + earlier_.size() * 2560);
        // The placeholder goes in at the start because the seal can be made only when the whole
        // page is there; SealPage at the end is its counterpart.
        BeginPage(page_,
                  "シーズンオフの記録 " + TeamName(userTeam_) + "（" + log_.saved.name + "）",
                  SealPlaceholder());
        Heading(page_, 1, "シーズンオフの記録");
        About();
        Contents();
        Summary();
        Strengths();
        // The same test guards the entry in Contents and the extra sentence in Strengths, so the
        // link, the mention and the section appear or vanish together.
        if (jitsuRaised_ > 0) {
            JitsuFloor();
        }
        Draft();
        Retirements();
        Trades();
        Camp();
        Legend();
        // The records go in before the page is ended and sealed, so that they belong to what the
        // seal is made over. They take in this season and the earlier ones.
        AppendSeasonRecordBlocks(page_, record_, earlier_, folder_);
        EndPage(page_);
        // Must stay the last change to page_.
        SealPage(page_);
        return std::move(page_);
    }

  private:
    const League& teams_;
    // Counts from 1, as the team tables do; the chart in Strengths needs it less one.
    int userTeam_;
    const OffSeasonLog& log_;
    // Held by value, unlike its neighbours, because it is made for this page and has no other
    // owner.
    SeasonRecord record_;
    const std::vector<SeasonRecord>& earlier_;
    const std::vector<KnownReport>& folder_;
    // How many players were raised by the JitsuFloor cause while the league was read, over all
    // teams.
    int jitsuRaised_;
    std::string page_;

    // A number outside 1 to kTeamCount gives an empty name instead of reading past the table. The
    // empty string is static because the result is a reference and must outlive the call.
    const std::string& TeamName(int team) const {
        static const std::string none;
        return team >= 1 && team <= kTeamCount ? teams_[team].name : none;
    }

    void SectionHeading(const Section& section) { Heading(page_, 2, section.title, section.id); }

    void About() {
        page_ += "<p class=\"about\">";
        // The file names are plain text and are escaped together with the words around them; the
        // link that follows is markup and is therefore appended separately.
        AppendEscaped(page_, "読み込んだリーグ: " + log_.read.name +
                                 "　保存したリーグ: " + log_.saved.name +
                                 "　保存した日時: " + JapaneseTimeText(log_.savedAt) + "　" +
                                 std::to_string(log_.season) + "年目のシーズンオフ　");
        // Built from the saved name through HistoryPathFor, so the link follows any change to how
        // history files are named.
        page_ += "<a href=\"" + RelativeUrl(HistoryPathFor(log_.saved.name)) + "\">";
        AppendEscaped(page_, "リーグの歴史");
        page_ += "</a></p>\n";
    }

    void Contents() {
        page_ += "<nav><ul>";
        for (const Section& section :
             {kSummary, kStrength, kReading, kDraft, kRetirement, kTrade, kCamp, kLegend}) {
            // Compares pointers, not text. This works because the copies in the loop's list keep
            // the very pointer stored in kReading; an equal string from elsewhere might not match.
            if (section.id == kReading.id && jitsuRaised_ == 0) {
                continue;
            }
            page_ += "<li><a href=\"#";
            page_ += section.id;
            page_ += "\">";
            AppendEscaped(page_, section.title);
            page_ += "</a></li>";
        }
        page_ += "</ul></nav>\n";
    }

    // The facts of the commanded team, each a row of a small table.
    void Fact(std::string_view title, const std::string& markup) {
        // The title is escaped here but the value is appended as it is, so a caller with plain
        // text has to escape it first, as Summary does for the team and the strengths.
        page_ += "<tr><th>";
        AppendEscaped(page_, title);
        page_ += "</th><td>";
        page_ += markup;
        page_ += "</td></tr>\n";
    }

    void Summary() {
        SectionHeading(kSummary);
        page_ += "<table class=\"facts small\">\n";
        Fact("チーム",
             HtmlEscaped(TeamName(userTeam_) + "（監督 " + teams_[userTeam_].manager.name + "）"));
        // The events are ready-made markup and go to Fact without further escaping.
        const SeasonEventsMarkup events = EventsMarkupOf(record_);
        Fact("入団した新人", events.rookies);
        Fact("退団した選手", events.leavers);
        Fact("トレード", events.trades);
        Fact("キャンプで上げた能力", events.raises);
        // Runs for fielders and then pitchers; the member pointers select the totals, so both rows
        // are made in the same way.
        for (const bool pitchers : {false, true}) {
            int SeasonTeam::*const before =
                pitchers ? &SeasonTeam::pitcherBefore : &SeasonTeam::fielderBefore;
            int SeasonTeam::*const after =
                pitchers ? &SeasonTeam::pitcherAfter : &SeasonTeam::fielderAfter;
            const SeasonTeam& team = record_.teams[userTeam_];
            Fact(pitchers ? "投手力" : "野手力",
                 HtmlEscaped(TotalsText(team.*before, team.*after) + "　順位 " +
                             RanksText(RankOf(record_, before, userTeam_),
                                       RankOf(record_, after, userTeam_))));
        }
        page_ += "</table>\n";
    }

    void Strengths() {
        SectionHeading(kStrength);
        std::vector<std::string> names;
        BeforeAfterPanel fielders{"野手力", {}, {}};
        BeforeAfterPanel pitchers{"投手力", {}, {}};
        // The chart takes plain lists that start at 0, filled in team order, whereas the teams
        // count from 1.
        for (const SeasonTeam& team : record_.teams) {
            names.push_back(team.name);
            fielders.before.push_back(team.fielderBefore);
            fielders.after.push_back(team.fielderAfter);
            pitchers.before.push_back(team.pitcherBefore);
            pitchers.after.push_back(team.pitcherAfter);
        }
        page_ += "<figure>\n";
        // Turns the team number into a list position: team 3 is at index 2.
        page_ += BeforeAfterChart(names, {fielders, pitchers}, userTeam_ - 1);
        page_ += "</figure>\n";
        std::string note =
            "野手力は肩・走・眼・実・ス・巧・長の合計、投手力は球速の点と切・制・安・質・術・ス"
            "の合計です（S=6、A=5、B=4、C=3、D=2、E=1）。前はファイルを読み込んだとき、後は保存"
            "したときの、チームの野手16人・投手12人の合計で、順位は12チームの中の順位です。";
        // Those raises happened before any event of the off-season but are part of the difference
        // between before and after, so the note accounts for them.
        if (jitsuRaised_ > 0) {
            note += "増減には、読み込み時に「実」が E から D になった " +
                    std::to_string(jitsuRaised_) + " 人の分（" + kReading.title + "）を含みます。";
        }
        Paragraph(page_, note);

        // The order matters: fielders before and after at 0 and 1, pitchers before and after at 2
        // and 3. The loops below start at 0 or 2 and take the after value from the next place.
        const OneBased<int, kTeamCount> totals[] = {TotalsOf(record_, &SeasonTeam::fielderBefore),
                                                    TotalsOf(record_, &SeasonTeam::fielderAfter),
                                                    TotalsOf(record_, &SeasonTeam::pitcherBefore),
                                                    TotalsOf(record_, &SeasonTeam::pitcherAfter)};
        const TeamRanks ranks[] = {RanksOf(totals[0]), RanksOf(totals[1]), RanksOf(totals[2]),
                                   RanksOf(totals[3])};
        HtmlTable table(page_,
                        {"チーム", "野手力 前", "野手力 後", "増減", "順位 前 → 後", "投手力 前",
                         "投手力 後", "増減", "順位 前 → 後"},
                        "small");
        for (int t = 1; t <= kTeamCount; ++t) {
            table.Row(t == userTeam_).Text(TeamName(t));
            // For kind 2 the cells come from totals[2] and totals[3]: 890 and 905 give a change of
            // 15, followed by the ranks from the same two places.
            for (const int kind : {0, 2}) {
                table.Number(totals[kind][t])
                    .Number(totals[kind + 1][t])
                    .Signed(totals[kind + 1][t] - totals[kind][t])
                    .Text(RanksText(ranks[kind][t], ranks[kind + 1][t]));
            }
        }
        // An average has no rank, and its change is left out, so two empty cells per kind keep the
        // row at the nine columns of the heading.
        table.Row().Text("リーグ平均");
        for (const int kind : {0, 2}) {
            table.Figure(Average(totals[kind])).Figure(Average(totals[kind + 1])).Text("").Text("");
        }
        table.End();
    }

    // Goes through the two rounds with their nominations, lotteries and substitutes, and then
    // lists the rookies of both rounds together.
    void Draft() {
        SectionHeading(kDraft);
        for (int round = 1; round <= 2; ++round) {
            Heading(page_, 3, RoundTitle(round));
            HtmlTable nominations(page_, {"順", "チーム", "指名した選手", "結果", "獲得した選手"},
                                  "small");
            // Numbers the nominations of this round in log order; it starts again at 1 for the
            // next round because entries of other rounds are skipped before it is raised.
            int turn = 0;
            for (const DraftNomination& nomination : log_.nominations) {
                if (nomination.round != round) {
                    continue;
                }
                // No lottery for this rookie means the nomination stood. Otherwise the winner
                // decides: if teams 2 and 5 named the same player and 5 won, team 2's row says it
                // lost.
                const DraftLottery* lottery = LotteryOf(log_, round, nomination.rookie);
                const char* result = lottery == nullptr                   ? "入団決定"
                                     : lottery->winner == nomination.team ? "抽選で獲得"
                                                                          : "抽選で外れ";
                // What the team ended up with, which differs from the nominated player after a
                // lost lottery. It is empty when the log has no roster change for the team, and
                // the cell then shows "-".
                const std::string got = RookieOfRound(log_, nomination.team, round);
                nominations.Row(nomination.team == userTeam_)
                    .Number(++turn)
                    .Text(TeamName(nomination.team))
                    .Text(nomination.rookie)
                    .Text(result)
                    .Text(got.empty() ? "-" : got);
            }
            // The nominations table has to be closed first, because the next two calls write their
            // headings into the same string.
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
        Heading(page_, 4, "抽選");
        HtmlTable table(page_, {"選手", "抽選に加わったチーム", "交渉権を得たチーム"}, "small");
        for (const DraftLottery& lottery : log_.lotteries) {
            if (lottery.round != round) {
                continue;
            }
            // The names are turned into markup one by one and joined, so the cell must take them
            // through Markup; Text would escape them again.
            std::string teams;
            for (const int team : lottery.teams) {
                teams += (teams.empty() ? "" : "、") + NameMarkup(TeamName(team));
            }
            // The row is marked if the commanded team took part, whether it won or lost.
            const bool userTookPart = std::find(lottery.teams.begin(), lottery.teams.end(),
                                                userTeam_) != lottery.teams.end();
            table.Row(userTookPart)
                .Text(lottery.rookie)
                .Markup(teams)
                .Text(TeamName(lottery.winner));
        }
        table.End();
    }

    void Substitutes(int round) {
        if (!AnyOfRound(log_.substitutes, round)) {
            return;
        }
        Heading(page_, 4, "代わりの選手");
        HtmlTable table(page_, {"チーム", "代わりに指名した選手"}, "small");
        // Rows follow the log, one per entry, so a team with several entries in a round would have
        // several rows.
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
        Heading(page_, 3, "入団した新人");
        Heading(page_, 4, "野手");
        // The small function hands over the round and a pointer to the player inside the log, so
        // no player is copied and one table routine serves both kinds.
        RookieTable(FielderColumns(), [](const RosterChange& change) {
            return std::pair{change.fielderRound, &change.rookieFielder};
        });
        Heading(page_, 4, "投手");
        RookieTable(PitcherColumns(), [](const RosterChange& change) {
            return std::pair{change.pitcherRound, &change.rookiePitcher};
        });
    }

    // rookieOf decides whether the fielder or the pitcher of a roster change is shown; columns
    // must be the list for the same kind.
    template <typename RookieOf>
    void RookieTable(const std::vector<ListColumn>& columns, RookieOf rookieOf) {
        HtmlTable table(page_, {"チーム", "指名"}, "wide small");
        // Headings and cells both run through columns in the same order, which keeps each value
        // under its title.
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
        SectionHeading(kRetirement);
        HtmlTable table(page_, {"チーム", "", "退団した選手", "力", "代わって入った新人", "力"});
        for (const RosterChange& change : log_.rosterChanges) {
            // The team cell spans two rows, so the second row starts directly with the "投手" cell.
            // Repeating the team there would push the row one column too far.
            table.Group()
                .Row(change.team == userTeam_)
                .Text(TeamName(change.team), 2)
                .Text("野手")
                .Text(change.leavingFielder.name)
                .Number(FielderStrength(change.leavingFielder))
                .Text(change.rookieFielder.name)
                .Number(FielderStrength(change.rookieFielder))
                .Row(change.team == userTeam_)
                .Text("投手")
                .Text(change.leavingPitcher.name)
                .Number(PitcherStrength(change.leavingPitcher))
                .Text(change.rookiePitcher.name)
                .Number(PitcherStrength(change.rookiePitcher));
        }
        table.End();
    }

    void Trades() {
        SectionHeading(kTrade);
        // Says so in words, as a table with headings alone could look like lost data.
        if (log_.trades.empty()) {
            Paragraph(page_, "トレードはありませんでした。");
            return;
        }
        HtmlTable table(
            page_, {"出した選手", "相手チーム", "獲得した選手", "能力の合計（両者同じ）"}, "small");
        for (const TradeRecord& trade : log_.trades) {
            // All rows are marked, since the table names just the partner and leaves the commanded
            // team as the other side.
            table.Row(true)
                .Text(trade.outgoing)
                .Text(TeamName(trade.partnerTeam))
                .Text(trade.incoming)
                .Text(StrengthText(trade.pitchers, trade.strength));
        }
        table.End();
    }

    // The raises of the cause for the team, in log order.
    std::vector<const RatingRaise*> RaisesOf(int team, RaiseCause cause) const {
        // The pointers lead into the log's own list, so they must not be kept beyond a change to
        // it.
        std::vector<const RatingRaise*> raises;
        for (const RatingRaise& raise : log_.raises) {
            if (raise.team == team && raise.cause == cause) {
                raises.push_back(&raise);
            }
        }
        return raises;
    }

    // What the team trained: the points the user chose, or a computer team's two items.
    std::string Training(int team) const {
        // The trained columns in the log are read for computer teams only; the user's points were
        // spread by hand and have no single item to name.
        if (team == userTeam_) {
            return "選んだ項目";
        }
        return "野手 " + TrainedItemTitle(false, log_.fielderTrainingColumn[team]) + "、投手 " +
               TrainedItemTitle(true, log_.pitcherTrainingColumn[team]);
    }

    // The camp team by team, the commanded team first; each team's rows stay together.
    void Camp() {
        SectionHeading(kCamp);
        HtmlTable table(page_, {"チーム", "練習した項目", "選手", "項目", "前 → 後"});
        // Puts the commanded team first and the rest in number order: for team 5 that is 5, 1, 2,
        // 3, 4, 6 and so on. Skipping it in the loop prevents a second group.
        std::vector<int> order = {userTeam_};
        for (int t = 1; t <= kTeamCount; ++t) {
            if (t != userTeam_) {
                order.push_back(t);
            }
        }
        for (const int team : order) {
            // Picks the camp raises alone; those made at reading time have another cause and are
            // listed in JitsuFloor.
            const RaiseCause cause =
                team == userTeam_ ? RaiseCause::UsersCamp : RaiseCause::ComputerCamp;
            const std::vector<const RatingRaise*> raises = RaisesOf(team, cause);
            // At least one row, because a team without raises still gets a line saying so, and its
            // name and training cells need a row to span.
            const int rows = std::max(1, static_cast<int>(raises.size()));
            table.Group()
                .Row(team == userTeam_)
                .Text(TeamName(team), rows)
                .Text(Training(team), rows);
            // One message and two empty cells fill the three columns left beside the team and its
            // training.
            if (raises.empty()) {
                table.Text("上がった能力はありません").Text("").Text("");
            }
            for (std::size_t i = 0; i < raises.size(); ++i) {
                // The first raise uses the row already opened with the spanning cells. Three
                // raises thus give a span of 3 and two more rows opened here.
                if (i > 0) {
                    table.Row(team == userTeam_);
                }
                table.Text(raises[i]->player)
                    .Text(TitleOfRecordColumn(raises[i]->pitcher, raises[i]->recordColumn))
                    .Text(raises[i]->before + " → " + raises[i]->after);
            }
        }
        table.End();
    }

    // Page calls this only when there is at least one such raise, so the table has a row to show.
    void JitsuFloor() {
        SectionHeading(kReading);
        Paragraph(page_,
                  "「実」が E の野手は、指揮するチームを選んだときに D になります。チームの力の"
                  "増減はこの分を含みます。");
        HtmlTable table(page_, {"チーム", "選手", "項目", "前 → 後"});
        // Goes through the teams by number rather than in log order, so a team's players stand
        // together; a team without such a raise gets no row.
        for (int team = 1; team <= kTeamCount; ++team) {
            for (const RatingRaise* raise : RaisesOf(team, RaiseCause::JitsuFloor)) {
                table.Row(team == userTeam_)
                    .Text(TeamName(team))
                    .Text(raise->player)
                    .Text(TitleOfRecordColumn(raise->pitcher, raise->recordColumn))
                    .Text(raise->before + " → " + raise->after);
            }
        }
        table.End();
    }

    // What the marks of the rookie tables mean, from the lists' own legends.
    void Legend() {
        SectionHeading(kLegend);
        page_ += "<ul class=\"legend\">\n";
        // Escapes both parts, so titles and legends are passed as plain text.
        const auto item = [this](const std::string& title, const std::string& legend) {
            page_ += "<li><b>";
            AppendEscaped(page_, title);
            page_ += "</b> ";
            AppendEscaped(page_, legend);
            page_ += "</li>\n";
        };
        // These two fixed entries explain whole groups of columns at once; the loop below adds the
        // ones that have their own legend.
        item("捕 一 二 三 遊 外", "各ポジションの守備（S〜E、- は守れない）");
        item("肩 走 眼 実 ス 巧 長 / 切 制 安 質 術 ス",
             "能力（S が最高、E が最低。キャンプで上がるのは A まで）");
        // Taking addresses avoids copying the two lists. A column shown in both would be explained
        // twice, as nothing removes repeats.
        for (const std::vector<ListColumn>* columns : {&FielderColumns(), &PitcherColumns()}) {
            for (const ListColumn& column : *columns) {
                if (column.role == ColumnRole::Shown) {
                    item(column.title, column.legend);
                }
            }
        }
        page_ += "</ul>\n";
    }
};

}  // namespace

// The writer lives just for this expression, which is enough for the references it holds; the
// finished page is moved out of it.
std::string OffSeasonReportHtml(const League& teams, int userTeam, const OffSeasonLog& log,
                                const std::vector<SeasonRecord>& earlier,
                                const std::vector<KnownReport>& folder) {
    return ReportWriter(teams, userTeam, log, earlier, folder).Page();
}

// The suffix is added to the full name, with any extension kept, so files that differ in extension
// alone get separate reports.
std::string ReportPathFor(const std::string& savedPath) {
    return savedPath + std::string(kReportSuffix);
}

// Works for a path or a bare file name: "LEAGUE" becomes "LEAGUE.history.html". About passes the
// bare name to get a link relative to the report.
std::string HistoryPathFor(const std::string& savedPath) {
    return savedPath + ".history.html";
}
