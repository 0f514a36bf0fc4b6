// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Qt Test's waiting checks, QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE, with
// and without a timeout. From Qt 6.8 they work out their step in a long and
// keep it in an int, which GCC's -Wconversion reports at every use in the
// tests; here the warning is off inside Qt's waiting loop only, and on again
// for the check that follows it and for everything else. A test that waits
// includes this after QTest.

#include <QTest>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && defined(__GNUC__) && !defined(__clang__)

#define ZELVANI_QTRY_IMPL(expr, timeout) _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wconversion\"") QTRY_IMPL(expr, timeout) _Pragma("GCC diagnostic pop")

#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) \
    do {                                        \
        ZELVANI_QTRY_IMPL(expr, timeout)        \
        QVERIFY(expr);                          \
    } while (false)

#undef QTRY_VERIFY2_WITH_TIMEOUT
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout) \
    do {                                                            \
        ZELVANI_QTRY_IMPL(expr, timeout)                            \
        QVERIFY2(expr, messageExpression);                          \
    } while (false)

#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout) \
    do {                                                   \
        ZELVANI_QTRY_IMPL((expr) == (expected), timeout)   \
        QCOMPARE(expr, expected);                          \
    } while (false)

#endif
