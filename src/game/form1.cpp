// The window, its controls as designed, and the dispatch of the window's mouse events by phase.
#include "game/form1.h"

#include "game/okbutton.h"
#include "game/screens.h"
#include "game/sprites.h"

namespace game {

namespace {

// Builds the game's window and controls, wires their events to handlers, and steers the window's
// mouse events to the screen that is current. The constructor makes the controls in groups and
// connects the handlers last; `show` then runs `formLoad` before the window appears. The handlers
// share `phase`: each dispatch switches on it, and an event with no case for the current phase is
// ignored. A press on an OK button only draws it pressed, while the release does the work and may
// move `phase` on, so the next event can reach another screen.
QString stored(const char* name) { return QStringLiteral(":/assets/") + QLatin1String(name); }

// The system colour behind controls that show nothing of their own until they are first used.
constexpr tk::Colour systemFace = 0xC0C0C0;

// ---- The design sheet of the control groups

// Label1, inside the profile pop-up Picture3.
struct Label1Design {
    // Counted from Picture3's corner, not the window's.
    int x, y, w, h;
    double size;
    tk::Colour fore;
    const char16_t* caption;
};
// Row i becomes Label1(i), so reordering the rows changes which label the rest of the game gets
// for an index.
constexpr Label1Design label1Design[7] = {
    {8, 8, 225, 25, 12, palette::blue, u"選手プロフィール"},
    {64, 48, 161, 57, 9.75, palette::black, u""},
    {64, 112, 161, 57, 9.75, palette::black, u""},
    {8, 168, 209, 25, 9.75, palette::red, u""},
    {8, 48, 57, 17, 9.75, palette::black, u"打  者："},
    {8, 112, 57, 17, 9.75, palette::black, u"投  手："},
    {8, 192, 209, 25, 9.75, palette::black, u""},
};

// Label2, the line-ups (rows in layout.h): names 55 x 16 sized to their captions, headers 57 x 17.
constexpr const char16_t* headerCaption[11] = {u"１番：", u"２番：", u"３番：", u"４番：", u"５番：", u"６番：",
                                               u"７番：", u"８番：", u"９番：", u"控え：", u"控え："};

// Label3, the two team banners.
struct Label3Design {
    int x;
    tk::Colour fore;
};
// Banner 0 is the user's and banner 1 CP1's, in the same team colours as their draft panels. Top
// and size are common to both and set in the constructor.
constexpr Label3Design label3Design[2] = {{8, teamColour(0)}, {320, teamColour(1)}};

// Image1, the two pitcher markers, left of the first row.
constexpr int image1Left[2] = {userMarkerLeft, cpuMarkerLeft};

}  // namespace

// Both public constructors hand over to the private one, so a seeded form differs from a normal
// one only in its source of random numbers.
Form1::Form1() : Form1(std::make_unique<tk::Random>()) {}

Form1::Form1(uint64_t seed) : Form1(std::make_unique<tk::Random>(seed)) {}

// The design sheet: every control at its design place and size. Picture5, the work picture, has
// its tenants in picture5.h.
Form1::Form1(std::unique_ptr<tk::Random> random)
    : form(792, 545, palette::green),
      Picture1(form, 808, 88, 497, 227, stored("portraits.png")),
      Picture2(form, 808, 128, boardWidth, boardHeight, palette::boardYellow),
      Picture3(form, 800, 336, 233, 225, stored("profile.png")),
      Picture4(form, 816, 208, 452, 304, stored("sprites.png")),
      Picture5(form, 808, 320, workWidth, workHeight, palette::white),
      Picture6(form, 808, 344, 701, 185, stored("league.png")),
      Picture7(form, 816, 464, diceWidth, diceHeight, stored("title.png")),
      Picture8(form, 230, 500, sprites::okWidth, sprites::okHeight, systemFace),
      Picture9(form, datacardAt.x, datacardAt.y, datacardWidth, datacardHeight, stored("card.png")),
      Label4(form, 8, 8, 777, 49),
      Text1(form, 816, 40, 169, 28, 14.25, 16),
      Timer1(500),
      random_(std::move(random))
{
    form.setCaption(QStringLiteral("Quillaby"));
    form.setIcon(stored("icon.png"));
    // Pictures 1, 4, 5, 6 and 7 need no hiding here: they stand at x 808 or more, right of the
    // 792-pixel window. Picture7 comes into view when `diceSetup` moves it.
    Picture2.hide();
    Picture3.hide();
    Picture8.hide();
    Picture9.hide();

    for (const Label1Design& d : label1Design) {
        auto label = std::make_unique<tk::Label>(Picture3, d.x, d.y, d.w, d.h);
        label->setFontSize(d.size);
        label->setForeColor(d.fore);
        label->setTransparent(true);
        label->setWordWrap(true);
        label->setCaption(QString::fromUtf16(d.caption));
        label1_.push_back(std::move(label));
    }

    // Made in index order: each label made lies beneath those made before it.
    for (int i = 0; i < 44; ++i) {
        // The 44 labels are four for each of 11 rows: a header and a name for the user and for
        // CP1. The row is looked up from the index because the labels can't be made row by row
        // without changing their stacking.
        const int row = lineupRowOf(i);
        const LineupRow& r = lineupRows[row];
        std::unique_ptr<tk::Label> label;
        if (i == r.userName || i == r.cpuName) {
            label = std::make_unique<tk::Label>(form, i == r.userName ? userNameLeft : cpuNameLeft, rowTop(row), 55, 16);
            label->setBackColor(systemFace);
            label->setForeColor(palette::black);
            // 55 x 16 is therefore only the starting size; a longer name widens its label.
            label->setAutoSize(true);
            label->setCaption(QStringLiteral("Label2"));
        } else {
            label = std::make_unique<tk::Label>(form, i == r.userHeader ? userHeaderLeft : cpuHeaderLeft, rowTop(row), 57, 17);
            label->setForeColor(palette::white);
            label->setTransparent(true);
            label->setCaption(QString::fromUtf16(headerCaption[row]));
        }
        label->setFontSize(12);
        label->setBold(true);
        label->hide();
        label2_.push_back(std::move(label));
    }

    for (const Label3Design& d : label3Design) {
        auto label = std::make_unique<tk::Label>(form, d.x, 72, 217, 25);
        label->setBackColor(palette::yellow);
        label->setForeColor(d.fore);
        label->setFontSize(18);
        label->setBold(true);
        label->setItalic(true);
        label->setAlign(tk::Align::Centre);
        label->hide();
        label3_.push_back(std::move(label));
    }

    Label4.setBackColor(palette::green);
    Label4.setForeColor(palette::white);
    Label4.setFontSize(18);
    Label4.setCaption(QStringLiteral("Label4"));
    Label4.hide();

    for (const int left : image1Left) {
        auto image = std::make_unique<tk::Image>(form, left, rowTop(0), 17, 17, stored("pitcher.png"));
        image->hide();
        image1_.push_back(std::move(image));
    }

    // Must follow the loops above, since it reaches Label2(0) to Label2(43), which don't exist
    // until then.
    connectHandlers();
}

// Members are destroyed in reverse order of declaration, so the label and image vectors go before
// Picture3 and `form`, on which their controls were built.
Form1::~Form1() = default;

// The lambdas keep a bare `this`. That holds because a Form1 can be neither copied nor moved.
void Form1::connectHandlers()
{
    form.onPress = [this](double x, double y) { formMouseDown(x, y); };
    form.onMove = [this](double x, double y) { formMouseMove(x, y); };
    form.onRelease = [this](double x, double y) { formMouseUp(x, y); };
    Picture2.onPress = [this](double x, double y) { picture2MouseDown(x, y); };
    Picture2.onMove = [this](double x, double y) { picture2MouseMove(x, y); };
    Picture3.onMove = [this](double, double) { picture3MouseMove(); };
    Picture7.onClick = [this] { picture7Click(); };
    Picture8.onPress = [this](double, double) { picture8MouseDown(); };
    Picture8.onRelease = [this](double, double) { picture8MouseUp(); };
    for (int i = 0; i < 44; ++i) {
        // `i` is captured by value, so each label keeps its own index. Headers are connected as
        // well as names, so `swapClick` and `pitcherClick` can be given either.
        Label2(i).onClick = [this, i] { label2Click(i); };
        Label2(i).onMove = [this, i](double, double) { label2MouseMove(i); };
    }
    Timer1.onTick = [this] { timer1Timer(); };
}

void Form1::show()
{
    formLoad();
    form.show();
    tk::flushPending();
}

// ---- Dispatch

void Form1::formMouseDown(double x, double y)
{
    switch (phase) {
    case Phase::Lottery:
        lotteryPress(*this, x, y);
        break;
    case Phase::LotteryResult:
    case Phase::DraftDone:
    case Phase::TeamName:
    case Phase::FormatChosen:
    case Phase::LeagueTable:
    case Phase::BattingOrder:
        // The button's place depends on the phase, so the test needs both phase and point.
        // `showOk` changes only the surface; the refresh puts it on the screen.
        if (okbutton::inside(phase, x, y)) {
            showOk(*this, phase, true);
            form.refresh();
        }
        break;
    case Phase::MatchFormat:
        formatPress(*this, x, y);
        break;
    default:
        break;
    }
}

// Picture2, Picture3 and the Label2 labels have move handlers of their own; these cases serve
// moves reported by the window itself.
void Form1::formMouseMove(double x, double y)
{
    switch (phase) {
    case Phase::UserPick:
        userPickWindowMove(*this);
        break;
    case Phase::MatchFormat:
        formatMove(*this, x, y);
        break;
    case Phase::BattingOrder:
    case Phase::StartingPitcher:
        pointerOffTheNames(*this);
        break;
    default:
        break;
    }
}

void Form1::formMouseUp(double x, double y)
{
    // `phase` is read once, so a screen change made inside a case can't run a second case for the
    // same release. `simei`, for example, leaves LotteryResult for the draft. DraftDone and
    // TeamName pass no position on, so their functions run for a release anywhere on the window.
    switch (phase) {
    case Phase::LotteryResult:
        if (okbutton::inside(phase, x, y))
            simei();
        break;
    case Phase::DraftDone:
        draftDoneRelease(*this);
        break;
    case Phase::TeamName:
        teamNameRelease(*this);
        break;
    case Phase::FormatChosen:
        if (okbutton::inside(phase, x, y))
            formatChosenRelease(*this);
        break;
    case Phase::LeagueTable:
        if (okbutton::inside(phase, x, y))
            leagueTableRelease(*this);
        break;
    case Phase::BattingOrder:
        if (okbutton::inside(phase, x, y))
            battingOrderRelease(*this);
        break;
    default:
        break;
    }
}

void Form1::label2Click(int index)
{
    if (phase == Phase::BattingOrder)
        swapClick(*this, index);
    else if (phase == Phase::StartingPitcher)
        pitcherClick(*this, index);
}

// Set `phase` before calling: it selects which of the two procedures runs, and in other phases the
// call does nothing.
void Form1::onedajun()
{
    if (phase == Phase::BattingOrder)
        orderLineup(*this);
    else if (phase == Phase::StartingPitcher)
        markCpuPitcher(*this);
}

// ---- Every screen

void clearWindow(Form1& f) { f.form.setBackColor(palette::green); }

// `mid` takes the full-width digit at position t, so 2 gives "ＣＰ２". From 4 upwards it finds no
// digit and the prefix stands alone.
QString cpName(int t) { return QStringLiteral("ＣＰ") + QStringLiteral("０１２３").mid(t, 1); }

// Leaves the refresh to the caller, so that `draftend` can draw its text and the button and show
// both at once. The dice and closing screens use Picture8 as their button instead.
void showOk(Form1& f, Phase p, bool pressed)
{
    okbutton::draw(f.form.surface(), okbutton::placeOf(p), pressed, f.Picture4.surface());
}

}  // namespace game
