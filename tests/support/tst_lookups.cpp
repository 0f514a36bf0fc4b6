// SPDX-License-Identifier: GPL-2.0-or-later
// A control name a window does not have fails the test that wrote it, with
// the name in the message and the test's own line as the place, in every
// build: the lookups of the test support check every name, so that a typo can
// never pass for a box or a label that is empty. The lookup ends the test
// function there, with that one failure, and the program goes on to its next
// test.
//
// A failure inside this test would fail it too, so each misspelt name is a
// case of its own (MisspeltNames below), run in a child process of this same
// program; what is checked here is how the child failed.

#include "support/controls.h"
#include "support/session.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ui::WindowId;

// Each case uses a name as a test would, in the rectangle window, and is
// written wrong on purpose; every one must fail.
class MisspeltNames : public QObject {
    Q_OBJECT
private slots:
    // A session made before QTest takes over the messages would lose its own filter.
    void init()
    {
        m_session = std::make_unique<Session>();
        m_form = &m_session->open(WindowId::Rectangle);
    }
    void cleanup() { m_session.reset(); }

    void text()
    {
        FIND_TEXT(text, *m_form, "Txet4");
        wentOn();
    }
    void caption()
    {
        FIND_CAPTION(caption, *m_form, "Lable19");
        wentOn();
    }
    void shownText()
    {
        FIND_SHOWN(text, *m_form, "Text44");
        wentOn();
    }
    // What follows a lookup would crash the program on a widget that is not
    // there, or fail again.
    void widget()
    {
        FIND_WIDGET(widget, *m_form, "Text01");
        widget->setFocus();
        wentOn();
    }
    void box()
    {
        FIND_BOX(box, *m_form, "Text04");
        box->setText(u"5"_s);
        wentOn();
    }
    void button()
    {
        FIND_BUTTON(button, *m_form, "Command02");
        button->click();
        wentOn();
    }
    void row()
    {
        FIND_ROW(row, *m_form, "Label91");
        QVERIFY(m_form->layout().controls[std::size_t(row)].text.empty());
        wentOn();
    }
    void click()
    {
        CLICK(*m_session, *m_form, "Comand2");
        wentOn();
    }
    void type()
    {
        TYPE_INTO(*m_session, *m_form, "Txet4", u"5"_s);
        wentOn();
    }
    void preset()
    {
        PRESET(*m_form, "Label199", u"5"_s);
        wentOn();
    }
    // A name of the window, but of another kind than the lookup is for.
    void labelReadAsBox()
    {
        FIND_TEXT(text, *m_form, "Label19");
        wentOn();
    }
    void labelAsWidget()
    {
        FIND_WIDGET(widget, *m_form, "Label19");
        widget->setFocus();
        wentOn();
    }
    void boxAsButton()
    {
        FIND_BUTTON(button, *m_form, "Text4");
        button->click();
        wentOn();
    }
    void boxReadAsLabel()
    {
        FIND_CAPTION(caption, *m_form, "Text4");
        wentOn();
    }
    void resultBoxTyped()
    {
        TYPE_INTO(*m_session, *m_form, "Text9", u"5"_s);
        wentOn();
    }

private:
    // Reached only by a case that was not stopped where it failed.
    static void wentOn() { QFAIL("went on past the failed lookup"); }

    std::unique_ptr<Session> m_session;
    ui::Form* m_form = nullptr;
};

class tst_Lookups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void misspeltNameFails_data();
    void misspeltNameFails();
    void everyCaseFails();

private:
    QString m_output;  // of the child that ran every case
    int m_exitCode = -1;
};

