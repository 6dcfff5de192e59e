// Team naming: the computer teams' names and the check of the user's.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/rules.h"
#include "game/screens.h"

namespace game {

namespace {

// The team lines: the user's first, the computer teams' each 40 pixels lower; the name box stands
// on the user's line.
constexpr Point userLine{50, 60};
constexpr int teamLineStep = 40;
constexpr Point nameBoxAt{110, 60};

}  // namespace

void draftDoneRelease(Form1& f)
{
    f.Picture2.hide();
    clearWindow(f);
    f.form.refresh();
    f.team();
    f.phase = Phase::TeamName;
}

void Form1::team()
{
    rollTeamNames(*this, random());
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("チーム名を決定してください（全角８文字、半角１６文字まで）。"));
    tk::printAt(s, palette::white, 14, userLine.x, userLine.y, QStringLiteral("ＹＯＵ"));
    Text1.move(nameBoxAt.x, nameBoxAt.y);
    Text1.setFocus();
    showOk(*this, Phase::TeamName, false);
    for (int t = 1; t <= 3; ++t)
        tk::printAt(s, palette::white, 14, userLine.x, userLine.y + teamLineStep * t,
                    cpName(t) + QStringLiteral("   ") + cell(teamname, t));
    form.refresh();
}

void teamNameRelease(Form1& f)
{
    f.teamname[0] = f.Text1.text();
    const NameCheck check = checkName(f);
    if (check != NameCheck::Accepted) {
        showOk(f, Phase::TeamName, false);
        f.form.refresh();
        tk::messageBox(f.form, check == NameCheck::Blank ? QStringLiteral("チーム名を入力してください")
                                                         : QStringLiteral("チーム名がダブっています"));
        f.Text1.setText(QString());
        f.Text1.setFocus();
        return;
    }
    // Hidden, the box gives up the keyboard: from here on no key reaches anything.
    f.Text1.hide();
    tk::printAt(f.form.surface(), palette::white, 14, userLine.x, userLine.y, QStringLiteral("ＹＯＵ   ") + f.teamname[0]);
    okbutton::erase(f.form.surface(), okbutton::placeOf(Phase::TeamName), palette::green);
    f.formatask();
}

}  // namespace game
