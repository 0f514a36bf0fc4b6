// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/accessibility.h"

#include "ui/box.h"
#include "ui/openwindows.h"
#include "ui/spoken.h"
#include "ui/texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <limits>

namespace ui {
namespace {

constexpr char kHiddenFromScreenReaders[] = "hiddenFromScreenReaders";

// A window, with its children as Qt gives them minus those hidden from screen readers.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() && child->object()->isWidgetType()
            ? int(children().indexOf(static_cast<QWidget*>(child->object())))
            : -1;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(kHiddenFromScreenReaders).toBool())
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("ui::LabelStandIn"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("ui::DrawingStandIn") || className == QLatin1String("ui::PictureStandIn"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("ui::Box"))
        return accessibleBox(widget);
    // A plain widget reports itself as a "filler", a mere grouping; a screen
    // reader announces a window and its title only when it is a frame.
    if (className == QLatin1String("ui::Form") && widget->isWindow())
        return new FormAccessible(widget);
    return nullptr;
}

// Stand-ins cost a window a widget per label that is created, shown, laid
// into every paint's clipping and given an accessible interface: a quarter of
// a figure window's opening. Only an accessibility client asks for them, so
// windows get them while accessibility is on, and every open window gets them
// the moment it comes on: once a run, shortly after start-up, when Qt has
// reached the accessibility bus (a reader started later finds the program on
// the bus already; Qt follows no later change of the reader's key).
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        m_on = active;
        if (!active)
            return;
        for (OpenWindow* window : OpenWindow::all())
            window->screenReaderStarted();
    }
    bool on() const { return m_on; }

private:
    bool m_on = false;
};

ScreenReaderWatch* g_watch = nullptr;  // never deleted: Qt may report a change while it shuts down
// What a screen reader was last told in, which it holds for the focus until the focus moves.
QPointer<QLineEdit> g_lastTold;

bool wantsStandIn(const ControlRow& row)
{
    return row.kind == ControlKind::Label && (!row.text.empty() || row.look.singleBorder);
}

}  // namespace

PictureStandIn::PictureStandIn(const QString& words, QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setUpdatesEnabled(false);
    setAccessibleName(words);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

bool PictureStandIn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

LabelStandIn::LabelStandIn(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    // Seen by screen readers only: it paints nothing and lets clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nor does it need paint events: a window has dozens of these, and each
    // would be sent an empty paint on every show.
    setUpdatesEnabled(false);
    setAccessibleName(spokenNumbers(caption));
}

DrawingStandIn::DrawingStandIn(const QString& description, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setUpdatesEnabled(false);
    setAccessibleName(QStringLiteral("الرسم"));
    setAccessibleDescription(description);
}

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(spokenNumbers(caption));  // Qt announces the name change itself
}

WindowPresentation::WindowPresentation(QWidget& window, const Contents& contents, Scale scale)
    : m_window(window)
    , m_contents(contents)
    , m_standIns(contents.rows.size(), nullptr)
{
    for (const SpokenName& spoken : contents.spokenNames)
        for (std::size_t i = 0; i < contents.rows.size(); ++i)
            if (contents.rows[i].control == spoken.control && contents.widgets[i])
                contents.widgets[i]->setAccessibleName(fromUtf8(spoken.name));
    if (contents.drawing)
        for (const DrawingFacts::Fact& fact : contents.drawing->facts)
            tellByLetterNames(contents.widgets[std::size_t(fact.sides.row)]);
    // What a sighted pupil sees first is offered to one who listens when the window is first activated.
    if (contents.drawing || contents.description)
        window.installEventFilter(this);
    // Only a screen reader asks for the labels' stand-ins; one that starts
    // later has them added to every open window.
    if (screenReaderOn())
        addStandIns(scale);
}

WindowPresentation::~WindowPresentation() = default;

