/*
 * Turns the records of simulated runs into one HTML page of charts and tables. Report::write
 * groups the records by policy and balance, sorts each player's runs, then reduces them to medians
 * and percentiles over the players: band feeds chart, which draws SVG, and firstRuns feeds runsTo,
 * which words the table cells. The groups hold pointers into the caller's records, and the steps
 * after the sort rely on its order. The page is built in memory and goes to the file in one piece
 * at the end.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/TextUtil.h"

namespace {

constexpr const char* kColours[] = {"#d1495b", "#00798c", "#edae49", "#30638e", "#66a182", "#8d5a97"};
// Stages that get a row in the table of runs to each stage.
constexpr int kMilestones[] = {10, 100, 1000, 5001};
// The margins leave a plot of 810 by 260 inside the 900 by 340 chart; the legend rows are added
// below that height.
constexpr int kWidth = 900, kHeight = 340, kLeft = 70, kRight = 20, kTop = 30, kBottom = 50, kLegendRow = 18;

// Works character by character on the input, so the ampersand of an entity just written is not
// escaped again.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Keeps large values out of exponent notation; the default of one digit places chart points to a
// tenth of a unit.
std::string fixed(double v, int digits = 1) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(digits);
    s << v;
    return s.str();
}

// The q-quantile (0-1) of the values, by linear interpolation; the values need not be sorted.
double quantile(std::vector<double> v, double q) {
    // No values give 0, so a run number that no player has a record for is drawn as 0 and not
    // skipped.
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // For 1, 2, 3, 4 and q 0.9 the position is 2.7: index 2 holds 3, and 0.7 of the way to 4 gives
    // 3.7. At q 1 there is no next value, so the last one is returned.
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t i = static_cast<size_t>(at);
    return i + 1 < v.size() ? v[i] + (v[i + 1] - v[i]) * (at - static_cast<double>(i)) : v[i];
}

// Types 0 to 10 take their name from the shuriken texts, higher ones from the knife texts.
std::string weaponName(int type) {
    return type <= 10 ? TextUtil::getShurikenName(type) : TextUtil::getKnifeName(type);
}

// Every run of one policy under one balance, by player, in run order.
struct Series {
    std::string name;
    // Keyed by player number. The pointers lead into the vector given to Report::write, which must
    // stay unchanged while the page is built.
    std::map<int, std::vector<const RunRecord*>> players;
    int runs = 0;
};

struct Line {
    std::string name, colour;
    bool dashed = false;
    std::vector<double> mid, lo, hi;   // by run (index 0 = run 1); no band when lo is empty
};

// One chart: lines over the run number with their bands, on a linear or a log scale.
std::string chart(const std::string& title, const std::string& yLabel, bool logY, int runs, const std::vector<Line>& lines) {
    // Starting at 1 keeps the scale from having no height when the values are all 0. The lower
    // edge of the band is not searched, as it never lies above the upper one.
    double top = 1, bottom = logY ? 1 : 0;
    for (const Line& l : lines)
        for (const std::vector<double>* v : {&l.mid, &l.hi})
            for (double x : *v) top = std::max(top, x);
    // Up to the next power of ten: 350 gives 1000. The small addend lifts an exact power to the
    // next one, so 100 also gives 1000 and a top of 1 gives 10, without which the log scale would
    // divide by zero.
    if (logY) top = std::pow(10, std::ceil(std::log10(top) + 1e-9));
    else top *= 1.05;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // Run 1 stands on the left edge and the last run on the right; a single run is put in the
    // middle, which also avoids dividing by zero.
    auto X = [&](int run) { return kLeft + (runs > 1 ? (run - 1) * plotW / (runs - 1) : plotW / 2); };
    auto Y = [&](double v) {
        // The share of the plot's height, 0 at the bottom and 1 at the top. Log values under 1
        // count as 1, so zeros lie on the bottom edge. The return line flips the share because
        // SVG's y grows downwards.
        double t = logY ? (std::log10(std::max(v, 1.0)) - std::log10(bottom)) / (std::log10(top) - std::log10(bottom))
                        : (v - bottom) / (top - bottom);
        return kTop + plotH * (1 - std::clamp(t, 0.0, 1.0));
    };
    std::ostringstream s;
    // Rows of three, rounded up: four lines need two rows, so the height is 340 + 36 + 6 = 382.
    const int height = kHeight + static_cast<int>((lines.size() + 2) / 3) * kLegendRow + 6;
    s << "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << kWidth << " " << height << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    s << "<text x=\"" << kLeft << "\" y=\"18\" font-size=\"14\" font-weight=\"bold\">" << escape(title) << "</text>\n";
    // Grid and ticks.
    std::vector<double> ticks;
    // The 2 and 5 marks are kept up to a top of 1000, which gives ten ticks there; above that just
    // the powers of ten are marked, so that the labels do not crowd.
    if (logY) {
        for (double t = 1; t <= top * 1.0001; t *= 10)
            for (double m : {1.0, 2.0, 5.0})
                if (t * m <= top * 1.0001 && (m == 1.0 || top <= 1000)) ticks.push_back(t * m);
    } else {
        // Round steps (1, 2 or 5 times a power of ten), at most eight of them.
        const double base = std::pow(10, std::floor(std::log10(std::max(top - bottom, 1e-9))) - 1);
        double step = base;
        // The first step that fits wins. A range of 21 has base 1: step 1 gives 21 parts and step
        // 2 gives 10.5, both too many, and step 5 gives 4.2, so the ticks are 0, 5, 10, 15 and 20.
        for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
            step = base * m;
            if ((top - bottom) / step <= 8) break;
        }
        for (double t = bottom; t <= top + 1e-9; t += step) ticks.push_back(t);
    }
    for (double t : ticks) {
        s << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << fixed(Y(t)) << "\" y2=\"" << fixed(Y(t))
          << "\" stroke=\"#ddd\"/><text x=\"" << kLeft - 6 << "\" y=\"" << fixed(Y(t) + 4) << "\" text-anchor=\"end\">"
          << fixed(t, t == std::floor(t) ? 0 : 1) << "</text>\n";
    }
    // About ten labels, counted from run 1: 50 runs give a step of 5 and the labels 1, 6, 11 up to
    // 46. Below 20 runs every run is labelled.
    const int step = std::max(1, runs / 10);
    for (int run = 1; run <= runs; run += step)
        s << "<text x=\"" << fixed(X(run)) << "\" y=\"" << kTop + plotH + 16 << "\" text-anchor=\"middle\">" << run << "</text>\n";
    s << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 8 << "\" text-anchor=\"middle\">run</text>\n";
    s << "<text transform=\"translate(14," << kTop + plotH / 2 << ") rotate(-90)\" text-anchor=\"middle\">" << escape(yLabel)
      << "</text>\n";
    s << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << plotW << "\" height=\"" << plotH
      << "\" fill=\"none\" stroke=\"#888\"/>\n";
    for (const Line& l : lines) {
        // The band is one closed shape: along the upper edge from left to right, then back along
        // the lower edge, hence the second loop's countdown. The median is drawn after it and so
        // lies on top.
        if (!l.lo.empty()) {
            s << "<polygon fill=\"" << l.colour << "\" fill-opacity=\"0.18\" stroke=\"none\" points=\"";
            for (size_t i = 0; i < l.hi.size(); ++i) s << fixed(X(static_cast<int>(i) + 1)) << "," << fixed(Y(l.hi[i])) << " ";
            for (size_t i = l.lo.size(); i-- > 0;) s << fixed(X(static_cast<int>(i) + 1)) << "," << fixed(Y(l.lo[i])) << " ";
            s << "\"/>\n";
        }
        s << "<polyline fill=\"none\" stroke=\"" << l.colour << "\" stroke-width=\"2\""
          << (l.dashed ? " stroke-dasharray=\"6 4\"" : "") << " points=\"";
        for (size_t i = 0; i < l.mid.size(); ++i) s << fixed(X(static_cast<int>(i) + 1)) << "," << fixed(Y(l.mid[i])) << " ";
        s << "\"/>\n";
    }
    // The legend under the chart, three entries a row.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // Entry 4 of the legend, counted from 0, falls in column 1 of row 1: x is 70 + 270 = 340
        // and y is 340 + 4 + 18 = 362.
        const double lx = kLeft + static_cast<double>(i % 3) * (plotW / 3);
        const double ly = kHeight + 4 + static_cast<double>(i / 3) * kLegendRow;
        s << "<line x1=\"" << fixed(lx) << "\" x2=\"" << fixed(lx + 20) << "\" y1=\"" << fixed(ly) << "\" y2=\"" << fixed(ly)
          << "\" stroke=\"" << l.colour << "\" stroke-width=\"3\"" << (l.dashed ? " stroke-dasharray=\"6 4\"" : "")
          << "/><text x=\"" << fixed(lx + 26) << "\" y=\"" << fixed(ly + 4) << "\">" << escape(l.name) << "</text>\n";
    }
    s << "</svg></figure>\n";
    return s.str();
}

// Per run number, the quantiles over the players of what `value` takes from each player's runs so far.
Line band(const Series& series, const std::string& name, const std::string& colour,
          const std::function<double(const RunRecord&)>& value, bool withBand) {
    Line line{name, colour, false, {}, {}, {}};
    // A player's runs are taken by their place in the sorted list, which matches the run number as
    // long as the numbers go up from 1 without gaps. Players with fewer runs drop out of the later
    // medians.
    for (int run = 1; run <= series.runs; ++run) {
        std::vector<double> v;
        for (const auto& [player, runs] : series.players)
            if (run <= static_cast<int>(runs.size())) v.push_back(value(*runs[run - 1]));
        line.mid.push_back(quantile(v, 0.5));
        if (withBand) {
            line.lo.push_back(quantile(v, 0.1));
            line.hi.push_back(quantile(v, 0.9));
        }
    }
    return line;
}

// The run in which each player first got there (0 when not within the runs played).
std::vector<int> firstRuns(const Series& series, const std::function<bool(const RunRecord&)>& reached) {
    std::vector<int> out;
    for (const auto& [player, runs] : series.players) {
        // The search stops at the first match, so the list must already be in run order. Players
        // who never got there keep their 0, which lets runsTo work out the share.
        int first = 0;
        for (const RunRecord* r : runs)
            if (reached(*r)) {
                first = r->run;
                break;
            }
        out.push_back(first);
    }
    return out;
}

// "12 (8-20), 100 %": the median and 10-90 % of the players who got there, and how many did; or
// "not reached in R runs" when fewer than half did.
std::string runsTo(const std::vector<int>& first, int runs) {
    std::vector<double> got;
    for (int f : first)
        if (f > 0) got.push_back(f);
    // Exactly half is enough: 5 of 10 players get a median, 4 of 10 get the "not reached" text
    // with the count. The second test covers a list with no players, where the first would let an
    // empty one through.
    if (got.size() * 2 < first.size() || got.empty())
        return "not reached in " + std::to_string(runs) + " runs" +
               (got.empty() ? "" : " (" + std::to_string(got.size()) + " of " + std::to_string(first.size()) + " players)");
    // The quantiles cover just the players who got there, so the share belongs next to them. It is
    // cut to a whole number: 2 of 3 reads 66 %. The result holds markup and must not be escaped by
    // the caller.
    return fixed(quantile(got, 0.5), 0) + " <small>(" + fixed(quantile(got, 0.1), 0) + "&ndash;" +
           fixed(quantile(got, 0.9), 0) + ", " + std::to_string(got.size() * 100 / first.size()) + " % of players)</small>";
}

}  // namespace

bool Report::write(const std::string& path, const std::vector<RunRecord>& records, std::string& error) {
    std::vector<Series> all;
    std::map<std::string, size_t> index;
    for (const RunRecord& r : records) {
        const std::string name = r.policy + " / " + r.balance;
        // The size before the push is the place the new series will take, so the series stay in
        // the order in which the records first name them.
        auto [it, added] = index.emplace(name, all.size());
        if (added) all.push_back({name, {}, 0});
        // Taken after the push, since growing the vector may move the series and leave an earlier
        // reference dangling.
        Series& s = all[it->second];
        s.players[r.player].push_back(&r);
        s.runs = std::max(s.runs, r.run);
    }
    // Needed before anything below: band reads runs by position, firstRuns stops at the first
    // match, and the table of levels takes the last entry.
    for (Series& s : all)
        for (auto& [player, runs] : s.players)
            std::sort(runs.begin(), runs.end(), [](const RunRecord* a, const RunRecord* b) { return a->run < b->run; });
    // Leaves before the file is opened, so an existing report stays as it was, and before the
    // search for the longest series, which needs at least one.
    if (all.empty()) {
        error = "no runs to report";
        return false;
    }
    // The longest series sets the run axis of every chart, so charts can be compared; the lines of
    // shorter series end early.
    const int runs = std::max_element(all.begin(), all.end(), [](const Series& a, const Series& b) { return a.runs < b.runs; })->runs;

    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Balance lab</title>\n<style>"
            "body{font-family:sans-serif;margin:24px;color:#222;max-width:1100px}figure{margin:12px 0}"
            "table{border-collapse:collapse;margin:8px 0 20px}td,th{border:1px solid #ccc;padding:3px 8px;text-align:left}"
            "th{background:#f3f3f3}small{color:#666}</style></head><body>\n";
    html << "<h1>Balance lab</h1>\n<p>" << records.size() << " runs: ";
    for (size_t i = 0; i < all.size(); ++i)
        html << (i ? "; " : "") << "<b>" << escape(all[i].name) << "</b> " << all[i].players.size() << " players &times; "
             << all[i].runs << " runs";
    html << ". Bands span the 10th to the 90th percentile over the players, lines are medians.</p>\n";

    // The colours start again after the sixth series, so the seventh shares the first one's. A
    // series keeps its colour from chart to chart.
    auto colour = [](size_t i) { return std::string(kColours[i % std::size(kColours)]); };
    std::vector<Line> best;
    for (size_t i = 0; i < all.size(); ++i)
        best.push_back(band(all[i], all[i].name, colour(i), [](const RunRecord& r) { return r.best; }, true));
    html << "<h2 id=\"best\">Best stage</h2>\n" << chart("Best stage after each run", "best stage", true, runs, best);
    // What a run achieves from its save point: the measure of the bar's play and the weapons' strength.
    std::vector<Line> cleared;
    for (size_t i = 0; i < all.size(); ++i)
        cleared.push_back(band(all[i], all[i].name, colour(i), [](const RunRecord& r) { return r.stage - r.startStage; }, true));
    html << chart("Stages cleared in each run (from its save point)", "stages", false, runs, cleared);

    html << "<h2 id=\"income\">Income against prices</h2>\n<p>Solid: fragments a run earns (reward and bonus). Dashed: the cheapest "
            "weapon upgrade on sale when the run starts, after the menu's purchases.</p>\n";
    const char* kinds[] = {"shuriken", "knife"};
    for (int k = 0; k < 2; ++k) {
        std::vector<Line> lines;
        for (size_t i = 0; i < all.size(); ++i) {
            lines.push_back(band(all[i], all[i].name + " income", colour(i), [k](const RunRecord& r) { return r.earned[k]; }, false));
            // The same colour as the income line, so the pair reads together. A negative price
            // counts as 0, which the log scale puts on its bottom edge.
            Line price = band(all[i], all[i].name + " price", colour(i),
                              [k](const RunRecord& r) { return std::max<double>(0, r.price[k]); }, false);
            price.dashed = true;
            lines.push_back(price);
        }
        html << chart(std::string(kinds[k]) + " fragments", "fragments", true, runs, lines);
    }
    {
        // With 120 gems held after the run, 50 of them earned in it and 30 spent before it, the
        // player had 100 at hand.
        std::vector<Line> gems;
        for (size_t i = 0; i < all.size(); ++i)
            // Held after the run, less its pay, plus what the menu spent before it.
            gems.push_back(band(all[i], all[i].name, colour(i),
                                [](const RunRecord& r) { return r.held[2] - r.earned[2] + r.spent[2]; }, true));
        html << chart("gems at hand before the menu's purchases", "gems", true, runs, gems);
    }

    html << "<h2 id=\"stages\">Runs to each stage</h2>\n<p>The run in which the stage was first reached: median <small>(10&ndash;90 %, "
            "share of players)</small>.</p>\n<table><tr><th>stage</th>";
    for (const Series& s : all) html << "<th>" << escape(s.name) << "</th>";
    html << "</tr>\n";
    for (int stage : kMilestones) {
        html << "<tr><td>" << stage << "</td>";
        for (const Series& s : all)
            html << "<td>" << runsTo(firstRuns(s, [stage](const RunRecord& r) { return r.stage >= stage; }), s.runs) << "</td>";
        html << "</tr>\n";
    }
    html << "</table>\n<h2 id=\"unlocks\">Runs to each unlock</h2>\n<table><tr><th>weapon</th><th>unlock stage</th>";
    for (const Series& s : all) html << "<th>" << escape(s.name) << "</th>";
    html << "</tr>\n";
    std::vector<int> types;
    for (int t = 0; t < RunRecord::kWeapons; ++t) types.push_back(t);
    // Stable, so weapons with the same unlock stage stay in order of type.
    std::stable_sort(types.begin(), types.end(),
                     [](int a, int b) { return LevelDataUtil::getWeaponUnlockWave(a) < LevelDataUtil::getWeaponUnlockWave(b); });
    for (int type : types) {
        html << "<tr><td>" << escape(weaponName(type)) << "</td><td>" << LevelDataUtil::getWeaponUnlockWave(type) << "</td>";
        for (const Series& s : all) {
            // Unlocked in the menu before run n: the run after the one that reached its stage.
            auto unlocked = [type](const RunRecord& r) {
                return std::find(r.unlocked.begin(), r.unlocked.end(), type) != r.unlocked.end() || r.levels[type] > 0;
            };
            // A weapon that already has a level in a player's first record counts as reached in
            // that run, even if no record lists its unlocking.
            html << "<td>" << runsTo(firstRuns(s, unlocked), s.runs) << "</td>";
        }
        html << "</tr>\n";
    }
    html << "</table>\n";

    html << "<h2 id=\"levels\">Levels after the last run</h2>\n<table><tr><th>series</th><th>arrow</th><th>passives</th><th>weapons "
            "(median level of those owned by half the players or more)</th></tr>\n";
    for (const Series& s : all) {
        std::vector<double> arrow, passives;
        std::vector<std::vector<double>> levels(RunRecord::kWeapons);
        for (const auto& [player, list] : s.players) {
            // The list has at least one entry, as a player is added together with a run. Players
            // who stopped earlier count with their own last run.
            const RunRecord& last = *list.back();
            arrow.push_back(last.arrowLevel);
            passives.push_back(last.passives);
            // A level of 0 is left out as not owned, so the medians below are over the owners and
            // are not pulled down by the others.
            for (int t = 0; t < RunRecord::kWeapons; ++t)
                if (last.levels[t] > 0) levels[t].push_back(last.levels[t]);
        }
        html << "<tr><td>" << escape(s.name) << "</td><td>" << fixed(quantile(arrow, 0.5), 0) << "</td><td>"
             << fixed(quantile(passives, 0.5), 0) << "</td><td>";
        // Half the players or more must own the weapon: with 10 players, 5 owners list it and 4 do
        // not.
        for (int t = 0; t < RunRecord::kWeapons; ++t)
            if (levels[t].size() * 2 >= s.players.size() && !levels[t].empty())
                html << escape(weaponName(t)) << " " << fixed(quantile(levels[t], 0.5), 0) << "; ";
        html << "</td></tr>\n";
    }
    html << "</table>\n</body></html>\n";

    std::ofstream out(path);
    out << html.str();
    // Closed before the check, because closing writes out what is still buffered and a full disk
    // may show up just then. A file that could not be opened fails the same check.
    out.close();
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}
