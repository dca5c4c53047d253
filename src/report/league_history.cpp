/*
 * Builds one HTML page from a chain of seasons held oldest first, appending section after section
 * to a single string. LeagueHistoryHtml makes a short-lived writer that refers to the chain and to
 * its last record without copying them, so the chain must have a season and outlive the call. Team
 * names and the marked team in the charts come from the newest record, while the figures come from
 * the season being drawn, matched by team number from 1. Tables write into the same string as
 * headings and charts, so a section ends its table before the next one starts.
 */
#include "report/league_history.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "report/html_writer.h"
#include "report/roster_match.h"
#include "report/save_time.h"
#include "report/season_text.h"
#include "report/svg_chart.h"

namespace {

// Builds the label used for a season on the axes, in tables and in sentences: 3 gives "3年目".
std::string SeasonTitle(int number) {
    return std::to_string(number) + "年目";
}

class HistoryWriter {
  public:
    // back() on an empty list is undefined, so a chain with no season must not get here. newest_
    // refers into the chain rather than copying the record.
    explicit HistoryWriter(const SeasonChain& chain)
        : chain_(chain), newest_(chain.seasons.back().record) {}

    // Meant for one call on a writer: the sections append to page_, and the return moves it away.
    std::string Page() {
        const std::string& team = newest_.teams[newest_.userTeam].name;
        // Saves regrowing the string and sets no limit: ten seasons reserve 64 KiB + 40 KiB = 104
        // KiB.
        page_.reserve(64 * 1024 + chain_.seasons.size() * 4 * 1024);
        BeginPage(page_, "リーグの歴史 " + team + "（" + newest_.saved.name + "）");
        Heading(page_, 1, "リーグの歴史");
        page_ += "<p class=\"about\">";
        AppendEscaped(page_, "最新のリーグ: " + newest_.saved.name + "　" +
                                 SeasonTitle(chain_.seasons.front().number) + "から" +
                                 SeasonTitle(chain_.seasons.back().number) + "までの " +
                                 std::to_string(chain_.seasons.size()) + " シーズン" +
                                 CarriedCountText() + "　指揮したチーム: " + team);
        page_ += "</p>\n";
        Break();
        // The targets must equal the ids given to Heading in the sections: latest here, fielders
        // and pitchers in Charts, then rank-chart, ranks and seasons. The links follow the order
        // of the calls below.
        page_ +=
            "<nav><ul><li><a href=\"#latest\">最新のシーズン</a></li><li><a "
            "href=\"#fielders\">野手力の推移</a></li><li><a "
            "href=\"#pitchers\">投手力の推移</a></li>"
            "<li><a href=\"#rank-chart\">順位の推移</a></li><li><a "
            "href=\"#ranks\">順位</a></li><li><a "
            "href=\"#seasons\">各年のシーズンオフ</a></li></ul></nav>\n";
        Latest();
        Charts();
        RankChart();
        Ranks();
        Seasons();
        EndPage(page_);
        // page_ is a member, so a plain return would copy the whole page.
        return std::move(page_);
    }

  private:
    // Not owned; the caller's chain has to stay in place while the page is written.
    const SeasonChain& chain_;
    // The record of the last season in chain_, which gives the page its team names and its
    // commanded team.
    const SeasonRecord& newest_;
    std::string page_;

    // "（うち 3 シーズンは後の年の記録から）" where some seasons have no report of their own.
    std::string CarriedCountText() const {
        // A season without report names of its own is one told by a later record. With none of
        // these the text is empty and the sentence in Page closes up around it.
        const auto carried =
            std::count_if(chain_.seasons.begin(), chain_.seasons.end(),
                          [](const ChainedSeason& season) { return season.reports.empty(); });
        return carried == 0 ? ""
                            : "（うち " + std::to_string(carried) + " シーズンは後の年の記録から）";
    }

    // Adds "WHAT: a、b" to the note where there are names.
    static void AddNames(std::string& note, const std::string& what,
                         const std::vector<std::string>& names) {
        // Returning before the note is touched keeps it empty when there is nothing to say, which
        // is what lets Break leave out its paragraph.
        if (names.empty()) {
            return;
        }
        // The wide space goes between entries and not before the first. Names a and b come out as
        // "a、b" after the introduction.
        note += (note.empty() ? "" : "　") + what;
        for (std::size_t i = 0; i < names.size(); ++i) {
            note += (i == 0 ? "" : "、") + names[i];
        }
    }