void WindowPresentation::addStandIns(Scale scale)
{
    const auto rows = m_contents.rows;
    bool added = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!wantsStandIn(rows[i]) || m_standIns[i])
            continue;
        auto* standIn = new LabelStandIn(m_contents.captions[i], &m_window);
        standIn->setObjectName(objectNameOf(rows[i].control));
        standIn->setGeometry(pixelRect(rows[i], scale));
        if (m_window.isVisible())
            standIn->show();  // a child added to a shown window stays hidden otherwise
        m_standIns[i] = standIn;
        added = true;
    }
    if (const DrawingFacts* drawing = m_contents.drawing; drawing && !m_drawingStandIn) {
        // One graphic for the whole drawing, read right after the definition.
        m_drawingStandIn = new DrawingStandIn(drawingDescription(), &m_window);
        m_drawingStandIn->setObjectName(QStringLiteral("drawing"));
        m_drawingStandIn->setGeometry(drawingArea(scale));
        const auto siblings = m_window.children();
        const auto definition = siblings.indexOf(m_standIns[std::size_t(drawing->definition.row)]);
        if (definition >= 0 && definition + 1 < siblings.size() && siblings[definition + 1]->isWidgetType())
            m_drawingStandIn->stackUnder(static_cast<QWidget*>(siblings[definition + 1]));
        if (m_window.isVisible())
            m_drawingStandIn->show();
        added = true;
    }
    if (!m_contents.pictureWords.empty() && !m_pictureStandIn) {
        // A window without controls has nothing a screen reader could say
        // but its title: its picture takes the focus and says its words.
        m_pictureStandIn = new PictureStandIn(fromUtf8(m_contents.pictureWords), &m_window);
        m_pictureStandIn->setObjectName(QStringLiteral("picture"));
        m_pictureStandIn->setFocus(Qt::OtherFocusReason);
        if (m_window.isVisible())
            m_pictureStandIn->show();
        added = true;
    }
    if (!added)
        return;
    // Boxes and buttons lie in front of every label's stand-in, as of every
    // drawn control; a screen reader meets the labels first, whenever they came.
    for (QWidget* widget : m_contents.widgets)
        if (widget)
            widget->raise();
}

void WindowPresentation::captionChanged(std::size_t row)
{
    if (m_standIns[row])
        static_cast<LabelStandIn*>(m_standIns[row])->setCaption(m_contents.captions[row]);
}

void WindowPresentation::relaidOut(Scale scale)
{
    for (std::size_t i = 0; i < m_standIns.size(); ++i)
        if (QWidget* standIn = m_standIns[i])
            standIn->setGeometry(pixelRect(m_contents.rows[i], scale));
    if (m_drawingStandIn)
        m_drawingStandIn->setGeometry(drawingArea(scale));
}

QRect WindowPresentation::drawingArea(Scale scale) const
{
    // Where its lettered corners stand.
    QRect area;
    for (const LabelControl& vertex : m_contents.drawing->vertices)
        area |= pixelRect(m_contents.rows[std::size_t(vertex.row)], scale);
    return area;
}

void WindowPresentation::announce(const QString& text)
{
    m_announcement = text;
}

void WindowPresentation::clickEnded(QWidget* button)
{
    if (!m_announcement.isEmpty())
        m_lastTold = m_announcement;
    tellScreenReader(button, m_announcement);
    m_announcement.clear();
}

QString WindowPresentation::captionOf(LabelControl label) const
{
    return m_contents.captions[std::size_t(label.row)].trimmed();
}

QString WindowPresentation::drawingDescription() const
{
    const DrawingFacts* drawing = m_contents.drawing;
    if (!drawing)
        return {};
    const QString listed = QStringLiteral("، ");
    QStringList vertices;
    for (const LabelControl& vertex : drawing->vertices)
        vertices << letterNames(captionOf(vertex));
    QStringList sentences{captionOf(drawing->shows) + QStringLiteral("، رؤوسه: ") + vertices.join(listed)};
    for (const DrawingFacts::Point& point : drawing->points)
        sentences << fromUtf8(point.where) + QStringLiteral(" النقطة ") + letterNames(captionOf(point.letter));
    for (const DrawingFacts::Fact& fact : drawing->facts) {
        // "أجـ     ،    ب د" lists two sides; the word's label may lead with "=".
        const auto* box = static_cast<const QLineEdit*>(m_contents.widgets[std::size_t(fact.sides.row)]);
        QStringList sides = box->text().split(QChar(u'،'), Qt::SkipEmptyParts);
        for (QString& side : sides)
            side = letterNames(side);
        QString word = captionOf(fact.word);
        word.remove(QChar(u'=')).squeeze();
        sentences << word.simplified() + QStringLiteral(": ") + sides.join(listed);
    }
    return sentences.join(QStringLiteral(". ")) + QChar(u'.');
}

