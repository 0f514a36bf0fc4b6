// SPDX-License-Identifier: GPL-2.0-or-later
// The fonts the pupil sees: every family the layouts name must land on the
// installed face chosen for it, and every character of every caption and
// initial text must be drawn by a face that has it, never as an empty box.
// A Debian font package that is missing makes these tests fail.

#include "support/controls.h"
#include "support/session.h"
#include "ui/appearance.h"
#include "windows/formdefinitions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

using ui::ControlKind;
using ui::ControlRow;
using ui::WindowId;

Q_DECLARE_METATYPE(ui::FontSpec)

namespace {

bool hasText(const ControlRow& row)
{
    return row.kind == ControlKind::Label || row.kind == ControlKind::TextBox || row.kind == ControlKind::CommandButton;
}

// The faces that draw each character of a text set in a font, as Qt shapes
// the whole text (so that joining forms count), with the glyph each gets.
struct DrawnCharacter {
    qsizetype index;
    QString face;
    bool hasGlyph;
};

QList<DrawnCharacter> drawnCharacters(const QString& text, const QFont& font, bool rightToLeft)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    QList<DrawnCharacter> drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;
        const int length = text[i].isHighSurrogate() ? 2 : 1;
        for (const QGlyphRun& run : layout.glyphRuns(int(i), length)) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const bool allDrawn = !glyphs.isEmpty() && !glyphs.contains(0u);
            drawn.append({i, run.rawFont().familyName(), allDrawn});
        }
    }
    return drawn;
}

}  // namespace

class tst_Fonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void familiesLandOnChosenFaces_data();
    void familiesLandOnChosenFaces();
    void everyCharacterHasItsGlyph_data();
    void everyCharacterHasItsGlyph();
};

void tst_Fonts::initTestCase()
{
    Session session;  // the program's own start-up: style and font substitutes
}

// One row per font the layouts use, the default font included.
void tst_Fonts::familiesLandOnChosenFaces_data()
{
    QTest::addColumn<ui::FontSpec>("spec");
    QSet<QString> seen;
    const auto add = [&](const ui::FontSpec& spec) {
        const QFont font = ui::fontOf(spec, ui::Scale{});
        const QString tag = QStringLiteral("%1 %2 pt%3").arg(font.family()).arg(font.pointSizeF()).arg(font.bold() ? QStringLiteral(" bold") : QString());
        if (seen.contains(tag))
            return;
        seen.insert(tag);
        QTest::newRow(qPrintable(tag)) << spec;
    };
    add(ui::FontSpec{});
    for (WindowId name : ui::kAllWindows)
        for (const ControlRow& row : windows::definitionOf(name).layout.controls)
            if (hasText(row))
                add(row.look.font);
}

// Each family stands for faces that must all be installed, and the first of
// them is the one Qt picks for the family.
void tst_Fonts::familiesLandOnChosenFaces()
{
    QFETCH(ui::FontSpec, spec);
    const QFont font = ui::fontOf(spec, ui::Scale{});
    const QStringList faces = ui::substitutesOf(font.family());
    QVERIFY2(!faces.isEmpty(), qPrintable(font.family() + QStringLiteral(" has no faces")));
    for (const QString& face : faces)
        QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face + QStringLiteral(" is not installed")));
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), faces.first());
    QCOMPARE(resolved.bold(), spec.bold);
}

void tst_Fonts::everyCharacterHasItsGlyph_data()
{
    addWindowRows(/*withAbout=*/false);
}

// Labels are drawn in their row's font; boxes and buttons in the font their
// widget carries in the built window. A character may be drawn by any face
// its family stands for, and by no other.
void tst_Fonts::everyCharacterHasItsGlyph()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    QStringList missing;
    int checked = 0;
    for (const ControlRow& row : form.layout().controls) {
        if (!hasText(row) || row.text.empty())
            continue;
        // A label is painted in its row's font, a box or button in its own.
        QFont font = ui::fontOf(row.look.font, form.scale());
        if (row.kind != ControlKind::Label) {
            FIND_WIDGET(widget, form, row.control);
            font = widget->font();
        }
        QStringList faces = ui::substitutesOf(font.family());
        for (QString& face : faces)
            face = face.toLower();
        const QString text = fromUtf8(row.text);
        for (const DrawnCharacter& c : drawnCharacters(text, font, row.look.rightToLeft)) {
            ++checked;
            if (!c.hasGlyph || !faces.contains(c.face.toLower()))
                missing << QStringLiteral("%1: U+%2 by %3%4")
                               .arg(writtenName(row.control))
                               .arg(text[c.index].unicode(), 4, 16, QLatin1Char('0'))
                               .arg(c.face, c.hasGlyph ? QString() : QStringLiteral(" as a box"));
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
