/*
 * Builds the history page of a league as one HTML string from a chain of season records. The
 * public function makes a writer for one call, and its Page method appends the parts in reading
 * order: head, summary line, notes about gaps, charts, rank table and off-season table, all to the
 * same string. The last season of the chain sets the page's title, the team names of the charts
 * and which team is picked out, while figures and events come from each season's own record. The
 * chain must hold at least one season and stay unchanged until the page is returned.
 */
#include "report/league_history.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "report/html_writer.h"
#include "report/save_time.h"
#include "report/season_text.h"
#include "report/svg_chart.h"

namespace {

std::string SeasonTitle(int number) {
    return std::to_string(number) + "年目";
}

class HistoryWriter {
  public:
    // back() needs a non-empty chain. Both members are references, so the chain has to outlive the
    // writer.
    explicit HistoryWriter(const SeasonChain& chain)
        : chain_(chain), newest_(chain.seasons.back().record) {}

    std::string Page() {
        const std::string& team = newest_.teams[newest_.userTeam].name;
        BeginPage(page_, "リーグの歴史 " + team + "（" + newest_.saved.name + "）");
        Heading(page_, 1, "リーグの歴史");
        page_ += "<p class=\"about\">";
        // The range runs from the first to the last season of the chain, and the count is the
        // chain's size, including seasons told by later reports.
        AppendEscaped(page_, "最新のリーグ: " + newest_.saved.name + "　" +
                                 SeasonTitle(chain_.seasons.front().number) + "から" +
                                 SeasonTitle(chain_.seasons.back().number) + "までの " +
                                 std::to_string(chain_.seasons.size()) + " シーズン" +
                                 CarriedCountText() + "　指揮したチーム: " + team);
        page_ += "</p>\n";
        Break();
        page_ +=
            "<nav><ul><li><a href=\"#fielders\">野手力の推移</a></li><li><a "
            "href=\"#pitchers\">投手力の推移</a></li><li><a href=\"#ranks\">順位</a></li><li><a "
            "href=\"#seasons\">各年のシーズンオフ</a></li></ul></nav>\n";
        Charts();
        Ranks();
        Seasons();
        EndPage(page_);
        // A member is not moved by a plain return, so the move spares a copy of the whole page. It
        // gives up page_, so Page is for one call per writer.
        return std::move(page_);
    }

  private:
    const SeasonChain& chain_;
    const SeasonRecord& newest_;
    std::string page_;

    // "（うち 3 シーズンは後の年の記録から）" where some seasons have no report of their own.
    std::string CarriedCountText() const {
        // An empty reportName marks a season with no report of its own; its record came from a
        // later one.
        const auto carried =
            std::count_if(chain_.seasons.begin(), chain_.seasons.end(),
                          [](const ChainedSeason& season) { return season.reportName.empty(); });
        return carried == 0 ? ""
                            : "（うち " + std::to_string(carried) + " シーズンは後の年の記録から）";
    }

    // Adds "WHAT: a、b" to the note where there are names.
    static void AddNames(std::string& note, const std::string& what,
                         const std::vector<std::string>& names) {
        if (names.empty()) {
            return;
        }
        // The separator goes in only after earlier text, so a note that starts here has no leading
        // gap. With names a and b the list reads "a、b".
        note += (note.empty() ? "" : "　") + what;
        for (std::size_t i = 0; i < names.size(); ++i) {
            note += (i == 0 ? "" : "、") + names[i];
        }
    }

    // Where the chain stops before its first season had begun, and why; the folder's reports it
    // could not use.
    void Break() {
        std::string note;
        // The year the chain could not reach: a chain that starts at year 4 names year 3 as the
        // missing one.
        const int before = chain_.seasons.front().number - 1;
        // An altered record is the more exact reason, so it is tested first and the message for a
        // missing report is used only without one.
        if (!chain_.altered.empty()) {
            note = "その前の年の記録 " + chain_.altered +
                   " は、保存したときから書き換えられているため、たどれません。";
        } else if (chain_.broken) {
            note = SeasonTitle(before) +
                   "の記録（その年に保存したリーグの .report.html）がこのフォルダーになく、後の年の"
                   "記録にも残っていないため、それより前はたどれません。";
        }
        std::vector<std::string> unusable;
        // The altered report is named in the sentence above, so it is left out here and not told
        // twice.
        std::copy_if(chain_.damaged.begin(), chain_.damaged.end(), std::back_inserter(unusable),
                     [this](const std::string& name) { return name != chain_.altered; });
        AddNames(note, "このフォルダーの次の記録は、書き換えられているか壊れているため使えません: ",
                 unusable);
        AddNames(note,
                 "次の記録は、後の年の記録と読み込んだリーグが食い違うため、後の年の記録に残って"
                 "いた内容を使いました: ",
                 chain_.disagreeing);
        if (!note.empty()) {
            page_ += "<p class=\"break\">";
            AppendEscaped(page_, note);
            page_ += "</p>\n";
        }
    }

