// The one window of the game: its controls under their design names, its state, its handlers and
// its procedures. Beside each member stands the file that defines it; what each screen's file
// offers the others is listed in screens.h.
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
    // form1.cpp
    // Random numbers seeded from the clock, as in play.
    Form1();
    // A fixed seed and clock: the same run every time.
    explicit Form1(uint64_t seed);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Runs Load and shows the window.
    void show();

    // ---- Controls, as designed (form1.cpp)
    tk::Window form;  // the window itself
    tk::Picture Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8, Picture9;
    tk::Label& Label1(int i) { return *cell(label1_, i); }
    tk::Label& Label2(int i) { return *cell(label2_, i); }
    tk::Label& Label3(int i) { return *cell(label3_, i); }
    tk::Label Label4;
    tk::Image& Image1(int i) { return *cell(image1_, i); }
    tk::TextBox Text1;
    tk::Timer Timer1;

    // Where every roll of the game comes from.
    tk::Random& random() { return *random_; }

    // ---- Procedures
    void kekka();      // lottery.cpp
    void pckuji();     // lottery.cpp
    void simei();      // draftboard.cpp
    void start();      // draftboard.cpp
    void enbos();      // userpick.cpp
    void syoukai();    // userpick.cpp
    void drahuto();    // cpupick.cpp
    void team();       // teamname.cpp
    void formatask();  // matchformat.cpp
    void syoukaini();  // lineup.cpp
    void onedajun();   // form1.cpp: the batting order's or the pitchers' part, by phase

private:
    // ---- Handlers, reached only through the controls' events (connectHandlers)
    void formLoad();                            // lottery.cpp
    void formMouseDown(double x, double y);     // form1.cpp: by phase, to screens.h
    void formMouseMove(double x, double y);     // form1.cpp: by phase, to screens.h
    void formMouseUp(double x, double y);       // form1.cpp: by phase, to screens.h
    void picture2MouseDown(double x, double y); // userpick.cpp
    void picture2MouseMove(double x, double y); // userpick.cpp
    void picture3MouseMove();                   // userpick.cpp
    void label2Click(int index);                // form1.cpp: by phase, to screens.h
    void label2MouseMove(int index);            // lineup.cpp
    void picture7Click();                       // dice.cpp
    void picture8MouseDown();                   // dice.cpp
    void picture8MouseUp();                     // dice.cpp
    void timer1Timer();                         // dice.cpp

    // form1.cpp
    explicit Form1(std::unique_ptr<tk::Random> random);
    void connectHandlers();
    std::unique_ptr<tk::Random> random_;
    std::vector<std::unique_ptr<tk::Label>> label1_, label2_, label3_;
    std::vector<std::unique_ptr<tk::Image>> image1_;
};

}  // namespace game
