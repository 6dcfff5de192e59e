// The parts the cartoon heads of the portrait sheet are built from. A character is a Look: a
// choice of head, hair, eyes, brows, mouth and props, plus its colours; drawPortrait turns it
// into a picture inside one 45 x 45 cell whose top-left corner is the painter's origin.
#pragma once

#include <QPainter>
#include <QRgb>

namespace assetgen::portrait {

enum class Species { Human, Tiger, Bear, ConsoleBot, TinBot };

enum class Head { Round, Oval, Long, Square, Chubby, Thin, Jowly, Tiny };

enum class Hair {
    None, Short, Spiky, Bristle, Crew, Buzz, Shaved, Mohawk, SidePart, Parted, Bowl, Messy, Wild,
    Fringe, OverEye, Bolt, Pompadour, Curly, Bun, Ponytail, Bob, Pigtails, Thinning, Tuft, Slick,
    Flame, Frizz, Cowlick, Swept
};

enum class Eyes { Dot, Round, Big, Narrow, Happy, Sleepy, Fierce, Set, Tiny, Sharp, Shy, Cat };

enum class Brows { None, Plain, Bold, Thick, Angry, Worried, Bushy, Puzzled, Fine, Determined };

enum class Mouth {
    Grin, Smile, Smirk, Small, Shout, Laugh, Flat, Scowl, Toothy, BuckTeeth, GapTooth, Fangs,
    Grumpy, Wavy, Crazy, Polite, Confident, Calm
};

// Props and marks, combined as bit flags.
enum Prop : unsigned {
    Headband = 1u << 0,
    Cap = 1u << 1,          // cap in the accent colour, peak to the front
    CapBackwards = 1u << 2,
    KinderHat = 1u << 3,
    RectGlasses = 1u << 4,
    RoundGlasses = 1u << 5,
    ThickGlasses = 1u << 6,
    SquareGlasses = 1u << 7,
    Sunglasses = 1u << 8,
    Goggles = 1u << 9,
    Earring = 1u << 10,
    Freckles = 1u << 11,
    Blush = 1u << 12,
    Wrinkles = 1u << 13,
    BigNose = 1u << 14,
    NoseBandage = 1u << 15,
    CheekPlaster = 1u << 16,
    Ribbon = 1u << 17,
    Headphones = 1u << 18,
    Horns = 1u << 19,
    Moustache = 1u << 20,
    BushyMoustache = 1u << 21,
    Weather = 1u << 22,     // raindrops and snowflakes on the background
    SweatDrop = 1u << 23,
    NoNose = 1u << 24,
    Collar = 1u << 25,      // a white shirt collar
};

struct Look {
    QRgb background;
    QRgb skin;
    QRgb hair;
    QRgb shirt;
    Head head = Head::Round;
    Hair hair_style = Hair::Short;
    Eyes eyes = Eyes::Dot;
    Brows brows = Brows::Plain;
    Mouth mouth = Mouth::Smile;
    unsigned props = 0;
    QRgb accent = 0xffffff;  // cap, hat, ribbon, hair ties, headphones
    QRgb iris = 0x2a2230;
    Species species = Species::Human;
};

void drawPortrait(QPainter& p, const Look& look);

}  // namespace assetgen::portrait
