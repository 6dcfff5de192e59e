// The one window of the game: its controls under their design names, its state variables and the
// handlers of every event. Each screen's procedures live in the file of that screen.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/system.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class Phase : int16_t {
    Lottery = 0,
    LotteryResult = 1,
    UserPick = 2,
    CpuPick = 3,
    DraftDone = 4,
    TeamName = 5,
    MatchFormat = 6,
    FormatChosen = 7,
    LeagueTable = 8,
    BattingOrder = 9,
    StartingPitcher = 10,
    BattingFirstDice = 11,
    Closing = 12,
};

// Colours of the game, 0xBBGGRR.
namespace colour {
constexpr tk::Colour green = 0x008000;
constexpr tk::Colour white = 0xFFFFFF;
constexpr tk::Colour black = 0x000000;
constexpr tk::Colour yellow = 0x00FFFF;
constexpr tk::Colour red = 0x0000FF;
constexpr tk::Colour blue = 0xFF0000;
constexpr tk::Colour paleYellow = 0xC0FFFF;
constexpr tk::Colour boardYellow = 0x80FFFF;
}  // namespace colour

struct Point {
    int x;
    int y;
};

class Form1 {
public:
    // Random numbers seeded from the clock, as in play.
    Form1();
    // A fixed seed and clock: the same run every time.
    explicit Form1(uint64_t seed);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Runs Load and shows the window.
    void show();

    // ---- Controls
    tk::Window form;  // the window itself
    tk::Picture Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8, Picture9;
    tk::Label& Label1(int i) { return *label1_.at(static_cast<size_t>(i)); }
    tk::Label& Label2(int i) { return *label2_.at(static_cast<size_t>(i)); }
    tk::Label& Label3(int i) { return *label3_.at(static_cast<size_t>(i)); }
    tk::Label Label4;
    tk::Image& Image1(int i) { return *image1_.at(static_cast<size_t>(i)); }
    tk::TextBox Text1;
    tk::Timer Timer1;

    // ---- State
    Phase phase = Phase::Lottery;
    int16_t idx = 0;
    int16_t sel = 0;
    int16_t pickno = 0;
    int16_t slot = 0;
    std::array<int16_t, 4> lotno{};
    std::array<int16_t, 4> firstpos{};
    std::array<int16_t, 5> lottaken{};
    std::array<int16_t, 45> roundpos{};
    std::array<int16_t, 46> pickowner{};
    std::array<int16_t, 45> taken{};
    std::array<int16_t, 12> cp1batkey{};
    std::array<int16_t, 12> cp1pitchclass{};
    QString pickname;
    std::array<QString, 12> youroster;
    std::array<QString, 12> cp1roster;
    std::array<QString, 12> cp2roster;
    std::array<QString, 12> cp3roster;
    std::array<QString, 4> teamname;
    std::array<QString, 14> carddata;

    // ---- Handlers
    void formLoad();
    void formMouseDown(double x, double y);
    void formMouseMove(double x, double y);
    void formMouseUp(double x, double y);
    void picture2MouseDown(double x, double y);
    void picture2MouseMove(double x, double y);
    void picture3MouseMove();
    void picture7Click();
    void picture8MouseDown();
    void picture8MouseUp();
    void label2Click(int index);
    void label2MouseMove(int index);
    void timer1Timer();

    // ---- Procedures
    void kekka();
    void pckuji();
    void simei();
    void start();
    void enbos();
    void drahuto();
    void syoukai();
    void syoukaini();
    void onedajun();
    void team();
    void formatask();

    // ---- Shared steps
    // Where the OK button of a phase stands; none in the phases without one on the window.
    static std::optional<Point> okPoint(Phase p);
    static bool insideOk(Phase p, double x, double y);
    void drawOk(Point at, bool pressed);
    void clearWindow();
    void drawCards();

    static Point poolcell(int n);
    void takenstamp(int n);
    void saveCleanboard();
    void restoreCleanboard();
    void panelentry(int t, int r, const QString& name);
    void draftend();

    // ---- Branches of the window's handlers by phase
    void lotteryPress(double x, double y);
    void userPickWindowMove();
    void draftDoneRelease();
    void teamNameRelease();
    void formatMove(double x, double y);
    void formatPress(double x, double y);
    void formatChosenRelease();
    void leagueTableRelease();
    void battingOrderRelease();
    void lineupUnhighlight();
    void swapClick(int i);     // Label2.Click in BattingOrder
    void pitcherClick(int i);  // Label2.Click in StartingPitcher
    void orderLineup();        // onedajun in BattingOrder
    void markCpuPitcher();     // onedajun in StartingPitcher
    void blankCard();
    void namesToNormal();  // every name label not white becomes white 12
    void diceSetup();
    void throwDice(int step);  // one throw: steps 1..3
    void diceResult();

    // One reseed, then a uniform 1..n.
    int drawOneTo(int n);
    // One reseed, then a uniform 0..n-1.
    int drawBelow(int n);

private:
    explicit Form1(std::unique_ptr<tk::Random> random);
    void connectHandlers();
    std::unique_ptr<tk::Random> random_;
    std::vector<std::unique_ptr<tk::Label>> label1_, label2_, label3_;
    std::vector<std::unique_ptr<tk::Image>> image1_;
};