    // Why the history begins where it does, and what of the folder it did not use or replaced.
    void Break() {
        // May be empty, in which case the first entry added below starts the note without a
        // separator.
        std::string note = BeginningText();
        // Picks the names left unused for one reason, in the order the chain lists them, so that
        // they share one sentence.
        const auto unused = [this](UnusedReport::Why why) {
            std::vector<std::string> names;
            for (const UnusedReport& report : chain_.unused) {
                if (report.why == why) {
                    names.push_back(report.name);
                }
            }
            return names;
        };
        AddNames(note, "次のファイルは、記録が保存したときから書き換えられているため使えません: ",
                 unused(UnusedReport::Why::Edited));
        AddNames(note, "次のファイルは、この記録として読めないため使えません: ",
                 unused(UnusedReport::Why::Unreadable));
        AddNames(note, "次のファイルは、シーズンオフの記録がないページなので使っていません: ",
                 unused(UnusedReport::Why::NoRecord));
        AddNames(note, "次の記録は、別のリーグか別の歴史のものなので使っていません: ",
                 unused(UnusedReport::Why::OtherLeague));
        AddNames(note,
                 "次の記録は、保存した後にページが書き換えられていますが、シーズンの記録は保存した"
                 "ときのままなので使いました: ",
                 chain_.pagesEdited);
        AddNames(note,
                 "次の記録は、後の年の記録と読み込んだリーグが食い違うため、後の年の記録に残って"
                 "いた内容を使いました: ",
                 chain_.disagreeing);
        // The reason can differ from file to file, so each gets a sentence of its own instead of
        // going through AddNames. The std::string around the first literal is needed because two
        // plain literals cannot be joined with +.
        for (const SkippedFile& file : chain_.unread) {
            note += (note.empty() ? "" : "　") + std::string("ファイル ") + file.name + " は、" +
                    UnreadText(file) + "ため読んでいません。";
        }
        // The same season number appears twice on purpose: once for the season that was played
        // again and once for the earlier save it replaced.
        for (const UndoneSeason& undone : chain_.undone) {
            note += (note.empty() ? "" : "　") + SeasonTitle(undone.number) + "を同じリーグから" +
                    "やり直したため、前に" + JapaneseTimeText(undone.savedAt) + "に保存した" +
                    SeasonTitle(undone.number) + "（" + undone.report + "）は歴史から外しました。";
        }
        // The note is escaped here in one go, so the pieces above must be added as plain text;
        // escaping a name earlier would show its entities on the page.
        if (!note.empty()) {
            page_ += "<p class=\"break\">";
            AppendEscaped(page_, note);
            page_ += "</p>\n";
        }
    }

    // Why the folder's reading left a file unread: "大きすぎる".
    static std::string UnreadText(const SkippedFile& file) {
        // There is no default, so a compiler can warn when a new reason lacks a case. Unreadable
        // leaves the switch for the general text at the end.
        switch (file.why) {
            case FileSkip::TooLarge:
                return "大きすぎる";
            case FileSkip::NotAFile:
                return "ファイルではない（フォルダーやパイプなど）";
            case FileSkip::OthersLink:
                return "ほかのユーザーのリンクである";
            case FileSkip::OthersFile:
                return "ほかのユーザーも書き込めるフォルダーにある、ほかのユーザーのファイルである";
            case FileSkip::OverBudget:
                return "一度に読むファイルの数か量の上限を超えた";
            case FileSkip::SecondName:
                return file.sameAs + " と同じファイルの別名である";
            case FileSkip::Unreadable:
                break;
        }
        return "開けないか読めない";
    }

