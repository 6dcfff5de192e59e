// The window, its controls as designed, and the dispatch of the window's mouse events by phase.
#include "game/form1.h"

#include <QImage>

namespace {

QString asset(const char* name) { return QStringLiteral(":/assets/") + QLatin1String(name); }

QImage picture(const char* name) { return QImage(asset(name)); }

// The line-up rows: headers 22, 24, 26..34 on the user's side and 23, 25, 35..43 on CP1's.
int headerRow(int i)
{
    if (i == 22 || i == 23)
        return 0;
    if (i == 24 || i == 25)
        return 1;
    return i <= 34 ? i - 24 : i - 33;
}

constexpr tk::Colour systemFace = 0xC0C0C0;

}  // namespace

Form1::Form1() : Form1(std::make_unique<tk::Random>()) {}

Form1::Form1(uint64_t seed) : Form1(std::make_unique<tk::Random>(seed)) {}

Form1::Form1(std::unique_ptr<tk::Random> random)
    : form(792, 545, colour::green),
      Picture1(form, 808, 88, 497, 227, asset("portraits.png")),
      Picture2(form, 808, 128, 777, 257, colour::boardYellow),
      Picture3(form, 800, 336, 233, 225, asset("profile.png")),
      Picture4(form, 816, 208, 452, 304, asset("sprites.png")),
      Picture5(form, 808, 320, 777, 393, colour::white),
      Picture6(form, 808, 344, 701, 185, asset("league.png")),
      Picture7(form, 816, 464, 296, 215, asset("title.png")),
      Picture8(form, 230, 500, 116, 29, systemFace),
      Picture9(form, 544, 144, 240, 300, asset("card.png")),
      Label4(form, 8, 8, 777, 49),
      Text1(form, 816, 40, 169, 28, 14.25, 16),
      Timer1(500),
      random_(std::move(random))
{
    form.setCaption(QStringLiteral("Quillaby"));
    form.setIcon(picture("icon.png"));
    Picture2.hide();
    Picture3.hide();
    Picture8.hide();
    Picture9.hide();

    struct Label1Design {
        int x, y, w, h;
        double size;
        tk::Colour fore;
        const char16_t* caption;
    };
    static constexpr Label1Design label1Design[7] = {
        {8, 8, 225, 25, 12, colour::blue, u"選手プロフィール"},
        {64, 48, 161, 57, 9.75, colour::black, u""},
        {64, 112, 161, 57, 9.75, colour::black, u""},
        {8, 168, 209, 25, 9.75, colour::red, u""},
        {8, 48, 57, 17, 9.75, colour::black, u"打  者："},
        {8, 112, 57, 17, 9.75, colour::black, u"投  手："},
        {8, 192, 209, 25, 9.75, colour::black, u""},
    };
    for (const auto& d : label1Design) {
        auto label = std::make_unique<tk::Label>(Picture3, d.x, d.y, d.w, d.h);
        label->setFontSize(d.size);
        label->setForeColor(d.fore);
        label->setTransparent(true);
        label->setWordWrap(true);
        label->setCaption(QString::fromUtf16(d.caption));
        label1_.push_back(std::move(label));
    }

    for (int i = 0; i < 44; ++i) {
        std::unique_ptr<tk::Label> label;
        if (i < 22) {
            const int row = i % 11;
            label = std::make_unique<tk::Label>(form, i < 11 ? 104 : 416, 120 + 32 * row, 55, 16);
            label->setBackColor(systemFace);
            label->setForeColor(colour::black);
            label->setAutoSize(true);
            label->setCaption(QStringLiteral("Label2"));
        } else {
            const int row = headerRow(i);
            const bool user = i == 22 || i == 24 || (i >= 26 && i <= 34);
            label = std::make_unique<tk::Label>(form, user ? 48 : 360, 120 + 32 * row, 57, 17);
            label->setForeColor(colour::white);
            label->setTransparent(true);
            static const QString digits = QStringLiteral("１２３４５６７８９");
            label->setCaption(row < 9 ? digits.mid(row, 1) + QStringLiteral("番：") : QStringLiteral("控え："));
        }
        label->setFontSize(12);
        label->setBold(true);
        label->hide();
        label2_.push_back(std::move(label));
    }

    for (int i = 0; i < 2; ++i) {
        auto label = std::make_unique<tk::Label>(form, i == 0 ? 8 : 320, 72, 217, 25);
        label->setBackColor(colour::yellow);
        label->setForeColor(i == 0 ? colour::red : colour::blue);
        label->setFontSize(18);
        label->setBold(true);
        label->setItalic(true);
        label->setAlign(tk::Align::Centre);
        label->hide();
        label3_.push_back(std::move(label));
    }

    Label4.setBackColor(colour::green);
    Label4.setForeColor(colour::white);
    Label4.setFontSize(18);
    Label4.setCaption(QStringLiteral("Label4"));
    Label4.hide();

    const QImage marker = picture("pitcher.png");
    for (int i = 0; i < 2; ++i) {
        auto image = std::make_unique<tk::Image>(form, i == 0 ? 32 : 344, 120, 17, 17, marker);
        image->hide();
        image1_.push_back(std::move(image));
    }

    connectHandlers();
}

