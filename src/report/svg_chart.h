#pragma once

// Charts drawn in the page itself as inline SVG, with no script: how each team's strength
// totals moved in one off-season, and how they went over the seasons of a league. One team is
// highlighted, the commanded one; pointing at its marks shows the numbers.

#include <string>
#include <vector>

// One panel of a before-and-after chart: a title and each row's two values.
struct BeforeAfterPanel {
    std::string title;
    std::vector<int> before;
    std::vector<int> after;
};

// One row per label, each panel's before (○) and after (●) joined by a line; the row
// `highlighted` (0-based, -1 for none) stands out.
std::string BeforeAfterChart(const std::vector<std::string>& labels,
                             const std::vector<BeforeAfterPanel>& panels, int highlighted);

struct LineSeries {
    std::string name;
    std::vector<int> values;  // one per point of the axis
    bool highlighted = false;
};

enum class LineScale {
    Values,  // the values' range in round steps, the highest at the top
    Ranks,   // ranks 1 to 12, the first at the top
};

// One line per series over the points named by `axis`, each named at its end in its colour;
// `title` names the chart for those who cannot see it. Each of the first twelve series has a
// colour and a dash of its own, so that the lines are told apart printed in grey too; the
// highlighted one is drawn solid and thick over the others, with a mark at each point. The axis
// names as many points as have room, never two over each other.
std::string LineChart(const std::string& title, const std::vector<std::string>& axis,
                      const std::vector<LineSeries>& series, LineScale scale = LineScale::Values);