    // Where the chain stops before its first season had begun, or why that season began a
    // history of its own.
    std::string BeginningText() const {
        const SeasonRecord& first = chain_.seasons.front().record;
        const std::string players =
            std::to_string(first.joined.shared) + "/" + std::to_string(first.joined.players);
        // A broken chain is reported first, whatever the join says, because the season before the
        // first one shown is known to have existed. If the first is number 5, the note names "4年目"
        // as the one not found.
        if (chain_.broken) {
            return SeasonTitle(chain_.seasons.front().number - 1) +
                   "の記録（その年に保存したリーグの .report.html）がこのフォルダーになく、後の年の"
                   "記録にも残っていないため、それより前はたどれません。";
        }
        // Reached when the chain is whole: the way the first season was joined tells why it has no
        // predecessor.
        switch (first.joined.how) {
            case SeasonJoin::How::OtherTeams:
                return "このフォルダーにある記録のリーグは、どれも12球団の名前か並びが読み込んだ"
                       "リーグ（" +
                       first.read.name + "）と違うため、新しい歴史を始めました。";
            case SeasonJoin::How::OtherPlayers:
                // Both limits are printed from their constants, so the sentence keeps up if the
                // values change. players reads as shared/total, for example "250/336".
                return "このフォルダーで最も近い記録のリーグとは球団は同じですが、同じ選手が " +
                       players + " 人しかいない（続きとみなすのは、各球団 " +
                       std::to_string(kLeastKeptOfATeam) +
                       " 人以上が同じで、入れ替わりがリーグで " + std::to_string(kMostNewPlayers) +
                       " 人まで）ため、新しい歴史を始めました。";
            case SeasonJoin::How::TooMany:
                return "歴史が " + std::to_string(kMostSeasons) +
                       " シーズンに達したため、新しい歴史を始めました。";
            // These joins need no explanation; the empty result leaves the opening out of the
            // note.
            case SeasonJoin::How::First:
            case SeasonJoin::How::SameFile:
            case SeasonJoin::How::SamePlayers:
                break;
        }
        return "";
    }

    // How the season was joined to the one before.
    static std::string JoinText(const SeasonRecord& record) {
        // Two cases describe a link to the previous year. The other four begin a history and share
        // the closing text, while BeginningText gives the reason for three of them.
        switch (record.joined.how) {
            case SeasonJoin::How::SameFile:
                return "前の年に保存したファイルそのまま";
            case SeasonJoin::How::SamePlayers:
                return "前の年に保存したリーグと同じ12球団、同じ選手 " +
                       std::to_string(record.joined.shared) + "/" +
                       std::to_string(record.joined.players) + " 人";
            case SeasonJoin::How::First:
            case SeasonJoin::How::OtherPlayers:
            case SeasonJoin::How::OtherTeams:
            case SeasonJoin::How::TooMany:
                break;
        }
        return "最初の年";
    }

    // What the newest off-season did to the commanded team, and every team's totals and ranks as
    // it saved the league.
    void Latest() {
        const ChainedSeason& latest = chain_.seasons.back();
        Heading(page_, 2, "最新のシーズン（" + SeasonTitle(latest.number) + "）", "latest");
        SeasonTable(latest);
        HtmlTable table(page_, {"チーム", "野手力", "野手力の順位", "投手力", "投手力の順位"});
        // Ranks are taken from the totals after the off-season, although the strength cells beside
        // them are given both the before and the after values.
        const TeamRanks fielders = RanksOf(TotalsOf(newest_, &SeasonTeam::fielderAfter));
        const TeamRanks pitchers = RanksOf(TotalsOf(newest_, &SeasonTeam::pitcherAfter));
        for (int t = 1; t <= kTeamCount; ++t) {
            const SeasonTeam& team = newest_.teams[t];
            table.Row(t == newest_.userTeam)
                .Text(team.name)
                .Text(TotalsText(team.fielderBefore, team.fielderAfter))
                .Text(std::to_string(fielders[t]) + "位")
                .Text(TotalsText(team.pitcherBefore, team.pitcherAfter))
                .Text(std::to_string(pitchers[t]) + "位");
        }
        table.End();
    }