Form1::~Form1() = default;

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
        lotteryPress(x, y);
        break;
    case Phase::LotteryResult:
    case Phase::DraftDone:
    case Phase::TeamName:
    case Phase::FormatChosen:
    case Phase::LeagueTable:
    case Phase::BattingOrder:
        if (insideOk(phase, x, y)) {
            drawOk(*okPoint(phase), true);
            form.refresh();
        }
        break;
    case Phase::MatchFormat:
        formatPress(x, y);
        break;
    default:
        break;
    }
}

void Form1::formMouseMove(double x, double y)
{
    switch (phase) {
    case Phase::UserPick:
        userPickWindowMove();
        break;
    case Phase::MatchFormat:
        formatMove(x, y);
        break;
    case Phase::BattingOrder:
    case Phase::StartingPitcher:
        lineupUnhighlight();
        break;
    default:
        break;
    }
}

void Form1::formMouseUp(double x, double y)
{
    switch (phase) {
    case Phase::LotteryResult:
        if (insideOk(phase, x, y))
            simei();
        break;
    case Phase::DraftDone:
        draftDoneRelease();
        break;
    case Phase::TeamName:
        teamNameRelease();
        break;
    case Phase::FormatChosen:
        if (insideOk(phase, x, y))
            formatChosenRelease();
        break;
    case Phase::LeagueTable:
        if (insideOk(phase, x, y))
            leagueTableRelease();
        break;
    case Phase::BattingOrder:
        if (insideOk(phase, x, y))
            battingOrderRelease();
        break;
    default:
        break;
    }
}

void Form1::label2Click(int index)
{
    if (phase == Phase::BattingOrder)
        swapClick(index);
    else if (phase == Phase::StartingPitcher)
        pitcherClick(index);
}

void Form1::onedajun()
{
    if (phase == Phase::BattingOrder)
        orderLineup();
    else if (phase == Phase::StartingPitcher)
        markCpuPitcher();
}

// ---- Shared steps

std::optional<Point> Form1::okPoint(Phase p)
{
    switch (p) {
    case Phase::LotteryResult:
        return Point{400, 10};
    case Phase::DraftDone:
        return Point{350, 10};
    case Phase::TeamName:
        return Point{310, 60};
    case Phase::FormatChosen:
    case Phase::LeagueTable:
        return Point{350, 450};
    case Phase::BattingOrder:
        return Point{230, 500};
    default:
        return std::nullopt;
    }
}

bool Form1::insideOk(Phase p, double x, double y)
{
    const std::optional<Point> at = okPoint(p);
    // One pixel more than the image each way: both ends count.
    return at && x >= at->x && x <= at->x + 116 && y >= at->y && y <= at->y + 29;
}

void Form1::drawOk(Point at, bool pressed)
{
    tk::bitblt(form.surface(), at.x, at.y, 116, 29, Picture4.surface(), 0, pressed ? 82 : 53, tk::Rop::Copy);
}

void Form1::clearWindow() { form.setBackColor(colour::green); }

int Form1::drawOneTo(int n)
{
    random_->reseed();
    return random_->oneTo(n);
}

int Form1::drawBelow(int n)
{
    random_->reseed();
    return random_->below(n);
}
