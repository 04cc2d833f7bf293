// The dashboard as one HTML page of SVG charts drawn here: no script and nothing fetched, so it
// works offline; every data point carries an SVG title that browsers show on hover.
#include "tools/content-server/Dashboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Tools {
namespace {

// Sizes are in viewBox units, not pixels: the stylesheet stretches each SVG to the page width.
constexpr double Width = 920, Height = 260;
constexpr double Left = 64, Right = 16, Top = 16, Bottom = 44;
// The area left for bars is 840 by 200; the left margin holds the y labels, the bottom one the x
// labels and the axis name.
constexpr double PlotW = Width - Left - Right, PlotH = Height - Top - Bottom;
// The funnel is linear up to this level and logarithmic after it.
constexpr int LinearLevels = 20;

// Covers element text and attributes in double quotes. A single quote passes unchanged, so the
// result must not go into a single-quoted attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Number(double v, int decimals = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// "1 player", "3 players".
std::string Counted(double value, const std::string& thing, int decimals = 0) {
    // The singular needs a value of exactly 1 shown without decimals; 0 gives "0 players".
    return Number(value, decimals) + " " + thing + (decimals == 0 && value == 1 ? "" : "s");
}

// A round step for about five gridlines up to max.
double NiceStep(double max) {
    // Also keeps zero away from the logarithm below.
    if (max <= 0) return 1;
    // The raw step is rounded up to 1, 2, 5 or 10 times a power of ten. For a maximum of 37 the
    // raw step is 7.4 and the magnitude 1, which gives 10; for 60 it is 12 and 10, which gives 20.
    const double raw = max / 5, magnitude = std::pow(10, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * magnitude) return m * magnitude;
    // Reached only if rounding in the logarithm leaves raw just above ten magnitudes.
    return 10 * magnitude;
}

// One bar. An empty label draws no x text, and css names classes from the page's stylesheet.
struct Point {
    std::string label; // x-axis text
    double value;
    std::string title; // hover text
    std::string css = "bar";
};

// Draws one bar chart as a complete page section. Bars does the work in a fixed order: Begin picks
// the scale, stores it in _top and writes the title, grid and axis names, then the bars are drawn
// against _top, and End closes the tags. EvenBars only works out positions and a width before
// calling Bars.
class Chart {
public:
    Chart(std::string id, std::string title, std::string yLabel, std::string xLabel)
        : _id(std::move(id)), _title(std::move(title)), _yLabel(std::move(yLabel)),
          _xLabel(std::move(xLabel)) {}

    // Bars at x positions in 0..1 (their centres), with the width given as a part of the plot.
    // thinLabels keeps about a dozen x labels; otherwise every non-empty label is drawn.
    std::string Bars(const std::vector<Point>& points, const std::vector<double>& at, double barWidth,
                     int decimals, bool thinLabels = false) {
        std::ostringstream s;
        const double max = MaxOf(points);
        // Has to come before the loop, which divides by the _top set here.
        Begin(s, max, decimals, points.empty());
        // Whole-number division: 30 points label every second bar, while up to 23 points are all
        // labelled.
        const std::size_t labelEvery = thinLabels ? std::max<std::size_t>(1, points.size() / 12) : 1;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i];
            const double h = max > 0 ? p.value / _top * PlotH : 0;
            // A bar is at least one unit wide, so it stays visible however many there are. x is
            // the left edge, which is why the label below adds half the width back.
            const double w = std::max(1.0, barWidth * PlotW), x = Left + at[i] * PlotW - w / 2;
            s << "<rect class=\"" << p.css << "\" data-value=\"" << p.value << "\" x=\"" << Number(x, 1)
              << "\" y=\"" << Number(Top + PlotH - h, 1) << "\" width=\"" << Number(w, 1) << "\" height=\""
              << Number(h, 1) << "\"><title>" << Escape(p.title) << "</title></rect>\n";
            if (i % labelEvery == 0 && !p.label.empty())
                s << "<text class=\"tick\" x=\"" << Number(x + w / 2, 1) << "\" y=\""
                  << Number(Top + PlotH + 16) << "\" text-anchor=\"middle\">" << Escape(p.label)
                  << "</text>\n";
        }
        return End(s);
    }

    // Splits the plot into equal slots with a bar in the middle of each: four points sit at 0.125,
    // 0.375, 0.625 and 0.875.
    std::string EvenBars(const std::vector<Point>& points, int decimals = 0) {
        std::vector<double> at;
        for (std::size_t i = 0; i < points.size(); ++i)
            at.push_back((i + 0.5) / double(points.size()));
        // A bar fills 70% of its slot. The lower limit of 1 avoids dividing by zero when there are
        // no points.
        return Bars(points, at, 0.7 / std::max<std::size_t>(1, points.size()), decimals, true);
    }

