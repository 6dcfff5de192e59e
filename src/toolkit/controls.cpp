#include "toolkit/controls.h"

#include "toolkit/font_p.h"
#include "toolkit/qtbridge_p.h"
#include "toolkit/system.h"
#include "toolkit/wmframe_p.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tk {

namespace {

// Every picture and the window: what flushPending looks at.
std::vector<std::pair<QWidget*, Surface*>>& surfaces()
{
    static std::vector<std::pair<QWidget*, Surface*>> all;
    return all;
}

void addSurface(QWidget* w, Surface* s) { surfaces().emplace_back(w, s); }

void removeSurface(QWidget* w)
{
    auto& all = surfaces();
    all.erase(std::remove_if(all.begin(), all.end(), [w](const auto& p) { return p.first == w; }), all.end());
}

// What changed on a surface since its control last showed it.
QRegion takeDirty(Surface& s)
{
    QRegion r;
    r.swap(Bridge::data(s).dirty);
    return r;
}

void repaintDirty(QWidget* w, Surface& s)
{
    const QRegion r = takeDirty(s);
    if (!r.isEmpty())
        w->repaint(r);
}

// Takes every mouse event over it, hands it to the owner's handlers and never to its parent.
template <class Base>
class Taker : public Base {
public:
    template <class... Args>
    Taker(Control* owner, Args&&... args) : Base(std::forward<Args>(args)...), owner_(owner)
    {
        this->setMouseTracking(true);
    }
    ~Taker() override
    {
        removeSurface(this);
        if (owner_)
            Bridge::attach(*owner_, nullptr);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        Base::mousePressEvent(e);
        pressed(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // A second press in quick succession is one press like any other. The text box still
        // selects the word; a plain widget would hand the event to mousePressEvent a second time.
        if constexpr (std::is_same_v<Base, QLineEdit>)
            Base::mouseDoubleClickEvent(e);
        else
            Base::mousePressEvent(e);
        pressed(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        e->accept();
        call(owner_->onMove, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        e->accept();
        const bool click = pressed_ && this->rect().contains(e->position().toPoint());
        // Further buttons held: the click waits for the last release.
        if (e->buttons() == Qt::NoButton)
            pressed_ = false;
        call(owner_->onRelease, e);
        if (click && e->buttons() == Qt::NoButton && owner_->onClick) {
            owner_->onClick();
            flushPending();
        }
    }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }

private:
    void pressed(QMouseEvent* e)
    {
        e->accept();
        pressed_ = true;
        call(owner_->onPress, e);
    }
    void call(const MouseHandler& h, QMouseEvent* e)
    {
        if (h) {
            h(e->position().x(), e->position().y());
            flushPending();
        }
    }
    Control* owner_;
    bool pressed_ = false;
};

class SurfaceWidget : public Taker<QWidget> {
public:
    SurfaceWidget(Control* owner, QWidget* parent, Surface* s) : Taker<QWidget>(owner, parent), surface_(s)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
        addSurface(this, s);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QImage& image = imageOf(*surface_);
        if (!image.rect().contains(e->rect()))
            p.fillRect(e->rect(), palette().window());
        for (const QRect& r : e->region())
            p.drawImage(r.topLeft(), image, r);
    }

private:
    Surface* surface_;
};

class WindowWidget : public SurfaceWidget {
public:
    WindowWidget(Control* owner, Surface* s) : SurfaceWidget(owner, nullptr, s) {}