    void Charts() {
        // One label more than there are seasons: the state at the start comes first. Three seasons
        // give four labels, and each line below gets four values to match.
        std::vector<std::string> axis = {"開始時"};
        for (const ChainedSeason& season : chain_.seasons) {
            axis.push_back(SeasonTitle(season.number));
        }
        for (const bool pitchers : {false, true}) {
            // Pointers to members let one loop body draw both charts; only the fields, title and
            // anchor differ.
            int SeasonTeam::*const before =
                pitchers ? &SeasonTeam::pitcherBefore : &SeasonTeam::fielderBefore;
            int SeasonTeam::*const after =
                pitchers ? &SeasonTeam::pitcherAfter : &SeasonTeam::fielderAfter;
            std::vector<LineSeries> series;
            for (int t = 1; t <= kTeamCount; ++t) {
                // Lines follow the team number, under the name in the newest record, so a team
                // renamed along the way stays one line. The first value is the first season's
                // "before"; the loop adds each season's "after". The flag is true for the team
                // commanded last.
                LineSeries line{newest_.teams[t].name,
                                {chain_.seasons.front().record.teams[t].*before},
                                t == newest_.userTeam};
                for (const ChainedSeason& season : chain_.seasons) {
                    line.values.push_back(season.record.teams[t].*after);
                }
                series.push_back(std::move(line));
            }
            const char* title = pitchers ? "投手力の推移" : "野手力の推移";
            // The anchors here and in the sections below must match the links that Page writes in
            // its nav.
            Heading(page_, 2, title, pitchers ? "pitchers" : "fielders");
            page_ += "<figure>\n" + LineChart(title, axis, series) + "</figure>\n";
        }
        Paragraph(page_,
                  "各チームの野手16人・投手12人の力の合計です。開始時は最初の年に読み込んだとき、"
                  "各年の点はその年のシーズンオフを終えて保存したときの値です。");
    }

    // The commanded team's totals and ranks season by season; its name where it changed.
    void Ranks() {
        Heading(page_, 2, "指揮したチームの順位", "ranks");
        // Compares team numbers, not names. The extra title and the extra cell in each row both
        // depend on this result, so they must change together.
        const bool oneTeam = std::all_of(chain_.seasons.begin(), chain_.seasons.end(),
                                         [this](const ChainedSeason& season) {
                                             return season.record.userTeam == newest_.userTeam;
                                         });
        HtmlTable table(page_, {"年", "野手力", "野手力の順位", "投手力", "投手力の順位"});
        if (!oneTeam) {
            table.Title("指揮したチーム");
        }
        for (const ChainedSeason& season : chain_.seasons) {
            const SeasonRecord& record = season.record;
            const SeasonTeam& team = record.teams[record.userTeam];
            // Ranks all the teams of that season's record and then picks the one commanded in that
            // season, which may differ from the newest one.
            const auto rank = [&record](int SeasonTeam::*field) {
                return RanksOf(TotalsOf(record, field))[record.userTeam];
            };
            // The row is marked when the season was played with the team commanded last, so with
            // one team throughout each row is marked.
            table.Row(record.userTeam == newest_.userTeam)
                .Text(SeasonTitle(season.number))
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
        // Looks for the carrying report among the chain's own seasons to learn its year. If none
        // matches, the year is dropped and just the file name is shown.
        const auto carrier = std::find_if(
            chain_.seasons.begin(), chain_.seasons.end(),
            [&reportName](const ChainedSeason& season) { return season.reportName == reportName; });
        return (carrier != chain_.seasons.end() ? SeasonTitle(carrier->number) + "の " : "") +
               NameMarkup(reportName) + " ";
    }

    // Each season a group of rows, one for each kind of event and one for its report.
    void Seasons() {
        Heading(page_, 2, "各年のシーズンオフ", "seasons");
        HtmlTable table(page_, {"年", "", "指揮したチームのできごと"});
        for (const ChainedSeason& season : chain_.seasons) {
            const SeasonRecord& record = season.record;
            const SeasonEventsMarkup events = EventsMarkupOf(record);
            const std::string saved =
                "（" + NameMarkup(JapaneseTimeText(record.savedAt)) + " 保存）";
            // A season without its own report gets text naming the carrier in place of a link.
            // Both forms end with the saving time from the record. The string is finished markup,
            // so it goes into the table through Markup, not Text.
            const std::string report =
                season.reportName.empty()
                    ? "ページなし: " + CarrierText(season.carriedBy) + "に残っていた記録" + saved
                    : "<a href=\"" + RelativeUrl(season.reportName) + "\">" +
                          NameMarkup(season.reportName) + "</a>" + saved;
            // The year cell spans five rows, the number of rows written for a season below. Adding
            // or removing a row means changing this 5.
            table.Group().Row().Text(SeasonTitle(season.number), 5);
            table.Text("入団した新人").Markup(events.rookies);
            table.Row().Text("退団した選手").Markup(events.leavers);
            table.Row().Text("トレード").Markup(events.trades);
            table.Row().Text("キャンプで上げた能力").Markup(events.raises);
            table.Row().Text("記録").Markup(report);
        }
        table.End();
    }
};

}  // namespace

std::string LeagueHistoryHtml(const SeasonChain& chain) {
    return HistoryWriter(chain).Page();
}
