// The portrait sheet: one cartoon head per player in rows of eleven, four question-mark cells for
// the unnamed entries, and a white strip at the bottom for the taken marks.
#include "assetgen.h"
#include "portrait_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace assetgen {

namespace {

using namespace portrait;

constexpr int kCell = 45;
constexpr int kFaces = 40;
constexpr int kEntries = 44;

// Skin tones.
constexpr QRgb kFair = 0xfbd9bc, kPeach = 0xf6cda8, kTan = 0xd9a274, kPale = 0xfde8dc, kOld = 0xefc8a4;

// The forty players, in player-number order.
const std::array<Look, kFaces> kCast{{
    // 1 the hero: headband, bold brows, sure grin
    {.background = 0xbfe0ff, .skin = kPeach, .hair = 0x1c1a22, .shirt = 0xf4f4f8, .hair_style = Hair::Short,
     .eyes = Eyes::Round, .brows = Brows::Bold, .mouth = Mouth::Grin, .props = Headband},
    // 2 cool speedster: brown spikes, narrow eyes, smirk
    {.background = 0xc8f0cc, .skin = kFair, .hair = 0x8a5228, .shirt = 0x2d6a3a, .hair_style = Hair::Spiky,
     .eyes = Eyes::Narrow, .brows = Brows::Plain, .mouth = Mouth::Smirk},
    // 3 the lightning-curve pitcher: bolt fringe, rectangular glasses, serious
    {.background = 0xfff2a8, .skin = kFair, .hair = 0x23263a, .shirt = 0x3a4a8a, .hair_style = Hair::Bolt,
     .eyes = Eyes::Dot, .brows = Brows::Determined, .mouth = Mouth::Flat, .props = RectGlasses},
    // 4 the oni: red skin, horns through a wild mane, fangs
    {.background = 0xe8d0f4, .skin = 0xe2483a, .hair = 0x17131a, .shirt = 0x4a3a6a, .hair_style = Hair::Wild,
     .eyes = Eyes::Fierce, .brows = Brows::Angry, .mouth = Mouth::Fangs, .props = Horns, .iris = 0x1a0a0a},
    // 5 the shy boy of rain and snow: pale blue hair over one eye
    {.background = 0xdceeff, .skin = kPale, .hair = 0x9ccfee, .shirt = 0x6a8ab8, .head = Head::Oval,
     .hair_style = Hair::OverEye, .eyes = Eyes::Shy, .brows = Brows::Worried, .mouth = Mouth::Small,
     .props = Weather | Blush | NoNose, .iris = 0x3a5a8a},
    // 6 hot blood: flaming hair, shouting
    {.background = 0xffd8b0, .skin = kPeach, .hair = 0xe02a1c, .shirt = 0xb01c1c, .hair_style = Hair::Flame,
     .eyes = Eyes::Fierce, .brows = Brows::Thick, .mouth = Mouth::Shout},
    // 7 sunny boy: yuzu-orange cap, freckles
    {.background = 0xe6f7b0, .skin = kFair, .hair = 0x6a3e1e, .shirt = 0xf6f0e0, .hair_style = Hair::Short,
     .eyes = Eyes::Round, .brows = Brows::Plain, .mouth = Mouth::Grin, .props = Cap | Freckles, .accent = 0xffa21a},
    // 8 the sturdy one: square jaw, crew cut, tanned
    {.background = 0xeadcc4, .skin = kTan, .hair = 0x5a3418, .shirt = 0x7a5a30, .head = Head::Square,
     .hair_style = Hair::Crew, .eyes = Eyes::Dot, .brows = Brows::Thick, .mouth = Mouth::Calm},
    // 9 the careful Tachibana: side part, round glasses, polite
    {.background = 0xe4dcfa, .skin = kFair, .hair = 0x1e1c26, .shirt = 0x2a3a5a, .head = Head::Oval,
     .hair_style = Hair::SidePart, .eyes = Eyes::Dot, .brows = Brows::Fine, .mouth = Mouth::Polite,
     .props = RoundGlasses | Collar},
    // 10 the punk Tachibana: purple mohawk, earring, scowl
    {.background = 0xd6d6dc, .skin = kPeach, .hair = 0x8a2ad0, .shirt = 0x26262c, .hair_style = Hair::Mohawk,
     .eyes = Eyes::Sharp, .brows = Brows::Angry, .mouth = Mouth::Scowl, .props = Earring},
    // 11 the easygoing Tachibana: buzz cut, rosy cheeks, big happy mouth
    {.background = 0xffd8e4, .skin = kFair, .hair = 0x2a2a30, .shirt = 0x3a8ad0, .hair_style = Hair::Buzz,
     .eyes = Eyes::Dot, .brows = Brows::Plain, .mouth = Mouth::Laugh, .props = Blush},
    // 12 the game-console robot
    {.background = 0xc6f0f0, .skin = 0xcfd3da, .hair = 0x000000, .shirt = 0x7e8898, .species = Species::ConsoleBot},
    // 13 the grumpy old man: bald, white brows and moustache
    {.background = 0xffd7a8, .skin = kOld, .hair = 0xf2f2f0, .shirt = 0x5a4a3a, .head = Head::Oval,
     .hair_style = Hair::None, .eyes = Eyes::Sleepy, .brows = Brows::Bushy, .mouth = Mouth::Grumpy,
     .props = Wrinkles | BushyMoustache},
    // 14 Jet: blond, sunglasses, teeth
    {.background = 0xa8d8ff, .skin = kPeach, .hair = 0xf4d040, .shirt = 0xe03060, .hair_style = Hair::Spiky,
     .eyes = Eyes::Dot, .brows = Brows::Bold, .mouth = Mouth::Toothy, .props = Sunglasses},
    // 15 the hardworking pitcher: navy cap, set eyes
    {.background = 0xcdebd0, .skin = kFair, .hair = 0x221c1c, .shirt = 0xf0f0f4, .hair_style = Hair::Short,
     .eyes = Eyes::Set, .brows = Brows::Determined, .mouth = Mouth::Flat, .props = Cap, .accent = 0x223a78},
    // 16 the tiger
    {.background = 0xd8f0b8, .skin = 0xf39a2c, .hair = 0x000000, .shirt = 0x2a2a2a, .species = Species::Tiger},
    // 17 the big sleepy one: round face, messy hair
    {.background = 0xffe4cc, .skin = kPeach, .hair = 0x3a2a22, .shirt = 0x8a6a9a, .head = Head::Chubby,
     .hair_style = Hair::Messy, .eyes = Eyes::Sleepy, .brows = Brows::Fine, .mouth = Mouth::Calm},
    // 18 the talkative amateur: slick hair, black square glasses, moustache
    {.background = 0xd4dfe8, .skin = kPeach, .hair = 0x1a1a1e, .shirt = 0x3a5a6a, .head = Head::Oval,
     .hair_style = Hair::Slick, .eyes = Eyes::Dot, .brows = Brows::Plain, .mouth = Mouth::Grin,
     .props = SquareGlasses | Moustache | Collar},
    // 19 the tin robot
    {.background = 0xf2d2bc, .skin = 0xc6cdd5, .hair = 0x000000, .shirt = 0x8a5a3a, .species = Species::TinBot},
    // 20 grandma: white bun, little round glasses, kind smile
    {.background = 0xf0dcf4, .skin = kOld, .hair = 0xeeeef4, .shirt = 0x9a5a8a, .hair_style = Hair::Bun,
     .eyes = Eyes::Happy, .brows = Brows::Fine, .mouth = Mouth::Smile, .props = RoundGlasses | Wrinkles | Blush},
    // 21 the studious kid: bowl cut, thick round glasses
    {.background = 0xcaf4e2, .skin = kFair, .hair = 0x2a2420, .shirt = 0x4a7a5a, .hair_style = Hair::Bowl,
     .eyes = Eyes::Tiny, .brows = Brows::None, .mouth = Mouth::Small, .props = ThickGlasses | Collar},
    // 22 the dad: thinning hair, moustache; his son 33 has the same face
    {.background = 0xe8d8b8, .skin = kPeach, .hair = 0x4a3020, .shirt = 0x5a6a7a, .head = Head::Jowly,
     .hair_style = Hair::Thinning, .eyes = Eyes::Dot, .brows = Brows::Plain, .mouth = Mouth::Smile,
     .props = Moustache | Wrinkles},
    // 23 the tall laid-back one: long face, headphones round the neck
    {.background = 0xc4ece6, .skin = kFair, .hair = 0x4a3a30, .shirt = 0x3a3a4a, .head = Head::Long,
     .hair_style = Hair::Parted, .eyes = Eyes::Sleepy, .brows = Brows::Plain, .mouth = Mouth::Calm,
     .props = Headphones, .accent = 0x22b0a0},
    // 24 the mad doctor: white frizz, goggles, big nose, crazed grin
    {.background = 0xe4f6b4, .skin = kPeach, .hair = 0xf4f4f8, .shirt = 0xffffff, .hair_style = Hair::Frizz,
     .eyes = Eyes::Round, .brows = Brows::None, .mouth = Mouth::Crazy, .props = Goggles | BigNose | Collar},
    // 25 the plain boy with worried brows
    {.background = 0xd6e0ee, .skin = kFair, .hair = 0x3a2a20, .shirt = 0x6a7a9a, .hair_style = Hair::Parted,
     .eyes = Eyes::Dot, .brows = Brows::Worried, .mouth = Mouth::Wavy},
    // 26 the scrapper: shaved head, bandage on the nose
    {.background = 0xffe0bc, .skin = kPeach, .hair = 0x404a60, .shirt = 0xd04a2a, .hair_style = Hair::Shaved,
     .eyes = Eyes::Round, .brows = Brows::Determined, .mouth = Mouth::Confident, .props = NoseBandage},
    // 27 the chubby boy: round cheeks, tiny eyes, cowlick
    {.background = 0xfff0b8, .skin = kFair, .hair = 0x3a2e24, .shirt = 0x5aa0d0, .head = Head::Chubby,
     .hair_style = Hair::Cowlick, .eyes = Eyes::Tiny, .brows = Brows::Fine, .mouth = Mouth::Small,
     .props = Blush | NoNose},
    // 28 the nervous thin boy: bowl cut, buck teeth
    {.background = 0xd6f2c4, .skin = kFair, .hair = 0x5a3a1e, .shirt = 0x9a8a5a, .head = Head::Thin,
     .hair_style = Hair::Bowl, .eyes = Eyes::Dot, .brows = Brows::Worried, .mouth = Mouth::BuckTeeth},
    // 29 backwards green cap, gap-tooth grin
    {.background = 0xfff6c0, .skin = kFair, .hair = 0x4a2e1a, .shirt = 0xf0a030, .hair_style = Hair::Short,
     .eyes = Eyes::Round, .brows = Brows::Plain, .mouth = Mouth::GapTooth, .props = CapBackwards,
     .accent = 0x2aa040},
    // 30 Simon: red curls, freckles, blue eyes
    {.background = 0xc4dcff, .skin = kPale, .hair = 0xd4501e, .shirt = 0x2a4a9a, .hair_style = Hair::Curly,
     .eyes = Eyes::Round, .brows = Brows::Plain, .mouth = Mouth::Grin, .props = Freckles, .iris = 0x2a7ae0},
    // 31 the bear
    {.background = 0xd4eccc, .skin = 0x9a6234, .hair = 0x000000, .shirt = 0xe0a030, .species = Species::Bear},
    // 32 the mood maker: chubby, bristly hair, laughing
    {.background = 0xffd6c4, .skin = kPeach, .hair = 0x1e1a1e, .shirt = 0xe04a6a, .head = Head::Chubby,
     .hair_style = Hair::Bristle, .eyes = Eyes::Happy, .brows = Brows::Plain, .mouth = Mouth::Laugh,
     .props = Blush},
    // 33 the dad's son: the same face, thick brows
    {.background = 0xf0e4c4, .skin = kFair, .hair = 0x4a3020, .shirt = 0x5a8ab0, .head = Head::Jowly,
     .hair_style = Hair::Short, .eyes = Eyes::Round, .brows = Brows::Thick, .mouth = Mouth::Smile},
    // 34 the quiet one behind his fringe
    {.background = 0xd0d4f4, .skin = kFair, .hair = 0x2c3658, .shirt = 0x40406a, .hair_style = Hair::Fringe,
     .eyes = Eyes::Sharp, .brows = Brows::None, .mouth = Mouth::Flat},
    // 35 the girl pitcher: ponytail under a cap, set smile
    {.background = 0xffd4e4, .skin = kFair, .hair = 0x5a2e18, .shirt = 0xf4f4f8, .hair_style = Hair::Ponytail,
     .eyes = Eyes::Big, .brows = Brows::Determined, .mouth = Mouth::Confident, .props = Cap, .accent = 0xd0304a,
     .iris = 0x6a3a20},
    // 36 the delinquent: pompadour, sharp eyes
    {.background = 0xdcd4e4, .skin = kPeach, .hair = 0x16141c, .shirt = 0x1c2030, .head = Head::Oval,
     .hair_style = Hair::Pompadour, .eyes = Eyes::Sharp, .brows = Brows::Angry, .mouth = Mouth::Smirk},
    // 37 the shy girl: bob, pink ribbon
    {.background = 0xffe2ee, .skin = kFair, .hair = 0x3a2418, .shirt = 0xf0a0c0, .hair_style = Hair::Bob,
     .eyes = Eyes::Shy, .brows = Brows::Worried, .mouth = Mouth::Small, .props = Ribbon | Blush | NoNose,
     .accent = 0xff5a9a, .iris = 0x4a2a1a},
    // 38 the puzzled girl: twin pigtails
    {.background = 0xfff0c4, .skin = kFair, .hair = 0x8a4a22, .shirt = 0x8ac04a, .hair_style = Hair::Pigtails,
     .eyes = Eyes::Big, .brows = Brows::Puzzled, .mouth = Mouth::Wavy, .props = SweatDrop | NoNose,
     .accent = 0x3a9ae0, .iris = 0x5a3a1a},
    // 39 the older brother: short hair, plaster on the cheek
    {.background = 0xbcdcf4, .skin = kPeach, .hair = 0x201a1a, .shirt = 0x1a3a8a, .hair_style = Hair::Swept,
     .eyes = Eyes::Round, .brows = Brows::Determined, .mouth = Mouth::Confident, .props = CheekPlaster},
    // 40 the kindergartener: tiny round head, yellow hat, one tuft, big eyes
    {.background = 0xd4f4d0, .skin = kFair, .hair = 0x2a2020, .shirt = 0x6ab0e8, .head = Head::Tiny,
     .hair_style = Hair::Tuft, .eyes = Eyes::Big, .brows = Brows::None, .mouth = Mouth::Grin,
     .props = KinderHat | Blush | NoNose, .accent = 0xffd21a},
}};

// The cell of the unnamed entries: white with a big pure-red question mark, drawn without
// smoothing so that only white and red pixels lie inside the frame.
QImage placeholderCell()
{
    QImage cell(kCell, kCell, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hook;
    hook.moveTo(14.0, 15.0);
    hook.arcTo(QRectF(14.0, 6.5, 17.0, 17.0), 170, -215);
    hook.quadTo(22.5, 22.5, 22.5, 27.5);
    p.setPen(QPen(QColor(255, 0, 0), 5.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRect(20, 32, 5, 5));
    return cell;
}

void frame(QImage& sheet, int x, int y)
{
    const QRgb black = qRgb(0, 0, 0);
    for (int i = 0; i < kCell; ++i) {
        sheet.setPixel(x + i, y, black);
        sheet.setPixel(x + i, y + kCell - 1, black);
        sheet.setPixel(x, y + i, black);
        sheet.setPixel(x + kCell - 1, y + i, black);
    }
}

}  // namespace

QImage portraitSheet()
{
    QImage sheet(11 * kCell, 5 * kCell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        for (int n = 1; n <= kFaces; ++n) {
            p.save();
            p.translate(kCell * ((n - 1) % 11), kCell * ((n - 1) / 11));
            p.setClipRect(QRect(1, 1, kCell - 2, kCell - 2));
            portrait::drawPortrait(p, kCast[n - 1]);
            p.restore();
        }
        const QImage unknown = placeholderCell();
        for (int n = kFaces + 1; n <= kEntries; ++n)
            p.drawImage(kCell * ((n - 1) % 11), kCell * ((n - 1) / 11), unknown);
    }
    for (int n = 1; n <= kEntries; ++n)
        frame(sheet, kCell * ((n - 1) % 11), kCell * ((n - 1) / 11));
    return sheet;
}

}  // namespace assetgen