    void centre()
    {
        if (const std::optional<QMargins> frame = frameBeforeMap(this)) {
            // The window manager said what frame it will add: placed once, before it is shown.
            followFrame_ = false;
            const QPoint frameAt = centredOrigin(size().grownBy(*frame));
            setGeometry(QRect(frameAt + QPoint(frame->left(), frame->top()), size()));
            return;
        }
        followFrame_ = true;
        placeOuter();
    }

protected:
    bool event(QEvent* e) override
    {
        const bool r = SurfaceWidget::event(e);
        // Without an answer in advance the frame is known only once the window manager has framed
        // the window, and it may grow then.
        if (followFrame_ &&
            (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize ||
             e->type() == QEvent::WindowActivate) &&
            frameGeometry().size() != centredFor_)
            placeOuter();
        return r;
    }

private:
    static QPoint centredOrigin(QSize outer)
    {
        const ScreenSize screen = screenSize();
        return QPoint(static_cast<int>(std::lround((screen.width - outer.width()) / 2.0)),
                      static_cast<int>(std::lround((screen.height - outer.height()) / 2.0)));
    }
    void placeOuter()
    {
        centredFor_ = frameGeometry().size();
        move(centredOrigin(centredFor_));
    }
    bool followFrame_ = false;
    QSize centredFor_;
};

class LabelWidget : public Taker<QWidget> {
public:
    LabelWidget(Label* owner, QWidget* parent) : Taker<QWidget>(owner, parent), label_(owner)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override { Bridge::paint(*label_); }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        Bridge::fitSize(*label_);
    }

private:
    Label* label_;
};

class ImageWidget : public Taker<QWidget> {
public:
    ImageWidget(Control* owner, QWidget* parent, const QImage& picture) : Taker<QWidget>(owner, parent), picture_(picture)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// A line break: the text after it is not taken in.
bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// C0, DEL and C1: never part of a name on one line.
bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

bool holdsControls(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isControl(c) || breaksLine(c); });
}

// Keeps the box one line within its half-width units, whatever is typed, pasted, dropped or
// committed: of an inserted text only its first line is taken in, without its control characters,
// and of that only the part that fits within the limit.
class OneLineWithin : public QValidator {
public:
    OneLineWithin(int maxUnits, QObject* parent) : QValidator(parent), max_(maxUnits) {}

    State validate(QString& input, int& pos) const override
    {
        if (halfWidthUnits(input) <= max_ && !holdsControls(input)) {
            accepted_ = input;
            return Acceptable;
        }
        const QString& old = accepted_;
        // The edit replaced old[p, old.size() - s) by input[p, input.size() - s). An insertion leaves
        // the cursor at its end, which tells where it ended even when its text repeats what follows.
        qsizetype p = 0;
        while (p < old.size() && p < input.size() && old[p] == input[p])
            ++p;
        qsizetype s = 0;
        if (pos >= 0 && pos <= input.size() && old.endsWith(QStringView(input).mid(pos))) {
            s = input.size() - pos;
            p = std::min({p, static_cast<qsizetype>(pos), old.size() - s});
        } else {
            while (s < old.size() - p && s < input.size() - p && old[old.size() - 1 - s] == input[input.size() - 1 - s])
                ++s;
        }
        if (p > 0 && p < input.size() && input[p].isLowSurrogate())
            --p;
        if (s > 0 && input.size() - s > p && input[input.size() - s].isLowSurrogate())
            --s;
        const QString head = input.left(p);
        const QString tail = input.right(s);
        QString middle = input.mid(p, input.size() - p - s);
        if (const auto cut = std::find_if(middle.begin(), middle.end(), breaksLine); cut != middle.end())
            middle.truncate(cut - middle.begin());
        middle.removeIf(isControl);
        int room = max_ - halfWidthUnits(head) - halfWidthUnits(tail);
        QString kept;
        for (qsizetype i = 0; i < middle.size();) {
            const qsizetype len = (middle[i].isHighSurrogate() && i + 1 < middle.size() && middle[i + 1].isLowSurrogate()) ? 2 : 1;
            const int units = halfWidthUnits(middle.mid(i, len));
            if (units > room)
                break;
            kept += middle.mid(i, len);
            room -= units;
            i += len;
        }
        QString result = head + kept + tail;
        if (halfWidthUnits(result) > max_)
            result = old;  // nothing of the edit fits where it was made
        input = result;
        pos = static_cast<int>(std::min<qsizetype>(head.size() + kept.size(), input.size()));
        accepted_ = input;
        return Acceptable;
    }

private:
    int max_;
    // What the box last held: validate() is const, yet each edit is judged against the one before.
    mutable QString accepted_;
};

class LineWidget : public Taker<QLineEdit> {
public:
    LineWidget(Control* owner, QWidget* parent) : Taker<QLineEdit>(owner, parent) {}

protected:
    void hideEvent(QHideEvent* e) override
    {
        // Qt leaves the focus on a hidden widget when no other takes it; a hidden box takes no key.
        // A minimise or another desktop hides it too, spontaneously: it keeps the keyboard for when
        // the window comes back.
        if (!e->spontaneous()) {
            clearFocus();
            setFocusPolicy(Qt::NoFocus);
        }
        Taker<QLineEdit>::hideEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // The usual edit menu, without a nested event loop.
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        e->accept();
    }
};

}  // namespace