    // Each team's rank by its fielders' and pitchers' totals together, season by season.
    void RankChart() {
        // The axis has one label more than there are seasons, and each line needs as many values:
        // three seasons give four labels and four points.
        std::vector<std::string> axis = {"開始時"};
        for (const ChainedSeason& season : chain_.seasons) {
            axis.push_back(SeasonTitle(season.number));
        }
        // Adds the two totals first and ranks the sum, so 1500 for fielders and 900 for pitchers
        // rank as 2400. This is not an average of the two separate ranks.
        const auto ranksOf = [](const SeasonRecord& record, bool after) {
            OneBased<int, kTeamCount> totals;
            for (int t = 1; t <= kTeamCount; ++t) {
                const SeasonTeam& team = record.teams[t];
                totals[t] = after ? team.fielderAfter + team.pitcherAfter
                                  : team.fielderBefore + team.pitcherBefore;
            }
            return RanksOf(totals);
        };
        // The starting point takes the first season's before totals; the rest take the after
        // totals. A later season's before totals are not drawn.
        std::vector<TeamRanks> points = {ranksOf(chain_.seasons.front().record, false)};
        for (const ChainedSeason& season : chain_.seasons) {
            points.push_back(ranksOf(season.record, true));
        }
        // points holds all teams for one moment, while a chart line needs one team over all
        // moments, so this loop turns the data round.
        std::vector<LineSeries> series;
        for (int t = 1; t <= kTeamCount; ++t) {
            // The name is the newest one, even for points from seasons when the team's record had
            // another. The flag picks out the team commanded in the newest season.
            LineSeries line{newest_.teams[t].name, {}, t == newest_.userTeam};
            for (const TeamRanks& ranks : points) {
                line.values.push_back(ranks[t]);
            }
            series.push_back(std::move(line));
        }
        Heading(page_, 2, "順位の推移", "rank-chart");
        page_ += "<figure>\n";
        // The values are places rather than strengths, hence the scale argument that the calls in
        // Charts leave out.
        page_ += LineChart("順位の推移", axis, series, LineScale::Ranks);
        page_ += "</figure>\n";
        Paragraph(page_, "野手力と投手力を合わせた合計の、12チームの中での順位です。");
    }

    // Draws the fielders' chart and then the pitchers' with the same loop; the member pointers
    // choose which pair of totals is read.
    void Charts() {
        std::vector<std::string> axis = {"開始時"};
        for (const ChainedSeason& season : chain_.seasons) {
            axis.push_back(SeasonTitle(season.number));
        }
        for (const bool pitchers : {false, true}) {
            int SeasonTeam::*const before =
                pitchers ? &SeasonTeam::pitcherBefore : &SeasonTeam::fielderBefore;
            int SeasonTeam::*const after =
                pitchers ? &SeasonTeam::pitcherAfter : &SeasonTeam::fielderAfter;
            std::vector<LineSeries> series;
            for (int t = 1; t <= kTeamCount; ++t) {
                // The line starts with one value, the first season's before total, and gains one
                // after total per season, which matches the labels in axis.
                LineSeries line{newest_.teams[t].name,
                                {chain_.seasons.front().record.teams[t].*before},
                                t == newest_.userTeam};
                for (const ChainedSeason& season : chain_.seasons) {
                    line.values.push_back(season.record.teams[t].*after);
                }
                series.push_back(std::move(line));
            }
            const char* title = pitchers ? "投手力の推移" : "野手力の推移";
            Heading(page_, 2, title, pitchers ? "pitchers" : "fielders");
            page_ += "<figure>\n";
            page_ += LineChart(title, axis, series);
            page_ += "</figure>\n";
        }
        // Stands after the loop because the one explanation serves both charts.
        Paragraph(page_,
                  "各チームの野手16人・投手12人の力の合計です。開始時は最初の年に読み込んだとき、"
                  "各年の点はその年のシーズンオフを終えて保存したときの値です。");
    }

