// The lottery for the nomination order: four cards hide the round-1 positions.
#include "game/form1.h"

namespace {

constexpr int cardTop[4] = {100, 206, 312, 416};

int cardRow(int k) { return cardTop[k] + 10; }

}  // namespace

void Form1::formLoad()
{
    form.centreOnScreen();
    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 18, 10, 10, QStringLiteral("選手を指名する順番を決定しますのでクジを引いてください。"));
    drawCards();
    for (int k = 0; k < 4; ++k)
        tk::printAt(s, colour::blue, 48, 310, cardRow(k), QStringLiteral("く      じ"));
    form.refresh();

    // The hidden order: each value drawn again until it differs from those before it.
    lotno[0] = static_cast<int16_t>(drawOneTo(4));
    for (int k = 1; k < 4; ++k) {
        bool repeated;
        do {
            lotno[k] = static_cast<int16_t>(drawOneTo(4));
            repeated = false;
            for (int j = 0; j < k; ++j)
                repeated = repeated || lotno[k] == lotno[j];
        } while (repeated);
    }
}

void Form1::drawCards()
{
    for (const int top : cardTop)
        form.surface().box(180, top, 632, top + 76, colour::paleYellow);
}

void Form1::lotteryPress(double x, double y)
{
    for (int k = 0; k < 4; ++k) {
        if (x >= 180 && x <= 632 && y >= cardTop[k] && y <= cardTop[k] + 76) {
            phase = Phase::LotteryResult;
            clearWindow();
            tk::printAt(form.surface(), colour::yellow, 48, 20, cardRow(k), QStringLiteral("ＹＯＵ"));
            kekka();
            firstpos[0] = lotno[k];
            lottaken[k + 1] = 1;
            pckuji();
            return;
        }
    }
}

void Form1::kekka()
{
    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 18, 10, 10, QStringLiteral("下のとおり指名順位が決まりました。"));
    drawCards();
    for (int k = 0; k < 4; ++k)
        tk::printAt(s, colour::red, 48, 310, cardRow(k), QString::number(lotno[k]) + QStringLiteral("      番"));
    form.refresh();
    drawOk(*okPoint(Phase::LotteryResult), false);
    form.refresh();
}

void Form1::pckuji()
{
    static const QString digits = QStringLiteral("０１２３");
    for (int t = 1; t <= 3; ++t) {
        do {
            idx = static_cast<int16_t>(drawOneTo(4));
        } while (lottaken[idx] != 0);
        tk::printAt(form.surface(), colour::white, 48, 20, cardRow(idx - 1), QStringLiteral("ＣＰ") + digits.mid(t, 1));
        firstpos[t] = lotno[idx - 1];
        lottaken[idx] = 1;
    }
    form.refresh();
}