private:
    // Starts from 0, so an empty list gives 0 and the axis begins at zero.
    static double MaxOf(const std::vector<Point>& points) {
        double max = 0;
        for (const auto& p : points)
            max = std::max(max, p.value);
        return max;
    }

    void Begin(std::ostringstream& s, double max, int decimals, bool empty) {
        // Counts step by whole numbers.
        const double step = decimals == 0 ? std::max(1.0, NiceStep(max)) : NiceStep(max);
        // The axis ends on a whole step at or above the largest value: 37 with a step of 10 gives
        // 40. With nothing to show it is 1, so the divisions by _top still work.
        _top = max > 0 ? std::ceil(max / step) * step : 1;
        s << "<section><h2>" << Escape(_title) << "</h2>\n<svg id=\"" << _id << "\" viewBox=\"0 0 " << Width
          << ' ' << Height << "\" role=\"img\" aria-label=\"" << Escape(_title) << "\">\n";
        // The small margin keeps the top gridline when repeated adding of a fractional step lands
        // slightly above _top.
        for (double v = 0; v <= _top + 1e-9; v += step) {
            const double y = Top + PlotH - v / _top * PlotH;
            s << "<line class=\"grid\" x1=\"" << Left << "\" x2=\"" << Left + PlotW << "\" y1=\""
              << Number(y, 1) << "\" y2=\"" << Number(y, 1) << "\"/><text class=\"tick\" x=\"" << Left - 6
              << "\" y=\"" << Number(y + 4, 1) << "\" text-anchor=\"end\">"
              << Number(v, step < 1 ? decimals : 0) << "</text>\n";
        }
        s << "<text class=\"axis\" transform=\"translate(14 " << Top + PlotH / 2
          << ") rotate(-90)\" text-anchor=\"middle\">" << Escape(_yLabel)
          << "</text>\n<text class=\"axis\" x=\"" << Left + PlotW / 2 << "\" y=\"" << Height - 6
          << "\" text-anchor=\"middle\">" << Escape(_xLabel) << "</text>\n";
        // Depends on there being no points, not on zero values; the retention chart is given its
        // three days each time, so it shows empty bars instead.
        if (empty)
            s << "<text class=\"empty\" x=\"" << Left + PlotW / 2 << "\" y=\"" << Top + PlotH / 2
              << "\" text-anchor=\"middle\">No events in this range</text>\n";
    }

    static std::string End(std::ostringstream& s) {
        s << "</svg></section>\n";
        return s.str();
    }

    std::string _id, _title, _yLabel, _xLabel;
    double _top = 1;
};

// The axis label drops the year, so it needs the yyyy-mm-dd form: substr(5) leaves mm-dd. With
// decimals the name is used as it is, which keeps "revenue" from becoming "revenues".
std::vector<Point> DayPoints(const std::vector<DayFigure>& days, const std::string& what, int decimals = 0) {
    std::vector<Point> points;
    for (const auto& d : days)
        points.push_back(
            {d.day.substr(5), d.value,
             d.day + ": " + (decimals ? Number(d.value, decimals) + " " + what : Counted(d.value, what))});
    return points;
}

