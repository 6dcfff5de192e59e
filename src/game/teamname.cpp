// Team naming.
#include "game/form1.h"

namespace {

// The names the computer teams draw from; all differ.
constexpr const char16_t* teamlist[21] = {
    u"土壇場青空打撃隊", u"ミラクルボンバー", u"マシュマロ",     u"メテオライト",   u"霞野ドルフィン",
    u"ラベンダー",       u"盗塁マニア",       u"鬼99番隊",       u"ブルドーザー",   u"ハチャメチャズ",
    u"朝焼けファイブ",   u"ヴァンパイア",     u"プテラノドン",   u"桐原ヴィレッジ", u"グリーン・ハット",
    u"僕らは百戦錬磨団", u"タフガイズ",       u"ＣＬＵＢ１９９８", u"ホーンテッド",   u"ヒュルルン",
    u"ＨＯＴＳＨＯＴ",
};

constexpr Point userLine{50, 60};

}  // namespace

void Form1::draftDoneRelease()
{
    Picture2.hide();
    clearWindow();
    form.refresh();
    team();
    phase = Phase::TeamName;
}

void Form1::team()
{
    // Each team draws again until its name differs from those drawn before it.
    for (int t = 1; t <= 3; ++t) {
        bool repeated;
        do {
            idx = static_cast<int16_t>(drawBelow(21));
            teamname[t] = QString::fromUtf16(teamlist[idx]);
            repeated = false;
            for (int j = 1; j < t; ++j)
                repeated = repeated || teamname[t] == teamname[j];
        } while (repeated);
    }

    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 18, 10, 10, QStringLiteral("チーム名を決定してください（全角８文字、半角１６文字まで）。"));
    tk::printAt(s, colour::white, 14, userLine.x, userLine.y, QStringLiteral("ＹＯＵ"));
    Text1.move(110, 60);
    Text1.setFocus();
    drawOk(*okPoint(Phase::TeamName), false);
    static const QString digits = QStringLiteral("０１２３");
    for (int t = 1; t <= 3; ++t)
        tk::printAt(s, colour::white, 14, 50, 60 + 40 * t, QStringLiteral("ＣＰ") + digits.mid(t, 1) + QStringLiteral("   ") + teamname[t]);
    form.refresh();
}

void Form1::teamNameRelease()
{
    teamname[0] = Text1.text();
    const QString& name = teamname[0];
    QString refusal;
    if (name.isEmpty() || name == QStringLiteral("  ") || name == QStringLiteral("   ") || name == QStringLiteral("    "))
        refusal = QStringLiteral("チーム名を入力してください");
    else if (name == teamname[1] || name == teamname[2] || name == teamname[3])
        refusal = QStringLiteral("チーム名がダブっています");

    if (!refusal.isEmpty()) {
        drawOk(*okPoint(Phase::TeamName), false);
        form.refresh();
        tk::messageBox(form, refusal);
        Text1.setText(QString());
        Text1.setFocus();
        return;
    }

    Text1.hide();
    tk::printAt(form.surface(), colour::white, 14, userLine.x, userLine.y, QStringLiteral("ＹＯＵ   ") + name);
    const Point ok = *okPoint(Phase::TeamName);
    form.surface().box(ok.x, ok.y, ok.x + 116, ok.y + 29, colour::green);
    formatask();
}
