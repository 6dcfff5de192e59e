/*
 * Copies one roster entry's profile texts into the pop-up's labels, or resets them for number 0.
 */
#include "roster/profile.h"

#include "roster/roster.h"

namespace roster {

void syoukai(int idx, const std::array<tk::Label*, 7>& label1)
{
    if (idx == 0) {
        label1[0]->setCaption(QStringLiteral("選手プロフィール"));
        // Labels 4 and 5 keep their captions on every path.
        for (const size_t i : {1, 2, 3, 6})
            label1[i]->setCaption(QString());
        return;
    }
    const Entry* e = byNumber(idx);
    // Outside 1..44 byNumber gives null, so the old captions stay.
    if (!e)
        return;
    label1[0]->setCaption(e->proftitle.toString());
    label1[1]->setCaption(e->profbat.toString());
    label1[2]->setCaption(e->profpitch.toString());
    label1[3]->setCaption(e->profcatch.toString());
    label1[6]->setCaption(e->profcredit.toString());
}

}  // namespace roster
