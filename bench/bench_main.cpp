// The costs a player feels, each beside its floor measured in the same run (scripts/bench.sh).
#include "game/form1.h"
#include "game/layout.h"
#include "game/okbutton.h"
#include "toolkit/surface.h"
#include "toolkit/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using game::Form1;
using game::Phase;

namespace {

QWindow* handle(Form1& f) { return tk::testing::widget(f.form)->windowHandle(); }

void moveTo(Form1& f, int x, int y) { QTest::mouseMove(handle(f), QPoint(x, y)); }

void clickAt(Form1& f, int x, int y)
{
    QTest::mouseMove(handle(f), QPoint(x, y));
    QTest::mousePress(handle(f), Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseRelease(handle(f), Qt::LeftButton, {}, QPoint(x, y));
}

std::unique_ptr<Form1> shownForm(uint64_t seed)
{
    auto f = std::make_unique<Form1>(seed);
    f->show();
    (void)QTest::qWaitForWindowExposed(handle(*f));
    return f;
}

// A click inside the OK button of a phase.
void clickOk(Form1& f, Phase p)
{
    const game::Point at = game::okbutton::placeOf(p);
    clickAt(f, at.x + 50, at.y + 10);
}

// A form on the draft board with the user to pick: the card whose position is 1.
std::unique_ptr<Form1> draftForm(uint64_t seed)
{
    auto f = shownForm(seed);
    int card = 0;
    while (game::cell(f->lotno, card) != 1)
        ++card;
    clickAt(*f, game::cardLeft + 220, game::cardTops[card] + 30);
    clickOk(*f, Phase::LotteryResult);
    return f;
}

// A board cell centre in window coordinates.
QPoint cellCentre(int n)
{
    const game::Point at = game::poolcellOnWindow(n);
    return QPoint(at.x + 22, at.y + 22);
}

// The floor: one plain copy of the pixels, row by row.
void plainCopy(benchmark::State& state, int w, int h)
{
    QImage src(w, h, QImage::Format_RGB32), dst(w, h, QImage::Format_RGB32);
    src.fill(0xFF80FFFF);
    dst.fill(0xFF000000);
    for (auto _ : state) {
        for (int y = 0; y < h; ++y)
            std::memcpy(dst.scanLine(y), src.constScanLine(y), static_cast<size_t>(w) * 4);
        benchmark::DoNotOptimize(dst.constBits());
    }
}

void PlainCopy777x257(benchmark::State& state) { plainCopy(state, 777, 257); }

// The pointer swept across the board in steps of 7 pixels, row after row, as a hand moves it:
// several moves over each portrait and gap. Kept out of line so that a profiler can collect
// exactly the moves.
__attribute__((noinline)) void hoverMoves(Form1& f, int from, int count)
{
    constexpr int perRow = game::boardWidth / 7;
    for (int n = from; n < from + count; ++n) {
        const int row = (n / perRow) % 4;
        const int x = 7 * (n % perRow);
        moveTo(f, game::boardAt.x + x, cellCentre(1 + 11 * row).y());
    }
}

void HoverMoveOnTheBoard(benchmark::State& state)
{
    auto f = draftForm(1);
    int n = 0;
    for (auto _ : state)
        hoverMoves(*f, n++, 1);
}

// The worst case: every move lands on another entry, so the pop-up's texts change every time.
void HoverEveryMoveANewEntry(benchmark::State& state)
{
    auto f = draftForm(1);
    int n = 0;
    for (auto _ : state) {
        const QPoint p = cellCentre(1 + (n++ % 44));
        moveTo(*f, p.x(), p.y());
    }
}

void PlainCopy777x393(benchmark::State& state) { plainCopy(state, 777, 393); }

// The match format with the pointer moving between the three choices and the gaps.
void FormatHighlightMove(benchmark::State& state)
{
    auto f = shownForm(2);
    f->teamname = {QStringLiteral("ベンチ"), QStringLiteral("マシュマロ"), QStringLiteral("ラベンダー"),
                   QStringLiteral("タフガイズ")};
    f->formatask();
    using game::choiceLeft;
    // In a choice, in the gap after it, and so on; the last is right of every choice.
    const int xs[] = {choiceLeft[0] + 10, choiceLeft[1] - 30, choiceLeft[1] + 50,
                      choiceLeft[2] - 30, choiceLeft[2] + 50, choiceLeft[2] + 150};
    int n = 0;
    for (auto _ : state)
        moveTo(*f, xs[n++ % 6], game::choiceTop + 10);
}

// The pointer over one line-up name after another, each drawing its data card.
void LineupNameHover(benchmark::State& state)
{
    auto f = shownForm(3);
    // Names of both halves of the table, so that both lookups run.
    static const char16_t* names[] = {u"金子良典", u"ピコピコ", u"サエ", u"？４", u"Jet", u"ちょびすけ",
                                      u"轟鬼丸", u"ゴロタ", u"ドクター", u"キクヨ", u"しゅん"};
    for (int r = 1; r <= 11; ++r) {
        game::cell(f->youroster, r) = QString::fromUtf16(names[r - 1]);
        game::cell(f->cp1roster, r) = QString::fromUtf16(names[11 - r]);
        game::cell(f->cp1batkey, r) = static_cast<int16_t>(r);
        game::cell(f->cp1pitchclass, r) = 1;
    }
    f->phase = Phase::LeagueTable;
    clickOk(*f, Phase::LeagueTable);
    int n = 0;
    for (auto _ : state) {
        const int i = n++ % 22;
        moveTo(*f, (i < 11 ? game::userNameLeft : game::cpuNameLeft) + 8, game::rowTop(i % 11) + 6);
    }
}

// The user's first pick from position 1, followed by the computer picks 2..7.
void ComputerPicksPerPick(benchmark::State& state)
{
    int picks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = draftForm(static_cast<uint64_t>(picks + 5));
        const QPoint p = cellCentre(1);
        moveTo(*f, p.x(), p.y());
        const int before = f->pickno;
        state.ResumeTiming();
        QTest::mousePress(handle(*f), Qt::LeftButton, {}, p);
        state.PauseTiming();
        picks += f->pickno - before - 1;
        QTest::mouseRelease(handle(*f), Qt::LeftButton, {}, p);
        f.reset();
        state.ResumeTiming();
    }
    state.counters["picks"] = picks;
}

BENCHMARK(PlainCopy777x257);
BENCHMARK(HoverMoveOnTheBoard);
BENCHMARK(HoverEveryMoveANewEntry);
BENCHMARK(PlainCopy777x393);
BENCHMARK(FormatHighlightMove);
BENCHMARK(LineupNameHover);
BENCHMARK(ComputerPicksPerPick)->Iterations(30);

// Keeps each run's time per iteration for the ratios at the end.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    std::map<std::string, double> picks;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            ns[r.benchmark_name()] = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1e3 : r.time_unit == benchmark::kMillisecond ? 1e6 : 1);
            if (auto it = r.counters.find("picks"); it != r.counters.end())
                picks[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// ---- Start-up to the first shown frame, in a process of its own.

int startupChild(const std::string& what, int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    std::unique_ptr<Form1> form;
    std::unique_ptr<QWidget> bare;
    QWindow* window = nullptr;
    if (what == "game") {
        form = std::make_unique<Form1>(1);
        form->show();
        window = handle(*form);
    } else {
        bare = std::make_unique<QWidget>();
        bare->setFixedSize(792, 545);
        auto* label = new QLabel(QStringLiteral("Quillaby"), bare.get());
        label->move(10, 10);
        bare->show();
        window = bare->windowHandle();
    }
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    // The peak of this process alone: getrusage would report the parent's peak, kept across exec.
    long kb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                kb = line.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("%.3f %ld\n", ms, kb);
    return 0;
}

struct Startup {
    double ms;
    long kb;
};

Startup runChild(const char* self, const char* what)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(self), {QStringLiteral("--startup-child=") + QLatin1String(what)});
    p.waitForFinished(30000);
    Startup s{0, 0};
    std::sscanf(p.readAllStandardOutput().constData(), "%lf %ld", &s.ms, &s.kb);
    return s;
}