// ---- Control

Control::Control() : native_(std::make_unique<Native>()) {}

Control::~Control()
{
    if (QWidget* w = native_->widget) {
        native_->widget = nullptr;
        delete w;
    }
}

void Control::setVisible(bool visible)
{
    if (native_->widget)
        native_->widget->setVisible(visible);
}

bool Control::visible() const { return native_->widget && !native_->widget->isHidden(); }

void Control::move(int left, int top)
{
    if (native_->widget)
        native_->widget->move(left, top);
}

int Control::left() const { return native_->widget ? native_->widget->x() : 0; }
int Control::top() const { return native_->widget ? native_->widget->y() : 0; }
int Control::width() const { return native_->widget ? native_->widget->width() : 0; }
int Control::height() const { return native_->widget ? native_->widget->height() : 0; }

// ---- Picture

Picture::Picture(Control& parent, int left, int top, int width, int height, Colour back)
    : surface_(width, height, back)
{
    place(parent, left, top, width, height);
}

Picture::Picture(Control& parent, int left, int top, int width, int height, const QString& resource)
    : surface_(resource)
{
    place(parent, left, top, width, height);
}

void Picture::place(Control& parent, int left, int top, int width, int height)
{
    Bridge::attach(*this, new SurfaceWidget(this, widgetOf(parent), &surface_));
    native_->widget->setGeometry(left, top, width, height);
    // Picture boxes lie over the labels and images of their parent.
    native_->widget->raise();
}

void Picture::refresh()
{
    if (native_->widget)
        repaintDirty(native_->widget, surface_);
}

// ---- Window

Window::Window(int clientWidth, int clientHeight, Colour back) : surface_(clientWidth, clientHeight, back)
{
    auto* w = new WindowWidget(this, &surface_);
    Bridge::attach(*this, w);
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setFixedSize(clientWidth, clientHeight);
    w->setFocusPolicy(Qt::NoFocus);
}

Window::~Window() = default;

void Window::refresh()
{
    if (native_->widget)
        repaintDirty(native_->widget, surface_);
}

void Window::setBackColor(Colour c) { surface_.clear(c); }

void Window::setCaption(const QString& caption)
{
    if (native_->widget)
        native_->widget->setWindowTitle(caption);
}

void Window::setIcon(const QString& resource)
{
    if (native_->widget)
        native_->widget->setWindowIcon(QIcon(QPixmap::fromImage(QImage(resource))));
}

void Window::centreOnScreen()
{
    if (auto* w = static_cast<WindowWidget*>(native_->widget.data()))
        w->centre();
}

// ---- Label

Label::Label(Control& parent, int left, int top, int width, int height)
{
    Bridge::attach(*this, new LabelWidget(this, widgetOf(parent)));
    native_->widget->setGeometry(left, top, width, height);
    // Labels are windowless: they lie beneath the picture boxes and the text box.
    native_->widget->lower();
}

void Label::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    relayout();
}

void Label::setForeColor(Colour c)
{
    fore_ = c;
    if (native_->widget)
        native_->widget->update();
}

void Label::setBackColor(Colour c)
{
    back_ = c;
    if (native_->widget)
        native_->widget->update();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    if (native_->widget)
        native_->widget->update();
}

void Label::setFontSize(double points)
{
    points_ = points;
    relayout();
}

void Label::setBold(bool bold)
{
    bold_ = bold;
    relayout();
}

void Label::setItalic(bool italic)
{
    italic_ = italic;
    relayout();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    relayout();
}

void Label::setWordWrap(bool wrap)
{
    wrap_ = wrap;
    relayout();
}

void Label::setAlign(Align align)
{
    align_ = align;
    if (native_->widget)
        native_->widget->update();
}

void Label::relayout()
{
    if (!native_->widget)
        return;
    // A hidden label is measured when it is shown: the font need not be loaded before then.
    if (autoSize_ && native_->widget->isVisible())
        fitSize();
    native_->widget->update();
}

void Label::fitSize()
{
    if (!native_->widget || !autoSize_)
        return;
    const QFontMetrics fm(gothic(points_, bold_, italic_));
    native_->widget->resize(std::max(1, fm.horizontalAdvance(caption_)), fm.height());
}

