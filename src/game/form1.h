// The one window of the game: its controls under their design names, its state, its handlers and
// its procedures. Each screen's procedures and their helpers live in the file of that screen.
#pragma once

#include "game/layout.h"
#include "game/state.h"
#include "toolkit/controls.h"
#include "toolkit/system.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

namespace palette = tk::palette;

class Form1 : public State {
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

    // Where every roll of the game comes from.
    tk::Random& random() { return *random_; }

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

private:
    explicit Form1(std::unique_ptr<tk::Random> random);
    void connectHandlers();
    std::unique_ptr<tk::Random> random_;
    std::vector<std::unique_ptr<tk::Label>> label1_, label2_, label3_;
    std::vector<std::unique_ptr<tk::Image>> image1_;
};

// ---- Every screen

// Setting the background green erases everything drawn on the window; controls stay.
void clearWindow(Form1& f);
// The OK button of a phase on the window, up or pressed.
void showOk(Form1& f, Phase p, bool pressed);

// ---- The lottery, the draft, the naming and the league table

// "ＣＰ１".."ＣＰ３", the computer team t = 1..3.
QString cpName(int t);
// The user's team t = 0 is written in red, the computer teams in blue.
constexpr tk::Colour teamColour(int t) { return t == 0 ? palette::red : palette::blue; }

// ---- The draft, the match format, the line-up and the dice: the tenants of Picture5

// Picture5 keeps one copy at a time in its top-left corner; its tenants are named where it is made.
void keepInPicture5(Form1& f, const tk::Surface& from, int width, int height);
void copyFromPicture5(Form1& f, tk::Surface& to, int width, int height);

// ---- The draft: the board, the user's pick and the computer's picks

// The board as it stands between picks, every taken mark on it and no lift, kept in Picture5.
namespace cleanboard {
void save(Form1& f);
void restore(Form1& f);  // the caller refreshes the board
}  // namespace cleanboard
// The taken mark over entry n's portrait; refreshes the board.
void takenstamp(Form1& f, int n);
// Team t's pick of round r written into its panel over the place text; refreshes the window.
void panelentry(Form1& f, int t, int r, const QString& name);
// The end of the draft: DraftDone, the closing line of the draft and its OK.
void draftend(Form1& f);

// ---- The line-up and the starting pitchers

// Every name label that is not white becomes white at size 12: a highlighted and a chosen name
// alike, so a pending swap is dropped.
void namesToNormal(Form1& f);

// ---- The starting pitchers and the dice

// The end of the pitcher click: the card goes, the dice board comes and the timer starts.
void diceSetup(Form1& f);

}  // namespace game