// The game and the bare window started in turn, so that both see the same machine; medians.
std::pair<Startup, Startup> measureStartup(const char* self, int runs)
{
    std::vector<double> game, bare;
    long gameKb = 0, bareKb = 0;
    for (int i = 0; i < runs; ++i) {
        const Startup g = runChild(self, "game");
        const Startup b = runChild(self, "bare");
        game.push_back(g.ms);
        bare.push_back(b.ms);
        gameKb = std::max(gameKb, g.kb);
        bareKb = std::max(bareKb, b.kb);
    }
    std::sort(game.begin(), game.end());
    std::sort(bare.begin(), bare.end());
    return {{game[game.size() / 2], gameKb}, {bare[bare.size() / 2], bareKb}};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--startup-child=", 0) == 0)
            return startupChild(arg.substr(16), 1, argv);
        if (arg == "--profile-hover") {
            // For a profiler: the set-up, then 500 moves in hoverMoves alone.
            int qargc = 1;
            QApplication app(qargc, argv);
            auto f = draftForm(1);
            hoverMoves(*f, 0, 500);
            return 0;
        }
    }
    int qargc = 1;
    QApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    auto ratio = [&](const char* what, const char* floor) {
        if (collector.ns.count(what) && collector.ns.count(floor))
            std::printf("%-26s %10.1f us   floor %-18s %10.1f us   ratio %.2f\n", what, collector.ns[what] / 1e3, floor,
                        collector.ns[floor] / 1e3, collector.ns[what] / collector.ns[floor]);
    };
    std::printf("\n");
    ratio("HoverMoveOnTheBoard", "PlainCopy777x257");
    ratio("HoverEveryMoveANewEntry", "PlainCopy777x257");
    ratio("FormatHighlightMove", "PlainCopy777x393");
    if (collector.ns.count("LineupNameHover"))
        std::printf("%-24s %10.1f us   aim under 1000 us\n", "LineupNameHover", collector.ns["LineupNameHover"] / 1e3);
    const std::string run = "ComputerPicksPerPick/iterations:30";
    if (collector.ns.count(run) && collector.picks[run] > 0)
        std::printf("%-24s %10.1f us per computer pick\n", "ComputerPicks", collector.ns[run] * 30 / collector.picks[run] / 1e3);
    const auto [game, bare] = measureStartup(argv[0], 21);
    std::printf("%-24s %10.1f ms   floor %-18s %10.1f ms   ratio %.2f\n", "StartupToFirstFrame", game.ms, "bare window", bare.ms,
                game.ms / bare.ms);
    std::printf("%-24s %10ld kB   floor %-18s %10ld kB   ratio %.2f\n", "PeakMemory", game.kb, "bare window", bare.kb,
                static_cast<double>(game.kb) / static_cast<double>(bare.kb));
    return 0;
}
