// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/presentation.h"

#include "ui/announcer.h"
#include "ui/boxaccessible.h"
#include "ui/screenreaderwatch.h"
#include "ui/standins.h"
#include "ui/texts.h"
#include "ui/wording.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace ui {
namespace {

bool wantsStandIn(const ControlRow& row)
{
    return row.kind == ControlKind::Label && (!row.text.empty() || row.look.singleBorder);
}

}  // namespace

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
    return m_contents.captions[std::size_t(label.row)];
}

QString WindowPresentation::textOf(BoxControl box) const
{
    return static_cast<const QLineEdit*>(m_contents.widgets[std::size_t(box.row)])->text();
}

QString WindowPresentation::drawingDescription() const
{
    const DrawingFacts* drawing = m_contents.drawing;
    if (!drawing)
        return {};
    DrawingWords words;
    words.shows = captionOf(drawing->shows);
    for (const LabelControl& vertex : drawing->vertices)
        words.vertices << captionOf(vertex);
    for (const DrawingFacts::Point& point : drawing->points)
        words.points << DrawingWords::Point{fromUtf8(point.where), captionOf(point.letter)};
    for (const DrawingFacts::Fact& fact : drawing->facts)
        words.facts << DrawingWords::Fact{captionOf(fact.word), textOf(fact.sides)};
    return describeDrawing(words);
}

QString WindowPresentation::openingWords(bool whole) const
{
    if (const LabelControl* description = m_contents.description)
        return windowOpening(captionOf(*description)) + fromUtf8(m_contents.toldAfterDescription);
    const DrawingFacts* drawing = m_contents.drawing;
    if (!drawing)
        return whole ? fromUtf8(m_contents.pictureWords) : QString();
    // The fact a sighted pupil finds beside the calculators; a box holding
    // the focus has said it already.
    const std::size_t factRow = std::size_t(drawing->didYouKnow.row);
    const auto* factBox = static_cast<const QLineEdit*>(m_contents.widgets[factRow]);
    std::optional<QString> fact;
    if (!factBox)
        fact = m_contents.captions[factRow];
    else if (factBox != m_window.focusWidget() || whole)
        fact = factBox->text();
    return figureOpening(captionOf(drawing->definition), drawingDescription(), fact);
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

}  // namespace ui