// Level positions: even steps up to level 20, then a log scale, so long tails stay readable.
// Gives the positions and the span in level steps.
double FunnelPositions(const std::vector<LevelFigure>& levels, std::vector<double>& at) {
    // Takes the last element as the highest level, so the list must be in rising order.
    const int last = levels.empty() ? 1 : levels.back().level;
    const auto scaled = [](int level) {
        return level <= LinearLevels ? double(level)
                                     : LinearLevels + LinearLevels * std::log10(double(level) / LinearLevels);
    };
    // Level 20 maps to 20, 200 to 40 and 2000 to 60; the two scales meet at 20, where the
    // logarithm is 0. The extra half step leaves room to the right of the last bar.
    const double span = scaled(std::max(last, 1)) + 0.5;
    // With five levels the span is 5.5, so level 1 is centred at 0.5 / 5.5 and level 5 at 4.5 /
    // 5.5.
    for (const auto& l : levels)
        at.push_back((scaled(l.level) - 0.5) / span);
    return span;
}

std::string Funnel(const DashboardFigures& f) {
    std::vector<Point> points;
    for (const auto& l : f.reached) {
        const bool tutorial = l.level <= 2;
        // Up to 20 levels are all labelled. Beyond that the labels are 1, 5, 10, 15 and 20, then
        // powers of ten and the last level, because bars on the log part stand too close together
        // for more.
        const bool tick = f.reached.size() <= LinearLevels || l.level == 1 ? true
                          : l.level <= LinearLevels                        ? l.level % 5 == 0
                                                    : std::fmod(std::log10(double(l.level)), 1.0) < 1e-9 ||
                                                          l.level == f.reached.back().level;
        points.push_back({tick ? std::to_string(l.level) : "", l.value,
                          "level " + std::to_string(l.level) + (tutorial ? " (tutorial)" : "") + ": " +
                              Counted(l.value, "player"),
                          tutorial ? "bar tutorial" : "bar"});
    }
    std::vector<double> at;
    const double span = FunnelPositions(f.reached, at);
    // Bar width is given in the same span as the positions, so a bar takes 0.8 of a level step. On
    // the log part steps shrink below that and neighbouring bars overlap.
    return Chart("funnel",
                 "Players who reached each level (tutorial levels 1-2 marked; log scale after level 20)",
                 "players", "level")
        .Bars(points, at, 0.8 / span, 0);
}

// Bars keep the order of the query, highest rate first, so the x axis does not run in level order.
// The percentage is not capped at 100; the y axis grows with it.
std::string Trouble(const DashboardFigures& f) {
    std::vector<Point> points;
    for (const auto& t : f.trouble)
        points.push_back({std::to_string(t.level), t.rate * 100,
                          "level " + std::to_string(t.level) + ": " + Number(t.rate * 100, 1) + "% of " +
                              std::to_string(t.starts) + " starts failed (" + std::to_string(t.fails) +
                              ") or left (" + std::to_string(t.exits) + ")"});
    return Chart("trouble", "Levels where most players fail or quit", "fails and exits per start (%)",
                 "level")
        .EvenBars(points, 1);
}

std::string Retention(const DashboardFigures& f) {
    std::vector<Point> points;
    for (const auto& r : f.retention) {
        // With nobody eligible the bar is 0, and the hover text "0 of 0" tells it from a day when
        // nobody came back.
        const double share = r.eligible ? 100.0 * double(r.returned) / double(r.eligible) : 0;
        points.push_back({"day " + std::to_string(r.day), share,
                          "day " + std::to_string(r.day) + ": " + std::to_string(r.returned) + " of " +
                              std::to_string(r.eligible) + " players came back (" + Number(share, 1) + "%)"});
    }
    return Chart("retention", "Retention: players with a session on day 1, 3 and 7 after install",
                 "players (%)", "days after install")
        .EvenBars(points, 1);
}

// The query leaves out levels without hints, so neighbouring bars need not be neighbouring levels.
std::string Hints(const DashboardFigures& f) {
    std::vector<Point> points;
    for (const auto& h : f.hints)
        points.push_back({std::to_string(h.level), h.value,
                          "level " + std::to_string(h.level) + ": " + Counted(h.value, "hint") + " used"});
    return Chart("hints", "Hints used per level", "hints", "level").EvenBars(points);
}

