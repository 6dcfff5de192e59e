/*
 * Plays the game through its real window: points become Qt mouse events, text becomes key or input
 * method events, and the screen can be grabbed and its pixels counted. The helpers that take a
 * control map their point to the form and then go through the plain press, release, move and
 * click. Two ways lead past the draft: playDraft clicks through the user's turns, while jumpTo
 * deals the rosters directly and clicks its way through the other phases. Both report a step that
 * did not work as a test failure and do not throw.
 */
#include "support/driver.h"

#include "game/picture5.h"
#include "game/rules.h"
#include "roster/roster.h"
#include "toolkit/colour.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <cmath>

Driver::Driver(uint64_t seed) : form_(std::make_unique<Form1>(seed))
{
    // The form must be shown before any input is sent, because windowHandle() is null until the
    // native window exists. The wait gives the window time to be exposed before the first event.
    form_->show();
    (void)QTest::qWaitForWindowExposed(window());
}

Driver::~Driver() = default;

QWindow* Driver::window() const { return widgetOf(form_->form)->windowHandle(); }

namespace {
// Rounds down, not to the nearest: 2.9 becomes 2 and -0.5 becomes -1, where a plain cast would
// give 0 and move a point just outside the window onto its edge.
QPoint rounded(double x, double y) { return QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))); }
}  // namespace

void Driver::press(double x, double y, Qt::MouseButton b, Qt::KeyboardModifiers m)
{
    QTest::mousePress(window(), b, m, rounded(x, y));
}

void Driver::release(double x, double y, Qt::MouseButton b, Qt::KeyboardModifiers m)
{
    QTest::mouseRelease(window(), b, m, rounded(x, y));
}

void Driver::move(double x, double y) { QTest::mouseMove(window(), rounded(x, y)); }

void Driver::click(double x, double y, Qt::MouseButton b, Qt::KeyboardModifiers m)
{
    // The pointer arrives before the button goes down, as with a real mouse, so whatever the game
    // does on hovering has happened by the press.
    move(x, y);
    press(x, y, b, m);
    release(x, y, b, m);
}

// x and y count from the control's own top left corner: (2, 2) on a control at (100, 50) in the
// form gives (102, 52). mapTo needs the form to be an ancestor of the control.
QPoint Driver::toWindow(const tk::Control& c, double x, double y) const
{
    const QPoint p = widgetOf(c)->mapTo(widgetOf(form_->form), rounded(x, y));
    return p;
}

void Driver::pressOn(const tk::Control& c, double x, double y, Qt::MouseButton b)
{
    const QPoint p = toWindow(c, x, y);
    press(p.x(), p.y(), b);
}

void Driver::releaseOn(const tk::Control& c, double x, double y, Qt::MouseButton b)
{
    const QPoint p = toWindow(c, x, y);
    release(p.x(), p.y(), b);
}

void Driver::moveOn(const tk::Control& c, double x, double y)
{
    const QPoint p = toWindow(c, x, y);
    move(p.x(), p.y());
}

void Driver::clickOn(const tk::Control& c, double x, double y, Qt::MouseButton b)
{
    const QPoint p = toWindow(c, x, y);
    click(p.x(), p.y(), b);
}

// Only for Latin-1 text: toLatin1() gives 0 for any other character. Japanese text goes through
// commit().
void Driver::keys(const QString& latin1)
{
    for (const QChar c : latin1)
        QTest::keyClick(window(), c.toLatin1());
}

void Driver::key(Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(window(), k, m); }

void Driver::commit(const QString& text)
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return;
    // Asks the focus object whether it takes input method text at all, as a real input method
    // would. If it does not, or nothing has the focus, the text is dropped without a failure.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focus, &event);
}

// Takes the lowest free entry on each of the user's turns. The loop ends as soon as a click leaves
// the game in another phase, so the computer's picks have to be finished when click() returns.
void Driver::playDraft(const std::function<void(int entry)>& hovered)
{
    Form1& f = *form_;
    while (f.phase == Phase::UserPick) {
        int n = 1;
        while (n <= roster::kEntries && game::cell(f.taken, n) == 1)
            ++n;
        if (n > roster::kEntries)
            return void(ADD_FAILURE() << "the user's turn with every entry taken");
        const Point at = game::poolcellOnWindow(n);
        move(at.x + 20, at.y + 20);
        // Called with the pointer already over the entry but before the click, so a test can look
        // at the hover state.
        if (hovered)
            hovered(n);
        const int before = f.pickno;
        click(at.x + 22, at.y + 22);
        // An entry not taken would be chosen again for ever, so this stops the loop. pickno may
        // rise by more than one, as computer picks can follow the user's.
        if (f.pickno <= before || game::cell(f.taken, n) != 1)
            return void(ADD_FAILURE() << "the click on entry " << n << " did not take it");
    }
}

QImage Driver::screen() const { return widgetOf(form_->form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

tk::Colour Driver::at(const QImage& img, int x, int y) { return tk::fromArgb(img.pixel(x, y)); }

// Both corners are included: (0, 0) to (9, 9) looks at 100 pixels.
int Driver::count(int x1, int y1, int x2, int y2, tk::Colour c) const
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += pixel(x, y) == c;
    return n;
}

void typeInto(QWidget* w, const QString& text)
{
    // Goes by code point, so a character made of a surrogate pair arrives in one event and not as
    // two halves. The events go straight to w, whether or not it has the focus.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
        QCoreApplication::sendEvent(w, &release);
    }
}