void Label::paint() const
{
    QWidget* on = native_->widget;
    QPainter p(on);
    if (!transparent_)
        p.fillRect(on->rect(), toQColor(back_));
    const QFont font = gothic(points_, bold_, italic_);
    p.setFont(font);
    p.setPen(toQColor(fore_));
    if (align_ == Align::Centre) {
        p.drawText(on->rect(), Qt::AlignTop | Qt::AlignHCenter | (wrap_ ? Qt::TextWordWrap : 0), caption_);
        return;
    }
    // Laid-out texts are kept: the pop-up shows the same few hundred texts again and again, and
    // shaping Japanese text costs far more than drawing it.
    struct Key {
        QString caption;
        double points;
        int style;
        int width;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return qHash(k.caption) ^ qHash(k.points) ^ (size_t(k.style) << 8) ^ (size_t(k.width) << 12);
        }
    };
    static std::unordered_map<Key, QStaticText, KeyHash> laidOut;
    const Key key{caption_, points_, (bold_ ? 1 : 0) | (italic_ ? 2 : 0), wrap_ ? on->width() : -1};
    auto it = laidOut.find(key);
    if (it == laidOut.end()) {
        if (laidOut.size() > 1024)
            laidOut.clear();
        QStaticText text(caption_);
        text.setTextFormat(Qt::PlainText);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
        text.setTextOption(option);
        if (wrap_)
            text.setTextWidth(on->width());
        text.prepare(QTransform(), font);
        it = laidOut.emplace(key, std::move(text)).first;
    }
    p.setClipRect(on->rect());
    p.drawStaticText(QPointF(0, 0), it->second);
}

// ---- TextBox

int halfWidthUnits(const QString& text)
{
    int units = 0;
    for (const char32_t c : text.toUcs4())
        units += (c <= 0x7F || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    return units;
}

TextBox::TextBox(Control& parent, int left, int top, int width, int height, double fontPoints, int maxUnits)
{
    auto* edit = new LineWidget(this, widgetOf(parent));
    Bridge::attach(*this, edit);
    edit->setGeometry(left, top, width, height);
    edit->setFont(gothic(fontPoints));
    edit->setValidator(new OneLineWithin(maxUnits, edit));
    // The box takes no key until it is asked for them: being the only control that could, it would
    // otherwise have the keyboard from the start, wherever it stands.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->raise();
}

QString TextBox::text() const { return native_->widget ? static_cast<QLineEdit*>(native_->widget.data())->text() : QString(); }

void TextBox::setText(const QString& text)
{
    if (native_->widget)
        static_cast<QLineEdit*>(native_->widget.data())->setText(text);
}

void TextBox::setFocus()
{
    if (native_->widget) {
        native_->widget->setFocusPolicy(Qt::StrongFocus);
        native_->widget->activateWindow();
        native_->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool TextBox::hasFocus() const { return native_->widget && native_->widget->hasFocus(); }

// ---- Image

Image::Image(Control& parent, int left, int top, int width, int height, const QString& resource)
{
    // Image controls that show one stored picture share it: it is read once.
    static QHash<QString, QImage> read;
    auto it = read.find(resource);
    if (it == read.end())
        it = read.insert(resource, QImage(resource));
    Bridge::attach(*this, new ImageWidget(this, widgetOf(parent), *it));
    native_->widget->setGeometry(left, top, width, height);
    native_->widget->lower();
}

// ---- Timer

struct Timer::Impl {
    QTimer timer;
};

Timer::Timer(int intervalMs) : impl_(std::make_unique<Impl>())
{
    impl_->timer.setInterval(intervalMs);
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled)
{
    if (enabled)
        impl_->timer.start();
    else
        impl_->timer.stop();
}

bool Timer::enabled() const { return impl_->timer.isActive(); }
int Timer::interval() const { return impl_->timer.interval(); }

void Timer::fire()
{
    if (onTick)
        onTick();
    flushPending();
}

// ---- Pending drawing

void flushPending()
{
    for (auto& [w, s] : surfaces()) {
        if (!Bridge::data(*s).dirty.isEmpty())
            w->update(takeDirty(*s));
    }
}

}  // namespace tk
