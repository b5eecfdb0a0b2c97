#pragma once
// Colours compared as colours: a failing QCOMPARE_COLOR prints both sides as #rrggbb, where a
// plain QCOMPARE of two VbColor values prints two numbers whose bytes run blue first.
#include "platform/colors.h"

#include <QTest>

struct ShownColor {
    VbColor value;

    friend bool operator==(ShownColor, ShownColor) = default;
};

char *toString(const ShownColor &color);

#define QCOMPARE_COLOR(actual, expected) QCOMPARE((ShownColor{VbColor(actual)}), (ShownColor{VbColor(expected)}))