    // The commanded team's totals and ranks season by season; its name where it changed.
    void Ranks() {
        Heading(page_, 2, "指揮したチームの順位", "ranks");
        // Compares team numbers, not names, so a renamed team still counts as the same one.
        const bool oneTeam = std::all_of(chain_.seasons.begin(), chain_.seasons.end(),
                                         [this](const ChainedSeason& season) {
                                             return season.record.userTeam == newest_.userTeam;
                                         });
        HtmlTable table(page_, {"年", "野手力", "野手力の順位", "投手力", "投手力の順位"});
        // The extra heading must be added before the first row, and the cell in the loop below
        // depends on the same condition so that headings and cells agree.
        if (!oneTeam) {
            table.Title("指揮したチーム");
        }
        for (auto season = chain_.seasons.rbegin(); season != chain_.seasons.rend(); ++season) {
            const SeasonRecord& record = season->record;
            // The team commanded in that season, which need not be the newest one; its ranks are
            // worked out within the same record.
            const SeasonTeam& team = record.teams[record.userTeam];
            const auto rank = [&record](int SeasonTeam::*field) {
                return RankOf(record, field, record.userTeam);
            };
            table.Row(record.userTeam == newest_.userTeam)
                .Text(SeasonTitle(season->number))
                .Text(TotalsText(team.fielderBefore, team.fielderAfter))
                .Text(RanksText(rank(&SeasonTeam::fielderBefore), rank(&SeasonTeam::fielderAfter)))
                .Text(TotalsText(team.pitcherBefore, team.pitcherAfter))
                .Text(RanksText(rank(&SeasonTeam::pitcherBefore), rank(&SeasonTeam::pitcherAfter)));
            if (!oneTeam) {
                table.Text(team.name);
            }
        }
        table.End();
    }

    // The later report that told a season whose own report is gone: "10年目の NAME ".
    std::string CarrierText(const std::string& reportName) const {
        // Finds the season whose own reports include the name, to put its year before it. If no
        // season lists it, the name stands without a year.
        const auto carrier =
            std::find_if(chain_.seasons.begin(), chain_.seasons.end(),
                         [&reportName](const ChainedSeason& season) {
                             return std::find(season.reports.begin(), season.reports.end(),
                                              reportName) != season.reports.end();
                         });
        return (carrier != chain_.seasons.end() ? SeasonTitle(carrier->number) + "の " : "") +
               NameMarkup(reportName) + " ";
    }

    // One season as a group of rows, one for each kind of event, its join and its reports.
    void SeasonRows(HtmlTable& table, const ChainedSeason& season) const {
        const SeasonRecord& record = season.record;
        const SeasonEventsMarkup events = EventsMarkupOf(record);
        std::string report;
        report.reserve(256);
        // The address and the visible name are prepared separately, since a link target and page
        // text need different escaping. Names after the first are preceded by "、".
        for (const std::string& name : season.reports) {
            report += report.empty() ? "<a href=\"" : "、<a href=\"";
            report += RelativeUrl(name);
            report += "\">";
            report += NameMarkup(name);
            report += "</a>";
        }
        // With no link written, the season has no page of its own, so the cell names the later
        // report that kept its record.
        if (report.empty()) {
            report = "ページなし: " + CarrierText(season.carriedBy) + "に残っていた記録";
        }
        report += "（";
        report += NameMarkup(JapaneseTimeText(record.savedAt));
        report += " 保存）";
        // The year cell spans six rows, and exactly six follow: rookies, leavers, trades, raises,
        // join and record. Adding or removing a row means changing this number.
        table.Group().Row().Text(SeasonTitle(season.number), 6);
        table.Text("入団した新人").Markup(events.rookies);
        table.Row().Text("退団した選手").Markup(events.leavers);
        table.Row().Text("トレード").Markup(events.trades);
        table.Row().Text("キャンプで上げた能力").Markup(events.raises);
        table.Row().Text("前の年とのつながり").Text(JoinText(record));
        table.Row().Text("記録").Markup(report);
    }

    // Wraps the rows of one season in a table of its own, under the same headings as the full list
    // in Seasons.
    void SeasonTable(const ChainedSeason& season) {
        HtmlTable table(page_, {"年", "", "指揮したチームのできごと"});
        SeasonRows(table, season);
        table.End();
    }

    // Every season, the latest first.
    void Seasons() {
        Heading(page_, 2, "各年のシーズンオフ", "seasons");
        HtmlTable table(page_, {"年", "", "指揮したチームのできごと"});
        for (auto season = chain_.seasons.rbegin(); season != chain_.seasons.rend(); ++season) {
            SeasonRows(table, *season);
        }
        table.End();
    }
};

}  // namespace

// The writer is a temporary, but the page is moved out of it, so the result does not depend on its
// lifetime.
std::string LeagueHistoryHtml(const SeasonChain& chain) {
    return HistoryWriter(chain).Page();
}