void tst_Lookups::initTestCase()
{
    // The child's log goes to a file: under Wine a console program's output
    // does not reach the pipe.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString log = folder.filePath(u"misspelt.txt"_s);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"--misspelt"_s, u"-o"_s, log + u",txt"_s});
    QVERIFY2(child.waitForFinished(60'000), "the cases did not end within a minute");
    QFile written(log);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Windows ends its lines with a carriage return too.
    m_output = QString::fromUtf8(child.readAll() + written.readAll()).remove(u'\r');
    // A crash would show as a signal, not as the count of failed cases.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(m_output));
    m_exitCode = child.exitCode();
}

void tst_Lookups::misspeltNameFails_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("text") << u"The rectangle window has no control Txet4"_s;
    QTest::newRow("caption") << u"The rectangle window has no control Lable19"_s;
    QTest::newRow("shownText") << u"The rectangle window has no control Text44"_s;
    QTest::newRow("widget") << u"The rectangle window has no control Text01"_s;
    QTest::newRow("box") << u"The rectangle window has no control Text04"_s;
    QTest::newRow("button") << u"The rectangle window has no control Command02"_s;
    QTest::newRow("row") << u"The rectangle window has no control Label91"_s;
    QTest::newRow("click") << u"The rectangle window has no control Comand2"_s;
    QTest::newRow("type") << u"The rectangle window has no control Txet4"_s;
    QTest::newRow("preset") << u"The rectangle window has no control Label199"_s;
    QTest::newRow("labelReadAsBox") << u"Label19 in the rectangle window is a label, not a text box"_s;
    QTest::newRow("labelAsWidget") << u"Label19 in the rectangle window is a label, not a text box or a button"_s;
    QTest::newRow("boxAsButton") << u"Text4 in the rectangle window is a text box, not a button"_s;
    QTest::newRow("boxReadAsLabel") << u"Text4 in the rectangle window is a text box, not a label"_s;
    QTest::newRow("resultBoxTyped") << u"Text9 in the rectangle window is read-only: type into it with keys"_s;
}

// The case failed first with the message naming the control, at the line of
// this file that wrote the name, not somewhere in the support.
void tst_Lookups::misspeltNameFails()
{
    QFETCH(QString, message);
    const QString function = QString::fromLatin1(QTest::currentDataTag());
    // Its place as Qt Test writes it: "Loc: [FILE(LINE)]", on Windows "FILE(LINE) : failure location".
    const QRegularExpression firstFailure(
        u"FAIL!  : MisspeltNames::%1\\(\\) (.*)\\n(?:\\s+Loc: \\[)?(.*)\\((\\d+)\\)(?:\\]| : failure location)"_s.arg(
            function));
    const QRegularExpressionMatch found = firstFailure.match(m_output);
    QVERIFY2(found.hasMatch(), qPrintable(u"no failure of %1 in:\n%2"_s.arg(function, m_output)));
    QCOMPARE(found.captured(1), message);
    QCOMPARE(QFileInfo(found.captured(2)).fileName(), u"tst_lookups.cpp"_s);
}

// No case passed, whether its row above was written or not, and none went
// on past the lookup that failed it: each failed once.
void tst_Lookups::everyCaseFails()
{
    QVERIFY2(!m_output.contains(u"went on past the failed lookup"_s), qPrintable(m_output));
    // Every slot but init() and cleanup() is a case.
    const QMetaObject& meta = MisspeltNames::staticMetaObject;
    int cases = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QByteArray name = meta.method(i).name();
        if (meta.method(i).methodType() == QMetaMethod::Slot && name != "init" && name != "cleanup")
            ++cases;
    }
    const QRegularExpressionMatch totals = QRegularExpression(u"Totals: \\d+ passed, (\\d+) failed"_s).match(m_output);
    QVERIFY2(totals.hasMatch(), qPrintable(m_output));
    QCOMPARE(totals.captured(1).toInt(), cases);
    QCOMPARE(m_exitCode, cases);
    QCOMPARE(m_output.count(u"FAIL!  : MisspeltNames::"_s), cases);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == u"--misspelt"_s) {
        arguments.removeAt(1);
        MisspeltNames cases;
        return QTest::qExec(&cases, arguments);
    }
    tst_Lookups test;
    return QTest::qExec(&test, arguments);
}

#include "tst_lookups.moc"