// Fills the form with the filter in force, so changing one field and sending it keeps the others.
std::string Filters(const DashboardFilter& filter, const std::vector<std::string>& languages) {
    std::ostringstream s;
    s << "<form method=\"get\" action=\"/dashboard\"><label>From <input type=\"date\" name=\"from\" value=\""
      << Escape(filter.from) << "\"></label> <label>To <input type=\"date\" name=\"to\" value=\""
      << Escape(filter.to)
      << "\"></label> <label>Content language <select name=\"lang\"><option value=\"\">all</option>";
    // An option without a value attribute sends its text, which is the language code the filter
    // parser compares.
    for (const auto& l : languages)
        s << "<option" << (l == filter.lang ? " selected" : "") << ">" << Escape(l) << "</option>";
    // The link repeats the filter this page was drawn with, not edits still unsent in the form.
    // Empty parameters are fine, since the parser reads them as no limit.
    s << "</select></label> <button>Show</button> <a href=\"/dashboard.json?from=" << Escape(filter.from)
      << "&amp;to=" << Escape(filter.to) << "&amp;lang=" << Escape(filter.lang)
      << "\">figures as JSON</a></form>\n";
    return s.str();
}

} // namespace

// Builds the whole page in memory from figures already queried; it does not touch the store.
std::string DashboardPage(const DashboardFigures& f, const DashboardFilter& filter) {
    std::ostringstream page;
    // The class names in this stylesheet are the ones the charts write into their SVG, so rename
    // both together. .tutorial follows .bar because equal rules are settled by order, and its
    // colour has to win.
    page << R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quadrix dashboard</title>
<style>
body { font-family: "DejaVu Sans", sans-serif; margin: 24px auto; max-width: 960px; padding: 0 16px; color: #292746; background: #f5f4fd; }
h1 { color: #5d53e4; margin-bottom: 4px; } h2 { font-size: 16px; margin: 0 0 6px; }
section { background: #fff; border-radius: 14px; padding: 14px 16px 6px; margin: 16px 0; box-shadow: 0 2px 6px #0001; }
svg { width: 100%; height: auto; display: block; }
.bar { fill: #5d53e4; } .bar:hover { fill: #ffa52c; } .tutorial { fill: #ffa52c; }
.grid { stroke: #e4e2f4; } .tick { font-size: 11px; fill: #7a779a; } .axis { font-size: 12px; fill: #292746; }
.empty { font-size: 14px; fill: #7a779a; } form { margin: 8px 0 0; font-size: 14px; } .note { color: #7a779a; font-size: 13px; }
</style></head><body>
<h1>Quadrix dashboard</h1>
)";
    page << Filters(filter, f.languages);
    page << Chart("players", "Players per day (distinct devices)", "players", "day (UTC)")
                .EvenBars(DayPoints(f.players, "player"));
    page << Chart("sessions", "Sessions per day", "sessions", "day (UTC)")
                .EvenBars(DayPoints(f.sessions, "session"));
    page << Funnel(f) << Trouble(f) << Retention(f) << Hints(f);
    page << Chart("rewarded", "Rewarded videos watched per day (all languages)", "videos", "day (UTC)")
                .EvenBars(DayPoints(f.rewarded, "rewarded video"));
    page << Chart("interstitials", "Interstitials shown per day (all languages)", "interstitials",
                  "day (UTC)")
                .EvenBars(DayPoints(f.interstitials, "interstitial"));
    // Hover text shows four decimals and the axis two; a non-zero count of decimals also lets the
    // gridlines step by less than 1.
    page << Chart("revenue", "Advertising revenue per day (all languages)", "revenue", "day (UTC)")
                .EvenBars(DayPoints(f.revenue, "revenue", 4), 2);
    // Adds up the timed queries only; opening the store, checking the filter and drawing the page
    // are not included.
    double total = 0;
    for (const auto& [name, ms] : f.queryMs)
        total += ms;
    page << "<p class=\"note\">Queried in " << Number(total, 1) << " ms.</p>\n</body></html>\n";
    return page.str();
}

} // namespace Tools