QString WindowPresentation::openingWords(bool whole) const
{
    if (const LabelControl* description = m_contents.description)
        return m_contents.captions[std::size_t(description->row)].simplified() + fromUtf8(m_contents.toldAfterDescription);
    const DrawingFacts* drawing = m_contents.drawing;
    if (!drawing)
        return {};
    QString words = captionOf(drawing->definition) + QStringLiteral(". ") + drawingDescription();
    // The fact a sighted pupil finds beside the calculators; a box holding
    // the focus has said it already.
    const std::size_t factRow = std::size_t(drawing->didYouKnow.row);
    const auto* factBox = static_cast<const QLineEdit*>(m_contents.widgets[factRow]);
    if (factBox && factBox == m_window.focusWidget() && !whole)
        return words;
    const QString fact = factBox ? factBox->text() : m_contents.captions[factRow];
    return words + QStringLiteral(" هل تعلم؟؟ ") + fact.simplified();
}

bool WindowPresentation::eventFilter(QObject* watched, QEvent* event)
{
    // What a sighted pupil sees first, the definition, the drawing and its
    // fact, or what the program is for, is offered to one who listens, once
    // the window and its focus have been announced.
    if (watched == &m_window && event->type() == QEvent::WindowActivate && !m_drawingTold && screenReaderOn()) {
        m_drawingTold = true;
        QTimer::singleShot(0, this, [this] { tellScreenReader(m_window.focusWidget(), openingWords()); });
    }
    return false;
}

QString spokenValue(const QWidget& box, const QString& text)
{
    // "the result equals 14"
    return QStringLiteral("%1 يساوي %2").arg(box.accessibleName(), text.trimmed());
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        g_watch = new ScreenReaderWatch;
        QAccessible::installActivationObserver(g_watch);
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromScreenReaders(QWidget* widget)
{
    widget->setProperty(kHiddenFromScreenReaders, true);
}

void tellScreenReader(QWidget* focus, const QString& text)
{
    if (!focus || text.isEmpty() || !screenReaderOn())
        return;
    // A new text object for every telling: Orca 43, told that the selected
    // text of one changed, says what went and "unselected", the new text and
    // "selected", and the new text once more at the next key. It speaks text
    // inserted where it holds the focus to be, which is the object it last
    // spoke from until the focus moves, or a child of that: so the next
    // telling before the focus moves goes into a child of the last. They stay
    // until their control goes, a few hundred bytes each.
    static const auto focusMoves = QObject::connect(qApp, &QApplication::focusChanged, [] { g_lastTold = nullptr; });
    Q_UNUSED(focusMoves);
    QWidget* parent = g_lastTold && focus->isAncestorOf(g_lastTold) ? g_lastTold.data() : focus;
    for (QLineEdit* earlier : focus->findChildren<QLineEdit*>(QStringLiteral("spoken")))
        earlier->setObjectName(QStringLiteral("spokenEarlier"));
    auto* spoken = new QLineEdit(parent);
    spoken->setObjectName(QStringLiteral("spoken"));
    spoken->setReadOnly(true);
    spoken->setFocusPolicy(Qt::NoFocus);
    spoken->setMaxLength(std::numeric_limits<int>::max());
    spoken->hide();
    const QString said = spokenNumbers(text);
    spoken->insert(said);
    // A reader speaks inserted text it holds to be selected.
    spoken->setSelection(0, int(said.size()));
    g_lastTold = spoken;
}

void screenReaderStartedListening()
{
    g_lastTold = nullptr;
}

bool screenReaderOn()
{
    return QAccessible::isActive() || (g_watch && g_watch->on());
}

}  // namespace ui