void Driver::dealRosters()
{
    Form1& f = *form_;
    std::array<QString, 12>* rosters[4] = {&f.youroster, &f.cp1roster, &f.cp2roster, &f.cp3roster};
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t) {
            // Deals the pool in order, four entries a round: round 1 gets 1 to 4, team 1 in round
            // 3 gets 4 * 2 + 1 + 1 = 10, and team 3 in round 11 gets 44.
            const roster::Entry* e = roster::byNumber(4 * (r - 1) + t + 1);
            game::cell(*rosters[t], r) = e->playername.toString();
            if (t == 1) {
                game::cell(f.cp1batkey, r) = e->batkey;
                game::cell(f.cp1pitchclass, r) = e->pitchclass;
            }
        }
    for (auto& v : f.taken)
        v = 1;
    f.taken[0] = 0;
    // One past the 44 picks, as after a full draft.
    f.pickno = 45;
}

// Expects a fresh game still in the lottery, since the first click is on a card. It cannot go back
// to an earlier phase.
void Driver::jumpTo(Phase p)
{
    Form1& f = *form_;
    // The middle of the OK button of a phase.
    const auto clickOk = [this](Phase on) {
        const Point at = game::okbutton::placeOf(on);
        click(at.x + game::sprites::okWidth / 2, at.y + game::sprites::okHeight / 2);
    };
    if (p == Phase::Lottery)
        return;
    click(400, game::cardTops[0] + 40);
    if (p == Phase::LotteryResult)
        return;
    // Both phases share one jump: the OK starts the draft, and the order from the lottery decides
    // whose turn comes up.
    if (p == Phase::UserPick || p == Phase::CpuPick) {
        clickOk(Phase::LotteryResult);
        return;
    }
    // The user nominates first, so that no computer pick runs before the draft is dealt.
    f.firstpos = {1, 2, 3, 4};
    clickOk(Phase::LotteryResult);
    dealRosters();
    const std::array<QString, 12>* rosters[4] = {&f.youroster, &f.cp1roster, &f.cp2roster, &f.cp3roster};
    // The deal bypassed the clicks of a real draft, so the stamps and panel entries are added
    // here. t reverses the dealing formula: n = 10 gives team 1.
    for (int n = 1; n <= 44; ++n) {
        game::takenstamp(f, n);
        const int r = game::roundOf(n), t = (n - 1) % 4;
        game::panelentry(f, t, r, game::cell(*rosters[t], r));
    }
    game::picture5::save(f, game::picture5::cleanboard);
    game::draftend(f);
    const Phase steps[] = {Phase::TeamName, Phase::MatchFormat, Phase::FormatChosen, Phase::LeagueTable,
                           Phase::BattingOrder, Phase::StartingPitcher, Phase::BattingFirstDice, Phase::Closing};
    for (const Phase next : steps) {
        // Checked before each step, so the jump stops on reaching p. Each step must lead to
        // exactly the phase named by next.
        if (f.phase == p)
            return;
        switch (next) {
        case Phase::TeamName:
            click(700, 520);
            break;
        case Phase::MatchFormat:
            commit(QStringLiteral("わがチーム"));
            click(700, 520);
            break;
        case Phase::FormatChosen:
            click(game::choiceLeft[0] + 30, game::choiceTop + 12);
            break;
        case Phase::LeagueTable:
        case Phase::BattingOrder:
        case Phase::StartingPitcher:
            // Uses the button of the phase being left, not of the one being entered.
            clickOk(f.phase);
            break;
        case Phase::BattingFirstDice:
            clickOn(f.Label2(0), 2, 2);
            break;
        default:
            // Stopped first, so that no tick comes between the two clicks.
            f.Timer1.setEnabled(false);
            clickOn(f.Picture7, 150, 100);
            clickOn(f.Picture8, 50, 15);
            break;
        }
        if (f.phase != next)
            ADD_FAILURE() << "the jump stopped short of phase " << static_cast<int>(next);
    }
}

// Compares with the form's own sheet pixel by pixel, so a sheet changed by makePressedOkDistinct()
// changes what counts as a pressed button too.
bool Driver::showsOk(const tk::Surface& on, Point at, bool pressed) const
{
    // The sheet's cells as the sheet is drawn: 116 x 29, the button up at (0, 53), pressed at (0, 82).
    const Point cell = pressed ? Point{0, 82} : Point{0, 53};
    const tk::Surface& sheet = form_->Picture4.surface();
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 116; ++x)
            if (on.pixel(at.x + x, at.y + y) != sheet.pixel(cell.x + x, cell.y + y))
                return false;
    return true;
}

void Driver::paintOk(tk::Surface& on, Point at, bool pressed) const
{
    game::okbutton::draw(on, at, pressed, form_->Picture4.surface());
}

// Fills the pressed button's cell with one flat colour, so a test can tell it from the raised one.
// This alters the sheet of this form for the rest of its life.
void Driver::makePressedOkDistinct()
{
    namespace sprites = game::sprites;
    const Point cell = sprites::okdown;
    form_->Picture4.surface().box(cell.x, cell.y, cell.x + sprites::okWidth - 1, cell.y + sprites::okHeight - 1, 0x123456);
}
